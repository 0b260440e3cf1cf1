/*
 * Checks how design coordinates drawn for 800 x 600 become screen pixels. SetScaleFactor stores
 * one program-wide factor, the smaller of width / 800 and height / 600, and Scale, ScaleToWord and
 * DesignLineWidth then read it, so each test sets the screen before it converts. The table-driven
 * suites run one body per screen, while the plain tests cover the unset factor and the limits of
 * the result types.
 */
#include "frame/layout/Scaling.h"

#include "runtime/Errors.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// ScaleFactor is program-wide; every test starts and ends with it unset.
class ScalingTest : public ::testing::Test {
protected:
    void SetUp() override { ScaleFactor = 0.0; }
    // Resetting here as well keeps a factor from leaking into tests outside this fixture that run
    // later in the same process.
    void TearDown() override { ScaleFactor = 0.0; }
};

struct ScreenCase {
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    std::string name;
    std::int32_t screenWidth;
    std::int32_t screenHeight;
    double factor;
    // Each pair is a design value and its expected pixels, kept within 0..65535 on both sides
    // because Scale and ScaleToWord must agree on it.
    std::vector<std::pair<std::int32_t, std::int32_t>> designToScreen;
};

class ScaleOnScreen : public ScalingTest, public ::testing::WithParamInterface<ScreenCase> { };

TEST_P(ScaleOnScreen, ScalesEveryDesignValueAndRoundsHalvesToEven) {
    const ScreenCase& screen = GetParam();
    SetScaleFactor(screen.screenWidth, screen.screenHeight);
    // Exact equality of doubles works here because a single correctly rounded division, such as
    // 1024 / 800, gives the same double as the literal 1.28.
    EXPECT_EQ(ScaleFactor, screen.factor);
    for (const auto& [design, expected] : screen.designToScreen) {
        SCOPED_TRACE(design);
        EXPECT_EQ(Scale(design), expected);
        EXPECT_EQ(ScaleToWord(design), expected);
    }
}

