#include "StartUp.h"

#include <QApplication>
#include <QIcon>

#include "NumberSettings.h"

void prepareApplication() {
    Q_INIT_RESOURCE(zevoderaviz);
    QApplication::setApplicationName(QStringLiteral("ZEVODERAVIZ"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    readNumberSettings();
}
