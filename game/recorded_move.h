// One half-move of the game record applied to a position, as every replay of
// the record (navigation, the position told to the engine) applies it.
#pragma once

#include <string>

#include "core/records.h"

namespace corvane::game {

// Applies the recorded half-move text to position; move receives the move
// applied. Returns whether the side to move changes: it does for a move, for
// a text that could not be read and for "-", White's missing first move, but
// not for a result token.
bool apply_recorded_move(BoardPosition& position, const std::string& cell, MoveRec& move);

}  // namespace corvane::game
