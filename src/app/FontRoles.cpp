#include "FontRoles.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace {

QFont roleFont(const QString& role) {
    const bool link = role == QLatin1String("link");
    QFont font(link ? QStringLiteral("Segoe UI Semibold") : QStringLiteral("Segoe UI"));
    font.setPixelSize(role == QLatin1String("heading27")   ? 27
                      : role == QLatin1String("heading29") ? 29
                                                           : 13);
    font.setBold(true);
    return font;
}

}  // namespace

void applyFontRoles(QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QVariant role = widget->property("fontRole");
        if (role.isValid()) widget->setFont(roleFont(role.toString()));
    }
}
