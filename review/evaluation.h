// SPDX-License-Identifier: GPL-3.0-or-later
// An engine's evaluation of a position, from White's view: centipawns, or
// a mate in so many moves for one side. Engines report scores from the
// side to move's view; of_side_to_move turns them round.
#pragma once

namespace corvane::review {

// Centipawns beyond this count as this (lichess's ceiling), and a mate
// counts as this for its side: in winning chances and in centipawn losses.
inline constexpr int kCentipawnCeiling = 1000;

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

  // Centipawns from White's view held within +-kCentipawnCeiling; a mate
  // is the ceiling for its side.
  int ceiled_centipawns() const;

  friend bool operator==(const Evaluation&, const Evaluation&) = default;
};

}  // namespace corvane::review
