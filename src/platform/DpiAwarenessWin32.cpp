#include <QByteArray>
#include <QtGlobal>

#include "platform/DpiAwareness.h"

namespace platform {

void prepareDpiAwareness() {
    // Qt 6 asks Windows for per-monitor awareness unless told otherwise; 1 is system awareness.
    // With the manifest saying the same, Qt finds the process already as it wants it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("windows:dpiawareness=1"));
}

}  // namespace platform
