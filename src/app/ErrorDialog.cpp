#include "ErrorDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace ErrorDialog {

Choice ask(const std::string& text) {
    // The text's lines end in CR LF; Qt lays out plain text on LF alone.
    QString body = QString::fromStdString(text);
    body.remove(QLatin1Char('\r'));

    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), body,
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorDialog"));
    box.setTextFormat(Qt::PlainText);
    // Both buttons share one role so that every platform keeps them in this order.
    QPushButton* ok = box.addButton(QStringLiteral("&OK"), QMessageBox::ActionRole);
    QPushButton* abort = box.addButton(QStringLiteral("Abort"), QMessageBox::ActionRole);
    ok->setObjectName(QStringLiteral("ok"));
    abort->setObjectName(QStringLiteral("abort"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // The window that was active and its focused control get both back when the dialog closes.
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    box.exec();
    if (active) active->activateWindow();
    if (focused) focused->setFocus(Qt::ActiveWindowFocusReason);
    return box.clickedButton() == abort ? Choice::Abort : Choice::Ok;
}

}  // namespace ErrorDialog
