#pragma once

// The program's name, as its file and its desktop entry know it.
inline constexpr char ProgramName[] = "tarvek2000";
// Its version, as released.
extern const char* const ProgramVersion;
// The id of its desktop entry, icon and software-centre entry.
extern const char* const ProgramId;

class QIcon;

// The program's icon at the sizes title bars and window switchers ask for.
// Needs the QApplication.
QIcon ProgramIcon();

// Tells Qt and through it the desktop who the program is: its name,
// version and desktop entry, so a taskbar finds the entry's icon, and an
// icon of its own on every window. Needs the QApplication.
void PresentToDesktop();
