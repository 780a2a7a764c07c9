// The decimal entry rule: its edge cases as a table, the error message, the length limit,
// correct rounding at halfway points and range edges, and random texts against the reference.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "numbers/numbers.h"
#include "reference.h"

namespace {

using namespace std::string_literals;
using numbers::EntryError;
using numbers::NumberFormat;

constexpr NumberFormat commaFormat{',', '.'};  // DS "," TS "."
constexpr NumberFormat pointFormat{'.', ','};  // DS "." TS ","
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

std::uint64_t bitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

std::string printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out.size() > 300 ? out.substr(0, 300) + "..." : out;
}

std::optional<double> parse(std::string_view text, const NumberFormat& format) {
    try {
        return numbers::parseDecimal(text, format);
    } catch (const EntryError& error) {
        EXPECT_EQ(error.text(), text);
        return std::nullopt;
    }
}

struct EntryCase {
    std::string text;
    std::optional<double> value;  // nullopt: the entry error
    NumberFormat format = commaFormat;
};

TEST(DecimalEntry, Table) {
    const EntryCase cases[] = {
        {"1,5", 1.5},
        {"1.5", std::nullopt},      // a "." while DS is ","
        {"1.234,5", std::nullopt},  // contains TS
        {"1,5", std::nullopt, pointFormat},
        {"1.5", 1.5, pointFormat},
        {"1,234.5", std::nullopt, pointFormat},
        {" 2,5 ", 2.5},
        {" 2,5", std::nullopt, {',', ' '}},  // TS a blank: the leading blank rejects
        {"2,5", 2.5, {',', ' '}},
        {"1,2,3", std::nullopt},  // only the first DS becomes the point
        {"1.2.3", std::nullopt, pointFormat},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {" - ", std::nullopt},
        {"- 5", std::nullopt},
        {"5-", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {"+5", 5},
        {"007", 7},
        {"-0", -0.0},
        {",", 0},
        {"-,", -0.0},
        {"+,", 0},
        {",5", 0.5},
        {"5,", 5},
        {"1e3", 1000},
        {"1E3", 1000},
        {"1,5e3", 1500},
        {"1,e3", 1000},
        {",5E-1", 0.05},
        {"1e+5", 1e5},
        {"1e-5", 1e-5},
        {"1e", std::nullopt},
        {"1E", std::nullopt},
        {"1e+", 1},
        {"1e-", 1},
        {"-1e-", -1},
        {"e5", 0},
        {"E", std::nullopt},
        {"e+", 0},
        {"-e-5", -0.0},
        {",e", std::nullopt},
        {"1e5,", std::nullopt},  // no point in the exponent
        {"1e+-5", std::nullopt},
        {"1e5e5", std::nullopt},
        {"1e+x", std::nullopt},
        {"INF", inf},
        {"-inf", -inf},
        {"+iNf", inf},
        {"NaN", nan},
        {"-nAN", nan},
        {"infinity", std::nullopt},
        {"in", std::nullopt},
        {"nana", std::nullopt},
        {"inf5", std::nullopt},
        {"5inf", std::nullopt},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0},
        {"-1e-400", -0.0},
        {"0e999999", 0},
        // Twenty digits that are a multiple of 2^64: no 64-bit shortcut may lose them.
        {"18446744073709551616", 18446744073709551616.0},
        {"0,36893488147419103232", 0.36893488147419103232},
        {"1844674407370955161,6e-3", 1844674407370955161.6e-3},
        {"$5", std::nullopt},
        {"0x10", std::nullopt},
        {"12abc", std::nullopt},
        {"1 5", std::nullopt},
        {"\t1,5\r\n", 1.5},
        {"\x01\x1f"s + "5\x0b\x0c", 5},
        {"\0 5\0"s, 5},  // NUL is a control character too
        {"1\0"
         "5"s,
         std::nullopt},  // but not inside the number
        {"\xc2\xa0"
         "5",
         std::nullopt},                // a no-break space is neither blank nor digit
        {"5\x7f", std::nullopt},       // DEL is not a control character below 33
        {"\xd9\xa3", std::nullopt},    // an Arabic-Indic digit is not a digit
        {"1,234", 1.234, {',', ','}},  // the first "," is the decimal separator
        {"1,234,5", std::nullopt, {',', ','}},
        {"1.234", 1.234, {'.', '.'}},
        {"1.234", std::nullopt, {',', ','}},
        {" 5 ", 0.5, {' ', ','}},  // the blank becomes the point before the trimming
        {"5 ", 5, {' ', ','}},     // the trailing blank becomes the point: "5."
        {"1'5", 1.5, {'\'', ' '}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << '"' << printable(c.text) << "\" DS '" << c.format.decimalSeparator
                     << "' TS '" << c.format.thousandsSeparator << '\'');
        const auto value = parse(c.text, c.format);
        // The reference reads every row the same way: it accepts exactly the accepted rows.
        const auto expected =
            reference::entryRule(c.text, c.format.decimalSeparator, c.format.thousandsSeparator);
        EXPECT_EQ(expected.has_value(), c.value.has_value());
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (!value) continue;
        if (std::isnan(*c.value)) {
            EXPECT_TRUE(std::isnan(*value));
        } else {
            EXPECT_EQ(*value, *c.value);
            EXPECT_EQ(std::signbit(*value), std::signbit(*c.value));
        }
        if (expected) {
            EXPECT_EQ(bitsOf(expected->value), bitsOf(*value));
        }
    }
}

