// SPDX-License-Identifier: GPL-3.0-or-later
// Moves played: a move written into the game record and named on the
// status line, and the user's move told to the engine and applied. Free
// functions over the control. Every move played, the user's and the
// engine's (EngineReactions), is committed by commit_move.
#pragma once

#include <string>

#include "core/records.h"
#include "game/game_control.h"

namespace corvane::game {

// Records the move given as coordinate text (as move_to_coord writes it)
// made in game().position by its side to move (Game::record_move), sounds
// it and names it on the status line. The caller applies the move to the
// position afterwards.
void commit_move(GameControl& control, const std::string& text);

// The user's legal move: the promotion piece, the engine's commands (the
// clock, the position when it must be re-sent, the move), the record, then
// the position, whose side to move flips at once unless the game is over.
// A promotion sets the promotion piece back to the queen. Refused,
// changing nothing, when a pawn would promote to anything but a knight,
// bishop, rook or queen, and with kRecordFullMessage when the record is
// full, and while the play's hooks refuse it (PlayHooks::user_may_move:
// paused clocks, a fallen flag). While the control has a move taker (the
// exercise over the user's mistakes), the move with its promotion piece
// goes to it instead and nothing else happens. Returns whether the move
// was played or taken.
bool play_user_move(GameControl& control, MoveRec move);

}  // namespace corvane::game
