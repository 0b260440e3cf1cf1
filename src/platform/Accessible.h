#pragma once

#include <string>

class QWidget;
class TControl;
class TForm;

// What a screen reader learns beyond what each control says of itself: the
// kind of window it is in, whether a control can be used now, and sentences
// the game speaks at moments no focus change would (a scored round, a
// refused estimate). Qt offers no announcement of its own on this platform,
// so a sentence is a notification of the window, which screen readers read
// out as it appears.

// Makes Qt ask this layer first for windows, buttons and notifications.
// Runs once; every window's constructor calls it.
void InstallAccessibility();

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

// A screen reader keeps the states it once read of an object, and Qt tells
// it when an object starts showing but not that it became visible: an
// object first read while hidden (a label shown later, any control of a
// window that was hidden) would go on reading as invisible. A hidden
// control is given a new identity just before it is shown, which the
// screen reader reads afresh, and announced as new once shown. The same
// goes for the controls of a window that is being shown.
void RenewBeforeShowing(QWidget& control);
void ReportShown(QWidget& control);
void RenewControlsBeforeShowing(QWidget& window);
void ReportControlsShown(QWidget& window);
