// The core's own decimal reading against std::from_chars, here where the standard library has
// one: the same error, the same end of the number and the same double, bit for bit, on hard cases
// and on random texts.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>

#include "numbers/decimal_to_double.h"

namespace {

std::uint64_t bitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Both readings of one text; the sentinel shows whether the value was left untouched.
struct Readings {
    std::from_chars_result standard;
    std::from_chars_result own;
    double standardValue = -7.25;
    double ownValue = -7.25;
};

Readings readBoth(const std::string& text) {
    Readings r;
    const char* const first = text.data();
    const char* const last = first + text.size();
    r.standard = std::from_chars(first, last, r.standardValue);
    r.own = numbers::decimalToDouble(first, last, r.ownValue);
    return r;
}

// Empty when both agree, else what differs.
std::string difference(const std::string& text) {
    const Readings r = readBoth(text);
    const bool sameValue =
        std::isnan(r.standardValue)
            ? std::isnan(r.ownValue) && std::signbit(r.standardValue) == std::signbit(r.ownValue)
            : bitsOf(r.standardValue) == bitsOf(r.ownValue);
    if (r.standard.ec == r.own.ec && r.standard.ptr == r.own.ptr && sameValue) {
        return {};
    }
    char line[160];
    std::snprintf(line, sizeof line, "from_chars: ec %d, %td read, %a; own: ec %d, %td read, %a",
                  static_cast<int>(r.standard.ec), r.standard.ptr - text.data(), r.standardValue,
                  static_cast<int>(r.own.ec), r.own.ptr - text.data(), r.ownValue);
    return '"' + (text.size() > 120 ? text.substr(0, 120) + "..." : text) + "\": " + line;
}

TEST(DecimalToDouble, HardCases) {
    const std::string cases[] = {
        // Plain values and the syntax around them: where reading stops, what is refused.
        "0",
        "-0",
        "1",
        "-1",
        "250",
        "12.5",
        ".5",
        "5.",
        "-.5",
        "007",
        "1e3",
        "1E3",
        "1e+3",
        "1e-3",
        "1e",
        "1e+",
        "1e-",
        "1ex",
        "1.5e",
        "+1",
        "",
        "-",
        ".",
        "-.",
        "e5",
        " 1",
        "1 ",
        "0x1p3",
        "0X10",
        "1x",
        "1,5",
        "1..5",
        "1.2.3",
        "--1",
        "-+1",
        "1e+-5",
        "1e5e5",
        // The words, which the entry rule reads itself but must not be misread as numbers.
        "inf",
        "-inf",
        "INF",
        "infinity",
        "-Infinity",
        "infinit",
        "nan",
        "-nan",
        "NaN",
        "nan(123)",
        "nan(",
        "nan()",
        "in",
        "na",
        "i",
        "n",
        // Halfway between two doubles: ties to even, and a digit far away breaks the tie.
        "9007199254740993",
        "9007199254740995",
        "9007199254740993.0000000000000000000001",
        "9007199254740992.9999999999999999999999",
        "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203124",
        "1.00000000000000011102230246251565404236316680908203126",
        "0.1",
        "0.3",
        "2.675",
        "9.995",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.797693134862315708145274237317043567981e308",  // halfway to 2^1024: rounds to it
        "1.797693134862315708145274237317043567980e308",  // just below halfway: the largest
        "1.7976931348623159e308",
        "-1.7976931348623159e308",
        // Subnormals, the smallest of them and the halfway point below it.
        "2.2250738585072014e-308",
        "2.2250738585072011e-308",
        "2.225073858507201136057409796709131975934819546351645648e-308",
        "4.9406564584124654e-324",
        "5e-324",
        "3e-324",
        "2.4703282292062328e-324",
        "2."
        "470328229206232720882843964341106861825299013071623822127928412503377536351043759326499181"
        "808179961898982823477228588654633283551779698981993873980053909390631503565951557022639229"
        "085839244910518443593180284993653615250031937045767824921936562366986365848075700158576926"
        "990370631192827955855133292783433840935197801553124659726357957462276646527282722005637400"
        "648549997709659947045402082816622623785739345073633900796776193057750674017632467360096895"
        "134053553745851666113422376667860416215968046191446729184030053005753084904876539171138659"
        "164623952491262365388187963623937328042389101867234849766823508986338858792562830275599565"
        "752445550725518931369083625477918694866799496832404970582102851318545139621383772282614543"
        "7693412532098591327667236328125e-324",
        "1e-310",
        "-1e-310",
        "1e-320",
        "1e-323",
        "1e-324",
        "-1e-324",
        "2e-324",
        "1e-400",
        "-1e-400",
        // Exponents far out of range, with mantissas that pull them back or push them further.
        "1e400",
        "-1e400",
        "0e999",
        "0.0e-999",
        "-0e99999",
        "0.000000000000000000001e330",
        "100000000000000000000000e-330",
        "1e99999999999999999999",
        "1e-99999999999999999999",
        "0.00000000000000000000000000000000000000000000000000000001e-270",
        std::string(400, '0') + "1e-20",
        "1" + std::string(400, '0') + "e-400",
        "1" + std::string(320, '0'),
        "0." + std::string(330, '0') + "1",
        // Mantissas of 17 digits and more.
        "12345678901234567",
        "123456789012345678901234567890",
        "0.12345678901234567890123456789",
        "18446744073709551615",
        "18446744073709551616",
        "18446744073709551617",
        "9223372036854775807",
        "99999999999999999999999999999e-10",
        std::string(800, '9'),
        "0." + std::string(800, '9'),
        "1." + std::string(770, '0') + "1",
        // Where the reading changes method: 19 and 20 digits, powers of ten to ±27 and beyond.
        "9999999999999999999",
        "99999999999999999999",
        "1234567890123456789",
        "12345678901234567890",
        "1234567890123456789.5",
        "9007199254740993000000001",
        "9007199254740992999999999",
        "1e27",
        "1e28",
        "1e-27",
        "1e-28",
        "1234567890123456789e27",
        "1234567890123456789e28",
        "1234567890123456789e-27",
        "1234567890123456789e-28",
        "9999999999999999999.5e-27",
        "1" + std::string(30, '0') + "e-30",
        "0." + std::string(30, '0') + "1e31",
        "8" + std::string(18, '9') + "e-22",
        "4.4501477170144022721148195934182639518696390927032912960468522194496444440421538910330590"
        "478162701758282983178260792422137401728773891892910553144148156412434867599762821265346585"
        "0"
        "710659189349143484810171393829014938660989822645223215363391328609334761343269400981361405"
        "0"
        "0e-308",
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(difference(text), "");
    }
}

// The exact decimal expansion of the point halfway between v and the next double up (a long
// double holds it exactly), and texts just below and just above it.
void addHalfwayTexts(double v, std::vector<std::string>& texts) {
    const long double next = std::nextafter(v, std::numeric_limits<double>::infinity());
    const long double halfway = (static_cast<long double>(v) + next) / 2;
    char buffer[1200];
    std::snprintf(buffer, sizeof buffer, "%.1100Le", halfway);
    std::string exact = buffer;
    const std::size_t e = exact.find('e');
    std::size_t end = e;
    while (exact[end - 1] == '0') {
        --end;
    }
    const std::string digits = exact.substr(0, end);
    const std::string exponent = exact.substr(e);
    texts.push_back(digits + exponent);
    texts.push_back(digits + "00000000000000000001" + exponent);  // above halfway
    // Past the 800 digits that are read exactly, for the longest halfway points: still above.
    texts.push_back(digits + std::string(800, '0') + "1" + exponent);
    for (std::size_t cut : {17, 18, 19, 20, 25, 40}) {  // below halfway
        if (cut + 2 < digits.size()) texts.push_back(digits.substr(0, cut + 2) + exponent);
    }
}

TEST(DecimalToDouble, HalfwayPoints) {
    std::mt19937_64 random(2718);
    std::vector<std::string> texts;
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random() & 0x7fefffffffffffffu;  // finite, below the largest
        double v;
        std::memcpy(&v, &bits, sizeof v);
        addHalfwayTexts(v, texts);
    }
    for (double v : {0.0, 1.0, 0.1, 1e22, 1e23, 9007199254740992.0, 2.2250738585072014e-308,
                     std::numeric_limits<double>::denorm_min()}) {
        addHalfwayTexts(v, texts);
    }
    int mismatches = 0;
    for (const std::string& text : texts) {
        const std::string diff = difference(text);
        if (!diff.empty() && ++mismatches <= 10) ADD_FAILURE() << diff;
    }
    EXPECT_EQ(mismatches, 0) << "of " << texts.size();
}

