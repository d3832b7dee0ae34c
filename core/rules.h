// SPDX-License-Identifier: GPL-3.0-or-later
// The rules services: the program knows no chess rules of its own and asks
// the engine library. Without the library every legal-move list is empty and
// no king is in check.
#pragma once

#include "core/records.h"

namespace corvane::core {

// Every legal move of the side (black true: Black) in position, in the
// library's order. The side need not be the position's side to move.
MoveList legal_moves(const BoardPosition& position, bool black);

// Whether the side's king stands attacked in position.
bool king_in_check(const BoardPosition& position, bool black);

// Applies move to position in place; the side to move is left as it was.
void make_move(BoardPosition& position, const MoveRec& move);

}  // namespace corvane::core
