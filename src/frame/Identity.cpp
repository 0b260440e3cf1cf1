#include "frame/Identity.h"

#include <QApplication>

const char* const ProgramVersion = TARVEK_VERSION;
const char* const ProgramId = TARVEK_APP_ID;

void PresentToDesktop() {
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    // On Wayland the desktop file name is the window's app id; on X11 it
    // goes with the window too, so a taskbar can match it to its entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramId));
}
