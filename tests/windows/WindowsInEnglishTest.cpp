#include "SideWindowsFixture.h"
#include "board/tarvek.h"
#include "match/MatchState.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "support/Language.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// What does not fit in one window: a text wider than its button, edit or
// the help text's box, or a label that runs out of the window; and which
// controls with text overlap, by their place among the window's controls.
struct WindowFit {
    std::vector<std::string> Problems;
    std::set<std::pair<int, int>> Overlaps;
};

int TextWidth(const QWidget& widget, const QString& text) {
    return QFontMetrics(widget.font()).horizontalAdvance(text);
}

WindowFit FitOf(const TForm& form) {
    WindowFit fit;
    const auto problem
        = [&fit](const QString& what) { fit.Problems.push_back(what.toStdString()); };
    std::vector<QRect> placed;
    const QWidget& window = WidgetOf(form);
    for (QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QString text;
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text().remove('&');
            if (TextWidth(*button, text) + 6 > button->width())
                problem("button '" + text + "' is too narrow");
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            text = edit->text();
            if (TextWidth(*edit, text) + 6 > edit->width())
                problem("edit '" + text + "' is too narrow");
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            if (!text.isEmpty()
                && label->geometry().left() + TextWidth(*label, text) > window.width())
                problem("label '" + text + "' runs out of the window");
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            const int room = memo->viewport()->width() - 2 * memo->document()->documentMargin();
            for (const std::string& line : dynamic_cast<TMemo&>(*ControlOf(memo)).Lines())
                if (TextWidth(*memo, QString::fromStdString(line)) > room)
                    problem("help line '" + QString::fromStdString(line) + "' is too wide");
            text = "memo";
        }
        placed.push_back(text.isEmpty() ? QRect() : widget->geometry());
    }
    for (int i = 0; i < static_cast<int>(placed.size()); ++i)
        for (int j = i + 1; j < static_cast<int>(placed.size()); ++j)
            if (placed[i].intersects(placed[j]))
                fit.Overlaps.insert({i, j});
    return fit;
}

// The program at one screen size in one language: every window with the
// texts it shows in a match, the board after a scored round and the
// winner window naming the first player.
class WindowsInEnglish : public SideWindowsTest {
protected:
    std::vector<WindowFit> Windows(const char* language, int width, int height) {
        SpokenLanguage spoken(language);
        StartRunning(width, height);
        std::vector<WindowFit> fits {FitOf(*Form4)};
        ConfirmNames();
        fits.push_back(FitOf(*Form2));
        fits.push_back(FitOf(*Form3));
        Click(Form2->StartButton);
        Settle();
        PlayRoundWonBy(1);
        Form1->waarschuwinglabel->Show();
        fits.push_back(FitOf(*Form1));
        Form5->WinnaarLabel->SetCaption(WinnerSentence(Match.Names[0]));
        Form5->Show();
        Settle();
        fits.push_back(FitOf(*Form5));
        Application->DestroyForms();
        return fits;
    }
};

// Each window fits in English as it does in Dutch: no text is cut off that
// is not in Dutch, and no two controls overlap that do not overlap in the
// Dutch design.
TEST_F(WindowsInEnglish, FitAtTheSmallestAndALargeScreenAsTheDutchOnesDo) {
    for (const auto& [width, height] : {std::pair {800, 600}, std::pair {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const std::vector<WindowFit> dutch = Windows("nl", width, height);
        const std::vector<WindowFit> english = Windows("en", width, height);
        ASSERT_EQ(english.size(), dutch.size());
        for (std::size_t w = 0; w < english.size(); ++w) {
            SCOPED_TRACE(w);
            // Only a text that is the same in both languages may fall short
            // as it does in Dutch (the board's rules at a large screen).
            for (const std::string& problem : english[w].Problems)
                EXPECT_NE(std::find(dutch[w].Problems.begin(), dutch[w].Problems.end(), problem),
                    dutch[w].Problems.end())
                    << problem;
            for (const auto& overlap : english[w].Overlaps)
                EXPECT_TRUE(dutch[w].Overlaps.contains(overlap))
                    << "controls " << overlap.first << " and " << overlap.second;
        }
    }
}

// The windows in English as the players meet them, with the default names;
// the start window and the board have titles of their own, so that a
// taskbar tells them apart.
TEST_F(WindowsInEnglish, SpeakEnglishFromTheNamesToTheWinner) {
    SpokenLanguage english("en");
    StartRunning();
    EXPECT_EQ(Form4->Caption(), " Type your name and press ENTER");
    EXPECT_EQ(Form4->Label1->Caption(), "Player 1, your name:");
    EXPECT_EQ(Form4->Edit1->Text(), "Left player");
    ConfirmNames();
    EXPECT_EQ(Form2->Caption(), " Tarvek Angle Estimation");
    EXPECT_EQ(Form1->Caption(), " Tarvek Game Board");
    EXPECT_EQ(Form2->StartButton->Caption(), "Start");
    EXPECT_EQ(Form2->StopButton->Caption(), "Quit");
    EXPECT_EQ(Form3->Memo1->Lines()[12],
        "The first player to reach " + std::to_string(Match.Rules.Target) + " points wins!");
    EXPECT_EQ(Form3->Button1->Caption(), "Close");
    Click(Form2->StartButton);
    Settle();
    PlayRoundWonBy(2);
    EXPECT_EQ(Form1->Label12->Caption(), "Measured:");
    EXPECT_EQ(Form1->Label13->Caption(), "Estimated:");
    EXPECT_EQ(Form1->Volgendebutton->Caption(), "Next");
    EXPECT_EQ(Form1->Button1->Caption(), "&Stop");
    EXPECT_EQ(Form1->waarschuwinglabel->Caption(), "Please enter an angle from 1° to 180°!");
    EXPECT_EQ(WidgetOf(*Form1->Edit2).accessibleName().toStdString(), "Right player's estimate");
    EXPECT_EQ(WidgetOf(*Form1->ScoreLabel2).accessibleDescription().toStdString(),
        "Right player's points");
    Match.Scores = {0, Match.Rules.Target};
    PlayRoundWonBy(2);
    ASSERT_TRUE(Form5->Visible());
    EXPECT_EQ(Form5->WinnaarLabel->Caption(), "Right player has won!");
    EXPECT_EQ(Form5->Caption(), " Winner");
}

} // namespace
