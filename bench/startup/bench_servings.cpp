// The cost of one recomputation of each calculator section on the real window, built and shown
// the way the program does it (offscreen by default): the editing-done handler of one box, run
// through EditBox::finishEditing() as Enter or a focus loss would run it, reading all the
// section's boxes and rewriting its captions.
//
// Each section has two benchmarks: "same" keeps the texts, so every caption is rewritten with
// the text it already shows (Enter pressed again on unchanged input; QLabel skips an unchanged
// text); "changing" alternates one input between two values, so every caption really changes
// and its label lays out its new text and resizes each time. Repainting is not included: it
// happens later, in the event loop.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "ActiveWindow.h"
#include "form/StartUp.h"
#include "form/Unit1.h"
#include "numbers/numbers.h"
#include "widgets/EditBox.h"

namespace {

TForm1* window = nullptr;

EditBox* box(const char* name) {
    return window->findChild<EditBox*>(QString::fromLatin1(name));
}

QString caption(const char* name) {
    return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

void setTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [name, text] : texts)
        box(name)->setText(QString::fromLatin1(text));
}

QString amount(double value) {
    return QString::fromStdString(numbers::formatAmount(value, window->numberFormat()));
}

QString need(double value) {
    return QString::fromStdString(numbers::needText(value, window->numberFormat()));
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Finishing `finished` over and over, timed by the library (wall and CPU time).
void recompute(benchmark::State& state, const char* finished) {
    EditBox* target = box(finished);
    for (auto _ : state)
        target->finishEditing();
}

// Finishing `finished` with the text of `flipped` alternating between two values, so that every
// caption changes each time. Only finishEditing() is timed (manual wall time); the thread's CPU
// time for it is the counter cpu_us.
void recomputeChanging(benchmark::State& state, const char* finished, const char* flipped,
                       const char* first, const char* second) {
    using Clock = std::chrono::steady_clock;
    EditBox* target = box(finished);
    EditBox* input = box(flipped);
    const QString texts[2] = {QString::fromLatin1(first), QString::fromLatin1(second)};
    int turn = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        input->setText(texts[turn ^= 1]);
        const double cpuStart = threadCpuSeconds();
        const Clock::time_point start = Clock::now();
        target->finishEditing();
        const Clock::time_point end = Clock::now();
        cpuSeconds += threadCpuSeconds() - cpuStart;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["cpu_us"] =
        benchmark::Counter(cpuSeconds * 1e6, benchmark::Counter::kAvgIterations);
}

void servingsTexts() {
    setTexts({{"edit1", "4"},
              {"edit2", "6"},
              {"Ingrediente_1", "250"},
              {"Ingrediente_2", "100"},
              {"Ingrediente_3", "3"}});
}

// 4 recipe diners, 6 of yours, 250, 100 and 3 g: 150 and 375 / 150 / 4.5 g, in the user's
// number format (150,00 and "Necesitas: 375,00gr" with a decimal comma).
bool servingsShowsExpected() {
    return caption("Result0") == amount(150) && caption("Result1") == need(375) &&
           caption("Result2") == need(150) && caption("Result3") == need(4.5);
}

void BM_ServingsRecompute(benchmark::State& state) {
    servingsTexts();
    box("edit1")->finishEditing();
    if (!servingsShowsExpected())
        state.SkipWithError("servings captions are not the expected ones");
    recompute(state, "edit1");
    if (!servingsShowsExpected()) state.SkipWithError("servings captions changed while timing");
}
BENCHMARK(BM_ServingsRecompute)->Name("servings/edit1/same");

void BM_ServingsRecomputeChanging(benchmark::State& state) {
    servingsTexts();
    recomputeChanging(state, "edit1", "edit2", "6", "7");
    servingsTexts();
    box("edit1")->finishEditing();
}
BENCHMARK(BM_ServingsRecomputeChanging)->Name("servings/edit1/changing")->UseManualTime();

bool rewritten(std::initializer_list<const char*> factorAndNeeds) {
    auto name = factorAndNeeds.begin();
    if (caption(*name) == QLatin1String("---")) return false;
    for (++name; name != factorAndNeeds.end(); ++name) {
        if (!caption(*name).startsWith(QLatin1String("Necesitas: "))) return false;
    }
    return true;
}

void BM_RoundMouldRecompute(benchmark::State& state) {
    setTexts(
        {{"Edit6", "18"}, {"Edit7", "24"}, {"Edit8", "250"}, {"Edit9", "100"}, {"Edit10", "3"}});
    box("Edit6")->finishEditing();
    if (!rewritten({"Label16", "Label17", "Label18", "Label19"}))
        state.SkipWithError("round-mould captions were not rewritten");
    recompute(state, "Edit6");
}
BENCHMARK(BM_RoundMouldRecompute)->Name("round_mould/Edit6/same");

void BM_RoundMouldRecomputeChanging(benchmark::State& state) {
    setTexts(
        {{"Edit6", "18"}, {"Edit7", "24"}, {"Edit8", "250"}, {"Edit9", "100"}, {"Edit10", "3"}});
    recomputeChanging(state, "Edit6", "Edit7", "24", "26");
}
BENCHMARK(BM_RoundMouldRecomputeChanging)->Name("round_mould/Edit6/changing")->UseManualTime();

void rectangularTexts() {
    setTexts({{"Cuad_1", "15"},
              {"Cuad_2", "10"},
              {"Cuad_3", "8"},
              {"Cuad_4", "7"},
              {"Cuad_5", "250"},
              {"Cuad_6", "100"},
              {"Cuad_7", "3"}});
}

void BM_RectangularMouldRecompute(benchmark::State& state) {
    rectangularTexts();
    box("Cuad_1")->finishEditing();
    if (!rewritten({"Label30", "Label26", "Label27", "Label28"}))
        state.SkipWithError("rectangular-mould captions were not rewritten");
    recompute(state, "Cuad_1");
}
BENCHMARK(BM_RectangularMouldRecompute)->Name("rectangular_mould/Cuad_1/same");

void BM_RectangularMouldRecomputeChanging(benchmark::State& state) {
    rectangularTexts();
    recomputeChanging(state, "Cuad_1", "Cuad_3", "8", "9");
}
BENCHMARK(BM_RectangularMouldRecomputeChanging)
    ->Name("rectangular_mould/Cuad_1/changing")
    ->UseManualTime();

}  // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The program's own start-up, with the benchmarks run from the event loop once the window
    // is shown and active, in place of the user.
    return runCalculator(argc, argv, [](TForm1& form) {
        QTimer::singleShot(0, &form, [&form] {
            if (!waitUntilActive(form)) {
                std::fprintf(stderr, "the window was never shown and active\n");
                QApplication::exit(1);
                return;
            }
            window = &form;
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            QApplication::exit(0);
        });
    });
}
