#include "FontRoles.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QVariant>
#include <QWidget>
#include <QtMath>

namespace {

// The family a role asks for, or the system's user-interface family where it is missing.
QString installedFamily(const QString& wanted) {
    // A family's styles are a look-up in the font list every window loads anyway; asking for
    // the whole list of families would cost a millisecond of start-up.
    if (!QFontDatabase::styles(wanted).isEmpty()) return wanted;
    if (wanted != QLatin1String("Segoe UI")) return installedFamily(QStringLiteral("Segoe UI"));
    return QApplication::font().family();
}

QFont roleFont(const QString& role, const QString& family, double layoutFactor) {
    QFont font(family);
    const int pixels = role == QLatin1String("heading27")   ? 27
                       : role == QLatin1String("heading29") ? 29
                                                            : 13;
    font.setPixelSize(qRound(pixels * layoutFactor));
    font.setBold(true);
    return font;
}

}  // namespace

void applyFontRoles(QWidget* root, double layoutFactor) {
    const QString regular = installedFamily(QStringLiteral("Segoe UI"));
    const QString semibold = installedFamily(QStringLiteral("Segoe UI Semibold"));
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QVariant role = widget->property("fontRole");
        if (!role.isValid()) continue;
        const QString name = role.toString();
        const bool link = name == QLatin1String("link");
        widget->setFont(roleFont(name, link ? semibold : regular, layoutFactor));
    }
}

bool takesSystemFont(const QWidget* widget) {
    return !widget->property("fontRole").isValid();
}
