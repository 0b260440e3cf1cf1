#include "platform/TrackBar.h"

#include "PlatformFixture.h"

#include <QImage>

namespace {

class TrackBar : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        form = MakeForm();
        slider = new TTrackBar(*form);
        slider->SetBounds(10, 10, 180, 33);
        slider->SetRange(0, 180);
        slider->SetFrequency(10);
        slider->SetLineSize(1);
        slider->SetPageSize(8);
        slider->OnChange = [this] { positions.push_back(slider->Position()); };
    }

    TTestForm* form = nullptr;
    TTrackBar* slider = nullptr;
    std::vector<int> positions; // the position as each OnChange saw it
};

struct PositionCase {
    int from;
    int set;
    int expected;
    bool changes;
};

class TrackBarPosition : public TrackBar, public ::testing::WithParamInterface<PositionCase> { };

// Set from code, the position is clamped to the range and OnChange runs only
// when the value really changes.
TEST_P(TrackBarPosition, IsClampedAndReportsOnlyARealChange) {
    slider->SetPosition(GetParam().from);
    positions.clear();

    slider->SetPosition(GetParam().set);

    EXPECT_EQ(slider->Position(), GetParam().expected);
    EXPECT_EQ(positions,
        GetParam().changes ? std::vector<int> {GetParam().expected} : std::vector<int> {});
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackBarPosition,
    ::testing::Values(PositionCase {0, 60, 60, true}, PositionCase {60, 60, 60, false},
        PositionCase {60, 200, 180, true}, PositionCase {180, 181, 180, false},
        PositionCase {45, -5, 0, true}, PositionCase {0, -1, 0, false},
        PositionCase {0, 180, 180, true}));

TEST_F(TrackBar, ArrowKeysMoveByTheLineSizeAndPageKeysByThePageSize) {
    slider->SetPosition(45);
    positions.clear();

    PressKey(slider, Qt::Key_Right);
    EXPECT_EQ(slider->Position(), 46);
    PressKey(slider, Qt::Key_Left);
    PressKey(slider, Qt::Key_Left);
    EXPECT_EQ(slider->Position(), 44);

    PressKey(slider, Qt::Key_PageUp);
    const int afterPageUp = slider->Position();
    EXPECT_EQ(std::abs(afterPageUp - 44), 8);
    PressKey(slider, Qt::Key_PageDown);
    EXPECT_EQ(slider->Position(), 44);

    EXPECT_EQ(positions, (std::vector<int> {46, 45, 44, afterPageUp, 44}));
}

TEST_F(TrackBar, ThePageSizeIsTheSlidersOwn) {
    slider->SetPageSize(2);
    slider->SetPosition(90);

    PressKey(slider, Qt::Key_PageUp);

    EXPECT_EQ(std::abs(slider->Position() - 90), 2);
}

TEST_F(TrackBar, AKeyAtTheEndOfTheRangeMovesNothingAndReportsNothing) {
    slider->SetPosition(180);
    positions.clear();

    PressKey(slider, Qt::Key_Right);

    EXPECT_EQ(slider->Position(), 180);
    EXPECT_TRUE(positions.empty());
}

TEST_F(TrackBar, ADisabledSliderIgnoresKeys) {
    slider->SetPosition(45);
    slider->SetEnabled(false);
    positions.clear();

    PressKey(slider, Qt::Key_Right);

    EXPECT_EQ(slider->Position(), 45);
    EXPECT_TRUE(positions.empty());
}

// The band from SelStart to SelEnd is drawn in the channel; SelEnd 0 removes it.
TEST_F(TrackBar, TheSelectionBandIsKeptAndDrawnUntilItsEndIsSetToZero) {
    form->Show();
    slider->SetPosition(120);
    Settle();
    const QImage withoutBand = WidgetOf(*slider).grab().toImage();

    slider->SetSelStart(0);
    slider->SetSelEnd(120);
    EXPECT_EQ(slider->SelEnd(), 120);
    EXPECT_NE(WidgetOf(*slider).grab().toImage(), withoutBand);

    slider->SetSelEnd(0);
    EXPECT_EQ(slider->SelEnd(), 0);
    EXPECT_EQ(WidgetOf(*slider).grab().toImage(), withoutBand);
}

// The channel shows the selection band and nothing else: no fill up to the
// thumb, which would look like a band that never goes away.
TEST_F(TrackBar, TheChannelLeftOfTheThumbLooksLikeTheRestWithoutABand) {
    form->Show();
    slider->SetPosition(120);
    Settle();
    // Above the tick marks, a column left of the thumb against one right of it.
    const auto leftLooksLikeRight = [this] {
        const QImage image = WidgetOf(*slider).grab().toImage();
        for (int y = 0; y < image.height() / 2; ++y)
            if (image.pixel(image.width() / 4, y) != image.pixel(image.width() * 9 / 10, y))
                return false;
        return true;
    };

    EXPECT_TRUE(leftLooksLikeRight());
    slider->SetSelEnd(120);
    EXPECT_FALSE(leftLooksLikeRight());
}

} // namespace
