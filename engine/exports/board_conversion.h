// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion between the program's 86-byte position record and the
// rules core's position, used at the export boundary only.
#pragma once

#include "core/records.h"
#include "engine/rules/position.h"
#include "engine/rules/types.h"

namespace corvane::engine {

// The record's square (x, y), x = file 1..8, y = row 1..8 from Black's
// side. Callers pass coordinates already checked to be on the board.
constexpr Square square_of_record(int x, int y) { return make_square(x - 1, 8 - y); }
constexpr int record_x(Square s) { return file_of(s) + 1; }
constexpr int record_y(Square s) { return 8 - rank_of(s); }

// Sets pos from the record with side to move side (the record's own
// blackToMove is not consulted: the rules exports say whose moves they
// want). The en-passant file gives a target on the sixth rank for White
// and the third for Black. False when the record is unusable: a code
// above 12 on a square, or a position Position::set refuses.
bool position_from_record(const BoardPosition& record, Color side, Position& pos, StateInfo& st);

// The record of pos: squares, rights, en-passant file and side to move.
BoardPosition record_from_position(const Position& pos);

}  // namespace corvane::engine
