// SPDX-License-Identifier: GPL-3.0-or-later
// An engine's evaluation of a position, from White's view: centipawns, or
// a mate in so many moves for one side. Engines report scores from the
// side to move's view; of_side_to_move turns them round.
#pragma once

namespace corvane::review {

// Centipawns beyond this count as this (lichess's ceiling), and a mate
// counts as this for its side: in winning chances and in centipawn losses.
inline constexpr int kCentipawnCeiling = 1000;

// Our engine's centipawns are smaller than those the winning-chance curve
// was made for (Stockfish's): times this they fit it best (least squares
// of the winning chances against Stockfish at depth 18 on 3803 positions
// of real games, our engine at 0.1 and 0.3 s a position: 1.15 to 1.2).
inline constexpr double kEngineCentipawnScale = 1.2;

struct Evaluation {
  bool mate = false;
  int centipawns = 0;        // White's view; when not a mate
  int mate_moves = 0;        // when a mate: moves to it, 0 when the position is mate
  bool white_mates = false;  // when a mate: its side

  static Evaluation of_centipawns(int white_centipawns);
  static Evaluation of_mate(int moves, bool white_mates);
  // A score as UCI gives it, from the side to move's view: centipawns, or
  // with mate the moves to a mate, > 0 when the side to move mates and
  // <= 0 when it is mated ("mate 0" in a mate position).
  static Evaluation of_side_to_move(bool mate, int value, bool white_to_move);
  // The same for a score of our engine's, its centipawns times
  // kEngineCentipawnScale: what the review is to be given of our engine.
  static Evaluation of_engine_score(bool mate, int value, bool white_to_move);

  // Centipawns from White's view held within +-kCentipawnCeiling; a mate
  // is the ceiling for its side.
  int ceiled_centipawns() const;

  friend bool operator==(const Evaluation&, const Evaluation&) = default;
};

}  // namespace corvane::review
