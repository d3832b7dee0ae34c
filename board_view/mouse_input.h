// Moves by mouse: click the piece, then its target square, or drag it there.
// The three handlers take client pixels of the board widget; ClickOnBoard
// filters each press (mode 0) and release (mode 1), keeps the selection,
// and turns a press or release on a target square into a legal move, which
// it commits, tells the engine, applies and (for a press) animates.
#pragma once

#include <cstdint>

#include "core/records.h"

// Mouse buttons as the handlers receive them.
inline constexpr int16_t kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;

// A user's move is being committed; a second commit is refused meanwhile.
extern Truth CommitBusy;

void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
// Stores the pointer position for the drag loop; nothing else.
void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
// Ends a drag in progress and, when a square is selected, passes the
// release to ClickOnBoard.
void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y);

// X, Y: board pixels, overwritten with the square's file and row once the
// click has passed the first filters. mode 0 press, 1 release.
void ClickOnBoard(int16_t Button, int16_t Shift, float& X, float& Y, int16_t mode);

// Drops the selection and any drag, and redraws.
void CancelPieceSel();
