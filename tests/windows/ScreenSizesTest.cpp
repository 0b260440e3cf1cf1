#include "SideWindowsFixture.h"
#include "board/tarvek.h"
#include "frame/layout/Scaling.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Screen.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/Widgets.h"
#include "runtime/Random.h"
#include "support/Language.h"
#include "support/RulesForTests.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A screen as the program sees it (in logical pixels) and the ratio of its
// physical pixels to those.
struct ClassroomScreen {
    const char* Name;
    int Width;
    int Height;
    double PixelRatio;
};

const ClassroomScreen Screens[] = {
    {"800 x 600", 800, 600, 1},
    {"1024 x 768", 1024, 768, 1},
    {"1280 x 720", 1280, 720, 1},
    {"1280 x 800", 1280, 800, 1},
    {"1280 x 1024", 1280, 1024, 1},
    {"1366 x 768", 1366, 768, 1},
    {"1440 x 900", 1440, 900, 1},
    {"1600 x 900", 1600, 900, 1},
    {"1680 x 1050", 1680, 1050, 1},
    {"1920 x 1080", 1920, 1080, 1},
    {"1920 x 1200", 1920, 1200, 1},
    {"2560 x 1080", 2560, 1080, 1},
    {"2560 x 1440", 2560, 1440, 1},
    {"3440 x 1440", 3440, 1440, 1},
    {"3840 x 2160", 3840, 2160, 1},
    {"2560 x 1440 at 200 %", 1280, 720, 2},
    {"3840 x 2160 at 200 %", 1920, 1080, 2},
};

std::string Text(const QRect& r) {
    std::ostringstream out;
    out << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
    return out.str();
}

std::string NameOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return "label \"" + label->text().toStdString() + "\"";
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return "button \"" + button->text().toStdString() + "\"";
    return widget->metaObject()->className();
}

// Where a label's letters are, in its window: its text's ink, not the box
// the label paints (whose top rows above the letters may lie under a control
// above it, as the slider marks lie under their sliders' lowest row).
QRect InkOf(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QRect ink = metrics.tightBoundingRect(label.text());
    const QRect box = label.geometry();
    const int baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    const int start = label.alignment() & Qt::AlignRight
        ? box.right() + 1 - metrics.horizontalAdvance(label.text())
        : box.left();
    // A label paints nothing outside its box.
    return ink.translated(start, baseline).intersected(box);
}

// Whether an image has drawn on any pixel of a rectangle of its window.
bool DrawingMeets(const TImage& image, const QRect& area) {
    if (!image.HasPicture())
        return false;
    const QImage& picture = PictureOf(image);
    const double ratio = picture.devicePixelRatio();
    const QRect inPicture = area.translated(-WidgetOf(image).geometry().topLeft());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0
                && inPicture.contains(int(x / ratio), int(y / ratio)))
                return true;
    return false;
}

// Where a slider paints its channel, thumb and ticks, in its window: the
// rest of its box is the window's background.
QRect PaintedPartOf(const QSlider& slider) {
    const QImage picture = const_cast<QSlider&>(slider).grab().toImage();
    const QRgb background = slider.palette().color(QPalette::Window).rgb();
    QRect painted;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != background)
                painted |= QRect(x, y, 1, 1);
    const double ratio = picture.devicePixelRatio();
    return QRect(int(painted.x() / ratio), int(painted.y() / ratio), int(painted.width() / ratio),
        int(painted.height() / ratio))
        .translated(slider.geometry().topLeft());
}

// What a control shows that nothing may overlap: a label's letters, what a
// slider paints, the whole of any other control; an image shows only what
// is drawn on it.
QRect ShownPart(const QWidget& control) {
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return InkOf(*label);
    if (auto* slider = qobject_cast<const QSlider*>(&control))
        return PaintedPartOf(*slider);
    return control.geometry();
}

bool Meet(const QWidget& a, const QWidget& b) {
    if (auto* image = dynamic_cast<const TImage*>(ControlOf(&a)))
        return DrawingMeets(*image, ShownPart(b));
    if (auto* image = dynamic_cast<const TImage*>(ControlOf(&b)))
        return DrawingMeets(*image, ShownPart(a));
    return ShownPart(a).intersects(ShownPart(b));
}

