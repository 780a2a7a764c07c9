// Speed of the number core against the standard conversions it replaces, on the same inputs:
// decimalToDouble and parseDecimal against std::from_chars, formatAmount and formatGeneral
// against std::to_chars(v, scientific, 16). Every benchmark counts heap allocations per call; the
// ratios are printed at the end.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "numbers/decimal_to_double.h"
#include "numbers/numbers.h"

// ---------------------------------------------------------------------------------------------
// Counting allocator

namespace {
long allocations = 0;  // the benchmarks run on one thread
}  // namespace

// Out of line, so that the compiler does not pair an inlined malloc with an inlined free.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr numbers::NumberFormat pointFormat{'.', ','};
constexpr numbers::NumberFormat commaFormat{',', '.'};
constexpr std::size_t inputCount = 4096;  // a power of two: the index wraps with a mask

// What a recipe calculator sees: amounts from a few milligrams to tonnes, with the ragged
// decimals that scaling produces, and the texts users type for them.
std::vector<double> amounts() {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> exponent(-3, 7);
    std::vector<double> values;
    for (std::size_t i = 0; i < inputCount; ++i) {
        double v = std::pow(10.0, exponent(random));
        if (i % 4 == 0) v = std::round(v * 100) / 100;  // a typed amount
        if (i % 4 == 1) v = v / 3 * 7;                  // a scaled one
        values.push_back(v);
    }
    return values;
}

std::vector<std::string> typedTexts(char ds) {
    std::mt19937_64 random(7);
    std::vector<std::string> texts;
    for (double v : amounts()) {
        char text[64];
        switch (random() % 8) {
            case 0:
                std::snprintf(text, sizeof text, "%.0f", v);
                break;
            case 1:
                std::snprintf(text, sizeof text, "%.17g", v);  // a pasted full-precision value
                break;
            case 2:
                std::snprintf(text, sizeof text, "%.3e", v);
                break;
            default:
                std::snprintf(text, sizeof text, "%.*f", static_cast<int>(random() % 4), v);
                break;
        }
        std::string s = text;
        for (char& c : s) {
            if (c == '.') c = ds;
        }
        texts.push_back(s);
    }
    return texts;
}

const std::vector<double>& values() {
    static const std::vector<double> v = amounts();
    return v;
}
const std::vector<std::string>& pointTexts() {
    static const std::vector<std::string> t = typedTexts('.');
    return t;
}
const std::vector<std::string>& commaTexts() {
    static const std::vector<std::string> t = typedTexts(',');
    return t;
}

// Runs `call` over the inputs in turn and reports allocations per call.
template <typename Inputs, typename Call>
void run(benchmark::State& state, const Inputs& inputs, Call call) {
    std::size_t i = 0;
    const long before = allocations;
    for (auto _ : state) {
        call(inputs[i]);
        i = (i + 1) & (inputCount - 1);
    }
    state.counters["allocs_per_call"] = benchmark::Counter(
        static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}

void BM_FromChars(benchmark::State& state) {
    run(state, pointTexts(), [](const std::string& text) {
        double v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        benchmark::DoNotOptimize(v);
    });
}

void BM_DecimalToDouble(benchmark::State& state) {
    run(state, pointTexts(), [](const std::string& text) {
        double v = 0;
        numbers::decimalToDouble(text.data(), text.data() + text.size(), v);
        benchmark::DoNotOptimize(v);
    });
}

// The texts of full precision alone, pasted values: past the entry rule's plain path.
const std::vector<std::string>& longTexts() {
    static const std::vector<std::string> t = [] {
        std::vector<std::string> texts;
        for (double v : values()) {
            char text[32];
            std::snprintf(text, sizeof text, "%.17g", v);
            texts.push_back(text);
        }
        return texts;
    }();
    return t;
}

void BM_FromCharsLong(benchmark::State& state) {
    run(state, longTexts(), [](const std::string& text) {
        double v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        benchmark::DoNotOptimize(v);
    });
}

void BM_DecimalToDoubleLong(benchmark::State& state) {
    run(state, longTexts(), [](const std::string& text) {
        double v = 0;
        numbers::decimalToDouble(text.data(), text.data() + text.size(), v);
        benchmark::DoNotOptimize(v);
    });
}

void BM_ParseDecimal(benchmark::State& state) {
    run(state, pointTexts(), [](const std::string& text) {
        benchmark::DoNotOptimize(numbers::parseDecimal(text, pointFormat));
    });
}

void BM_ParseDecimalComma(benchmark::State& state) {
    run(state, commaTexts(), [](const std::string& text) {
        benchmark::DoNotOptimize(numbers::parseDecimal(text, commaFormat));
    });
}

void BM_ToCharsScientific16(benchmark::State& state) {
    run(state, values(), [](double v) {
        char text[32];
        // Not const: newer Google Benchmark deprecates DoNotOptimize on a const value.
        char* end =
            std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, 16).ptr;
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(end);
    });
}

