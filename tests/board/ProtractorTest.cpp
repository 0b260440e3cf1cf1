#include "board/BoardTest.h"
#include "board/WorkedExample.h"
#include "board/tarvek.h"
#include "match/MatchState.h"
#include "platform/Application.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <tuple>

namespace {

using Kind = TCanvasOperation::Kind;

struct Point {
    int X;
    int Y;
};

auto Where(const TCanvasOperation& operation) {
    return std::make_tuple(operation.What, operation.X, operation.Y);
}

auto Expected(Kind kind, Point point) {
    return std::make_tuple(kind, point.X, point.Y);
}

// The worked example's board with digits 6 pixels wide, as the font of the
// example has them.
class Protractor : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        StartProgram(800, 600);
        PinWorkedExample();
        Form1->Canvas().TextWidthOverride
            = [](const std::string& text) { return 6 * static_cast<int>(text.size()); };
    }
    void TearDown() override {
        Form1->Canvas().TextWidthOverride = {};
        BoardTest::TearDown();
    }

    // What step k drew after its wait: the waits before it are the 100 ms
    // before the sweep and the waits of steps 0 to k.
    std::vector<TCanvasOperation> StepOperations(std::size_t k) const {
        std::vector<TCanvasOperation> operations;
        for (const Stroke& stroke : strokes)
            if (stroke.WaitsBefore == k + 2)
                operations.push_back(stroke.Operation);
        return operations;
    }
};

struct StepRow {
    int K;
    std::uint64_t DelayMs;
    Point Previous;
    Point Halfway;
    Point End;
    Point TickFrom;
    const char* Number; // nullptr: no number at this step
    Point NumberAt;
};

// Telling steps of the sweep over 30 degrees from a first leg at 40.
const StepRow WorkedSteps[] = {
    {0, 166, {545, 84}, {546, 85}, {545, 84}, {516, 108}, "0", {555, 73}},
    {1, 166, {545, 84}, {544, 83}, {543, 82}, {539, 85}, nullptr, {}},
    {5, 166, {536, 74}, {535, 73}, {534, 72}, {521, 85}, nullptr, {}},
    {10, 166, {524, 63}, {523, 62}, {522, 61}, {498, 90}, "10", {524, 48}},
    {11, 166, {522, 61}, {521, 60}, {519, 59}, {516, 63}, nullptr, {}},
    {12, 174, {519, 59}, {518, 58}, {517, 56}, {513, 61}, nullptr, {}},
    {20, 182, {498, 43}, {496, 43}, {495, 42}, {476, 75}, "20", {495, 28}},
    {28, 238, {474, 31}, {473, 31}, {471, 30}, {469, 35}, nullptr, {}},
    {29, 250, {471, 30}, {470, 29}, {468, 29}, {466, 34}, nullptr, {}},
    {30, 250, {468, 29}, {466, 28}, {465, 28}, {452, 63}, "30", {462, 14}},
};

TEST_F(Protractor, DrawsTheWorkedExampleArcTicksAndNumbersStepByStep) {
    RecordCanvas();

    MeasureAngle();

    for (const StepRow& row : WorkedSteps) {
        SCOPED_TRACE("step " + std::to_string(row.K));
        EXPECT_EQ(Clock().WaitsMs().at(row.K + 1), row.DelayMs);
        const auto operations = StepOperations(row.K);
        ASSERT_GE(operations.size(), row.Number ? 7u : 5u);
        EXPECT_EQ(Where(operations[0]), Expected(Kind::MoveTo, row.Previous));
        EXPECT_EQ(Where(operations[1]), Expected(Kind::LineTo, row.Halfway));
        EXPECT_EQ(Where(operations[2]), Expected(Kind::LineTo, row.End));
        EXPECT_EQ(Where(operations[3]), Expected(Kind::MoveTo, row.TickFrom));
        EXPECT_EQ(Where(operations[4]), Expected(Kind::LineTo, row.End));
        for (int i : {1, 2, 4})
            EXPECT_EQ(operations[i].Color, clRed);
        if (!row.Number)
            continue;
        EXPECT_EQ(Where(operations[5]), Expected(Kind::TextOut, row.NumberAt));
        EXPECT_EQ(operations[5].Text, row.Number);
        EXPECT_EQ(operations[5].Color, clRed);
        EXPECT_EQ(Where(operations[6]), Expected(Kind::MoveTo, row.End));
    }
    std::vector<std::string> numbers;
    for (const auto& operation : Operations())
        if (operation.What == Kind::TextOut)
            numbers.push_back(operation.Text);
    EXPECT_EQ(numbers, (std::vector<std::string> {"0", "10", "20", "30"}));
    EXPECT_EQ(Form1->Canvas().Brush.Color, clBtnFace);
    EXPECT_EQ(Form1->Volgendebutton->Caption(), "volgende");
}

