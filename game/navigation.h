// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping through the game: the board shows the position after the first
// game().shown_ply half-moves of the record, rebuilt by replaying the
// record. Free functions over the control; the Moves menu's and toolbar's
// commands enter here.
#pragma once

#include "core/records.h"
#include "game/command_state.h"
#include "game/game_control.h"

namespace corvane::game {

// The position after target_ply half-moves (Game::replay). Shows the last
// half-move read on the status line, sets game().last_replayed_move, stops
// the engine for a new position when stop_engine is set, and clears the
// game-over flag.
BoardPosition replay_to_ply(GameControl& control, int target_ply, bool stop_engine, bool step_only);

// The Moves menu and toolbar commands: back to the start, back one
// half-move, forward one, forward to the end, "Move now" and "Stop
// thinking" (the hint is request_hint in hint.h). A call made while another
// runs (from the animation's or a redraw's message processing) returns
// without effect. With silent false, forward one does not step onto a
// result token at the record's end.
void run_move_command(GameControl& control, GameCommand command, bool silent);

// Shows the position after the record's last move (not a result token
// closing it), as "Forward to end" does, but also while a step runs: a
// loaded game replaces whatever a step's slide was showing.
void show_record_end(GameControl& control);

// Steps to the position after ply half-moves, as the commands step: within
// the record, not before White's missing first move and not onto a result
// token closing the record. Like run_move_command it does nothing while
// another step runs, and nothing when the board already shows that
// position.
void move_to_ply(GameControl& control, int ply);

}  // namespace corvane::game
