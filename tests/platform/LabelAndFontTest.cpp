/*
 * Checks the conversion between font heights and points, the fonts handed to Qt, and controls that
 * size themselves to their font. TFont holds a negative pixel height, and ToQFont turns it into
 * the QFont that is drawn. A label follows its window's font until it is given its own, and fits
 * itself again when its caption or font changes. The last test covers controls built in a window's
 * creation handler, whose fonts are held back until the window is shown or a control's bounds are
 * read.
 */
#include "PlatformFixture.h"
#include "platform/Edit.h"
#include "platform/Label.h"

#include <QFontMetrics>
#include <QLabel>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

// One pair of values, used in both directions: height to points and points to height.
struct SizeCase {
    int pixelHeight;
    int points;
};

class FontSizeOfHeight : public ::testing::TestWithParam<SizeCase> { };

// Points = -height x 72 / 96, a half rounded away from zero.
TEST_P(FontSizeOfHeight, ReadsAsWholePoints) {
    TFont font;
    font.Height = GetParam().pixelHeight;

    EXPECT_EQ(font.Size(), GetParam().points);
}

// For example, 11 x 72 / 96 = 8.25 reads as 8 points. Heights 2, 6 and 14 give 1.5, 4.5 and 10.5,
// the exact halves, which must become 2, 5 and 11.
INSTANTIATE_TEST_SUITE_P(DesignHeights, FontSizeOfHeight,
    ::testing::Values(SizeCase {-11, 8}, SizeCase {-13, 10}, SizeCase {-16, 12}, SizeCase {-32, 24},
        SizeCase {-37, 28}, SizeCase {-2, 2}, SizeCase {-6, 5}, SizeCase {-14, 11},
        SizeCase {-17, 13}));

class FontHeightOfSize : public ::testing::TestWithParam<SizeCase> { };

TEST_P(FontHeightOfSize, IsTheNegativePixelHeight) {
    TFont font;

    font.SetSize(GetParam().points);

    EXPECT_EQ(font.Height, GetParam().pixelHeight);
}

// The way back is points x 96 / 72, rounded: 8 points give 10.67, so -11, and 13 give 17.33, so
// -17. The two directions are not exact inverses: a height of -6 reads as 5 points, but 5 points
// give -7.
INSTANTIATE_TEST_SUITE_P(ScaledSizes, FontHeightOfSize,
    ::testing::Values(SizeCase {-11, 8}, SizeCase {-13, 10}, SizeCase {-16, 12}, SizeCase {-17, 13},
        SizeCase {-24, 18}, SizeCase {-29, 22}, SizeCase {-32, 24}, SizeCase {-37, 28},
        SizeCase {-7, 5}, SizeCase {-8, 6}));

class FontOfTheDesigns : public ::testing::TestWithParam<const char*> { };

// Layout scaling changes font sizes; what is drawn must grow with them.
TEST_P(FontOfTheDesigns, IsDrawnLargerAtEachLargerSize) {
    int previousHeight = 0;
    int previousWidth = 0;
    for (const int pixels : {11, 13, 17, 24, 37}) {
        const QFontMetrics metrics(ToQFont(TFont {GetParam(), -pixels}));
        // The line height may stay the same from one step to the next, but the text must get wider
        // at each one.
        EXPECT_GE(metrics.height(), previousHeight) << pixels << " px";
        EXPECT_GT(metrics.horizontalAdvance("Tarvek 180"), previousWidth) << pixels << " px";
        previousHeight = metrics.height();
        previousWidth = metrics.horizontalAdvance("Tarvek 180");
    }
    // From 11 to 37 pixels is more than three times as large, so more than double the height
    // leaves room for rounding in the font's metrics.
    EXPECT_GT(previousHeight, QFontMetrics(ToQFont(TFont {GetParam(), -11})).height() * 2);
}

INSTANTIATE_TEST_SUITE_P(Names, FontOfTheDesigns,
    ::testing::Values("MS Sans Serif", "Tahoma", "Times New Roman", "Courier New"),
    [](const auto& info) {
        std::string name = info.param;
        // GoogleTest does not accept spaces in test names, so "MS Sans Serif" becomes
        // "MSSansSerif".
        std::erase(name, ' ');
        return name;
    });