// The visible controls of a window, bottom first; a label without text
// shows nothing.
std::vector<QWidget*> ShownControls(TForm& form) {
    std::vector<QWidget*> shown;
    const QWidget& window = WidgetOf(form);
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* label = qobject_cast<QLabel*>(child);
        if (child->isVisibleTo(&window) && !(label && label->text().isEmpty()))
            shown.push_back(child);
    }
    return shown;
}

// The width an edit shows its text in: inside its frame, less the margin
// the line edit keeps either side of its text.
int TextRoomOf(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame()
        ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
        : 0;
    const QRect contents
        = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    constexpr int lineEditMargin = 2;
    return contents.width() - margins.left() - margins.right() - 2 * lineEditMargin;
}

bool TakesInput(const QWidget* control) {
    const TControl* c = ControlOf(control);
    return c && c->TakesInput();
}

// Everything wrong with how a window lies on the screen and how its controls
// lie in it, one line each.
std::vector<std::string> LayoutFaults(TForm& window, const QRect& screen) {
    std::vector<std::string> faults;
    const QRect frame(window.Left(), window.Top(), window.Width(), window.Height());
    if (!screen.contains(frame))
        faults.push_back("the window " + Text(frame) + " is not on the screen " + Text(screen));
    const QRect client = WidgetOf(window).rect();
    const std::vector<QWidget*> controls = ShownControls(window);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QWidget& a = *controls[i];
        const std::string name = NameOf(&a);
        if (!client.contains(a.geometry()))
            faults.push_back(name + " at " + Text(a.geometry()) + " is outside the window");
        if (auto* edit = qobject_cast<const QLineEdit*>(&a)) {
            const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
            if (needed > TextRoomOf(*edit))
                faults.push_back(name + " \"" + edit->text().toStdString() + "\" needs "
                    + std::to_string(needed) + " pixels and has "
                    + std::to_string(TextRoomOf(*edit)));
        }
        if (auto* button = qobject_cast<const QAbstractButton*>(&a)) {
            const QString caption = QString(button->text()).remove('&');
            const int needed = QFontMetrics(button->font()).horizontalAdvance(caption) + 8;
            if (needed > button->width())
                faults.push_back(name + " needs " + std::to_string(needed) + " pixels and is "
                    + std::to_string(button->width()) + " wide");
        }
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget& b = *controls[j];
            const bool meet = Meet(a, b);
            // b lies above a: a label's box above an input would cover it.
            const bool covers
                = TakesInput(&a) && !TakesInput(&b) && a.geometry().intersects(b.geometry());
            if (meet || covers)
                faults.push_back(name + " at " + Text(ShownPart(a))
                    + (meet ? " meets " : " is under ") + NameOf(&b) + " at " + Text(ShownPart(b)));
        }
    }
    return faults;
}

// A whole run on screens of every size classrooms have, with the longest
// names and three-digit results: every window lies on the screen, every
// control inside its window, every caption fits its button, and no text
// or drawing runs into another control.
class ScreenSizes : public SideWindowsTest {
protected:
    void TearDown() override {
        SetRandomizeClock({});
        SideWindowsTest::TearDown();
    }

    void ExpectFits(const ClassroomScreen& screen, const char* what, TForm& window) {
        SCOPED_TRACE(what);
        const QRect whole(0, 0, screen.Width, screen.Height);
        for (const std::string& fault : LayoutFaults(window, whole))
            ADD_FAILURE() << screen.Name << ", " << what << ": " << fault;
    }

    static void TypeName(const char* name) {
        ClearField(FocusedWidget());
        TypeText(FocusedWidget(), name);
        PressEnter(FocusedWidget());
        Settle();
    }

    // The next round draws an angle of at least 120 degrees, so that the
    // estimates, the differences and the measured angle all take three digits.
    static void DrawAWideAngleNext() {
        for (std::uint32_t seed = 0;; ++seed) {
            SetRandomizeClock([seed] { return seed; });
            Randomize();
            if (Random(175) + 5 >= 120)
                return;
        }
    }
};

