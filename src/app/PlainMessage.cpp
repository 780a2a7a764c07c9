#include "PlainMessage.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

void showPlainMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("PlainMessage"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    box.exec();
    if (active) active->activateWindow();
    if (focused) focused->setFocus(Qt::ActiveWindowFocusReason);
}
