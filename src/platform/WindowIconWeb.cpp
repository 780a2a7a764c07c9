// In the browser the icon waits for the first window with a title bar (a dialog): Qt shows a
// window once it is made and before it is drawn, and a new application icon reaches every window
// at once, so that title bar is drawn with the icon as it would have been from the start. The
// main window, full screen, shows none; menus and tooltips have no title bar.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

#include "platform/WindowIcon.h"

namespace platform {
namespace {

class IconOnFirstTitleBar : public QObject {
  public:
    explicit IconOnFirstTitleBar(std::function<QIcon()> makeIcon)
        : QObject(qApp), makeIcon_(std::move(makeIcon)) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        const auto* widget = static_cast<const QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (!widget->isWindow() || widget->isFullScreen() ||
            (type != Qt::Window && type != Qt::Dialog))
            return false;
        qApp->removeEventFilter(this);
        QApplication::setWindowIcon(makeIcon_());
        deleteLater();
        return false;
    }

  private:
    const std::function<QIcon()> makeIcon_;
};

}  // namespace

void adoptWindowIcon(std::function<QIcon()> makeIcon) {
    new IconOnFirstTitleBar(std::move(makeIcon));
}

}  // namespace platform
