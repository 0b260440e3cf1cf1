// Processor time of the game's two animations, each against a floor program
// in the same process that does the least the animation must: the
// protractor sweep against a window repainting one small area on the same
// delay schedule, the score count-up against a label changed every 100 ms.
// Runs alternate game and floor, the first run of each is a warm-up printed
// apart, and the figures are medians. Also the processor time of one beep.
//
//   PlayBench PAIRS sweep|countup|beep ...

#include "Median.h"
#include "board/tarvek.h"
#include "frame/start/Startup.h"
#include "match/MatchState.h"
#include "match/Rules.h"
#include "platform/Application.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

double ProcessCpuSeconds() {
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Figures {
    double WallSeconds = 0;
    double CpuSeconds = 0;
    double CpuPercent() const { return WallSeconds > 0 ? 100 * CpuSeconds / WallSeconds : 0; }
};

Figures Measure(const std::function<void()>& run) {
    const auto wallStart = SteadyClock::now();
    const double cpuStart = ProcessCpuSeconds();
    run();
    return {std::chrono::duration<double>(SteadyClock::now() - wallStart).count(),
        ProcessCpuSeconds() - cpuStart};
}

// Lets the window system settle (mapping, raising, exposure) outside the
// measured runs.
void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The sweep's delay schedule: the base delay per degree until past half of
// what is left, then 8 ms more for every whole unit of (k - 1) / (left),
// halves to even, at most 250 ms.
int StepDelayMs(int k, int angle) {
    const int slowdown = static_cast<int>(std::nearbyint(double(k - 1) / (angle - k + 1)));
    return std::min(250, 5000 / angle + 8 * slowdown);
}

// A window as large as the board that repaints one small area per step, or
// shows a number that changes, driven by one precise timer on a timetable.
class FloorWindow : public QWidget {
public:
    FloorWindow() : label_(this) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        label_.move(40, 40);
        label_.resize(60, 20);
    }

    void Sweep(int angle) {
        delays_ = {100};
        for (int k = 0; k <= angle; ++k)
            delays_.push_back(StepDelayMs(k, angle));
        Run([this](std::size_t step) {
            if (step == 0)
                return;
            // The area one step of the protractor draws in, about.
            const int x = 100 + static_cast<int>(step % 100) * 4;
            update(x, 100, 12, 12);
        });
    }

    void CountUp(int points) {
        delays_.assign(points, 100);
        Run([this](std::size_t step) { label_.setText(QString::number(step + 1)); });
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), (++paints_ % 2) ? Qt::red : Qt::lightGray);
    }

private:
    // Each step runs its delay after the previous step was due.
    void Run(std::function<void(std::size_t)> step) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        std::size_t next = 0;
        auto due = SteadyClock::now();
        const auto arm = [&] {
            due += std::chrono::milliseconds(delays_[next]);
            const auto left
                = std::chrono::ceil<std::chrono::milliseconds>(due - SteadyClock::now()).count();
            timer.start(std::max<int>(0, static_cast<int>(left)));
        };
        QObject::connect(&timer, &QTimer::timeout, [&] {
            step(next);
            if (++next == delays_.size())
                loop.quit();
            else
                arm();
        });
        arm();
        loop.exec();
    }

    QLabel label_;
    std::vector<int> delays_;
    int paints_ = 0;
};

// The round the protractor measures: the board's own geometry, an angle of
// the given size whose first leg points at 40 degrees.
void PinRound(int angle) {
    ComputeFigureGeometry(Match, {Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()});
    Match.GameActive = true;
    Match.Angle = angle;
    Match.BaseDirection = 40;
    Match.DegToRad = std::bit_cast<double>(std::uint64_t {0x3F91DF46A2529D39});
}

// Both players score: one estimate right on (20 points), one a degree off
// (19 points), 39 points counted up in all.
void PinScoring() {
    Match.GameActive = true;
    Match.Angle = 30;
    Match.Scores = {0, 0};
    Form1->Edit1->SetText("30");
    Form1->Edit2->SetText("31");
}

const char* Label(bool game) {
    return game ? "game" : "floor";
}

