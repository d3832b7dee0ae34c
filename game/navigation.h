// Stepping through the game: the board shows the position after the first
// Game.PlyIndex half-moves of the record, rebuilt by replaying the record.
#pragma once

#include <cstdint>

#include "core/records.h"

// The position after targetPly half-moves. A full replay starts from
// GameStartFen with White to move; a step-only replay applies just the
// half-move targetPly to CurrentPosition (one step forward). A cell that
// cannot be read still flips the side, as does "-" for White's missing first
// move; a result token changes nothing. Shows
// the last half-move read on the status line, sets Game.LastReplayedMove,
// stops the engine for a new position when stopEngine is set, and clears
// `result`.
BoardPosition ReplayToPly(int targetPly, bool stopEngine, bool stepOnly);

// The Moves menu and toolbar commands: bindex 1 back to start, 2 back one
// half-move, 3 forward one, 4 forward to the end, 5 "Move now", 6 "Stop
// thinking". A call made while another runs (from the animation's or a
// redraw's message processing) returns without effect. With silent false,
// forward one does not step onto a result token at the record's end.
void MoveTAB(int16_t bindex, Truth silent);