// In Dutch and in English.
TEST_F(ScreenSizes, EveryWindowFitsAndNothingRunsIntoAnything) {
    const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    ASSERT_TRUE(std::any_of(std::begin(Screens), std::end(Screens),
        [ratio](const ClassroomScreen& s) { return s.PixelRatio == ratio; }))
        << "no screen of pixel ratio " << ratio << " in the table";
    for (const char* language : {"nl", "en"})
        for (const ClassroomScreen& screen : Screens) {
            if (screen.PixelRatio != ratio)
                continue;
            SCOPED_TRACE(screen.Name);
            SCOPED_TRACE(language);
            SpokenLanguage spoken(language);
            StartRunning(screen.Width, screen.Height);
            ExpectFits(screen, "name entry", *Form4);
            TypeName("Alexander-Christiaan");
            ExpectFits(screen, "name entry, second name", *Form4);
            TypeName("Maximiliaan-Jonathan");
            ExpectFits(screen, "start window", *Form2);

            Click(Form2->HelpButton);
            Settle();
            ExpectFits(screen, "help", *Form3);
            Click(Form3->Button1);
            Settle();

            Click(Form2->StartButton);
            Settle();
            ExpectFits(screen, "board", *Form1);
            // Three-digit totals, which one round does not take to the target.
            const int wide = FromTarget(Match.Rules, -2 * Match.Rules.ExactPoints - 10);
            Match.Scores = {wide, wide};
            DrawAWideAngleNext();
            PlayRoundWonBy(2);
            EXPECT_NE(Form1->Verschillabel1->Caption().front(), ' ');
            ExpectFits(screen, "board after a round", *Form1);

            Match.Scores
                = {OneExactRoundFromWinning(Match.Rules), OneExactRoundFromWinning(Match.Rules)};
            PlayRoundWonBy(1);
            ASSERT_TRUE(Form5->Visible());
            ExpectFits(screen, "winner", *Form5);
            Application->DestroyForms();
        }
}

// The screens classrooms have, wider than 4:3 but for the first, which is
// the reference: the widest 4:3 screen the designs were drawn for. No text
// may be smaller, against the screen's height, than on it.
const ClassroomScreen WideClassroomScreens[] = {
    {"1024 x 768", 1024, 768, 1},
    {"1280 x 720", 1280, 720, 1},
    {"1280 x 800", 1280, 800, 1},
    {"1366 x 768", 1366, 768, 1},
    {"1440 x 900", 1440, 900, 1},
    {"1600 x 900", 1600, 900, 1},
    {"1920 x 1080", 1920, 1080, 1},
    {"2560 x 1440", 2560, 1440, 1},
    {"3840 x 2160 at 200 %", 1920, 1080, 2},
};

// How the board after a scored round uses its screen.
struct BoardMeasures {
    int SmallestText = 0; // pixels, of any text shown
    double LeftBand = 0, RightBand = 0, BottomBand = 0; // empty, as parts of the client area
    std::vector<std::string> Faults;
};

