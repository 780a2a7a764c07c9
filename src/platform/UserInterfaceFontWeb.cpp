// In the browser: Qt's embedded DejaVu Sans at a desktop's or a phone's size, with its bold face
// (Basic Latin and Latin-1, all the bold captions need), which the program carries in its
// resources (cmake/WebProgram.cmake).
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include "platform/TouchInput.h"
#include "platform/UserInterfaceFont.h"

namespace platform {

void adoptUserInterfaceFont() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pointsByTouch() ? 16 : 11);
    QGuiApplication::setFont(font);
}

}  // namespace platform
