#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <algorithm>

namespace {

// The frame the platform puts around the window. Where it is not known before the window is
// shown (an X11 window manager adds it on mapping), a frame as thick as common desktops draw
// it is assumed: borders and a title bar.
QMargins frameAround(QWidget* window) {
    window->winId();  // the platform's window, which knows its frame where the platform can tell
    if (const QWindow* handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const int border = 4;
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 12;
    return {border, titleBar + border, border, border};
}

}  // namespace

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
}

void placeOnScreen(QWidget* window, QPoint storedPosition) {
    const QScreen* screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameAround(window);

    const QSize room = available.size().shrunkBy(frame);
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));

    const QSize outer = window->size().grownBy(frame);
    const qreal ratio = screen->devicePixelRatio();
    QPoint at = screen->geometry().topLeft() +
                QPoint(qRound(storedPosition.x() / ratio), qRound(storedPosition.y() / ratio));
    window->move(keptInside(QRect(at, outer), available));
}

QPoint keptInside(const QRect& frame, const QRect& area) {
    return {std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
            std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()))};
}
