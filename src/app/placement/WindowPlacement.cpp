#include "WindowPlacement.h"

#include "TouchPanning.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {
FrameReader replacement = nullptr;
}  // namespace

FrameReader setFrameReader(FrameReader reader) {
    const FrameReader previous = replacement;
    replacement = reader;
    return previous;
}

QMargins frameAround(QWidget* window) {
    // A window shown full screen has no frame: in the browser the main window is, dialogs not.
    const bool willBeFullScreen = !window->isVisible() && window->windowType() == Qt::Window &&
                                  QGuiApplication::styleHints()->showIsFullScreen();
    if (window->isFullScreen() || willBeFullScreen) return {};
    window->winId();  // the platform's window, which knows its frame where the platform can tell
    if (const QWindow* handle = window->windowHandle()) {
        const QMargins reported = replacement ? replacement(handle) : handle->frameMargins();
        if (!reported.isNull()) return reported;
    }
    // Borders and a title bar, a little thicker than most window managers draw them: a window
    // placed with it fits whatever frame arrives, and is checked again once that is known.
    const int border = 4;
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 12;
    return {border, titleBar + border, border, border};
}

QRect availableAreaOf(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void placeFrame(QWidget* window, QPoint frameTopLeft) {
    const QRect area = availableAreaOf(window);
    if (area.isEmpty()) return;
    const QMargins frame = frameAround(window);
    const QPoint inside = keptInside(QRect(frameTopLeft, window->size().grownBy(frame)), area);
    // The client area's place: where the frame is not yet drawn, the window manager puts it
    // around the client area as it stands.
    const QPoint client = inside + QPoint(frame.left(), frame.top());
    if (window->geometry().topLeft() != client) window->setGeometry(QRect(client, window->size()));
}

QPoint keptInside(const QRect& frame, const QRect& area) {
    return {std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
            std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()))};
}

void letClientAreaScroll(QMainWindow* window, QWidget* clientArea) {
    auto* scroller = new QScrollArea(window);
    scroller->setObjectName(QStringLiteral("clientScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    // Beyond the layout, when the window is larger, the window's colour goes on.
    scroller->setPalette(clientArea->palette());
    scroller->viewport()->setAutoFillBackground(true);
    scroller->setWidget(clientArea);  // takes it out of the window's central place
    window->setCentralWidget(scroller);
    // A control that takes the focus comes into view whole, with a little room around it (the
    // scroll area alone brings only an edit box's cursor into view).
    // It waits for the layout the window may still have pending: the focus can arrive as the
    // window shows, before the scroll area knows its size (in the browser).
    QObject::connect(qApp, &QApplication::focusChanged, scroller,
                     [scroller](QWidget*, QWidget* now) {
                         QMetaObject::invokeMethod(
                             scroller,
                             [scroller, focused = QPointer<QWidget>(now)] {
                                 if (focused && focused->hasFocus())
                                     bringIntoView(scroller, focused);
                             },
                             Qt::QueuedConnection);
                     });
    new TouchPanning(scroller);
}

void bringIntoView(QScrollArea* scroller, QWidget* control) {
    QWidget* clientArea = scroller->widget();
    if (!control || !clientArea || !clientArea->isAncestorOf(control)) return;
    const QPoint centre = control->mapTo(clientArea, control->rect().center());
    const int room = control->height() / 2;
    scroller->ensureVisible(centre.x(), centre.y(), control->width() / 2 + room,
                            control->height() / 2 + room);
}

FrameWatch::FrameWatch(QWidget* window, std::function<void()> check)
    : QObject(window), window_(window), check_(std::move(check)) {
    window->installEventFilter(this);
    watchHandle();
}

void FrameWatch::watchHandle() {
    QWindow* handle = window_->windowHandle();
    if (handle == handle_) return;
    handle_ = handle;
    if (handle_) handle_->installEventFilter(this);
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            if (watched == window_) {
                watchHandle();
                exposedSinceShow_ = false;
                checkedFrame_ = frameAround(window_);
            }
            break;
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize: {
            if (!window_->isVisible() || !handle_ || !handle_->isExposed()) break;
            const QMargins frame = frameAround(window_);
            if (exposedSinceShow_ && frame == checkedFrame_) break;
            exposedSinceShow_ = true;
            checkedFrame_ = frame;
            check_();
            break;
        }
        default:
            break;
    }
    return false;
}
