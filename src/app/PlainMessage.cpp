#include "PlainMessage.h"

#include "ProgramMessageBox.h"

void showPlainMessage(const QString& text) {
    ProgramMessageBox box(QMessageBox::NoIcon, text);
    box.setObjectName(QStringLiteral("PlainMessage"));
    box.run();
}
