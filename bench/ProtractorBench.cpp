// Times the protractor animation on the real clock: for each angle, the
// wall time of MeasureAngle against its nominal length (100 ms plus the
// step delays) and the processor time it used, which shows that the waits
// sleep rather than spin.

#include "board/tarvek.h"
#include "frame/Startup.h"
#include "match/MatchState.h"
#include "match/Rules.h"
#include "platform/Application.h"

#include <QApplication>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

struct Run {
    int Angle;
    double NominalSeconds;
};

const Run Runs[] = {{5, 1.600}, {30, 5.774}, {90, 7.306}, {179, 9.618}};

double ProcessCpuSeconds() {
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The round the animation measures: the board's own geometry, an angle of
// the given size whose first leg points at 40 degrees.
void PinRound(int angle) {
    ComputeFigureGeometry(Match, {Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()});
    Match.Angle = angle;
    Match.BaseDirection = 40;
    Match.DegToRad = std::bit_cast<double>(std::uint64_t {0x3F91DF46A2529D39});
}

} // namespace

int main(int argc, char* argv[]) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    Application->Initialize();
    Application->SetErrorPresenter([](const std::string&, const std::string& text) {
        std::fprintf(stderr, "error: %s\n", text.c_str());
    });
    CreateGameWindows();
    StartMatch();

    std::printf("platform %s, board %d x %d\n", qPrintable(QGuiApplication::platformName()),
        Form1->Width(), Form1->Height());
    std::printf("%6s %10s %10s %9s %9s %9s\n", "angle", "nominal s", "measured s", "over ms",
        "over %", "cpu %");
    for (const Run& run : Runs) {
        PinRound(run.Angle);
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuSeconds();

        MeasureAngle();

        const double wall
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        const double cpu = ProcessCpuSeconds() - cpuStart;
        const double over = wall - run.NominalSeconds;
        std::printf("%6d %10.3f %10.3f %9.1f %9.2f %9.2f\n", run.Angle, run.NominalSeconds, wall,
            over * 1000, 100 * over / run.NominalSeconds, 100 * cpu / wall);
    }
    Application->DestroyForms();
    return 0;
}
