#pragma once

// A link reaches the Windows program inside its command line, one text that the program splits
// into words itself: argv there is in the ANSI code page, and Qt, handed no arguments, splits
// none of it. The shell writes the scheme's command `"program" "%1"` with the link put into %1 as
// it is, so a `"` in a link ends the quoted word early and what follows becomes words of its own;
// the program then sees more than one word and opens nothing.

#include <string>
#include <string_view>
#include <vector>

namespace recipe_link {

// The words after the program's name, as Microsoft's C runtime splits a command line for argv
// (the rule of Visual C++ 2008 and later, the Universal CRT's). The program's name runs to the
// first space or tab outside double quotes, the quotes dropped. Then words are parted by spaces
// and tabs outside quotes; a `"` opens or closes a quoted part and is dropped, and inside one
// `""` is a literal `"` that keeps it open; 2n backslashes before a `"` are n backslashes and the
// quote, 2n+1 are n backslashes and a literal `"`; backslashes before anything else are
// themselves. The line ends at its end or at its first NUL.
std::vector<std::u16string> windowsCommandLineArguments(std::u16string_view commandLine);

}  // namespace recipe_link
