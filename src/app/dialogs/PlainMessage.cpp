#include "PlainMessage.h"

#include "ProgramMessageBox.h"

void showPlainMessage(const QString& text) {
#ifdef __EMSCRIPTEN__
    // A page cannot wait for the box without Asyncify (7 MB more wasm): it opens and this returns.
    auto* box = new ProgramMessageBox(QMessageBox::NoIcon, text);
    box->setObjectName(QStringLiteral("PlainMessage"));
    box->runThen({});
#else
    ProgramMessageBox box(QMessageBox::NoIcon, text);
    box.setObjectName(QStringLiteral("PlainMessage"));
    box.run();
#endif
}
