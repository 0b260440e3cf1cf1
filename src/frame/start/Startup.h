#pragma once

// Puts the program-wide state into its starting values and creates the five
// windows in their fixed order: name entry (the main window, which sets the
// layout scale), start, board, help, winner.
void CreateGameWindows();