QRect Rect(const TRect& r) {
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

int TextPixels(const QWidget& control) {
    const QFont font = control.font();
    return font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
}

bool ShowsText(const QWidget& control) {
    return qobject_cast<const QLabel*>(&control) || qobject_cast<const QAbstractButton*>(&control)
        || qobject_cast<const QLineEdit*>(&control);
}

// The result columns: each value's digits end at one edge, and the right
// column is the left one mirrored: as far from the right edge of the board
// as the left one from the left edge, captions and values as far apart.
void CheckResultColumns(const QRect& client, std::vector<std::string>& faults) {
    const std::array<std::array<TLabel*, 3>, 2> captions {
        {{Form1->Label12, Form1->Label13, Form1->Label14},
            {Form1->Label15, Form1->Label16, Form1->Label17}}};
    std::array<int, 2> captionLeft {}, valueRight {};
    for (std::uint8_t player : {1, 2}) {
        const PlayerSide& side = Form1->Side(player);
        const std::array<TLabel*, 3> values {side.Measured, side.Estimated, side.Difference};
        std::vector<int> rights;
        for (std::size_t line = 0; line < 3; ++line) {
            const QRect value = InkOf(WidgetOf<QLabel>(*values[line]));
            const QRect caption = InkOf(WidgetOf<QLabel>(*captions[player - 1][line]));
            rights.push_back(value.right());
            if (value.left() - caption.right() < Scale(10))
                faults.push_back("player " + std::to_string(player) + "'s value " + Text(value)
                    + " stands close to its caption " + Text(caption));
        }
        if (*std::max_element(rights.begin(), rights.end())
                - *std::min_element(rights.begin(), rights.end())
            > 1)
            faults.push_back(
                "player " + std::to_string(player) + "'s values do not end at one edge");
        captionLeft[player - 1] = captions[player - 1][0]->Left();
        valueRight[player - 1] = values[0]->Left() + values[0]->Width();
    }
    // The columns are placed for the work area before the window manager
    // tells the frame, whose borders may take a few pixels from the right.
    const int leftMargin = captionLeft[0] - client.left();
    const int rightMargin = client.left() + client.width() - valueRight[1];
    const int borders = Form1->Width() - client.width();
    if (std::abs(leftMargin - rightMargin) > std::max(1, borders)
        || std::abs((valueRight[0] - captionLeft[0]) - (valueRight[1] - captionLeft[1])) > 1)
        faults.push_back("the result columns do not mirror each other: margins "
            + std::to_string(leftMargin) + " and " + std::to_string(rightMargin));
}

// Nothing drawn on the board (the figure, the protractor and its numbers)
// lies under a control, and no control reaches into the drawing area.
void CheckDrawingArea(std::vector<std::string>& faults) {
    const QImage& canvas = CanvasImageOf(*Form1);
    const double ratio = canvas.devicePixelRatio();
    const std::vector<QWidget*> controls = ShownControls(*Form1);
    for (QWidget* control : controls) {
        const QRect shown = ShownPart(*control);
        for (const TRect& area : Form1->DrawingArea())
            if (Rect(area).intersects(shown))
                faults.push_back(NameOf(control) + " at " + Text(shown)
                    + " reaches into the drawing area " + Text(Rect(area)));
    }
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb pixel = canvas.pixel(x, y);
            if (pixel != ToQColor(clRed).rgb() && pixel != ToQColor(clNavy).rgb())
                continue;
            const QPoint point(int(x / ratio), int(y / ratio));
            for (QWidget* control : controls)
                if (control->geometry().contains(point)) {
                    faults.push_back("the figure runs under " + NameOf(control) + " at "
                        + Text(control->geometry()));
                    return;
                }
        }
}

BoardMeasures MeasureBoard() {
    BoardMeasures measures;
    const QRect client = WidgetOf(*Form1).rect();
    QRect used;
    int smallest = INT_MAX;
    for (const QWidget* control : ShownControls(*Form1)) {
        used |= ShownPart(*control);
        if (ShowsText(*control))
            smallest = std::min(smallest, TextPixels(*control));
    }
    for (const TRect& area : Form1->DrawingArea())
        used |= Rect(area);
    measures.SmallestText = smallest;
    measures.LeftBand = double(used.left() - client.left()) / client.width();
    measures.RightBand = double(client.right() - used.right()) / client.width();
    measures.BottomBand = double(client.bottom() - used.bottom()) / client.height();
    CheckResultColumns(client, measures.Faults);
    CheckDrawingArea(measures.Faults);
    return measures;
}

