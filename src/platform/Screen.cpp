#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
TScreen TheScreen;

QSize PrimaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}
} // namespace

TScreen* Screen = &TheScreen;

int TScreen::Width() const {
    return width_ ? *width_ : PrimaryScreenSize().width();
}

int TScreen::Height() const {
    return height_ ? *height_ : PrimaryScreenSize().height();
}

void TScreen::SetSizeForTesting(int width, int height) {
    width_ = width;
    height_ = height;
}

void TScreen::ClearSizeForTesting() {
    width_.reset();
    height_.reset();
}
