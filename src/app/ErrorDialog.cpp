#include "ErrorDialog.h"

#include <QPushButton>

#include "ProgramMessageBox.h"

namespace ErrorDialog {

Choice ask(const std::string& text) {
    // The text's lines end in CR LF; Qt lays out plain text on LF alone.
    QString body = QString::fromStdString(text);
    body.remove(QLatin1Char('\r'));

    ProgramMessageBox box(QMessageBox::Critical, body);
    box.setObjectName(QStringLiteral("ErrorDialog"));
    QPushButton* abort = box.addButton(QStringLiteral("Abort"), QMessageBox::ActionRole);
    abort->setObjectName(QStringLiteral("abort"));
    box.run();
    return box.clickedButton() == abort ? Choice::Abort : Choice::Ok;
}

}  // namespace ErrorDialog
