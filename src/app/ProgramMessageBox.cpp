#include "ProgramMessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QtMath>

#include "WindowPlacement.h"

ProgramMessageBox::ProgramMessageBox(Icon icon, const QString& text)
    : QMessageBox(icon, QApplication::applicationName(), text, NoButton,
                  QApplication::activeWindow()) {
    setTextFormat(Qt::PlainText);
    // One role for every button, so that each platform keeps them in the order they are added.
    ok_ = addButton(QStringLiteral("&OK"), ActionRole);
    ok_->setObjectName(QStringLiteral("ok"));
    setDefaultButton(ok_);
    setEscapeButton(ok_);
}

void ProgramMessageBox::run() {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    exec();
    if (active) active->activateWindow();
    if (focused) focused->setFocus(Qt::ActiveWindowFocusReason);
}

bool ProgramMessageBox::event(QEvent* event) {
    const bool handled = QMessageBox::event(event);
    // Qt sizes the box anew at each layout request, from the label or the area in its place.
    if (event->type() == QEvent::LayoutRequest && isVisible()) keepOnScreen();
    return handled;
}

void ProgramMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);  // Qt sizes the box to its label here
    if (!scrollingBody_) fitBodyToScreen();
    keepOnScreen();
}

// Qt's label breaks lines only between words on some platforms and grows with its text, so a
// long run without blanks (a pasted text) could run past the box's edge, and a very long text
// past the screen's. Such a text is shown instead in a read-only area in the label's place that
// breaks lines anywhere and scrolls, sized so that the box stays on the screen. text() keeps
// the whole text.
void ProgramMessageBox::fitBodyToScreen() {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!label || !grid || grid->indexOf(label) < 0) return;
    grid->activate();

    const QRect screenArea = screen()->availableGeometry();
    const int frameHeight = frameGeometry().height() - height();
    const int lineWidth = label->width();
    const QFontMetrics metrics(label->font());
    const int tall = 1 << 24;
    const int widest =
        metrics.boundingRect(0, 0, lineWidth, tall, Qt::TextWordWrap, label->text()).width();
    if (widest <= lineWidth && frameGeometry().height() <= screenArea.height()) return;

    scrollingBody_ = new QPlainTextEdit(this);
    scrollingBody_->setObjectName(QStringLiteral("scrollingBody"));
    scrollingBody_->setReadOnly(true);
    scrollingBody_->setFrameShape(QFrame::NoFrame);
    scrollingBody_->setFocusPolicy(Qt::NoFocus);  // the keys stay with the buttons
    scrollingBody_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    scrollingBody_->setFont(label->font());
    scrollingBody_->setPlainText(label->text());
    scrollingBody_->viewport()->setAutoFillBackground(false);  // looks like the label it replaces

    // As tall as the wrapped text, up to what leaves the rest of the box on the screen.
    const int aroundText = height() - label->height();  // margins, the buttons' row
    const int margin = 2 * qCeil(scrollingBody_->document()->documentMargin());
    const int textHeight =
        metrics.boundingRect(0, 0, lineWidth - margin, tall, Qt::TextWrapAnywhere, label->text())
            .height() +
        margin + metrics.lineSpacing();
    const int roomForText = screenArea.height() - frameHeight - aroundText;
    scrollingBody_->setMinimumSize(qMin(lineWidth, screenArea.width() / 2),
                                   qMax(metrics.lineSpacing(), qMin(textHeight, roomForText)));

    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    label->hide();
    grid->addWidget(scrollingBody_, row, column, rowSpan, columnSpan);
    scrollingBody_->show();                 // a child added to a shown box would show only later
    QEvent request(QEvent::LayoutRequest);  // the box takes its new size now
    QCoreApplication::sendEvent(this, &request);
}

// Inside the screen's free area, should the box's place have put it partly past an edge.
void ProgramMessageBox::keepOnScreen() {
    if (!screen()) return;
    const QPoint inside = keptInside(frameGeometry(), screen()->availableGeometry());
    if (inside != frameGeometry().topLeft()) move(inside);
}
