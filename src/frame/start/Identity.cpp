#include "frame/start/Identity.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

const char* const ProgramVersion = TARVEK_VERSION;
const char* const ProgramId = TARVEK_APP_ID;

// Compiled into the program so that it shows wherever the program runs from,
// installed or not; as bare premultiplied pixels, taken from the rendered
// PNG files when the program is built, so no image is decoded at start-up.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        const QByteArray pixels
            = QResource(QStringLiteral(":/icons/%1.argb").arg(size)).uncompressedData();
        if (pixels.size() != qsizetype(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size, size * 4,
            QImage::Format_ARGB32_Premultiplied);
        // A copy: the pixmap must not depend on where the pixels were read.
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}

void PresentToDesktop() {
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    // On Wayland the desktop file name is the window's app id; on X11 it
    // goes with the window too, so a taskbar can match it to its entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramId));
    QApplication::setWindowIcon(ProgramIcon());
}
