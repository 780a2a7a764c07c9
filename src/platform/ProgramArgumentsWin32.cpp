// Windows only: the process's command line as the system keeps it, in UTF-16, split by the
// program's own rule.
#include <windows.h>

#include <string>
#include <string_view>

#include "link/windows_command_line.h"
#include "platform/ProgramArguments.h"

namespace platform {

QStringList commandLineArguments(int, char*[]) {
    const QString line = QString::fromWCharArray(GetCommandLineW());
    const std::u16string_view text(reinterpret_cast<const char16_t*>(line.utf16()),
                                   static_cast<std::size_t>(line.size()));
    QStringList words;
    for (const std::u16string& word : recipe_link::windowsCommandLineArguments(text))
        words << QString::fromUtf16(word.data(), static_cast<qsizetype>(word.size()));
    return words;
}

}  // namespace platform
