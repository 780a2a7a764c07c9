#include "ReadableCaptions.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <cmath>

#include "FontRoles.h"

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

// The captions: labels in the system's font (the others have fixed black fonts) and the
// group boxes, whose titles are drawn in their window-text colour.
bool takesSystemTextColour(const QWidget* widget) {
    if (qobject_cast<const QGroupBox*>(widget)) return true;
    return qobject_cast<const QLabel*>(widget) && takesSystemFont(widget);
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

void recolour(QWidget* clientArea) {
    for (QWidget* widget : clientArea->findChildren<QWidget*>()) {
        if (takesSystemTextColour(widget)) makeReadable(widget);
    }
}

// Checks the captions again whenever the application's palette changes (a new theme). Qt
// announces that to the application object, but does not always pass it on to a window whose
// own palette stays as it was, so the watch is kept on the application.
class ThemeWatch : public QObject {
  public:
    explicit ThemeWatch(QWidget* clientArea) : QObject(clientArea), clientArea_(clientArea) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() &&
            event->type() == QEvent::ApplicationPaletteChange)
            recolour(clientArea_);
        return false;
    }

  private:
    QWidget* clientArea_;
};

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void keepCaptionsReadable(QWidget* clientArea) {
    recolour(clientArea);
    new ThemeWatch(clientArea);
}
