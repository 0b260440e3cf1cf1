#include "frame/start/CommandLine.h"
#include "frame/start/Identity.h"
#include "frame/start/PlatformChoice.h"
#include "frame/start/Startup.h"
#include "platform/Application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace {

void ChoosePlatform() {
    const std::string platform
        = ChooseQtPlatform(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"));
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
        void* connection = connect(display, nullptr);
        reachable = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(xcb);
    return reachable;
}

} // namespace

int main(int argc, char* argv[]) {
    // --help, --version and mistakes are answered without a display.
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    if (const auto exitCode = AnswerCommandLine(commandLine))
        return *exitCode;
    ChoosePlatform();
    if (!DisplayReachable()) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr,
            "tarvek2000: geen beeldscherm om het spel op te tonen (DISPLAY is %s); start het "
            "vanuit een bureaublad, of onder Xvfb met DISPLAY ingesteld.\n",
            display && *display ? display : "niet ingesteld");
        return 1;
    }
    QApplication app(argc, argv);
    PresentToDesktop();
    ApplyCommandLine(commandLine);
    Application->Initialize();
    CreateGameWindows();
    Application->Run();
    Application->DestroyForms();
    return 0;
}
