#include "FontRoles.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>
#include <QtMath>

#include "ControlRoles.h"

namespace {

// The family a role asks for, or the system's user-interface family where it is missing.
QString installedFamily(const QString& wanted) {
    // A family's styles are a look-up in the font list every window loads anyway; asking for
    // the whole list of families would cost a millisecond of start-up.
    if (!QFontDatabase::styles(wanted).isEmpty()) return wanted;
    if (wanted != QLatin1String("Segoe UI")) return installedFamily(QStringLiteral("Segoe UI"));
    return QApplication::font().family();
}

int designPixels(ControlRole role) {
    switch (role) {
        case ControlRole::Heading27:
            return 27;
        case ControlRole::Heading29:
            return 29;
        default:
            return 13;
    }
}

}  // namespace

void applyFixedFonts(const QList<FormControl>& controls, double layoutFactor) {
    const QString regular = installedFamily(QStringLiteral("Segoe UI"));
    const QString semibold = installedFamily(QStringLiteral("Segoe UI Semibold"));
    for (const FormControl& control : controls) {
        if (!hasFixedFont(control.role)) continue;
        QFont font(control.role == ControlRole::Link ? semibold : regular);
        font.setPixelSize(qRound(designPixels(control.role) * layoutFactor));
        font.setBold(true);
        control.widget->setFont(font);
    }
}