// Even pace at 5000 div 30 = 166 ms a degree, slowing by 8 ms for each whole
// unit of (k - 1) / (30 - k + 1), halves to even, capped at 250 ms.
TEST_F(Protractor, WaitsFollowTheSlowingScheduleAndAddUpToTheNominalTime) {
    MeasureAngle();

    std::vector<std::uint64_t> expected {100};
    expected.insert(expected.end(), 12, 166);
    expected.insert(expected.end(), 7, 174);
    expected.insert(expected.end(), 4, 182);
    expected.insert(expected.end(), {190, 190, 198, 206, 214, 238, 250, 250});
    EXPECT_EQ(Clock().WaitsMs(), expected);
    EXPECT_EQ(std::accumulate(expected.begin(), expected.end(), std::uint64_t {0}), 5774u);
}

TEST_F(Protractor, LocksEveryInputBeforeItsFirstWait) {
    std::vector<bool> enabledDuringFirstWait;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            for (TControl* control :
                std::initializer_list<TControl*> {Form1->Button1, Form1->Edit1, Form1->Edit2,
                    Form1->TrackBar1, Form1->TrackBar2, Form1->OK1Button, Form1->Ok2Button})
                enabledDuringFirstWait.push_back(control->Enabled());
        },
        Qt::QueuedConnection);
    for (TControl* control : std::initializer_list<TControl*> {Form1->Edit1, Form1->Edit2,
             Form1->TrackBar1, Form1->TrackBar2, Form1->OK1Button, Form1->Ok2Button})
        control->SetEnabled(true);

    MeasureAngle();

    EXPECT_EQ(enabledDuringFirstWait, std::vector<bool>(7, false));
}

// Without a drawn angle of an active match the only effect is the Stop
// button going grey.
TEST_F(Protractor, WithoutAnActiveRoundOnlyDisablesTheStopButton) {
    const struct {
        const char* Situation;
        bool Active;
        int Angle;
    } cases[] = {{"no match", false, 30}, {"no round drawn", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Situation);
        Match.GameActive = c.Active;
        Match.Angle = c.Angle;
        Form1->Button1->SetEnabled(true);
        Form1->OK1Button->SetEnabled(true);
        Form1->Edit1->SetEnabled(true);
        Form1->Volgendebutton->SetCaption("Start");
        strokes.clear();
        RecordCanvas();
        Clock().ClearWaits();

        MeasureAngle();

        EXPECT_FALSE(Form1->Button1->Enabled());
        EXPECT_TRUE(Form1->OK1Button->Enabled());
        EXPECT_TRUE(Form1->Edit1->Enabled());
        EXPECT_EQ(Form1->Volgendebutton->Caption(), "Start");
        EXPECT_TRUE(strokes.empty());
        EXPECT_TRUE(Clock().WaitsMs().empty());
    }
}

class ProtractorOnBusyClock : public Protractor {
protected:
    void SetUp() override {
        Protractor::SetUp();
        auto made = std::make_unique<BusyClock>();
        clock = made.get();
        SetClock(std::move(made));
        // 20 microseconds for every line and text: about 1.4 ms a step.
        Form1->Canvas().Recorder = [this](const TCanvasOperation&) { clock->now += 20; };
    }
    BusyClock* clock = nullptr;
};

// Each wait ends its delay after the previous wait ended, so the drawing
// between waits does not lengthen the sweep.
TEST_F(ProtractorOnBusyClock, KeepsToItsTimetableWhileDrawingTakesTime) {
    const std::uint64_t start = clock->now;

    MeasureAngle();

    EXPECT_GE(clock->now - start, 5'774'000u);
    EXPECT_LT(clock->now - start, 5'774'000u + 1'000);
}

// After a stall longer than a step, the sweep goes on at its pace from
// there: the stalled time is added, not made up by steps that do not wait.
TEST_F(ProtractorOnBusyClock, AfterAStallGoesOnAtItsPaceInsteadOfRushing) {
    clock->overrunWait = 5;
    clock->overrunMicroseconds = 2'000'000;
    const std::uint64_t start = clock->now;

    MeasureAngle();

    // The stall stands in for step 4's wait of 166 ms; the rest keep theirs.
    const std::uint64_t expected = 5'774'000 - 166'000 + 2'000'000;
    EXPECT_GE(clock->now - start, expected);
    EXPECT_LT(clock->now - start, expected + 5'000);
    ASSERT_EQ(clock->waits.size(), 32u);
    EXPECT_GT(*std::min_element(clock->waits.begin() + 6, clock->waits.end()), 160u);
}

} // namespace
