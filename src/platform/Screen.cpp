#include "platform/Screen.h"

#include "platform/WindowManager.h"
#include "runtime/Checked.h"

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

TScreenArea TScreen::WorkArea() const {
    if (const std::optional<QRect> area = WindowManager().WorkArea(); area && !area->isEmpty())
        return {area->left(), area->top(), area->width(), area->height()};
    return {0, 0, Width(), CheckedSub(Height(), 25)};
}
