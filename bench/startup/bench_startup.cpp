// Start-up benchmark: how long the calculator takes from process start to its window shown and
// ready for input, and its peak resident memory, against a floor.
//
// Two probe programs are started alternately, each as a fresh process: startup_probe_app (the
// program's own start-up) and startup_probe_floor (a plain Qt Widgets window of the same size
// with the same number and kinds of controls). Each prints "ready" on its standard output once
// its window is exposed, painted and active (ReadyProbe.h) and exits at once. The time runs
// from just before posix_spawn() to the moment that line arrives on the pipe (CLOCK_MONOTONIC);
// the peak RSS and the CPU time come from wait4(). QT_QPA_PLATFORM is inherited.
//
// On Qt's offscreen platform (the default of make bench) both are measured on two screens: the
// platform's own 800 x 600, narrower than the stored layout, where the program stands in its
// one column while the floor keeps the stored places; and 1280 x 800 (a configuration file for
// the platform), where both show the stored layout, like for like.
//
// Usage: bench_startup [--runs=N] [--warmup=N]   (defaults: 30 timed and 3 warm-up runs each)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

constexpr int kReadyTimeoutMs = 20000;

struct Probe {
    const char* name;
    const char* path;
};

struct Run {
    double readyMs;  // process start to the "ready" line
    double cpuMs;    // user + system CPU time of the whole process
    double rssMiB;   // peak resident set size
};

