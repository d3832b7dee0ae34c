// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/evaluation.h"

#include <algorithm>
#include <cmath>

namespace corvane::review {

// Brings scores to White's view. The engine form scales centipawns and passes on to the
// side-to-move form, which flips signs and picks the mating side.
Evaluation Evaluation::of_centipawns(int white_centipawns) {
  return {.mate = false, .centipawns = white_centipawns};
}

Evaluation Evaluation::of_mate(int moves, bool white_mates) {
  return {.mate = true, .mate_moves = std::max(moves, 0), .white_mates = white_mates};
}

Evaluation Evaluation::of_side_to_move(bool mate, int value, bool white_to_move) {
  if (!mate) return of_centipawns(white_to_move ? value : -value);
  const bool mover_mates = value > 0;
  // With value -3 and White to move, mover_mates is false, so this gives 3 moves and Black as the
  // mating side.
  return of_mate(mover_mates ? value : -value, mover_mates == white_to_move);
}

Evaluation Evaluation::of_engine_score(bool mate, int value, bool white_to_move) {
  if (mate) return of_side_to_move(true, value, white_to_move);
  // Only centipawns are scaled, a mate value being a count of moves: 37 becomes 44.4, rounded to
  // 44.
  return of_side_to_move(false, static_cast<int>(std::lround(value * kEngineCentipawnScale)),
                         white_to_move);
}

int Evaluation::ceiled_centipawns() const {
  if (mate) return white_mates ? kCentipawnCeiling : -kCentipawnCeiling;
  return std::clamp(centipawns, -kCentipawnCeiling, kCentipawnCeiling);
}

}  // namespace corvane::review
