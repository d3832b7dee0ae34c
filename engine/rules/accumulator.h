// SPDX-License-Identifier: GPL-3.0-or-later
// What a state record carries for the evaluation network: the pieces the
// move put down and took up, and room for the network's first-layer sums.
// The rules only record the changes and mark the sums stale; the network
// (engine/nnue) fills them on demand, from an earlier ply's sums where it can.
#pragma once

#include <cstdint>

#include "engine/rules/types.h"

namespace corvane::engine {

// The network's first-layer width; engine/nnue checks its weights against it.
inline constexpr int kAccumulatorWidth = 256;

// One piece that left from, arrived on to, or both; kNoSquare for the
// side that does not apply (a captured piece has no to, a promoted one no from).
struct PieceChange {
  Piece piece;
  Square from;
  Square to;
};

// At most three per move: a capturing promotion removes the pawn and the
// victim and puts down the new piece; castling moves king and rook.
struct MoveChanges {
  PieceChange change[3];
  uint8_t count;

  void add(Piece piece, Square from, Square to) { change[count++] = {piece, from, to}; }
};

// The sums from each colour's point of view, valid only when ready.
struct alignas(32) AccumulatorSlot {
  int16_t values[kColorCount][kAccumulatorWidth];
  bool ready;
};

}  // namespace corvane::engine
