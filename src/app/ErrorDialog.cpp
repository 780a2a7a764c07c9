#include "ErrorDialog.h"

#include <QPushButton>

#include "ProgramMessageBox.h"

namespace ErrorDialog {

Choice ask(const std::string& text) {
    // Taken with its length: a NUL in the user's text does not end it.
    ProgramMessageBox box(QMessageBox::Critical, QString::fromStdString(text));
    box.setObjectName(QStringLiteral("ErrorDialog"));
    QPushButton* abort = box.addButton(QStringLiteral("Abort"), QMessageBox::ActionRole);
    abort->setObjectName(QStringLiteral("abort"));
    box.run();
    return box.clickedButton() == abort ? Choice::Abort : Choice::Ok;
}

}  // namespace ErrorDialog
