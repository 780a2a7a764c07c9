#include "ReadableLabels.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>
#include <cmath>

#include "ControlRoles.h"

namespace {

constexpr double leastReadableContrast = 4.5;

double relativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The colour a transparent control shows through: the nearest parent that paints its own.
QColor backgroundBehind(const QWidget* widget, QPalette::ColorGroup group) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground()) return w->palette().color(group, QPalette::Window);
    }
    return QApplication::palette().color(group, QPalette::Window);
}

void makeReadable(QWidget* widget) {
    const QPalette system = QApplication::palette();
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = system.color(group, QPalette::WindowText);
        const bool readable =
            contrastRatio(text, backgroundBehind(widget, group)) >= leastReadableContrast;
        palette.setColor(group, QPalette::WindowText, readable ? text : QColor(Qt::black));
    }
    widget->setPalette(palette);
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void makeLabelsReadable(const QList<FormControl>& controls) {
    for (const FormControl& control : controls) {
        if (takesSystemFont(control.role)) makeReadable(control.widget);
    }
}
