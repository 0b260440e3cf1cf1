#include "frame/start/Identity.h"

#include <QApplication>
#include <QIcon>

const char* const ProgramVersion = TARVEK_VERSION;
const char* const ProgramId = TARVEK_APP_ID;

namespace {
// The program's icon at the sizes taskbars and window switchers ask for,
// compiled into the program so that it shows wherever the program runs
// from, installed or not.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}
} // namespace

void PresentToDesktop() {
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    // On Wayland the desktop file name is the window's app id; on X11 it
    // goes with the window too, so a taskbar can match it to its entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramId));
    QApplication::setWindowIcon(ProgramIcon());
}
