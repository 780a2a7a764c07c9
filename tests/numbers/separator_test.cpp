// Choosing the one ASCII separator character from the text the regional settings give.

#include <gtest/gtest.h>

#include <string>

#include "numbers/numbers.h"

namespace {

struct SeparatorCase {
    std::u16string text;
    char fallback;
    char expected;
};

TEST(ChooseSeparator, ChoiceAndMapping) {
    const SeparatorCase cases[] = {
        // No usable text: the default.
        {u"", '.', '.'},
        {u"", ',', ','},
        {u"1234", ',', ','},  // more than 3 units
        {u"    ", '.', '.'},  // more than 3 units, all space-like
        // One character: that character, mapped.
        {u",", '.', ','},
        {u".", ',', '.'},
        {u"'", ',', '\''},
        {u" ", ',', ' '},
        {u"a", '.', 'a'},
        {u"\u007F", '.', '\x7F'},
        {u"\u00A0", ',', ' '},
        {u"\u2002", ',', ' '},
        {u"\u2003", ',', ' '},
        {u"\u2009", ',', ' '},
        {u"\u202F", ',', ' '},
        {u"\u00B7", ',', '.'},
        {u"\u02D9", ',', '\''},
        {u"\u066C", ',', '\''},
        {u"\u2396", ',', '\''},
        {u"\u066B", '.', ','},
        {u"\u2014", ',', '-'},
        {u"\u0080", '.', '.'},  // any other character: the default
        {u"\u2013", ',', ','},  // an en dash is not the em dash
        {u"\u20AC", '.', '.'},
        {u"\u3000", ',', ','},      // not one of the space-likes
        {u"\U0001F600", ',', ','},  // two units, neither space-like
        // Two or three characters: the first that is not space-like...
        {u" ,", '.', ','},
        {u"\u00A0.", ',', '.'},
        {u", ", '.', ','},
        {u"\u202F\u2009\u00B7", ',', '.'},
        {u" \u2014 ", ',', '-'},
        {u"ab", '.', 'a'},
        {u"\u00A0\u00A0x", '.', 'x'},
        {u" \u20AC", '.', '.'},
        {u"\u20AC,", '.', '.'},  // the first non-space-like counts, even when it maps to nothing
        // ...or the last when all are space-like.
        {u"\u00A0\u202F", ',', ' '},
        {u"  ", '.', ' '},
        {u"\u2009\u2009\u2009", '.', ' '},
    };
    for (const SeparatorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "text of " << c.text.size() << " units, first U+"
                                        << std::hex << (c.text.empty() ? 0 : int{c.text[0]}));
        EXPECT_EQ(numbers::chooseSeparator(c.text, c.fallback), c.expected);
    }
}

}  // namespace