class Label : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        form = MakeForm();
        label = new TLabel(*form);
        label->SetBounds(56, 40, 113, 13);
    }

    TTestForm* form = nullptr;
    TLabel* label = nullptr;
};

TEST_F(Label, SizesItselfToItsCaptionAndKeepsItsPlace) {
    label->SetCaption("ii");
    const int narrow = label->Width();
    const int height = label->Height();

    label->SetCaption("Speler 1, vul je naam in:");

    EXPECT_GT(label->Width(), narrow);
    // Both captions fit on one line, so only the width may depend on the text.
    EXPECT_EQ(label->Height(), height);
    EXPECT_EQ(label->Left(), 56);
    EXPECT_EQ(label->Top(), 40);
}

TEST_F(Label, SizesItselfAgainWhenItsFontChanges) {
    label->SetCaption("Tarvek");
    const int width = label->Width();
    const int height = label->Height();

    TFont bigger = label->Font();
    bigger.Height = -32;
    label->SetFont(bigger);

    EXPECT_GT(label->Width(), width);
    EXPECT_GT(label->Height(), height);
    EXPECT_EQ(label->Left(), 56);
    EXPECT_EQ(label->Top(), 40);
}

TEST_F(Label, AnEmptyCaptionKeepsTheSizeOfOneSpace) {
    label->SetCaption(" ");
    // Measuring a single space first gives a reference that holds for whatever font is in use.
    const int spaceWidth = label->Width();

    label->SetCaption("");

    EXPECT_EQ(label->Width(), spaceWidth);
    EXPECT_GT(label->Width(), 0);
    EXPECT_GT(label->Height(), 0);
}

// A player's name is shown as the characters typed, never as markup.
TEST_F(Label, ShowsMarkupInItsCaptionAsPlainCharacters) {
    for (const std::string name : {"<b>x</b>", "<img src=x.png>", "a &amp; b"}) {
        label->SetCaption(name);

        EXPECT_EQ(label->Caption(), name);
        const QLabel& shown = WidgetOf<QLabel>(*label);
        EXPECT_EQ(shown.text().toStdString(), name);
        // With its default format QLabel guesses whether a text is markup and would draw
        // "<b>x</b>" as a bold x, so the format is checked besides the text.
        EXPECT_EQ(shown.textFormat(), Qt::PlainText);
    }
}

TEST_F(Label, FollowsItsWindowsFontUntilItsOwnFontIsSet) {
    label->SetCaption("Speler 1, vul je naam in:");
    TFont windowFont = form->Font();
    windowFont.SetSize(13);
    form->SetFont(windowFont);

    EXPECT_EQ(label->Font(), windowFont);
    // 13 points are 17.33 pixels, rounded to 17.
    EXPECT_EQ(WidgetOf(*label).font().pixelSize(), 17);

    TFont own = label->Font();
    own.SetSize(8);
    label->SetFont(own);
    // The label now has a font of its own, so the window's 24 points must not reach it: it stays
    // at 8 points, which is 11 pixels.
    windowFont.SetSize(24);
    form->SetFont(windowFont);

    EXPECT_EQ(label->Font().Size(), 8);
    EXPECT_EQ(WidgetOf(*label).font().pixelSize(), 11);
}

TEST_F(Label, AWindowFontChangeResizesTheLabelsThatFollowIt) {
    label->SetCaption("Rechte hoek = 90°");
    // Nothing is called on the label between the two width readings, so any growth comes from the
    // window's font alone.
    const int width = label->Width();

    TFont windowFont = form->Font();
    windowFont.SetSize(18);
    form->SetFont(windowFont);

    EXPECT_GT(label->Width(), width);
}

} // namespace

