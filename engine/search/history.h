// SPDX-License-Identifier: GPL-3.0-or-later
// What the search learns about quiet moves as it goes: the history of
// moves that caused cut-offs, two killer moves per ply and the reply that
// refuted each previous move.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/rules/types.h"
#include "engine/search/score.h"

namespace corvane::engine {

struct History {
  // Saturating update towards the bonus's sign, so that entries stay in range.
  static constexpr int kMax = 16384;

  int butterfly[kColorCount][kSquareCount][kSquareCount];
  // Captures: [moved piece][to][captured type].
  int capture[kPieceCount][kSquareCount][kPieceTypeCount];
  Move counter[kPieceCount][kSquareCount];
  // Quiet moves as replies: [previous moved piece][its destination][piece][destination].
  using ContinuationTable = int[kPieceCount][kSquareCount];
  ContinuationTable continuation[kPieceCount][kSquareCount];
  Move killers[kMaxPly + 2][2];
  // How far the search's results have strayed from the static value, by
  // side to move and pawn structure: the evaluation's blind spots in
  // structures this game keeps meeting. In 1/kCorrectionGrain pawns.
  static constexpr int kCorrectionSize = 16384;
  static constexpr int kCorrectionMax = 1024;
  static constexpr int kCorrectionGrain = 32;
  int correction[kColorCount][kCorrectionSize];

  int correction_for(Color us, Key pawn_key) const {
    return correction[us][pawn_key & (kCorrectionSize - 1)] / kCorrectionGrain;
  }
  void update_correction(Color us, Key pawn_key, int bonus) {
    int& entry = correction[us][pawn_key & (kCorrectionSize - 1)];
    entry += bonus - entry * std::abs(bonus) / kCorrectionMax;
  }

  void clear() {
    std::memset(butterfly, 0, sizeof(butterfly));
    std::memset(capture, 0, sizeof(capture));
    std::memset(continuation, 0, sizeof(continuation));
    std::memset(correction, 0, sizeof(correction));
    for (auto& row : counter)
      for (Move& m : row) m = Move::none();
    for (auto& pair : killers) pair[0] = pair[1] = Move::none();
  }

  static void update(int& entry, int bonus) {
    entry += bonus - entry * std::abs(bonus) / kMax;
  }
  static int bonus_for(int depth) { return std::min(16 * depth * depth + 128 * depth - 128, 2000); }

  void store_killer(int ply, Move m) {
    if (killers[ply][0] != m) {
      killers[ply][1] = killers[ply][0];
      killers[ply][0] = m;
    }
  }
};

}  // namespace corvane::engine
