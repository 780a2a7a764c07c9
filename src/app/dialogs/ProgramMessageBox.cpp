#include "ProgramMessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QtMath>

#include "placement/WindowPlacement.h"

ProgramMessageBox::ProgramMessageBox(Icon icon, const QString& text)
    : QMessageBox(icon, QApplication::applicationName(), text, NoButton,
                  QApplication::activeWindow()) {
    setTextFormat(Qt::PlainText);
    // One role for every button, so that each platform keeps them in the order they are added.
    QPushButton* ok = addButton(QStringLiteral("&OK"), ActionRole);
    ok->setObjectName(QStringLiteral("ok"));
    setDefaultButton(ok);
    setEscapeButton(ok);
    // An X11 window manager draws the frame only once the box is mapped: checked again then.
    new FrameWatch(this, [this] { fitToScreen(); });
}

void ProgramMessageBox::openThen(std::function<void()> whenClosed) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QDialog::finished, this, [active, focused, whenClosed] {
        if (active) active->activateWindow();
        if (focused) focused->setFocus(Qt::ActiveWindowFocusReason);
        if (whenClosed) whenClosed();
    });
    // As QDialog::open(), but modal to the whole program rather than to its parent alone.
    setWindowModality(Qt::ApplicationModal);
    show();
    // The default button has the keys, as in a modal loop: Enter and Space press OK. Shown this
    // way, some platforms leave the focus on the last button added (Abort). The focus moves
    // because this window becomes the active one: said so, the box that had it keeps its
    // selection and does not take the move for the user leaving it (on Windows the box can lose
    // the focus here, before Qt has seen the dialog activated).
    if (QPushButton* button = defaultButton()) button->setFocus(Qt::ActiveWindowFocusReason);
}

bool ProgramMessageBox::event(QEvent* event) {
    const bool handled = QMessageBox::event(event);
    // Qt sizes the box anew at each layout request, from the label or the area in its place.
    if (event->type() == QEvent::LayoutRequest && isVisible()) keepOnScreen();
    return handled;
}

void ProgramMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);  // Qt sizes the box to its label here, and alerts screen readers
    if (!scrollingBody_) scrollLongBody();
    fitToScreen();
}

// The label that shows the text: found by what it shows, not by Qt's own names for its parts.
QLabel* ProgramMessageBox::bodyLabel() const {
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->pixmap().isNull() && label->text() == text()) return label;
    }
    return nullptr;
}

// Qt's label breaks lines only between words on some platforms and grows with its text, so a
// long run without blanks (a pasted text) could run past the box's edge, and a very long text
// past the screen's. Such a text is shown instead in a read-only area in the label's place that
// breaks lines anywhere and scrolls. text() keeps the whole text.
void ProgramMessageBox::scrollLongBody() {
    QLabel* label = bodyLabel();
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!label || !grid || grid->indexOf(label) < 0) return;
    grid->activate();

    const QRect screenArea = availableAreaOf(this);
    const int boxHeight = height() + frameAround(this).top() + frameAround(this).bottom();
    const int lineWidth = label->width();
    const QFontMetrics metrics(label->font());
    const int tall = 1 << 24;
    const int widest =
        metrics.boundingRect(0, 0, lineWidth, tall, Qt::TextWordWrap, label->text()).width();
    if (widest <= lineWidth && boxHeight <= screenArea.height()) return;

    aroundBody_ = height() - label->height();  // margins, the buttons' row
    scrollingBody_ = new QPlainTextEdit(this);
    scrollingBody_->setObjectName(QStringLiteral("scrollingBody"));
    scrollingBody_->setReadOnly(true);
    scrollingBody_->setFrameShape(QFrame::NoFrame);
    scrollingBody_->setFocusPolicy(Qt::NoFocus);  // the keys stay with the buttons
    scrollingBody_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    scrollingBody_->setFont(label->font());
    scrollingBody_->setPlainText(label->text());
    scrollingBody_->viewport()->setAutoFillBackground(false);  // looks like the label it replaces

    const int margin = 2 * qCeil(scrollingBody_->document()->documentMargin());
    bodyTextHeight_ =
        metrics.boundingRect(0, 0, lineWidth - margin, tall, Qt::TextWrapAnywhere, label->text())
            .height() +
        margin + metrics.lineSpacing();
    scrollingBody_->setMinimumSize(qMin(lineWidth, screenArea.width() / 2), metrics.lineSpacing());

    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    label->hide();
    grid->addWidget(scrollingBody_, row, column, rowSpan, columnSpan);
    scrollingBody_->show();  // a child added to a shown box would show only later
}

// A scrolling body is as tall as its wrapped text, up to what leaves the rest of the box, its
// frame included, on the screen; then the box is moved inside the screen's free area.
void ProgramMessageBox::fitToScreen() {
    if (scrollingBody_) {
        const QMargins frame = frameAround(this);
        const int room =
            availableAreaOf(this).height() - frame.top() - frame.bottom() - aroundBody_;
        const int lineSpacing = QFontMetrics(scrollingBody_->font()).lineSpacing();
        const int wanted = qMax(lineSpacing, qMin(bodyTextHeight_, room));
        if (scrollingBody_->minimumHeight() != wanted) {
            scrollingBody_->setMinimumHeight(wanted);
            scrollingBody_->setMaximumHeight(wanted);
            QEvent request(QEvent::LayoutRequest);  // the box takes its new size now
            QCoreApplication::sendEvent(this, &request);
        }
    }
    keepOnScreen();
}

// Inside the screen's free area, should the box's place have put it partly past an edge.
void ProgramMessageBox::keepOnScreen() {
    const QMargins frame = frameAround(this);
    placeFrame(this, geometry().topLeft() - QPoint(frame.left(), frame.top()));
}
