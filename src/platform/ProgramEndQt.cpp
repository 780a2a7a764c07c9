#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/ProgramEnd.h"

namespace platform {

void endWithTheWindow() {
    QCoreApplication::quit();
}

// Skipping the orderly shutdown means that no close query, no further event and no second
// dialog can run on the way out.
void endProgramAtOnce() {
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace platform
