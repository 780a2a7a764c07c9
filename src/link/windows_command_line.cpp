#include "link/windows_command_line.h"

#include <cstddef>

namespace recipe_link {

namespace {

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

}  // namespace

std::vector<std::u16string> windowsCommandLineArguments(std::u16string_view commandLine) {
    commandLine = commandLine.substr(0, commandLine.find(u'\0'));
    std::size_t at = 0;
    const auto ended = [&] { return at >= commandLine.size(); };

    // The program's name: quotes switch quoting on and off, nothing escapes.
    for (bool inQuotes = false; !ended(); ++at) {
        const char16_t c = commandLine[at];
        if (c == u'"')
            inQuotes = !inQuotes;
        else if (!inQuotes && isBlank(c))
            break;
    }

    std::vector<std::u16string> words;
    bool inQuotes = false;  // only a word the line's end cuts off ends inside quotes
    for (;;) {
        while (!ended() && isBlank(commandLine[at]))
            ++at;
        if (ended()) break;
        std::u16string& word = words.emplace_back();
        while (!ended()) {
            std::size_t backslashes = 0;
            while (!ended() && commandLine[at] == u'\\') {
                ++backslashes;
                ++at;
            }
            if (ended()) {
                word.append(backslashes, u'\\');
                break;
            }
            const char16_t c = commandLine[at];
            if (c == u'"') {
                word.append(backslashes / 2, u'\\');
                if (backslashes % 2 == 1) {
                    word += u'"';
                } else if (inQuotes && at + 1 < commandLine.size() && commandLine[at + 1] == u'"') {
                    word += u'"';
                    ++at;
                } else {
                    inQuotes = !inQuotes;
                }
                ++at;
                continue;
            }
            word.append(backslashes, u'\\');
            if (!inQuotes && isBlank(c)) break;
            word += c;
            ++at;
        }
    }
    return words;
}

}  // namespace recipe_link
