#include "DesktopFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <utility>

#include "FontRoles.h"
#include "LabelFit.h"
#include "LayoutGrowth.h"
#include "ReadableLabels.h"
#include "WindowPlacement.h"

DesktopFit::DesktopFit(QMainWindow* window, QWidget* clientArea, QMenuBar* menuBar,
                       QPoint storedPosition)
    : QObject(window),
      window_(window),
      clientArea_(clientArea),
      menuBar_(menuBar),
      controls_(classifyControls(clientArea)),
      storedClientSize_(clientArea->size()) {
    fitLayout();
    fitColours();
    letClientAreaScroll(window_, clientArea_);
    sizeToLayout();
    // The layout's position is in the screen's own pixels: it is not scaled with the window.
    const QScreen* screen = window_->screen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1;
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    placeFrame(window_, origin + QPoint(qRound(storedPosition.x() / ratio),
                                        qRound(storedPosition.y() / ratio)));
    fittedArea_ = availableAreaOf(window_);
    fittedFrame_ = frameAround(window_);

    refitTimer_.setSingleShot(true);
    refitTimer_.setInterval(0);
    connect(&refitTimer_, &QTimer::timeout, this, &DesktopFit::refit);
    // Qt tells the application of a new font or palette, but does not always pass it on to a
    // window whose own stays as it was.
    QCoreApplication::instance()->installEventFilter(this);
    watchScreens();
    new FrameWatch(window_, [this] { refitSoon(ScreenChanged); });
}

bool DesktopFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance()) {
        if (event->type() == QEvent::ApplicationFontChange) refitSoon(FontChanged);
        // Colours come from the application's palette alone: they follow at once.
        if (event->type() == QEvent::ApplicationPaletteChange) fitColours();
    }
    return false;
}

// The widgets take a new application font only after the application has heard of it, and a
// screen change comes with several signals: the fit waits until they are all through.
void DesktopFit::refitSoon(int changes) {
    pendingChanges_ |= changes;
    refitTimer_.start();
}

void DesktopFit::refit() {
    // Every change is a font or a screen change: both may need the layout fitted again.
    const int changes = std::exchange(pendingChanges_, 0);
    const bool relaidOut = fitLayout();
    if (relaidOut || changes & ScreenChanged) fitWindow(relaidOut);
}

bool DesktopFit::fitLayout() {
    const QFont font = QApplication::font();
    const qreal dpi = window_->logicalDpiY();
    if (fittedDpi_ != 0 && font == fittedFont_ && dpi == fittedDpi_) return false;
    fittedFont_ = font;
    fittedDpi_ = dpi;

    layoutFactor_ = labelFitFactor(controls_, storedClientSize_);
    growLayout(controls_, clientArea_, storedClientSize_, layoutFactor_);
    applyFixedFonts(controls_, layoutFactor_);
    for (const FormControl& control : controls_) {
        if (sizesToText(control.role)) fitToText(static_cast<QLabel*>(control.widget));
    }
    return true;
}

void DesktopFit::fitColours() {
    const QPalette palette = QApplication::palette();
    if (coloursFitted_ && palette == fittedPalette_) return;
    coloursFitted_ = true;
    fittedPalette_ = palette;
    makeLabelsReadable(controls_);
}

void DesktopFit::sizeToLayout() {
    // The menu bar takes the height its font needs; the client area keeps the layout below it.
    const int menuHeight = menuBar_->heightForWidth(clientArea_->width());
    const QSize layout(
        clientArea_->width(),
        (menuHeight > 0 ? menuHeight : menuBar_->sizeHint().height()) + clientArea_->height());
    const QSize room = availableAreaOf(window_).size().shrunkBy(frameAround(window_));
    window_->resize(withRoomForOneScrollBar(layout, room).boundedTo(room));
}

// A layout that must scroll one way only also needs room for that way's scroll bar, or the bar
// covers its last row (or column) and it scrolls the other way too: where the screen has that
// room, the window takes it.
QSize DesktopFit::withRoomForOneScrollBar(QSize layout, QSize room) const {
    const auto* scroller = qobject_cast<const QScrollArea*>(window_->centralWidget());
    if (!scroller) return layout;
    const int barHeight = scroller->horizontalScrollBar()->sizeHint().height();
    const int barWidth = scroller->verticalScrollBar()->sizeHint().width();
    if (layout.width() > room.width() && layout.height() + barHeight <= room.height())
        layout.rheight() += barHeight;
    else if (layout.height() > room.height() && layout.width() + barWidth <= room.width())
        layout.rwidth() += barWidth;
    return layout;
}

void DesktopFit::fitWindow(bool relaidOut) {
    if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QRect area = availableAreaOf(window_);
    const QMargins frame = frameAround(window_);
    if (area == fittedArea_ && frame == fittedFrame_ && !relaidOut) return;
    fittedArea_ = area;
    fittedFrame_ = frame;
    sizeToLayout();
    placeFrame(window_, window_->geometry().topLeft() - QPoint(frame.left(), frame.top()));
}

void DesktopFit::watchScreens() {
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watchScreen(screen);
        refitSoon(ScreenChanged);
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { refitSoon(ScreenChanged); });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this,
            [this] { refitSoon(ScreenChanged); });
    if (QWindow* handle = window_->windowHandle())
        connect(handle, &QWindow::screenChanged, this, [this] { refitSoon(ScreenChanged); });
}

void DesktopFit::watchScreen(QScreen* screen) {
    const auto changed = [this] { refitSoon(ScreenChanged); };
    connect(screen, &QScreen::geometryChanged, this, changed);
    connect(screen, &QScreen::availableGeometryChanged, this, changed);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, changed);
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, changed);
}