namespace {

// The bitmap "MS Sans Serif" has no bold strike, so bold text in it is drawn
// in Tahoma, which Qt can embolden, at the designed 11 pixels too.
TEST(BoldStandIn, BoldMsSansSerifIsBoldTahomaAtEverySize) {
    for (int height : {11, 13, 14}) {
        const QFont font = ToQFont(TFont {"MS Sans Serif", -height, true, clNavy});
        EXPECT_EQ(font.family(), "Tahoma") << height;
        EXPECT_TRUE(font.bold()) << height;
        EXPECT_EQ(font.pixelSize(), height);
    }
    // The regular font keeps its own family at the same height, so bold alone decides the
    // replacement.
    const TFont regular {"MS Sans Serif", -11, false, clNavy};
    EXPECT_EQ(ToQFont(regular).family(), "MS Sans Serif");
}

// Controls made and rescaled in their window's creation handler, as every
// window of the game does, end up in the font they were given last and
// sized to it, exactly like controls made once the window stands: at once
// in a window shown as it is made; in a hidden one as soon as it is shown or
// a control's bounds are asked for. Until then a hidden window has given Qt
// none of its controls' fonts to load.
TEST_F(PlatformTest, ControlsBuiltWithTheirWindowEndSizedToTheirLastFont) {
    const std::string caption = "Speler 1, vul je naam in:";
    TFont scaled;
    scaled.SetSize(13);
    using Built = std::pair<TLabel*, TEdit*>;
    // The font is set last, after bounds, caption and text, so sizes worked out for an earlier
    // font would be wrong at the end.
    const auto build = [&](TForm& form) {
        auto* label = new TLabel(form);
        label->SetBounds(56, 40, 113, 13);
        label->SetCaption(caption);
        auto* edit = new TEdit(form);
        edit->SetBounds(208, 40, 150, 21);
        edit->SetText("Speler links");
        for (TControl* control : std::initializer_list<TControl*> {label, edit})
            control->SetFont(scaled);
        return Built {label, edit};
    };
    // Built after its window was made, with no creation handler involved; its sizes are the
    // reference for each case below.
    const Built later = build(*MakeForm());

    const struct {
        const char* way;
        bool shownWhenMade;
        // The one step that must release the held fonts. It is empty for the window shown when
        // made, where they must be released already.
        std::function<void(TForm&, const Built&)> letGo;
    } ways[] = {
        {"shown when made", true, [](TForm&, const Built&) {}},
        {"shown later", false, [](TForm& form, const Built&) { form.Show(); }},
        {"a label's width asked", false, [](TForm&, const Built& b) { (void)b.first->Width(); }},
        {"an edit's place asked", false, [](TForm&, const Built& b) { (void)b.second->Top(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        Built built;
        // The handler must be in place before the window is made, because it runs during creation.
        // It is cleared right after, since it refers to a local of this loop round and a later
        // window would run it again.
        TTestForm::CreationHandler = [&](TTestForm& self) { built = build(self); };
        TForm* form = way.shownWhenMade ? static_cast<TForm*>(MakeForm<TVisibleTestForm>())
                                        : static_cast<TForm*>(MakeForm());
        TTestForm::CreationHandler = nullptr;
        if (!way.shownWhenMade) {
            EXPECT_TRUE(form->HoldingFonts());
            // Qt sets WA_SetFont on a widget once it is given a font of its own, so a clear flag
            // shows that none has been passed on. Reading a width or position here instead would
            // itself release the fonts and spoil the case.
            EXPECT_FALSE(WidgetOf(*built.first).testAttribute(Qt::WA_SetFont));
            EXPECT_FALSE(WidgetOf(*built.second).testAttribute(Qt::WA_SetFont));
        }

        way.letGo(*form, built);

        EXPECT_FALSE(form->HoldingFonts());
        // The 13 points of the scaled font, as 17 pixels.
        EXPECT_EQ(WidgetOf(*built.first).font().pixelSize(), 17);
        EXPECT_EQ(WidgetOf(*built.second).font().pixelSize(), 17);
        EXPECT_EQ(built.first->Width(), later.first->Width());
        EXPECT_EQ(built.first->Height(), later.first->Height());
        EXPECT_EQ(built.second->Height(), later.second->Height());
    }
}

} // namespace