// At 1.5, 75 gives 112.5 and goes down to 112, while 25 gives 37.5 and goes up to 38, so rounding
// halves always up or always down would fail. A height of 0 leaves the width alone to set the
// factor.
INSTANTIATE_TEST_SUITE_P(ScreenWidths, ScaleOnScreen,
    ::testing::Values(ScreenCase {"Width800KeepsTheDesign", 800, 600, 1.0,
                          {{0, 0}, {8, 8}, {13, 13}, {345, 345}, {640, 640}, {65535, 65535}}},
        ScreenCase {"Width1024", 1024, 768, 1.28,
            {{13, 17}, {345, 442}, {56, 72}, {40, 51}, {208, 266}, {150, 192}, {80, 102}, {8, 10},
                {10, 13}, {110, 141}, {100, 128}, {30, 38}, {120, 154}, {640, 819}, {400, 512},
                {230, 294}, {518, 663}, {463, 593}}},
        ScreenCase {"Width1200HasExactHalves", 1200, 900, 1.5,
            {{75, 112}, {25, 38}, {21, 32}, {13, 20}, {345, 518}, {3, 4}, {7, 10}, {8, 12},
                {12, 18}}},
        ScreenCase {
            "Width1000HasExactHalves", 1000, 750, 1.25, {{10, 12}, {30, 38}, {110, 138}, {20, 25}}},
        ScreenCase {"Width640ShrinksTheDesign", 640, 480, 0.8, {{8, 6}, {6, 5}, {28, 22}}},
        // Wider than 4:3, the height sets the scale, so the design's bottom
        // rows (Stoppen at 512 + 25, the board's buttons at 521) stay on it.
        ScreenCase {"Wide1920x1080ScalesByHeight", 1920, 1080, 1.8,
            {{800, 1440}, {537, 967}, {521, 938}, {8, 14}}},
        ScreenCase {"Wide1366x768ScalesByHeight", 1366, 768, 1.28, {{800, 1024}, {537, 687}}},
        ScreenCase {"Narrow1280x1024ScalesByWidth", 1280, 1024, 1.6, {{800, 1280}, {8, 13}}},
        ScreenCase {"NoHeightKeepsTheWidth", 1024, 0, 1.28, {{800, 1024}}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

TEST_F(ScalingTest, ScaleKeepsNegativeAndExtremeValuesAtFactorOne) {
    SetScaleFactor(800, 600);
    EXPECT_EQ(Scale(-13), -13);
    EXPECT_EQ(
        Scale(std::numeric_limits<std::int32_t>::max()), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(
        Scale(std::numeric_limits<std::int32_t>::min()), std::numeric_limits<std::int32_t>::min());
}

TEST_F(ScalingTest, ScaleYieldsZeroBeforeAnyScreenWidthIsSet) {
    EXPECT_EQ(Scale(345), 0);
    EXPECT_EQ(ScaleToWord(345), 0);
}

TEST_F(ScalingTest, ScaleRaisesRangeErrorWhenTheResultLeavesInt32) {
    SetScaleFactor(1200, 900);
    // The last value that fits: times 1.5 it is exactly 2147483646. One more gives 2147483647.5,
    // whose even neighbour 2147483648 is past the int32 maximum.
    EXPECT_EQ(Scale(1'431'655'764), 2'147'483'646);
    for (const std::int32_t value : {2'000'000'000, -2'000'000'000, 1'431'655'765}) {
        SCOPED_TRACE(value);
        try {
            Scale(value);
            // Without this line a call that returns normally would let the test pass.
            ADD_FAILURE() << "no exception";
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), "Range check error");
        }
    }
}

TEST_F(ScalingTest, ScaleToWordRaisesRangeErrorOutsideZeroTo65535) {
    const struct {
        std::int32_t screenWidth;
        std::int32_t design;
        bool fits;
    } cases[] = {
        {800, -1, false},
        {800, 65535, true},
        {800, 65536, false},
        {640, 81919, true}, // 65535.2
        {640, 81920, false}, // 65536
        {1200, -8, false},
        {1200, 2'000'000'000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " / " + std::to_string(c.design));
        // The 4:3 height makes both ratios equal, so the width alone decides the factor.
        SetScaleFactor(c.screenWidth, c.screenWidth * 3 / 4);
        // The fitting rows all land on the upper limit itself, hence the one expected value.
        if (c.fits)
            EXPECT_EQ(ScaleToWord(c.design), 65535);
        else
            EXPECT_THROW(ScaleToWord(c.design), ERangeError);
    }
}

struct LineCase {
    std::int32_t screenWidth;
    std::int32_t screenHeight;
    // Device pixels per layout pixel, multiplied into the factor before rounding: 1024 x 768 at 2
    // gives 2.56 and so 3, where rounding 1.28 first would give 2.
    double pixelRatio;
    int pixels;
};

class DesignLineOnScreen : public ScalingTest, public ::testing::WithParamInterface<LineCase> { };

// The designs' one-pixel line scaled with the layout and rounded, halves
// to even, to whole pixels of the screen, but never thinner than one.
TEST_P(DesignLineOnScreen, IsTheLayoutsScaleInWholePixelsOfTheScreen) {
    const LineCase& c = GetParam();
    SetScaleFactor(c.screenWidth, c.screenHeight);

    EXPECT_EQ(DesignLineWidth(c.pixelRatio), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Screens, DesignLineOnScreen,
    ::testing::Values(LineCase {800, 600, 1, 1}, LineCase {1024, 768, 1, 1},
        LineCase {1366, 768, 1, 1}, LineCase {1280, 800, 1, 1}, LineCase {1600, 900, 1, 2},
        LineCase {1920, 1080, 1, 2}, LineCase {2000, 1500, 1, 2}, LineCase {2560, 1440, 1, 2},
        LineCase {3840, 2160, 1, 4}, LineCase {1920, 1080, 2, 4}, LineCase {1024, 768, 2, 3},
        LineCase {1280, 720, 1.5, 2}, LineCase {640, 480, 1, 1}),
    [](const auto& info) {
        // The ratio is part of the name because 1920x1080 and 1024x768 occur twice, and times 100
        // because a test name cannot hold a decimal point.
        return std::to_string(info.param.screenWidth) + "x"
            + std::to_string(info.param.screenHeight) + "At"
            + std::to_string(int(info.param.pixelRatio * 100));
    });

} // namespace