void BM_FormatAmount(benchmark::State& state) {
    run(state, values(),
        [](double v) { benchmark::DoNotOptimize(numbers::formatAmount(v, commaFormat)); });
}

void BM_FormatGeneral(benchmark::State& state) {
    run(state, values(),
        [](double v) { benchmark::DoNotOptimize(numbers::formatGeneral(v, commaFormat)); });
}

void BM_NeedText(benchmark::State& state) {
    run(state, values(),
        [](double v) { benchmark::DoNotOptimize(numbers::needText(v, commaFormat)); });
}

void BM_PlainDivide(benchmark::State& state) {
    run(state, values(), [](double v) {
        double a = v;
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a / 3.7);
    });
}

void BM_CheckedDivide(benchmark::State& state) {
    run(state, values(), [](double v) {
        double a = v;
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(numbers::divide(a, 3.7));
    });
}

BENCHMARK(BM_FromChars);
BENCHMARK(BM_DecimalToDouble);
BENCHMARK(BM_FromCharsLong);
BENCHMARK(BM_DecimalToDoubleLong);
BENCHMARK(BM_ParseDecimal);
BENCHMARK(BM_ParseDecimalComma);
BENCHMARK(BM_ToCharsScientific16);
BENCHMARK(BM_FormatAmount);
BENCHMARK(BM_FormatGeneral);
BENCHMARK(BM_NeedText);
BENCHMARK(BM_PlainDivide);
BENCHMARK(BM_CheckedDivide);

// Keeps each benchmark's CPU time per call (the median when repeated) to print the ratios after
// the table; CPU time, so that other load on the machine skews them less.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type == Run::RT_Iteration && run.iterations > 0) || median) {
                nanoseconds_[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const char* name, const char* baseline, double target) const {
        const auto a = nanoseconds_.find(name);
        const auto b = nanoseconds_.find(baseline);
        if (a == nanoseconds_.end() || b == nanoseconds_.end() || b->second <= 0) return;
        const double ratio = a->second / b->second;
        std::printf("%-22s %7.1f ns / %-22s %7.1f ns = %4.2f  (target <= %.1f: %s)\n", name,
                    a->second, baseline, b->second, ratio, target,
                    ratio <= target ? "met" : "MISSED");
    }

  private:
    std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    // Three runs of each and their median by default: steadier ratios on a busy machine. Any
    // argument replaces the defaults.
    std::vector<char*> arguments(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=3";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    if (argc == 1) {
        arguments.push_back(repetitions);
        arguments.push_back(aggregatesOnly);
    }
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (CPU time per call, same inputs):\n");
    reporter.printRatio("BM_ParseDecimal", "BM_FromChars", 1.5);
    reporter.printRatio("BM_ParseDecimalComma", "BM_FromChars", 1.5);
    reporter.printRatio("BM_FormatAmount", "BM_ToCharsScientific16", 2.0);
    reporter.printRatio("BM_FormatGeneral", "BM_ToCharsScientific16", 2.0);
    benchmark::Shutdown();
    return 0;
}