// Number-like texts: a sign, runs of digits (often long, often zeros), a point, an exponent of
// any size, and now and then a character that ends or spoils the number.
std::string randomText(std::mt19937_64& random) {
    const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const auto digits = [&](std::size_t count) {
        std::string run;
        const bool zeros = pick(4) == 0;
        for (std::size_t i = 0; i < count; ++i) {
            run += zeros && pick(8) != 0 ? '0' : static_cast<char>('0' + pick(10));
        }
        return run;
    };
    const std::size_t lengths[] = {0, 1, 2, 3, 5, 8, 15, 16, 17, 18, 19, 20, 25, 40, 120, 400};
    std::string text;
    if (pick(3) == 0) text += "-+"[pick(4) == 0];
    text += digits(lengths[pick(std::size(lengths))]);
    if (pick(2) == 0) text += '.' + digits(lengths[pick(std::size(lengths))]);
    if (pick(2) == 0) {
        text += "eE"[pick(2)];
        if (pick(2) == 0) text += "+-"[pick(2)];
        const int exponentLengths[] = {0, 1, 2, 3, 3, 3, 4, 6, 25};
        const int length = exponentLengths[pick(std::size(exponentLengths))];
        std::string exponent = length == 3 ? std::to_string(pick(400)) : digits(length);
        text += exponent;
    }
    if (pick(10) == 0) {
        const char* const junk[] = {"x", "0x", " ", "e", "E+", ".", "p1", "inf", "nan", ",", "+"};
        text += junk[pick(std::size(junk))];
    }
    if (pick(40) == 0) text.insert(pick(text.size() + 1), 1, static_cast<char>(pick(128)));
    return text;
}

TEST(DecimalToDouble, RandomTexts) {
    std::mt19937_64 random(1618);
    int mismatches = 0;
    int readWhole = 0;
    int outOfRange = 0;
    constexpr int count = 300000;
    for (int i = 0; i < count; ++i) {
        const std::string text = randomText(random);
        const std::string diff = difference(text);
        if (!diff.empty() && ++mismatches <= 10) ADD_FAILURE() << diff;
        const Readings r = readBoth(text);
        readWhole += r.standard.ec == std::errc{} && r.standard.ptr == text.data() + text.size();
        outOfRange += r.standard.ec == std::errc::result_out_of_range;
    }
    EXPECT_EQ(mismatches, 0);
    // The texts must reach whole numbers, partial reads and both ends of the range in earnest.
    EXPECT_GT(readWhole, count / 4);
    EXPECT_LT(readWhole, count * 9 / 10);
    EXPECT_GT(outOfRange, count / 100);
}

}  // namespace
