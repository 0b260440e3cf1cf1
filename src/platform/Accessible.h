#pragma once

#include <string>

class TControl;
class TForm;

// What a screen reader learns beyond what each control says of itself: the
// kind of window it is in, whether a control can be used now, and sentences
// the game speaks at moments no focus change would (a scored round, a
// refused estimate).

// A window is a frame by default; a dialog is read as one that asks for an
// answer before the player goes on (help, winner).
void MarkAsDialog(TForm& window);

// Leaves a control that only decorates (a rule drawn with characters) out of
// what a screen reader finds in its window. Labels without text are left out
// by themselves.
void MarkAsDecoration(TControl& control);

// Says the text through a notification of the window, whether or not
// anything on the screen changes; nothing while no screen reader listens.
void Announce(TForm& window, const std::string& text);

// A control whose window takes no input (covered or disabled) reports
// itself unavailable. Call after a window was shown, hidden, enabled or
// disabled: the controls whose availability changed tell screen readers so.
void ReportInputAcceptance();
