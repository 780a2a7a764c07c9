#include "ProgramMessageBox.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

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
