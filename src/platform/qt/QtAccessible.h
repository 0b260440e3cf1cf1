#pragma once

class QWidget;

// The desktop's side of the accessibility layer (platform/Accessible.h).

// Makes Qt ask this layer first for windows, buttons and notifications.
// Runs once; every window's constructor calls it.
void InstallAccessibility();

// The widget draws an up-down's two arrows, which a screen reader finds as
// two buttons in a group.
void MarkAsArrows(QWidget& widget);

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