// A scored round on every wide screen, in Dutch and in English: the
// players' columns stand at the edges and the drawing area between them, no
// empty band wider than 5 % stays beside the board's content, no text is
// smaller for the screen's height than at 1024 x 768, and the result columns
// line up and mirror each other. The figures are printed for the record.
TEST_F(ScreenSizes, TheBoardSpreadsOverAWideScreen) {
    const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const char* language : {"nl", "en"}) {
        SpokenLanguage spoken(language);
        double designedText = 0; // smallest text per screen height at 1024 x 768
        for (const ClassroomScreen& screen : WideClassroomScreens) {
            const bool designed = screen.Width == WidestDesignedScreen;
            if (screen.PixelRatio != ratio && !designed)
                continue;
            SCOPED_TRACE(screen.Name);
            SCOPED_TRACE(language);
            StartRunning(screen.Width, screen.Height);
            TypeName("Alexander-Christiaan");
            TypeName("Maximiliaan-Jonathan");
            Click(Form2->StartButton);
            Settle();
            DrawAWideAngleNext();
            PlayRoundWonBy(2);
            ExpectFits(screen, "board after a round", *Form1);
            const BoardMeasures m = MeasureBoard();
            const double text = double(m.SmallestText) / screen.Height;
            std::printf("board %-22s %s: smallest text %2d px = %.2f %% of the height; empty "
                        "bands left %.1f %%, right %.1f %%, bottom %.1f %%\n",
                screen.Name, language, m.SmallestText, 100 * text, 100 * m.LeftBand,
                100 * m.RightBand, 100 * m.BottomBand);
            if (designed) {
                designedText = text;
                Application->DestroyForms();
                continue;
            }
            EXPECT_GE(text, designedText);
            for (double band : {m.LeftBand, m.RightBand, m.BottomBand})
                EXPECT_LE(band, 0.05);
            for (const std::string& fault : m.Faults)
                ADD_FAILURE() << screen.Name << ", " << language << ": " << fault;
            Application->DestroyForms();
        }
    }
}

} // namespace