// Runs prepare + run for game and floor alternately, a warm-up of each
// first, and prints the median processor share and the ratio.
void Compare(const char* title, int pairs, const std::function<void(bool)>& prepare,
    const std::function<void(bool)>& run, const std::function<void(bool)>& warmUp,
    double nominalSeconds) {
    std::printf("%s\n", title);
    for (bool game : {true, false}) {
        prepare(game);
        const Figures f = Measure([&] { warmUp(game); });
        std::printf("  warm-up %-5s %7.3f s, cpu %6.1f ms (%.2f %%), left out\n", Label(game),
            f.WallSeconds, 1000 * f.CpuSeconds, f.CpuPercent());
    }
    std::vector<double> percent[2], wall[2];
    for (int pair = 0; pair < pairs; ++pair)
        for (int i = 0; i < 2; ++i) {
            const bool game = (pair % 2 == 0) == (i == 0);
            prepare(game);
            const Figures f = Measure([&] { run(game); });
            percent[game].push_back(f.CpuPercent());
            wall[game].push_back(f.WallSeconds);
        }
    const double gameShare = Median(percent[1]);
    const double floorShare = Median(percent[0]);
    std::printf("  medians of %d runs each: game %.3f s (nominal %.3f s), cpu %.2f %%; floor "
                "%.3f s, cpu %.2f %%; ratio %.2f\n",
        pairs, Median(wall[1]), nominalSeconds, gameShare, Median(wall[0]), floorShare,
        floorShare > 0 ? gameShare / floorShare : 0.0);
}

void CompareSweeps(int pairs, FloorWindow& floor) {
    constexpr int Angle = 179;
    char title[160];
    std::snprintf(title, sizeof title, "sweep over %d degrees, board %d x %d", Angle,
        Form1->Width(), Form1->Height());
    const auto prepare = [&](bool game) {
        if (game) {
            Form1->Show();
        } else {
            floor.show();
            floor.raise();
        }
        Settle(200);
    };
    const auto sweep = [&](bool game, int angle) {
        if (game) {
            PinRound(angle);
            MeasureAngle();
        } else {
            floor.Sweep(angle);
        }
    };
    Compare(
        title, pairs, prepare, [&](bool game) { sweep(game, Angle); },
        [&](bool game) { sweep(game, 5); }, 9.618);
}

void CompareCountUps(int pairs, FloorWindow& floor) {
    const auto prepare = [&](bool game) {
        if (game) {
            Form1->Show();
            PinScoring();
        } else {
            floor.show();
            floor.raise();
        }
        Settle(200);
    };
    const auto countUp = [&](bool game) {
        if (game)
            ScoreRoundOnBoard();
        else
            floor.CountUp(39);
    };
    Compare("count-up of 39 points, one beep each", pairs, prepare, countUp, countUp, 3.9);
}

void MeasureBeeps() {
    constexpr int Beeps = 40;
    const Figures first = Measure(Beep);
    std::vector<double> each;
    for (int i = 0; i < Beeps; ++i)
        each.push_back(1e6 * Measure(Beep).CpuSeconds);
    std::printf("beep\n  warm-up first beep: cpu %.2f ms, left out\n", 1000 * first.CpuSeconds);
    std::printf("  median of %d beeps: cpu %.1f us each\n", Beeps, Median(each));
}

} // namespace

int main(int argc, char* argv[]) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PAIRS sweep|countup|beep ...\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    Application->Initialize();
    Application->SetErrorPresenter([](const std::string&, const std::string& text) {
        std::fprintf(stderr, "error: %s\n", text.c_str());
    });
    CreateGameWindows();
    StartMatchOnBoard();
    FloorWindow floor;
    floor.setGeometry(Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height());
    const int pairs = std::max(1, std::atoi(argv[1]));

    const QSize screen = QGuiApplication::primaryScreen()->size();
    std::printf("platform %s, screen %d x %d\n", qPrintable(QGuiApplication::platformName()),
        screen.width(), screen.height());
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "sweep") == 0)
            CompareSweeps(pairs, floor);
        else if (std::strcmp(argv[i], "countup") == 0)
            CompareCountUps(pairs, floor);
        else if (std::strcmp(argv[i], "beep") == 0)
            MeasureBeeps();
        std::fflush(stdout);
    }
    Application->DestroyForms();
    return 0;
}
