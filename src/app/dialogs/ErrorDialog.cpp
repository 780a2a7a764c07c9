#include "ErrorDialog.h"

#include <QPushButton>

#include "ProgramMessageBox.h"

namespace ErrorDialog {

// The text is taken with its length: a NUL in the user's text does not end it.
void open(const std::string& text, std::function<void(Choice)> whenAnswered) {
    auto* box = new ProgramMessageBox(QMessageBox::Critical, QString::fromStdString(text));
    box->setObjectName(QStringLiteral("ErrorDialog"));  // the name by which tests find it
    // Abort to the right of OK.
    QPushButton* abort = box->addButton(QStringLiteral("Abort"), QMessageBox::ActionRole);
    abort->setObjectName(QStringLiteral("abort"));
    box->openThen([box, abort, whenAnswered] {
        whenAnswered(box->clickedButton() == abort ? Choice::Abort : Choice::Ok);
    });
}

}  // namespace ErrorDialog
