// The Windows command line split into the program's words, as the C runtime splits argv: the
// lines the shell writes for the scheme's command `"program" "%1"` with a link put into %1 as it
// is, the runtime's own examples, and the program's name, which follows a rule of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/windows_command_line.h"

namespace {

using recipe_link::windowsCommandLineArguments;
using Words = std::vector<std::u16string>;

struct Line {
    const char* what;
    std::u16string_view commandLine;
    Words words;
};

// The shell's line for a link: the scheme's command with the link in the place of %1.
constexpr std::u16string_view program =
    u"\"C:\\Users\\ana\\AppData\\Local\\Programs\\ZEVODERAVIZ\\zevoderaviz.exe\" ";

const Line lines[] = {
    {"a link",
     u"\"zevoderaviz:?comensales=4&tus=6&g=250,100,3\"",
     {u"zevoderaviz:?comensales=4&tus=6&g=250,100,3"}},
    {"a link whose quote lets an option out",
     u"\"zevoderaviz:?g=7\" -qwindowtitle \"INYECTADO\"",
     {u"zevoderaviz:?g=7", u"-qwindowtitle", u"INYECTADO"}},
    {"a link with a quote and a stylesheet",
     u"\"zevoderaviz:?g=7\" -stylesheet \"C:\\p.qss\"",
     {u"zevoderaviz:?g=7", u"-stylesheet", u"C:\\p.qss"}},
    {"a link with a quote and a plugin folder",
     u"\"zevoderaviz:?\" -platformpluginpath \"\\\\host\\share\"",
     {u"zevoderaviz:?", u"-platformpluginpath", u"\\\\host\\share"}},
    {"a link ending in a backslash keeps its quote",
     u"\"zevoderaviz:?g=7\\\"",
     {u"zevoderaviz:?g=7\""}},
    {"escaped quotes stay in the word",
     u"\"zevoderaviz:?g=7\\\" -reverse \\\"x\"",
     {u"zevoderaviz:?g=7\" -reverse \"x"}},
    {"an option alone", u"\"-reverse\"", {u"-reverse"}},
    {"the end of options", u"\"--\"", {u"--"}},
    {"an empty link is one empty word", u"\"\"", {u""}},
    {"a quote left open runs to the end",
     u"\"zevoderaviz:?g=7 -reverse",
     {u"zevoderaviz:?g=7 -reverse"}},
    {"letters beyond Latin-1 and a surrogate pair",
     u"\"zevoderaviz:?g=ñ\U0001F370\"",
     {u"zevoderaviz:?g=ñ\U0001F370"}},
    {"the line ends at a NUL", std::u16string_view(u"\"?g=7\"\0 -reverse", 16), {u"?g=7"}},
    {"tabs part words", u"?g=7\t-reverse \t ", {u"?g=7", u"-reverse"}},
    {"nothing after the program", u"  \t", {}},
    // The C runtime's own examples.
    {"quoted and plain words", u"\"abc\" d e", {u"abc", u"d", u"e"}},
    {"backslashes before other characters", u"a\\\\b d\"e f\"g h", {u"a\\\\b", u"de fg", u"h"}},
    {"an odd run of backslashes before a quote", u"a\\\\\\\"b c d", {u"a\\\"b", u"c", u"d"}},
    {"an even run of backslashes before a quote",
     u"a\\\\\\\\\"b c\" d e",
     {u"a\\\\b c", u"d", u"e"}},
    {"two quotes inside quotes are one and keep them open", u"a\"b\"\" c d", {u"ab\" c d"}},
    {"backslashes at the end", u"x\\\\", {u"x\\\\"}},
};

TEST(WindowsCommandLine, SplitsAsTheCRuntime) {
    for (const Line& line : lines) {
        SCOPED_TRACE(line.what);
        EXPECT_EQ(
            windowsCommandLineArguments(std::u16string(program) + std::u16string(line.commandLine)),
            line.words);
    }
}

// The program's name: quotes switch quoting on and off with no escapes, up to a blank.
TEST(WindowsCommandLine, ProgramNameHasItsOwnRule) {
    const struct {
        std::u16string_view commandLine;
        Words words;
    } names[] = {
        {u"zevoderaviz.exe ?g=7", {u"?g=7"}},
        {u"\"C:\\Program Files\\z.exe\" ?g=7", {u"?g=7"}},
        {u"\"C:\\dir\\\"x ?g=7", {u"?g=7"}},  // a backslash escapes no quote there
        {u"\"C:\\a b\\z.exe\"x ?g=7", {u"?g=7"}},
        {u"C:\\a\" b\"\\z.exe ?g=7", {u"?g=7"}},
        {u"\"C:\\unclosed ?g=7", {}},
        {u"", {}},
    };
    for (const auto& [commandLine, words] : names)
        EXPECT_EQ(windowsCommandLineArguments(commandLine), words)
            << std::string(commandLine.begin(), commandLine.end());
}

}  // namespace
