// The status line mdis, naming the last move, and the two turn markers:
// Picture4(0) beside the bottom row when the user is to move, Picture4(1)
// beside the top row when the computer is; both hidden after a mate.
#pragma once

#include <QString>
#include <string>

// Shows "Move: " and text; hides both markers when text ends in "#",
// otherwise shows the marker of the side to move after PlyIndex half-moves.
void ShowMoveStatus(const std::string& text);
// ShowMoveStatus, with "none" for an empty text.
void ShowLastMove(const std::string& text);

// The status line's text as shown (read back by the check mark).
QString StatusLineText();
// Whether turn marker Picture4(index) is shown.
bool TurnMarkerShown(int index);