double secondsOf(const timespec& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double millisecondsOf(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
}

// The probe's standard error goes to a scratch file, shown only when the run fails.
void showErrorOutput(int errorFile) {
    if (lseek(errorFile, 0, SEEK_SET) != 0) return;
    char buffer[4096];
    ssize_t n;
    while ((n = read(errorFile, buffer, sizeof buffer)) > 0)
        std::fwrite(buffer, 1, static_cast<size_t>(n), stderr);
}

std::optional<Run> runOnce(const Probe& probe, char** environment, int errorFile) {
    if (ftruncate(errorFile, 0) != 0 || lseek(errorFile, 0, SEEK_SET) != 0) return std::nullopt;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errorFile, STDERR_FILENO);
    char* argv[] = {const_cast<char*>(probe.path), nullptr};

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe.path, &actions, nullptr, argv, environment);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", probe.path, std::strerror(spawned));
        close(out[0]);
        return std::nullopt;
    }

    // Read until the first complete line, or until the probe ends or times out.
    std::string line;
    timespec ready{};
    bool gotLine = false;
    for (;;) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const int left =
            kReadyTimeoutMs - static_cast<int>((secondsOf(now) - secondsOf(start)) * 1e3);
        if (left <= 0) break;
        pollfd fd{out[0], POLLIN, 0};
        const int polled = poll(&fd, 1, left);
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) break;
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        const auto* newline =
            static_cast<const char*>(std::memchr(buffer, '\n', static_cast<size_t>(n)));
        if (newline != nullptr) {
            clock_gettime(CLOCK_MONOTONIC, &ready);
            line.append(buffer, static_cast<size_t>(newline - buffer));
            gotLine = true;
            break;
        }
        line.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    if (!gotLine) kill(pid, SIGKILL);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const bool exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!gotLine || line != "ready" || !exitedCleanly) {
        std::fprintf(stderr, "%s: no \"ready\" (got \"%s\", %s)\n", probe.name, line.c_str(),
                     gotLine ? "process failed" : "timed out or ended early");
        showErrorOutput(errorFile);
        return std::nullopt;
    }
    return Run{(secondsOf(ready) - secondsOf(start)) * 1e3,
               millisecondsOf(usage.ru_utime) + millisecondsOf(usage.ru_stime),
               static_cast<double>(usage.ru_maxrss) / 1024.0};  // ru_maxrss is in KiB
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Nearest-rank percentile.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<size_t>(std::ceil(p / 100 * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

struct Summary {
    double medianMs, p90Ms, minMs, medianCpuMs, medianRssMiB, maxRssMiB;
};

Summary summarise(const std::vector<Run>& runs) {
    std::vector<double> ms, cpu, rss;
    for (const Run& r : runs) {
        ms.push_back(r.readyMs);
        cpu.push_back(r.cpuMs);
        rss.push_back(r.rssMiB);
    }
    return {median(ms),  percentile(ms, 90), *std::min_element(ms.begin(), ms.end()),
            median(cpu), median(rss),        *std::max_element(rss.begin(), rss.end())};
}

// A screen the probes are measured on: the platform as inherited, or one given to the probes.
struct Screen {
    std::string what;
    std::string platform;  // QT_QPA_PLATFORM for the probes; empty: the one inherited
};

// This process's environment, with QT_QPA_PLATFORM replaced where `platform` is given. The
// strings live in `entries`.
std::vector<char*> environmentFor(const std::string& platform, std::vector<std::string>& entries) {
    entries.clear();
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (platform.empty() || std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0)
            entries.emplace_back(*entry);
    if (!platform.empty()) entries.push_back("QT_QPA_PLATFORM=" + platform);
    std::vector<char*> pointers;
    for (std::string& entry : entries)
        pointers.push_back(entry.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The screens to measure on; `configFile` receives the offscreen platform's configuration
// for the wide one.
std::vector<Screen> screensToMeasure(const std::string& configFile) {
    const char* inherited = std::getenv("QT_QPA_PLATFORM");
    const std::string platform = inherited != nullptr ? inherited : "(unset)";
    if (platform != "offscreen") return {{"QT_QPA_PLATFORM=" + platform, ""}};
    std::ofstream config(configFile);
    config << R"({"windowFrameMargins": true, "screens": [{"name": "wide", "x": 0, "y": 0, )"
              R"("width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})"
           << '\n';
    if (!config) return {};
    return {{"offscreen, its own 800 x 600 screen: the program in its column", ""},
            {"offscreen, a 1280 x 800 screen: the program in its stored layout",
             "offscreen:configfile=" + configFile}};
}

int parseCount(std::string_view arg, std::string_view option, int& count) {
    if (arg.substr(0, option.size()) != option) return 0;
    count = std::atoi(std::string(arg.substr(option.size())).c_str());
    return count >= 1 || (option == "--warmup=" && count == 0) ? 1 : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 30;
    int warmup = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (parseCount(arg, "--runs=", runs) == 1 || parseCount(arg, "--warmup=", warmup) == 1)
            continue;
        std::fprintf(stderr, "usage: %s [--runs=N] [--warmup=N]\n", argv[0]);
        return 2;
    }

    const Probe probes[2] = {{"app", STARTUP_PROBE_APP}, {"floor", STARTUP_PROBE_FLOOR}};
    FILE* errors = std::tmpfile();
    if (errors == nullptr) {
        std::perror("tmpfile");
        return 1;
    }
    const int errorFile = fileno(errors);
    char configFile[] = "/tmp/bench_startup_screen_XXXXXX";
    const int configFd = mkstemp(configFile);
    if (configFd < 0) {
        std::perror("mkstemp");
        return 1;
    }
    close(configFd);
    const std::vector<Screen> screens = screensToMeasure(configFile);
    if (screens.empty()) {
        std::fprintf(stderr, "cannot write %s\n", configFile);
        unlink(configFile);
        return 1;
    }

    std::printf("Start-up to window shown and ready for input (exposed, painted, active)\n");
    for (const Screen& screen : screens) {
        std::vector<std::string> entries;
        std::vector<char*> environment = environmentFor(screen.platform, entries);
        std::vector<Run> results[2];
        timespec began{};
        clock_gettime(CLOCK_MONOTONIC, &began);
        // Alternate app and floor so that drifts of the machine's load touch both alike.
        for (int i = 0; i < warmup + runs; ++i) {
            for (int p = 0; p < 2; ++p) {
                const std::optional<Run> run = runOnce(probes[p], environment.data(), errorFile);
                if (!run) {
                    unlink(configFile);
                    return 1;
                }
                if (i >= warmup) results[p].push_back(*run);
            }
        }
        timespec ended{};
        clock_gettime(CLOCK_MONOTONIC, &ended);

        std::printf(
            "\n%s\n%d runs each after %d warm-up runs, app and floor alternating (%.1f s)\n\n",
            screen.what.c_str(), runs, warmup, secondsOf(ended) - secondsOf(began));
        std::printf("%-6s %10s %10s %10s %12s %14s %14s\n", "probe", "median ms", "p90 ms",
                    "min ms", "CPU ms med", "peak RSS MiB", "max RSS MiB");
        Summary s[2];
        for (int p = 0; p < 2; ++p) {
            s[p] = summarise(results[p]);
            std::printf("%-6s %10.2f %10.2f %10.2f %12.2f %14.2f %14.2f\n", probes[p].name,
                        s[p].medianMs, s[p].p90Ms, s[p].minMs, s[p].medianCpuMs, s[p].medianRssMiB,
                        s[p].maxRssMiB);
        }
        const double timeRatio = s[0].medianMs / s[1].medianMs;
        const double rssDelta = s[0].medianRssMiB - s[1].medianRssMiB;
        std::printf("\napp/floor start-up time (medians): %.2fx   (target <= 1.15x: %s)\n",
                    timeRatio, timeRatio <= 1.15 ? "met" : "MISSED");
        std::printf("app/floor start-up time (p90):     %.2fx\n", s[0].p90Ms / s[1].p90Ms);
        std::printf("app/floor CPU time (medians):      %.2fx   (steadier on a busy machine)\n",
                    s[0].medianCpuMs / s[1].medianCpuMs);
        std::printf("app - floor peak RSS (medians):    %+.2f MiB   (target <= 5 MiB: %s)\n",
                    rssDelta, rssDelta <= 5.0 ? "met" : "MISSED");
    }
    unlink(configFile);
    return 0;
}
