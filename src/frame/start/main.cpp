/*
 * Takes the desktop program from its arguments to a running game. The command line's settings go
 * over those of the files, and the language is settled before the gathered problems are written
 * out, so that they appear in it. A command line that carries an exit code is answered there and
 * ends the run. Otherwise the Qt platform is put in the environment and the display is tried, both
 * ahead of QApplication, which reads that variable as it is constructed.
 */
#include "frame/start/CommandLine.h"
#include "frame/start/Identity.h"
#include "frame/start/PlatformChoice.h"
#include "frame/start/Settings.h"
#include "frame/start/Startup.h"
#include "platform/Application.h"
#include "platform/Translation.h"
#include "platform/qt/QtTranslation.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace {

void ChoosePlatform() {
    const std::string platform
        = ChooseQtPlatform(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"));
    // An empty choice leaves the variable as it was; the 1 lets a choice replace a value already
    // there.
    if (!platform.empty())
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

// Qt aborts with a core dump when it cannot reach a display; say so plainly
// instead. Only the X11 platform is checked: any other platform reports for
// itself, and a list of platforms falls back on the next.
bool DisplayReachable() {
    if (!OnlyX11(std::getenv("QT_QPA_PLATFORM")))
        return true;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return false;
    // Opened by name at run time, so a system without it loses only this check, not the game.
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return true; // let Qt try and report
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool reachable = true;
    if (connect && hasError && disconnect) {
        // xcb_connect gives a connection object even when it fails, so the error has to be asked
        // for, and the object is released in both cases.
        void* connection = connect(display, nullptr);
        reachable = hasError(connection) == 0;
        disconnect(connection);
    }
    // Only after the disconnect, as the three function pointers lead into this library.
    dlclose(xcb);
    return reachable;
}

} // namespace

int main(int argc, char* argv[]) {
    // Taken ahead of QApplication, whose constructor removes the options it knows from argv.
    const QStringList arguments = ArgumentList(argc, argv);
    CommandLine commandLine = ReadCommandLine(arguments);
    // Starts with the command line's problems; LoadSettings adds those of the files behind them.
    std::vector<SettingsProblem> problems = commandLine.Problems;
    GameSettings settings = LoadSettings(commandLine.Given, SettingsFiles(), problems);
    settings.Language = ChooseLanguage(settings.Language, DesktopLanguages());
    if (!UseLanguage(settings.Language))
        std::fputs(TrQ("Startup",
                       "tarvek2000: de vertaling naar '%1' is niet gevonden; het spel is in het "
                       "Nederlands.\n")
                       .arg(QString::fromStdString(settings.Language))
                       .toLocal8Bit()
                       .constData(),
            stderr);
    ReportProblems(problems);
    // --help, --version and mistakes are answered without a display, in the
    // language now known, and --help with the settings in force.
    if (commandLine.ExitCode) {
        // The first reading had neither the language nor the combined settings, so the answer is
        // made from a second one.
        commandLine = ReadCommandLine(arguments, settings);
        return *AnswerCommandLine(commandLine);
    }
    ChoosePlatform();
    if (!DisplayReachable()) {
        const char* display = std::getenv("DISPLAY");
        const QString shown
            = display && *display ? QString::fromLocal8Bit(display) : TrQ("Startup", "niet gezet");
        std::fputs(TrQ("Startup",
                       "tarvek2000: geen scherm om het spel op te tonen (DISPLAY is %1); start het "
                       "vanuit een bureaubladsessie, of onder Xvfb met DISPLAY gezet.\n")
                       .arg(shown)
                       .toLocal8Bit()
                       .constData(),
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    PresentToDesktop();
    ApplySettings(settings);
    Application->Initialize();
    CreateGameWindows();
    Application->Run();
    // The windows go while app still exists, since Qt widgets may not outlive it.
    Application->DestroyForms();
    return 0;
}
