#pragma once

#include "platform/web/Page.h"

#include <cstdint>
#include <functional>

class TForm;

// The web platform's event loop, in C++: the page's listeners only queue
// what the player did; these take the events out and run the handlers,
// from the application's loop and from inside every pause, so a handler
// may run nested in a pause as on the desktop.

// Runs every queued event and every timer that is due, then shows what the
// canvases drew.
void DispatchPending();
// One event: to the page, or to its control while its window takes input.
void DispatchEvent(const Page::Event& event);
void RunDueTimers();
// Sleeps until an event arrives, a timer is due or the deadline passes
// (microseconds on the clock; 0 for no deadline).
void SleepUntil(std::uint64_t deadlineMicroseconds);

// While an error message is open, it takes all input and the windows wait.
bool MessageBoxOpen();

// The layout's screen size: the page's, measured at start-up and again
// whenever the windows are laid out anew. Until then a page resized shows
// the layout scaled as a whole to fit.
void MeasureScreen();
void FitScreenToPage();
// Whether the page's size is no longer the one the windows were laid out for.
bool PageSizeChanged();

// Lays the windows out again for a page whose size changed. The page's
// loop runs it at rest (no handler running, no pause waiting); it returns
// false to wait for the next rest, and true once it has laid them out for
// the page's size, measured with MeasureScreen.
void SetLayoutRenewal(std::function<bool()> renew);

// Gives the keyboard to the window in use: its active control, or else its
// first control that takes the focus.
void FocusWindowInUse();
// Moves the focus to the next (or previous) control of the window in use.
void MoveFocus(bool backwards);

// Defined with the controls: Alt+letter presses the button with that
// letter marked; a pointer let go ends every hold on an arrow.
bool PressByAccelerator(TForm& form, char letter);
void LetGoOfArrows(TForm& form);
