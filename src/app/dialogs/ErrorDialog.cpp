#include "ErrorDialog.h"

#include <QPushButton>

#include "ProgramMessageBox.h"

namespace ErrorDialog {

namespace {

// The name by which tests find it, and Abort to the right of OK.
QPushButton* prepare(ProgramMessageBox& box) {
    box.setObjectName(QStringLiteral("ErrorDialog"));
    QPushButton* abort = box.addButton(QStringLiteral("Abort"), QMessageBox::ActionRole);
    abort->setObjectName(QStringLiteral("abort"));
    return abort;
}

}  // namespace

// The text is taken with its length: a NUL in the user's text does not end it.
Choice ask(const std::string& text) {
    ProgramMessageBox box(QMessageBox::Critical, QString::fromStdString(text));
    QPushButton* abort = prepare(box);
    box.run();
    return box.clickedButton() == abort ? Choice::Abort : Choice::Ok;
}

void askThen(const std::string& text, std::function<void(Choice)> whenAnswered) {
    auto* box = new ProgramMessageBox(QMessageBox::Critical, QString::fromStdString(text));
    QPushButton* abort = prepare(*box);
    box->runThen([box, abort, whenAnswered] {
        whenAnswered(box->clickedButton() == abort ? Choice::Abort : Choice::Ok);
    });
}

}  // namespace ErrorDialog
