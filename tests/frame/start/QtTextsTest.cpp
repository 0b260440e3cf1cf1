#include "frame/start/QtTexts.h"

#include "frame/start/Settings.h"
#include "support/Language.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Qt's own texts follow the game's language: the menu a right click opens
// on a text box, and the reason a settings file cannot be read, which Qt
// words for the game.
TEST(QtTexts, FollowTheGamesLanguage) {
    const struct {
        const char* Language;
        QStringList Menu;
        const char* Reason;
    } languages[] = {
        {"nl",
            {"Ongedaan maken", "Opnieuw", "Knippen", "Kopiëren", "Plakken", "Verwijderen",
                "Alles selecteren"},
            "(Toegang geweigerd)"},
        {"en", {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"},
            "(Permission denied)"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.Language);
        SpokenLanguage spoken(language.Language);
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList shown;
        for (const QAction* action : menu->actions())
            shown << action->text().section('\t', 0, 0).remove('&');
        for (const QString& item : language.Menu)
            EXPECT_TRUE(shown.contains(item))
                << item.toStdString() << " in " << shown.join(", ").toStdString();

        SettingsProblem unreadable {SettingsProblem::Kind::Unreadable, "/etc/xdg/x.conf", "", ""};
        unreadable.Error = EACCES;
        const std::string line = DescribeProblem(unreadable);
        EXPECT_NE(line.find(language.Reason), std::string::npos) << line;
    }
}

} // namespace
