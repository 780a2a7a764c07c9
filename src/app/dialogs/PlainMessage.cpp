#include "PlainMessage.h"

#include "ProgramMessageBox.h"

void showPlainMessage(const QString& text) {
    auto* box = new ProgramMessageBox(QMessageBox::NoIcon, text);
    box->setObjectName(QStringLiteral("PlainMessage"));
    box->openThen({});
}
