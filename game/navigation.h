// Stepping through the game: the board shows the position after the first
// current_game().shown_ply half-moves of the record, rebuilt by replaying the record.
#pragma once

#include <cstdint>

#include "core/records.h"

namespace corvane::game {

// The position after target_ply half-moves. A full replay starts from
// the start position text with White to move; a step-only replay applies just the
// half-move target_ply to the current position (one step forward). A cell that
// cannot be read still flips the side, as does "-" for White's missing first
// move; a result token changes nothing. Shows
// the last half-move read on the status line, sets current_game().last_replayed_move,
// stops the engine for a new position when stop_engine is set, and clears
// the game-over flag.
BoardPosition replay_to_ply(int target_ply, bool stop_engine, bool step_only);

// The Moves menu and toolbar commands, each with its MoveCommand: back to
// the start, back one half-move, forward one, forward to the end, "Move now"
// and "Stop thinking". A call made while another runs (from the animation's or a
// redraw's message processing) returns without effect. With silent false,
// forward one does not step onto a result token at the record's end.
enum MoveCommand : int16_t {
  kBackToStart = 1,
  kBackOneMove = 2,
  kForwardOneMove = 3,
  kForwardToEnd = 4,
  kMoveNow = 5,
  kStopThinking = 6,
};
void run_move_command(int16_t command, bool silent);

// Steps to the position after ply half-moves, as the commands step: within
// the record, not before White's missing first move and not onto a result
// token closing the record. Like run_move_command it does nothing while
// another step runs, and nothing when the board already shows that position.
void move_to_ply(int16_t ply);

}  // namespace corvane::game
