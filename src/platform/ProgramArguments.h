#pragma once

#include <QStringList>

namespace platform {

// The words the desktop program was started with after its own name, read by the program itself
// so that Qt can be handed none of them (Qt takes options such as -stylesheet or -qwindowtitle
// from any command line it is given, and a link's words come from a web page). On Linux they are
// argv's, as the launcher passed them. On Windows they are split again from the process's own
// command line (recipe_link::windowsCommandLineArguments): argv there is in the ANSI code page,
// and the caller's argc and argv are not used. Call it before the QApplication is built.
QStringList commandLineArguments(int argc, char* argv[]);

}  // namespace platform
