// SPDX-License-Identifier: GPL-3.0-or-later
// Zobrist hashing: a fixed random key per (piece, square), en-passant file,
// castling-rights set and side to move; a position's key is the xor of the
// keys of what it holds.
#pragma once

#include "engine/rules/types.h"

namespace corvane::engine::zobrist {

extern Key psq[kPieceCount][kSquareCount];
extern Key enpassant[8];
extern Key castling[16];
extern Key side;

}  // namespace corvane::engine::zobrist
