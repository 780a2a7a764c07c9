#include "DesktopFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <utility>

#include "ColumnArrangement.h"
#include "FontRoles.h"
#include "LayoutGrowth.h"
#include "ReadableLabels.h"
#include "TouchSizes.h"
#include "placement/WindowPlacement.h"
#include "platform/MovedControls.h"
#include "platform/TouchInput.h"

namespace {

// Passes on the events the application object itself receives.
class ApplicationChanges : public QObject {
  public:
    ApplicationChanges(QObject* owner, std::function<void(QEvent::Type)> changed)
        : QObject(owner), changed_(std::move(changed)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance()) changed_(event->type());
        return false;
    }

  private:
    const std::function<void(QEvent::Type)> changed_;
};

}  // namespace

DesktopFit::DesktopFit(QMainWindow* window, QWidget* clientArea, QMenuBar* menuBar,
                       QPoint storedPosition, QList<FormSection> sections)
    : QObject(window),
      window_(window),
      clientArea_(clientArea),
      menuBar_(menuBar),
      controls_(classifyControls(clientArea)),
      sections_(std::move(sections)),
      storedClientSize_(clientArea->size()) {
    fitLayout();
    fitColours();
    letClientAreaScroll(window_, clientArea_);
    scroller_ = qobject_cast<QScrollArea*>(window_->centralWidget());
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
    // window whose own stays as it was. A filter on the application sees every object's events,
    // so it has one of its own, which passes on those two alone: the resizes below reach the fit
    // once each, only from the controls it watches.
    new ApplicationChanges(this, [this](QEvent::Type type) {
        if (type == QEvent::ApplicationFontChange) refitSoon(Change::Font);
        // Colours come from the application's palette alone: they follow at once.
        if (type == QEvent::ApplicationPaletteChange) fitColours();
    });
    watchScreens();
    new FrameWatch(window_, [this] { refitSoon(Change::Screen); });
    // Whatever resizes the window (the user, a tiling window manager, the browser's page) may
    // call for the other arrangement; a result caption that grows may need another line (its
    // filter comes once the window shows).
    scroller_->installEventFilter(this);
    movedTimer_.setSingleShot(true);
    movedTimer_.setInterval(0);
    connect(&movedTimer_, &QTimer::timeout, this,
            [this] { platform::reportMovedControls(clientArea_); });
    for (QScrollBar* bar : {scroller_->horizontalScrollBar(), scroller_->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, &movedTimer_, qOverload<>(&QTimer::start));
}

bool DesktopFit::inColumn() const {
    // Only the column keeps the horizontal scroll bar off.
    return scroller_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
}

bool DesktopFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroller_ && event->type() == QEvent::Show) {
        // A hidden control hears of its new sizes only as it shows, whoever gave them: the result
        // captions are watched from then on, when each resize comes as it is made. A caption
        // written while the window was hidden (a calculation as it is made) takes its place now.
        bool captionsChanged = false;
        for (const FormSection& section : sections_)
            for (const SectionRow& row : section.rows)
                if (row.result) {
                    row.result->installEventFilter(this);
                    captionsChanged = captionsChanged || labelTexts_.changed(row.result);
                }
        if (captionsChanged && inColumn()) arrange(arrangedFor_, true);
        return false;
    }
    if (event->type() != QEvent::Resize || ownResizes_) return false;
    if (watched == scroller_) {
        arrangeForWindow();
        return false;
    }
    // A result caption took the size of its new text.
    if (inColumn()) arrange(arrangedFor_, true);
    movedTimer_.start();
    return false;
}

// The widgets take a new application font only after the application has heard of it, and a
// screen change comes with several signals: the fit waits until they are all through.
void DesktopFit::refitSoon(Change change) {
    if (change == Change::Screen) screenChanged_ = true;
    refitTimer_.start();
}

void DesktopFit::refit() {
    // A font change may need the layout fitted again; a screen change the window too.
    const bool screenChanged = std::exchange(screenChanged_, false);
    const bool relaidOut = fitLayout();
    if (relaidOut || screenChanged) fitWindow(relaidOut);
}

bool DesktopFit::fitLayout() {
    const QFont font = QApplication::font();
    const qreal dpi = window_->logicalDpiY();
    const bool touch = platform::pointsByTouch();
    if (fittedDpi_ != 0 && font == fittedFont_ && dpi == fittedDpi_ && touch == fittedForTouch_)
        return false;
    fittedFont_ = font;
    fittedDpi_ = dpi;
    fittedForTouch_ = touch;

    labelTexts_.forget();
    fitBoxTextForTouch(controls_, touch);
    layoutFactor_ = std::max(labelFitFactor(controls_, storedClientSize_, labelTexts_),
                             touch ? touchLayoutFactor() : 1.0);
    applyFixedFonts(controls_, layoutFactor_);
    placeAsStored();
    return true;
}

void DesktopFit::placeAsStored() {
    const QScopedValueRollback<bool> own(ownResizes_, true);
    growLayout(controls_, clientArea_, storedClientSize_, layoutFactor_,
               fittedForTouch_ ? fingertipHeight : 0);
    for (const FormControl& control : controls_) {
        if (sizesToText(control.role)) labelTexts_.fitToText(static_cast<QLabel*>(control.widget));
    }
    arrangedFor_ = QSize();
}

