#include "StartUp.h"

#include <QApplication>
#include <QIcon>

#include "NumberSettings.h"

void prepareApplication() {
    Q_INIT_RESOURCE(zevoderaviz);
    QApplication::setApplicationName(QStringLiteral("ZEVODERAVIZ"));
    // The window and task-bar icon at the sizes a desktop shows it; decoding the full 512 x 512
    // picture at start-up would cost more than the rest of the window's images together.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    readNumberSettings();
}
