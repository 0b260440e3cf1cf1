/*
 * Measures the primary display and the desktop's work area afresh on each call, with fallbacks for
 * when either is unknown.
 */
#include "platform/Screen.h"

#include "platform/qt/WindowManager.h"
#include "runtime/Checked.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
TScreen TheScreen;

std::optional<QRect> ReportedWorkArea() {
    std::optional<QRect> area = WindowManager().WorkArea();
    // An empty area counts as no report, so callers never size a window to nothing.
    return area && !area->isEmpty() ? area : std::nullopt;
}

QSize PrimaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}
} // namespace

TScreen* Screen = &TheScreen;

int TScreen::DisplayWidth() const {
    return PrimaryScreenSize().width();
}

int TScreen::DisplayHeight() const {
    return PrimaryScreenSize().height();
}

int TScreen::WorkAreaLeft() const {
    // Without a report, the default rectangle puts the origin at 0.
    return ReportedWorkArea().value_or(QRect()).left();
}

int TScreen::WorkAreaTop() const {
    return ReportedWorkArea().value_or(QRect()).top();
}

int TScreen::WorkAreaWidth() const {
    const std::optional<QRect> area = ReportedWorkArea();
    // A reported area wins even over a size set for testing, which only the fallback through Width
    // sees.
    return area ? area->width() : Width();
}

int TScreen::WorkAreaHeight() const {
    const std::optional<QRect> area = ReportedWorkArea();
    return area ? area->height() : CheckedSub(Height(), 25);
}