TEST(DecimalEntry, ErrorKeepsTheTextAsTyped) {
    const std::pair<std::string, NumberFormat> cases[] = {
        {" 12abc ", commaFormat},
        {"1.5", commaFormat},  // with its own ".", not the "," of the
                               // separator
        {"12abc", commaFormat},
        {"", commaFormat},
        {"\t", pointFormat},
        {"1,2,3", commaFormat},
    };
    for (const auto& [text, format] : cases) {
        try {
            (void)numbers::parseDecimal(text, format);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const EntryError& error) {
            EXPECT_EQ(error.what(), '"' + text + "\" is an invalid float");
            EXPECT_EQ(error.text(), text);
        }
    }
}

TEST(DecimalEntry, LengthLimitAfterTrimming) {
    const std::string digits255 = "1" + std::string(254, '0');
    EXPECT_EQ(parse(digits255, pointFormat), 1e254);
    EXPECT_EQ(parse(digits255, commaFormat), 1e254);
    EXPECT_EQ(parse(std::string(300, ' ') + digits255 + std::string(300, '\n'), pointFormat),
              1e254);
    EXPECT_EQ(parse("-" + std::string(254, '0'), pointFormat), -0.0);
    EXPECT_EQ(parse("0," + std::string(252, '0') + "5", commaFormat), 5e-253);

    EXPECT_EQ(parse(digits255 + "0", pointFormat), std::nullopt);
    EXPECT_EQ(parse("+" + digits255, pointFormat), std::nullopt);
    EXPECT_EQ(parse(" " + digits255 + "0 ", commaFormat), std::nullopt);
    EXPECT_EQ(parse("1" + std::string(300, '5'), pointFormat), std::nullopt);
}

TEST(DecimalEntry, HugeTexts) {
    // Ten megabytes: rejected with the whole text in the error, or, when the blanks around a
    // number are trimmed away, accepted.
    const std::string digits(10'000'000, '7');
    try {
        (void)numbers::parseDecimal(digits, commaFormat);
        ADD_FAILURE() << "accepted";
    } catch (const EntryError& error) {
        EXPECT_EQ(error.text(), digits);
        EXPECT_EQ(std::strlen(error.what()), digits.size() + 22);
    }
    const std::string blanks(5'000'000, ' ');
    EXPECT_EQ(parse(blanks + "2,5" + blanks, commaFormat), 2.5);
    EXPECT_EQ(parse(blanks + "2,5" + blanks, {',', ' '}), std::nullopt);
    EXPECT_EQ(parse(blanks + "2.5" + blanks, commaFormat), std::nullopt);
    EXPECT_EQ(parse(std::string(10'000'000, '\0'), commaFormat), std::nullopt);
}

