#include "windows/Unit2.h"

#include "board/tarvek.h"
#include "frame/layout/ScaleTable.h"
#include "frame/layout/Scaling.h"
#include "match/MatchState.h"
#include "match/Rules.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Translation.h"
#include "runtime/Checked.h"
#include "windows/Design.h"
#include "windows/Unit3.h"

#include <algorithm>
#include <vector>

TForm2* Form2 = nullptr;

// No match and no round: the state a stop leaves.
void InitializeStartModule() {
    StopMatch(Match);
}

namespace {

// The columns of the 800-pixel design, left to right: the title, the angle
// rules, their drawings and the buttons, on a client area 792 wide.
constexpr int DesignClientWidth = 792;
constexpr int TitleLeft = 32;
constexpr int TitleWidth = 361;
constexpr int RuleLeft = 440;
constexpr int DrawingLeft = 584;
constexpr int ButtonLeft = 712;

TLabel* MakeAngleLabel(TForm& form, int top, const std::string& caption, const std::string& hint) {
    TLabel* label = MakeLabel(form, RuleLeft, top, caption);
    label->SetHint(hint);
    return label;
}

TImage* MakeImage(TForm& form, int top) {
    auto* image = new TImage(form);
    image->SetBounds(DrawingLeft, top, 120, 120);
    image->SetTransparent(true);
    return image;
}

// The buttons stay disabled until the name entry has been confirmed.
TButton* MakeSideButton(TForm& form, int top, const std::string& caption) {
    return MakeButton(form, ButtonLeft, top, 75, 25, caption, false);
}

// A figure is drawn as pen moves and lines through points of a 120 x 120
// design picture, scaled with the screen like the rest of the layout.
struct FigureStep {
    enum class Kind { MoveTo, LineTo } What;
    int X;
    int Y;
};

using Figure = std::vector<FigureStep>;
constexpr auto MoveTo = FigureStep::Kind::MoveTo;
constexpr auto LineTo = FigureStep::Kind::LineTo;

const Figure AcuteAngle {
    {MoveTo, 10, 110},
    {LineTo, 110, 110},
    {MoveTo, 10, 110},
    {LineTo, 100, 30},
};

// The upright leg, the base, then the 10 x 10 right-angle mark.
const Figure RightAngle {
    {MoveTo, 10, 10},
    {LineTo, 10, 110},
    {LineTo, 110, 110},
    {MoveTo, 10, 100},
    {LineTo, 20, 100},
    {LineTo, 20, 110},
};

const Figure ObtuseAngle {
    {MoveTo, 10, 20},
    {LineTo, 30, 110},
    {LineTo, 110, 110},
};

// Drawing onto the picture the image already holds: a second showing puts
// the same lines on the same pixels, so the picture does not change. The
// lines grow with the layout as the board's do.
void DrawFigure(TImage& image, const Figure& figure) {
    TCanvas& canvas = image.Canvas();
    canvas.Pen.Style = TPenStyle::psSolid;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = DesignLineWidth(canvas.PixelRatio());
    for (const FigureStep& step : figure) {
        const int x = Scale(step.X);
        const int y = Scale(step.Y);
        if (step.What == MoveTo)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
    }
}

} // namespace

TForm2::TForm2() {
    BuildDesign();
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](TCloseAction& action) { FormClose(action); };
    StartButton->OnClick = [this] { StartButtonClick(); };
    HelpButton->OnClick = [this] { HelpButtonClick(); };
    StopButton->OnClick = [this] { StopButtonClick(); };
}

void TForm2::BuildDesign() {
    SetCaption(Tr("Start", " Tarvek Schatten"));
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons({false, false, false});
    SetWindowState(TWindowState::wsMaximized);
    SetColor(clAqua);
    SetFont(WindowFont());
    SetClientSize(792, 545);
    SetLeft(27);
    SetTop(84);
    SetDesignVisible(true);

    StartButton = MakeSideButton(*this, 472, Tr("Start", "Beginnen"));
    StopButton = MakeSideButton(*this, 512, Tr("Start", "Stoppen"));

    Panel1 = new TPanel(*this);
    Panel1->SetBounds(TitleLeft, 80, TitleWidth, 137);
    Panel1->SetCaption("Tarvek");
    Panel1->SetColor(clYellow);
    Panel1->SetFont(DesignFont("Tahoma", 32, true, clRed));
    Panel1->SetBevels(TBevelCut::bvRaised, TBevelCut::bvRaised, 3);
    Panel1->SetHint(Tr("Start", "Jullie moeten in dit programma hoeken schatten."));

    Label6 = MakeAngleLabel(*this, 112, Tr("Start", "Scherpe hoek: 0° < hoek < 90°"),
        Tr("Start", "Een scherpe hoek is kleiner dan 90 graden."));
    Label7 = MakeAngleLabel(
        *this, 248, Tr("Start", "Rechte hoek = 90°"), Tr("Start", "Een rechte hoek is 90 graden."));
    Label8 = MakeAngleLabel(*this, 384, Tr("Start", "Stompe hoek: 90° < hoek < 180°"),
        Tr("Start", "Een stompe hoek is groter dan 90 graden."));
    HelpButton = MakeSideButton(*this, 432, Tr("Start", "Help"));
    Image1 = MakeImage(*this, 56);
    Image2 = MakeImage(*this, 184);
    Image3 = MakeImage(*this, 312);

    StartButton->SetAccessibleDescription(Tr("Start", "Begint een nieuw spel."));
    HelpButton->SetAccessibleDescription(Tr("Start", "Toont de spelregels."));
    StopButton->SetAccessibleDescription(Tr("Start", "Sluit het programma af."));
    // The board's title is nearly the same as this window's.
    SetAccessibleName(Tr("Start", "Tarvek Schatten, beginscherm"));
    Panel1->SetAccessibleName(Tr("Start", "Tarvek"));
    Panel1->SetAccessibleDescription(
        Tr("Start", "Jullie moeten in dit programma hoeken schatten."));
    Image1->SetAccessibleName(Tr("Start", "Tekening van een scherpe hoek"));
    Image2->SetAccessibleName(Tr("Start", "Tekening van een rechte hoek"));
    Image3->SetAccessibleName(Tr("Start", "Tekening van een stompe hoek"));

    SetTabOrder({StartButton, StopButton, HelpButton});
}

