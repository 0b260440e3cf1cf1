// Start-up of the game against a minimal Qt Widgets program, in alternating
// pairs: time from start to the first window mapped and to idle, the
// processor time used until idle, and the peak memory. Each program is
// started afresh for every run; the first run of each is a warm-up (it fills
// the system's file caches) and is printed apart, outside the medians.
//
// Idle is the last moment the process and its threads used the processor
// before a quiet spell of QuietMs with every expected window mapped. Windows
// are seen through the X server (MapNotify on the root window); on a display
// without X only the idle point is measured.
//
//   StartupBench PAIRS WINDOWS GAME REFERENCE

#include "Median.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#ifdef HAVE_XCB
#include <xcb/xcb.h>
#endif

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int QuietMs = 300;
constexpr int GiveUpMs = 10'000;

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Processor time of every thread of the process so far, in nanoseconds,
// from the scheduler's own count (finer than the tick-based figures).
std::uint64_t ThreadsCpuNs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return 0;
    std::uint64_t total = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string path = tasks + "/" + entry->d_name + "/schedstat";
        if (FILE* file = std::fopen(path.c_str(), "r")) {
            unsigned long long ns = 0;
            if (std::fscanf(file, "%llu", &ns) == 1)
                total += ns;
            std::fclose(file);
        }
    }
    closedir(dir);
    return total;
}

// Top-level windows being mapped on the X display, if there is one.
class MapWatcher {
public:
    MapWatcher() {
#ifdef HAVE_XCB
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            return;
        if (const char* platform = std::getenv("QT_QPA_PLATFORM"))
            if (*platform && std::strncmp(platform, "xcb", 3) != 0)
                return;
        int screenNumber = 0;
        connection_ = xcb_connect(display, &screenNumber);
        if (xcb_connection_has_error(connection_)) {
            xcb_disconnect(connection_);
            connection_ = nullptr;
            return;
        }
        auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screens.data->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
#endif
    }
    ~MapWatcher() {
#ifdef HAVE_XCB
        if (connection_)
            xcb_disconnect(connection_);
#endif
    }
    bool Watching() const {
        return connection_ != nullptr;
    }

    // The number of windows mapped since the last call.
    int NewlyMapped() {
        int mapped = 0;
#ifdef HAVE_XCB
        if (!connection_)
            return 0;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                ++mapped;
            std::free(event);
        }
#endif
        return mapped;
    }

private:
#ifdef HAVE_XCB
    xcb_connection_t* connection_ = nullptr;
#else
    void* connection_ = nullptr;
#endif
};

struct Sample {
    double FirstMappedMs = 0; // 0 when no window was seen
    double IdleMs = 0;
    double CpuMs = 0;
    double PeakMb = 0;
    int Windows = 0;
    bool Settled = false;
};

std::optional<Sample> RunOnce(const std::string& program, int windows, MapWatcher& watcher) {
    watcher.NewlyMapped(); // forget anything left from an earlier run
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(failed));
        return std::nullopt;
    }

    Sample sample;
    std::uint64_t lastCpu = 0;
    auto lastChange = start;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto now = Clock::now();
        if (const int mapped = watcher.NewlyMapped()) {
            if (sample.Windows == 0)
                sample.FirstMappedMs = MsBetween(start, now);
            sample.Windows += mapped;
        }
        const std::uint64_t cpu = ThreadsCpuNs(pid);
        if (cpu != lastCpu) {
            lastCpu = cpu;
            lastChange = now;
        }
        const bool allShown = !watcher.Watching() || sample.Windows >= windows;
        if (allShown && MsBetween(lastChange, now) >= QuietMs) {
            sample.Settled = true;
            break;
        }
        if (MsBetween(start, now) > GiveUpMs)
            break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended during start-up\n", program.c_str());
            return std::nullopt;
        }
    }
    sample.IdleMs = MsBetween(start, lastChange);
    // Nothing runs in the quiet spell, so what the process used when it is
    // ended is what it used until idle.
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    sample.CpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    sample.PeakMb = usage.ru_maxrss / 1024.0;
    return sample;
}

void PrintSample(const char* what, const Sample& s) {
    std::printf("  warm-up %-9s first mapped %6.1f ms, idle %6.1f ms, cpu %6.1f ms, peak %5.1f MB, "
                "%d windows mapped\n",
        what, s.FirstMappedMs, s.IdleMs, s.CpuMs, s.PeakMb, s.Windows);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PAIRS WINDOWS GAME REFERENCE\n", argv[0]);
        return 2;
    }
    const int pairs = std::max(1, std::atoi(argv[1]));
    const int windows = std::max(1, std::atoi(argv[2]));
    const std::string programs[2] = {argv[3], argv[4]};
    MapWatcher watcher;

    std::vector<Sample> samples[2];
    for (int side = 0; side < 2; ++side)
        if (const auto warmUp = RunOnce(programs[side], windows, watcher))
            PrintSample(side == 0 ? "game:" : "reference:", *warmUp);
    int unsettled = 0;
    for (int pair = 0; pair < pairs; ++pair)
        for (int side = 0; side < 2; ++side) {
            // Alternate which program goes first, so neither always follows the other.
            const int which = pair % 2 ? 1 - side : side;
            if (const auto sample = RunOnce(programs[which], windows, watcher)) {
                samples[which].push_back(*sample);
                unsettled += !sample->Settled;
            }
        }
    if (samples[0].empty() || samples[1].empty())
        return 1;

    const auto median = [&](int side, double Sample::*field) {
        std::vector<double> values;
        for (const Sample& s : samples[side])
            values.push_back(s.*field);
        return Median(values);
    };
    std::printf("  medians of %zu and %zu runs (alternating pairs)%s\n", samples[0].size(),
        samples[1].size(), unsettled ? ", some runs never settled" : "");
    std::printf("  %-24s %10s %10s %7s\n", "", "game", "reference", "ratio");
    const struct {
        const char* Name;
        double Sample::*Field;
        const char* Unit;
    } rows[] = {{"start -> first mapped", &Sample::FirstMappedMs, "ms"},
        {"start -> idle", &Sample::IdleMs, "ms"}, {"cpu until idle", &Sample::CpuMs, "ms"},
        {"peak memory", &Sample::PeakMb, "MB"}};
    for (const auto& row : rows) {
        if (row.Field == &Sample::FirstMappedMs && !watcher.Watching())
            continue;
        const double game = median(0, row.Field);
        const double reference = median(1, row.Field);
        std::printf("  %-24s %7.1f %s %7.1f %s %7.2f\n", row.Name, game, row.Unit, reference,
            row.Unit, reference > 0 ? game / reference : 0.0);
    }
    return 0;
}