TEST(DecimalEntry, RangeEdges) {
    const std::string nines(250, '9');
    struct Edge {
        std::string text;
        double value;
    };
    const Edge edges[] = {
        // The largest double, and just below and above the halfway point over it (which needs
        // 309 digits, more than the rule allows): below rounds to it, above to infinity.
        {"1.7976931348623157e308", 0x1.fffffffffffffp+1023},
        {"1.7976931348623158079372897140530341507993e308", 0x1.fffffffffffffp+1023},
        {"1.7976931348623158079372897140530341507994e308", inf},
        {"-1.8e308", -inf},
        // Half the smallest subnormal rounds to the even zero; a hair more gives the subnormal.
        {"2."
         "4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991"
         "8e-324",
         0},
        {"2."
         "4703282292062327208828439643411068618252990130716238221279284125033775363510437593264992"
         "e-324",
         0x0.0000000000001p-1022},
        {"-2.4703282292062327e-324", -0.0},
        {"4.9406564584124654e-324", 0x0.0000000000001p-1022},
        {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
        {"2.2250738585072014e-308", 0x1p-1022},
        // Exponents of any length, and mantissas whose digits shift them back into range.
        {"1e" + nines, inf},
        {"1e-" + nines, 0},
        {"-0,0e" + nines, -0.0},
        {"1e" + std::string(200, '0') + "5", 1e5},
        {"0," + std::string(200, '0') + "1e201", 1},
        {"1" + std::string(200, '0') + "e-200", 1},
        {"0," + std::string(200, '0') + "1e-150", 0},
        {"1" + std::string(200, '0') + "e150", inf},
        {"0," + std::string(100, '0') + "1e409", 1e308},
        {"1" + std::string(100, '0') + "e-423", 1e-323},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(printable(edge.text));
        std::string text = edge.text;
        if (const auto at = text.find(','); at != std::string::npos) text[at] = '.';
        for (const auto& [typed, format] :
             {std::pair{text, pointFormat}, std::pair{edge.text, commaFormat}}) {
            if (format.decimalSeparator == ',' && edge.text.find('.') != std::string::npos) {
                continue;
            }
            const auto value = parse(typed, format);
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(bitsOf(*value), bitsOf(edge.value));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Correct rounding at halfway points, with an oracle of its own: the exact midpoint between two
// neighbouring doubles goes to the one with the even significand; anything above or below it
// goes to the nearer one.

TEST(DecimalEntry, HalfwayBetweenDoubles) {
    std::mt19937_64 random(1075);
    int mismatches = 0;
    for (int i = 0; i < 20000; ++i) {
        double low;
        const std::uint64_t bits = random() & 0x7fffffffffffffffu;
        std::memcpy(&low, &bits, sizeof low);
        if (!std::isfinite(low)) continue;
        const double high = std::nextafter(low, inf);
        // The midpoint is exact in a long double, and "%.800Le" prints all of its digits.
        const long double mid = (static_cast<long double>(low) + high) / 2;
        char buffer[1024];
        std::snprintf(buffer, sizeof buffer, "%.800Le", mid);
        std::string text = buffer;
        const auto e = text.find('e');
        std::string mantissa = text.substr(0, e);
        while (mantissa.back() == '0') {
            mantissa.pop_back();
        }
        const std::string exponent = text.substr(e);
        const double even = (bitsOf(low) & 1) == 0 ? low : high;
        const std::pair<std::string, double> variants[] = {
            {mantissa + exponent, std::isinf(high) ? inf : even},
            {mantissa.substr(0, mantissa.size() - 1) + static_cast<char>(mantissa.back() - 1) +
                 "999999" + exponent,
             low},
            {mantissa + "0000001" + exponent, high},
        };
        for (const auto& [typed, expected] : variants) {
            if (typed.size() > 255) continue;
            std::string comma = typed;
            comma[1] = ',';
            const auto value = parse(i % 2 ? comma : typed, i % 2 ? commaFormat : pointFormat);
            if (!value || bitsOf(*value) != bitsOf(expected)) {
                if (++mismatches <= 10) {
                    ADD_FAILURE() << typed << ": got " << (value ? *value : -1.0) << ", expected "
                                  << expected;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// ---------------------------------------------------------------------------------------------
// Random texts against the reference

// Texts made of the pieces the rule cares about: blanks and control characters, signs, digits,
// separators, exponents, the special words, and stray bytes, ASCII or not.
class TextGenerator {
  public:
    explicit TextGenerator(std::uint64_t seed) : random_(seed) {}

    std::string next(char ds, char ts) {
        std::string text;
        if (chance(4)) addBlanks(text);
        if (chance(3)) text += chance(3) ? '-' : '+';
        if (chance(40)) text += chance(2) ? '-' : '+';
        if (chance(12)) {
            addWord(text);
        } else {
            addNumber(text, ds, ts);
        }
        if (chance(10)) {
            const std::string stray = "$xa#e.,+- \x7f\xc2\xa0\xe2\x80\xaf\xff\x01\0"s + ds + ts;
            text.insert(text.begin() + static_cast<long>(below(text.size() + 1)),
                        stray[below(stray.size())]);
        }
        if (chance(4)) addBlanks(text);
        if (chance(50)) {  // around the length limit
            const std::size_t target = 250 + below(12);
            const auto at = text.find_first_of("0123456789");
            if (at != std::string::npos && text.size() < target) {
                text.insert(at, target - text.size(), '0');
            }
        }
        return text;
    }

  private:
    bool chance(std::uint64_t oneIn) { return random_() % oneIn == 0; }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

    void addBlanks(std::string& text) {
        static const std::string blanks = " \t\n\r\v\f\x1f\x01\0"s;
        for (std::size_t n = 1 + below(3); n > 0; --n) {
            text += blanks[below(blanks.size())];
        }
    }

    void addDigits(std::string& text, std::size_t count) {
        for (; count > 0; --count) {
            text += static_cast<char>('0' + below(10));
        }
    }

    void addWord(std::string& text) {
        static const char* const words[] = {"inf", "nan", "infinity", "in",  "na",  "nann",
                                            "i",   "n",   "infs",     "nAn", "INF", "Nan"};
        std::string word = words[below(std::size(words))];
        for (char& c : word) {
            if (chance(2)) c = static_cast<char>(c ^ 0x20);
        }
        text += word;
    }

    void addNumber(std::string& text, char ds, char ts) {
        if (chance(8)) text += std::string(1 + below(4), '0');
        addDigits(text, chance(6) ? below(40) : below(7));
        const char separators[] = {ds, ds, ds, ts, '.', ','};
        if (!chance(3)) {
            text += separators[below(std::size(separators))];
            addDigits(text, chance(6) ? below(30) : below(5));
            if (chance(20)) {
                text += separators[below(std::size(separators))];
                addDigits(text, below(3));
            }
        }
        if (chance(3)) {
            text += chance(2) ? 'e' : 'E';
            if (!chance(3)) text += chance(2) ? '-' : '+';
            static const char* const exponents[] = {
                "308", "309", "323", "324", "325", "400", "0000000000000000000000000000000005"};
            if (chance(5)) {
                text += exponents[below(std::size(exponents))];
            } else if (chance(30)) {
                addDigits(text, 100 + below(100));
            } else {
                addDigits(text, below(4));
            }
        }
    }

    std::mt19937_64 random_;
};

TEST(DecimalEntry, RandomTextsAgainstReference) {
    const NumberFormat pairs[] = {
        {',', '.'},  {'.', ','},  {',', ','}, {'.', '.'},  {',', ' '}, {'.', ' '},
        {',', '\''}, {'.', '\''}, {' ', ','}, {'\t', '.'}, {'-', ','}, {',', '-'},
    };
    TextGenerator generator(31337);
    std::mt19937_64 random(8);
    int mismatches = 0;
    int accepted = 0;
    constexpr int count = 300000;
    for (int i = 0; i < count; ++i) {
        NumberFormat format = pairs[random() % std::size(pairs)];
        if (random() % 10 == 0) {  // any pair of ASCII characters
            format = {static_cast<char>(random() % 128), static_cast<char>(random() % 128)};
        }
        const std::string text = generator.next(format.decimalSeparator, format.thousandsSeparator);
        const auto expected =
            reference::entryRule(text, format.decimalSeparator, format.thousandsSeparator);
        const auto value = parse(text, format);
        const bool same = expected.has_value() == value.has_value() &&
                          (!value || bitsOf(*value) == bitsOf(expected->value));
        accepted += value.has_value();
        if (!same && ++mismatches <= 10) {
            ADD_FAILURE() << '"' << printable(text) << "\" DS '" << format.decimalSeparator
                          << "' TS '" << format.thousandsSeparator << "': got "
                          << (value ? std::to_string(*value) : "error") << ", expected "
                          << (expected ? expected->normalised : "error");
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The generator must reach both outcomes in earnest.
    EXPECT_GT(accepted, count / 5);
    EXPECT_LT(accepted, count * 4 / 5);
}

}  // namespace