namespace {

struct InputSizes {
    QSize Box;
    QSize Arrows;
    QSize Thumb;
};

InputSizes BoardInputSizes() {
    const QSlider& slider = WidgetOf<QSlider>(*Form1->TrackBar1);
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.tickPosition = slider.tickPosition();
    const QRect thumb = slider.style()->subControlRect(
        QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    return {WidgetOf(*Form1->Edit1).size(), WidgetOf(*Form1->UpDown1).size(), thumb.size()};
}

// On a large touch board the estimate box, its arrows and the slider's
// thumb grow with the layout, as everything else does, so that a finger
// can work them.
TEST_F(ScreenSizes, TheControlsAFingerWorksGrowWithTheLayout) {
    StartRunning(800, 600);
    const InputSizes designed = BoardInputSizes();
    Application->DestroyForms();
    StartRunning(1920, 1080);
    const InputSizes large = BoardInputSizes();

    const auto grewBy = [](QSize from, QSize to) {
        return std::min(double(to.width()) / from.width(), double(to.height()) / from.height());
    };
    EXPECT_GE(grewBy(designed.Box, large.Box), 1.8);
    EXPECT_GE(grewBy(designed.Arrows, large.Arrows), 1.8);
    EXPECT_GE(grewBy(designed.Thumb, large.Thumb), 1.8);
    EXPECT_GE(double(Form1->Edit1->Font().Size()) / 8, 1.75); // 14 points from 8
}

} // namespace

namespace {

bool WiderThan4To3(const ClassroomScreen& screen) {
    return screen.Width * 3 > screen.Height * 4;
}

// How far a window's middle stands from the screen's, in pixels.
int OffCentre(const TForm& window, int screenWidth) {
    return 2 * window.Left() + window.Width() - screenWidth;
}

// The pixel height of the smallest text a window shows.
int SmallestText(TForm& window) {
    int smallest = std::numeric_limits<int>::max();
    for (QWidget* control : ShownControls(window)) {
        if (dynamic_cast<const TImage*>(ControlOf(control)) || qobject_cast<QSlider*>(control))
            continue;
        smallest = std::min(smallest, QFontInfo(control->font()).pixelSize());
    }
    return smallest;
}

// Where the control's letters (or, for any other control, the control) are
// on the screen.
QRect OnScreen(const QWidget& control) {
    return ShownPart(control).translated(control.parentWidget()->mapToGlobal(QPoint(0, 0)));
}

// What one window shows on one screen, in the figures the layout is judged by.
struct WideFigures {
    int NameEntryOff = 0;
    int HelpOff = 0;
    int WinnerOff = 0;
    int StartLeftBand = 0;
    int StartRightBand = 0;
    int NameEntryText = 0;
    int StartText = 0;
    int HelpText = 0;
    int WinnerText = 0;
    int WinnerLeftMargin = 0;
    int WinnerRightMargin = 0;
    int LabelsOffTheirFields = 0;
    bool NameEntryOverObtuseRule = false;
    bool WinnerOverBoard = false;
};

// Pixels, and what share of the whole they are.
std::string Percent(int pixels, int whole, const char* of = "") {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << pixels << " px (" << 100.0 * pixels / whole << " %" << of << ")";
    return out.str();
}

void Report(const char* language, const ClassroomScreen& screen, const WideFigures& f) {
    const auto text
        = [&screen](int pixels) { return Percent(pixels, screen.Height, " of the height"); };
    std::cout << "[wide] " << language << " " << screen.Name << "\n"
              << "  off centre: name entry " << Percent(f.NameEntryOff / 2, screen.Width)
              << ", help " << Percent(f.HelpOff / 2, screen.Width) << ", winner "
              << Percent(f.WinnerOff / 2, screen.Width) << "\n"
              << "  start window bands: left " << Percent(f.StartLeftBand, screen.Width)
              << ", right " << Percent(f.StartRightBand, screen.Width) << "\n"
              << "  smallest text: name entry " << text(f.NameEntryText) << ", start "
              << text(f.StartText) << ", help " << text(f.HelpText) << ", winner "
              << text(f.WinnerText) << "\n"
              << "  winner sentence margins " << f.WinnerLeftMargin << " | " << f.WinnerRightMargin
              << " px; name labels off their fields by " << f.LabelsOffTheirFields
              << " px; name entry over the obtuse rule: "
              << (f.NameEntryOverObtuseRule ? "yes" : "no")
              << "; winner over the board: " << (f.WinnerOverBoard ? "yes" : "no") << "\n";
}

class WideScreens : public ScreenSizes {
protected:
    // A whole run with the longest names, measured window by window.
    WideFigures RunAndMeasure(const ClassroomScreen& screen) {
        WideFigures f;
        StartRunning(screen.Width, screen.Height);
        f.NameEntryOff = OffCentre(*Form4, screen.Width);
        f.NameEntryText = SmallestText(*Form4);
        TypeName("Alexander-Christiaan");
        TypeName("Maximiliaan-Jonathan");
        for (auto [label, edit] :
            {std::pair {Form4->Label1, Form4->Edit1}, std::pair {Form4->Label2, Form4->Edit2}}) {
            const QRect l = WidgetOf(*label).geometry();
            const QRect e = WidgetOf(*edit).geometry();
            f.LabelsOffTheirFields = std::max(f.LabelsOffTheirFields,
                std::abs((l.top() + l.bottom()) - (e.top() + e.bottom())) / 2);
        }
        const QRect nameEntry(Form4->Left(), Form4->Top(), Form4->Width(), Form4->Height());
        f.NameEntryOverObtuseRule = nameEntry.intersects(OnScreen(WidgetOf(*Form2->Label8)));

        QRect content;
        for (QWidget* control : ShownControls(*Form2))
            content |= ShownPart(*control);
        f.StartLeftBand = content.left();
        f.StartRightBand = WidgetOf(*Form2).width() - 1 - content.right();
        f.StartText = SmallestText(*Form2);

        Click(Form2->HelpButton);
        Settle();
        f.HelpOff = OffCentre(*Form3, screen.Width);
        f.HelpText = SmallestText(*Form3);
        Click(Form3->Button1);
        Settle();

        Click(Form2->StartButton);
        Settle();
        Match.Scores
            = {OneExactRoundFromWinning(Match.Rules), OneExactRoundFromWinning(Match.Rules)};
        PlayRoundWonBy(1);
        EXPECT_TRUE(Form5->Visible());
        f.WinnerOff = OffCentre(*Form5, screen.Width);
        f.WinnerText = SmallestText(*Form5);
        const QRect sentence = WidgetOf(*Form5->WinnaarLabel).geometry();
        f.WinnerLeftMargin = sentence.left();
        f.WinnerRightMargin = WidgetOf(*Form5).width() - 1 - sentence.right();
        f.WinnerOverBoard
            = QRect(Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height())
                  .contains(QRect(Form5->Left(), Form5->Top(), Form5->Width(), Form5->Height()));
        Application->DestroyForms();
        return f;
    }
};

// On every screen wider than 4:3 the side windows use the width: the start
// window's content spans it, the name entry, help and winner stand in the
// middle, the winner's sentence in the middle of its window, and the name
// labels level with their fields, and the name entry leaves the start
// window's obtuse rule in view. On every screen, no text is smaller against
// the screen's height than on the 1024 x 768 screen the designs were drawn
// up to. The figures are printed for the record.
TEST_F(WideScreens, UseTheWidthStandCentredAndKeepTheirTextReadable) {
    const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const char* language : {"nl", "en"}) {
        SCOPED_TRACE(language);
        SpokenLanguage spoken(language);
        const WideFigures reference = RunAndMeasure(WideClassroomScreens[0]);
        const auto atLeastAsLarge = [](int pixels, int referencePixels, int height) {
            // Sizes are whole points: half a point (2/3 pixel) is rounding.
            return pixels + 0.67 >= referencePixels * height / 768.0;
        };
        for (const ClassroomScreen& screen : WideClassroomScreens) {
            if (screen.PixelRatio != ratio && !(ratio != 1 && &screen == &WideClassroomScreens[0]))
                continue;
            SCOPED_TRACE(screen.Name);
            const WideFigures f = RunAndMeasure(screen);
            Report(language, screen, f);
            EXPECT_TRUE(atLeastAsLarge(f.NameEntryText, reference.NameEntryText, screen.Height))
                << f.NameEntryText;
            EXPECT_TRUE(atLeastAsLarge(f.StartText, reference.StartText, screen.Height))
                << f.StartText;
            EXPECT_TRUE(atLeastAsLarge(f.HelpText, reference.HelpText, screen.Height))
                << f.HelpText;
            EXPECT_TRUE(atLeastAsLarge(f.WinnerText, reference.WinnerText, screen.Height))
                << f.WinnerText;
            if (!WiderThan4To3(screen))
                continue;
            const double onePercent = screen.Width / 100.0;
            EXPECT_LE(std::abs(f.NameEntryOff) / 2.0, onePercent);
            EXPECT_LE(std::abs(f.HelpOff) / 2.0, onePercent);
            EXPECT_LE(std::abs(f.WinnerOff) / 2.0, onePercent);
            EXPECT_LE(f.StartLeftBand, 5 * onePercent);
            EXPECT_LE(f.StartRightBand, 5 * onePercent);
            EXPECT_LE(std::abs(f.WinnerLeftMargin - f.WinnerRightMargin), 2);
            EXPECT_LE(f.LabelsOffTheirFields, 1);
            EXPECT_TRUE(f.WinnerOverBoard);
            EXPECT_FALSE(f.NameEntryOverObtuseRule);
        }
    }
}

} // namespace