void TForm2::FormCreate() {
    // The window's own bounds come from the screen, not from the scale.
    SetWidth(Screen->WorkAreaWidth());
    SetLeft(Screen->WorkAreaLeft());
    SetTop(Screen->WorkAreaTop());
    SetHeight(Screen->WorkAreaHeight());
    ApplyScaleStep(*this, ScaleStep::Font, Scale);

    // On a layout larger than designed the angle rules are set in the size
    // they have on the widest designed screen, grown with the layout from
    // there: scaled twice over they would outgrow their room, and in their
    // window's font alone they would be smaller, against the screen, than on
    // the designed screens. The title then grows with the layout too.
    const bool beyond = LayoutBeyondDesigned();
    const auto& angleLabel = beyond ? WidthLeftTopHeightFontAgain : WidthLeftTopHeightFont;
    const auto& title = beyond ? WidthLeftTopHeightFont : WidthLeftTopHeight;
    ApplyScaleTable(
        {
            {Image1, LeftTopWidthHeight},
            {Image2, LeftTopWidthHeight},
            {Image3, LeftTopWidthHeight},
            {Label6, angleLabel},
            {Label7, angleLabel},
            {Label8, angleLabel},
            {Panel1, title},
            {StopButton, WidthLeftTopHeight},
            {StartButton, WidthLeftTopHeight},
            {HelpButton, WidthLeftTopHeight},
        },
        Scale);
    const bool wide = ScreenWiderThanLayout();
    if (wide)
        SpreadOverTheWidth();
    KeepRulesOffTheirDrawings(wide);
}

// Scaled by the screen's height, the layout of a screen wider than 4:3
// would leave a band empty on its right. The columns spread over the width
// instead, each at its design share of it, and the title widens with its
// column; sizes and heights stay scaled by the height, so the drawings keep
// their shape and the text its size against the screen.
void TForm2::SpreadOverTheWidth() {
    const long double across = static_cast<long double>(ClientWidth()) / DesignClientWidth;
    const auto spread = [across](int designLeft) { return RoundToInt32(designLeft * across); };
    Panel1->SetLeft(spread(TitleLeft));
    Panel1->SetWidth(spread(TitleLeft + TitleWidth) - spread(TitleLeft));
    for (TLabel* rule : {Label6, Label7, Label8})
        rule->SetLeft(spread(RuleLeft));
    for (TImage* image : {Image1, Image2, Image3})
        image->SetLeft(spread(DrawingLeft));
    for (TButton* button : {StartButton, HelpButton, StopButton})
        button->SetLeft(spread(ButtonLeft));
}

// Each rule stands left of its drawing, on a level with it. Where a rule in
// its scaled type would reach the drawing's first line at that level (the
// obtuse rule on a 1024-pixel screen runs into its leaning leg), it moves
// left just far enough to stay clear; elsewhere it stays where the layout
// puts it. A layout spread over the width moves the rules as one column,
// so that they stay aligned.
void TForm2::KeepRulesOffTheirDrawings(bool asColumn) {
    // The rules are measured in the type they show.
    ReleaseFonts();
    // Where, in the 120-pixel design picture, each drawing's first line
    // stands at the height of its rule: the acute angle's rising leg, the
    // right angle's upright leg, the obtuse angle's leaning leg.
    struct RuleBeside {
        TLabel* Rule;
        TImage* Drawing;
        int FirstLineX;
        int Overrun = 0;
    };
    RuleBeside rules[] = {{Label6, Image1, 50}, {Label7, Image2, 10}, {Label8, Image3, 21}};
    const int clearance = std::max(2, Scale(3));
    int column = 0;
    for (RuleBeside& beside : rules) {
        const int limit = beside.Drawing->Left() + Scale(beside.FirstLineX) - clearance;
        beside.Overrun = std::max(0, beside.Rule->Left() + beside.Rule->Width() - limit);
        column = std::max(column, beside.Overrun);
    }
    for (const RuleBeside& beside : rules) {
        const int shift = asColumn ? column : beside.Overrun;
        beside.Rule->SetLeft(std::max(0, beside.Rule->Left() - shift));
    }
}

void TForm2::FormShow() {
    DrawFigure(*Image1, AcuteAngle);
    DrawFigure(*Image2, RightAngle);
    DrawFigure(*Image3, ObtuseAngle);
}

void TForm2::StartButtonClick() {
    StartMatchOnBoard();
}

// The help window hands the start window back when it closes.
void TForm2::HelpButtonClick() {
    SetEnabled(false);
    Form3->Show();
    Form3->Button1->SetFocus();
}

void TForm2::StopButtonClick() {
    Application->Terminate();
}

// The start window is the backdrop every other window returns to: closing it
// ends the program, as Stoppen does, instead of leaving it running with
// nothing on the screen. The window stays as it is until the program ends.
void TForm2::FormClose(TCloseAction& action) {
    action = TCloseAction::caNone;
    Application->Terminate();
}
