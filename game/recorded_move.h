// SPDX-License-Identifier: GPL-3.0-or-later
// One half-move of the game record applied to a position, as every replay of
// the record (navigation, the position told to the engine, the game written
// as PGN or copied) applies it.
#pragma once

#include <string>

#include "core/records.h"

namespace corvane::game {

// What a replay makes of a recorded half-move.
enum class RecordedKind {
  kMove,    // a legal move of the side to move
  kPass,    // only the side changes: "-" (White's missing first move) or
            // a text that names no legal move
  kResult,  // a result token: nothing changes
};

struct RecordedMove {
  RecordedKind kind = RecordedKind::kPass;
  MoveRec move{};  // for kMove
};

// The recorded half-move cell in position, read as the board reads it: an
// under-disambiguated piece move takes the first rival.
RecordedMove read_recorded_move(const BoardPosition& position, const std::string& cell);

// Applies the recorded half-move text to position; move receives the move
// applied. Returns whether the side to move changes: it does for a move, for
// a text that names no legal move and for "-", White's missing first move,
// but not for a result token.
bool apply_recorded_move(BoardPosition& position, const std::string& cell, MoveRec& move);

}  // namespace corvane::game
