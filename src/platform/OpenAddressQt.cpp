// Off Windows the desktop's own URL handler opens the address (xdg-open or the desktop portal on
// Linux), through Qt.
#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/OpenAddress.h"

namespace platform {

bool openAddressWithSystem(std::string_view utf8) {
    const QUrl url(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())),
                   QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace platform
