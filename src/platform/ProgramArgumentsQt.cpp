#include "platform/ProgramArguments.h"

namespace platform {

QStringList commandLineArguments(int argc, char* argv[]) {
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    return words;
}

}  // namespace platform
