#pragma once

// Lays the game's windows out for the page's size when it changed (a
// window resized, a tablet turned), at a moment when that is clean: while
// the names are entered or the start window is in use. The windows are
// made again through the game's own start-up, as for a page opened at that
// size, and what the players had done so far is done again through the
// name entry's own handlers. During a match the page shows the layout it
// has, scaled to fit, until the match is over.
bool LayOutForPageSize();