void DesktopFit::fitColours() {
    const QPalette palette = QApplication::palette();
    if (coloursFitted_ && palette == fittedPalette_) return;
    coloursFitted_ = true;
    fittedPalette_ = palette;
    makeLabelsReadable(controls_);
}

QSize DesktopFit::wideSize() const {
    return {qRound(storedClientSize_.width() * layoutFactor_),
            qRound(storedClientSize_.height() * layoutFactor_)};
}

int DesktopFit::scrollBarRoom(Qt::Orientation orientation) const {
    // A scroll bar that floats over the contents while it scrolls takes no room of its own.
    if (scroller_->style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, scroller_)) return 0;
    return orientation == Qt::Vertical ? scroller_->verticalScrollBar()->sizeHint().width()
                                       : scroller_->horizontalScrollBar()->sizeHint().height();
}

void DesktopFit::arrange(QSize room, bool force) {
    const QSize wide = wideSize();
    const int barRoom = scrollBarRoom(Qt::Vertical);
    const bool column = room.width() < wide.width() + (wide.height() > room.height() ? barRoom : 0);
    if (!force && !arrangedFor_.isEmpty() && column == inColumn() &&
        (!column || room == arrangedFor_)) {
        arrangedFor_ = room;
        return;
    }
    const QScopedValueRollback<bool> own(ownResizes_, true);
    if (!column) {
        if (inColumn()) placeAsStored();
        clientArea_->setFixedSize(wide);
        scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        const ColumnArrangement arrangement(sections_, layoutFactor_);
        const auto arrangeAt = [&](int width) {
            // Result captions start from their one line; the column breaks those that need it.
            for (const FormSection& section : sections_)
                for (const SectionRow& row : section.rows)
                    if (row.result) labelTexts_.fitToText(row.result);
            return arrangement.arrangeAt(width);
        };
        int width = room.width();
        int height = arrangeAt(width);
        if (height > room.height() && barRoom > 0) {
            width -= barRoom;
            height = arrangeAt(width);
        }
        clientArea_->setFixedSize(width, height);
        // Never sideways: the column is as wide as the window.
        scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    arrangedFor_ = room;
    movedTimer_.start();
}

void DesktopFit::arrangeForWindow() {
    const QSize before = arrangedFor_;
    arrange(scroller_->size());
    if (arrangedFor_ == before) return;
    // From the top, with the box being typed into in view: after a turn of the phone, or above
    // the on-screen keyboard that made the page shorter.
    scroller_->verticalScrollBar()->setValue(0);
    bringIntoView(scroller_, QApplication::focusWidget());
}

int DesktopFit::menuHeight() const {
    // The menu bar takes the height its font needs; the client area keeps the layout below it.
    const int forWidth = menuBar_->heightForWidth(clientArea_->width());
    return forWidth > 0 ? forWidth : menuBar_->sizeHint().height();
}

void DesktopFit::sizeToLayout() {
    const QSize room = availableAreaOf(window_).size().shrunkBy(frameAround(window_));
    const int menu = menuHeight();
    arrange(QSize(room.width(), room.height() - menu));
    // A column takes the whole width it was made for; the stored layout its own size.
    const QSize size = inColumn()
                           ? QSize(room.width(), menu + clientArea_->height())
                           : withRoomForOneScrollBar(
                                 QSize(clientArea_->width(), menu + clientArea_->height()), room);
    const QScopedValueRollback<bool> own(ownResizes_, true);
    window_->resize(size.boundedTo(room));
}

// A layout that must scroll one way only also needs room for that way's scroll bar, or the bar
// covers its last row (or column) and it scrolls the other way too: where the screen has that
// room, the window takes it.
QSize DesktopFit::withRoomForOneScrollBar(QSize layout, QSize room) const {
    const int barHeight = scrollBarRoom(Qt::Horizontal);
    const int barWidth = scrollBarRoom(Qt::Vertical);
    if (layout.width() > room.width() && layout.height() + barHeight <= room.height())
        layout.rheight() += barHeight;
    else if (layout.height() > room.height() && layout.width() + barWidth <= room.width())
        layout.rwidth() += barWidth;
    return layout;
}

void DesktopFit::fitWindow(bool relaidOut) {
    if (window_->windowState() &
        (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
        // The window keeps the size it was given; its sections follow it.
        if (relaidOut) arrangeForWindow();
        return;
    }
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
        refitSoon(Change::Screen);
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { refitSoon(Change::Screen); });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this,
            [this] { refitSoon(Change::Screen); });
    if (QWindow* handle = window_->windowHandle())
        connect(handle, &QWindow::screenChanged, this, [this] { refitSoon(Change::Screen); });
}

void DesktopFit::watchScreen(QScreen* screen) {
    const auto changed = [this] { refitSoon(Change::Screen); };
    connect(screen, &QScreen::geometryChanged, this, changed);
    connect(screen, &QScreen::availableGeometryChanged, this, changed);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, changed);
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, changed);
}