namespace {

// The red of a letter, not the yellow around it nor the blend at its edge.
int RedInk(const QImage& picture) {
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            ink += c.red() > 200 && c.green() < 100 && c.blue() < 100;
        }
    return ink;
}

// The title is bold at every size. Large text is drawn another way than
// small text, which lost the emboldening that bold Tahoma is drawn with:
// from 2560 pixels wide the title was as thin as regular type.
TEST_F(ScreenSizes, TheTitleStaysBoldOnLargeScreens) {
    const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const ClassroomScreen& screen : WideClassroomScreens) {
        if (screen.PixelRatio != ratio)
            continue;
        SCOPED_TRACE(screen.Name);
        StartRunning(screen.Width, screen.Height);
        QWidget& title = WidgetOf(*Form2->Panel1);
        const QImage bold = title.grab().toImage();

        QImage regular(bold.size(), QImage::Format_ARGB32_Premultiplied);
        regular.setDevicePixelRatio(bold.devicePixelRatio());
        regular.fill(Qt::yellow);
        QFont font = title.font();
        font.setBold(false);
        QPainter painter(&regular);
        painter.setFont(font);
        painter.setPen(Qt::red);
        painter.drawText(QRect(QPoint(0, 0), title.size()), Qt::AlignCenter,
            QString::fromStdString(Form2->Panel1->Caption()));
        painter.end();

        EXPECT_GE(RedInk(bold), 1.2 * RedInk(regular))
            << "bold " << RedInk(bold) << ", regular " << RedInk(regular) << " pixels";
        Application->DestroyForms();
    }
}

} // namespace
