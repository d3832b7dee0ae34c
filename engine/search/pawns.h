// SPDX-License-Identifier: GPL-3.0-or-later
// Pawn structure: the terms that depend on the pawns alone, cached by the
// pawn key in a small table of each search thread.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/rules/position.h"
#include "engine/search/eval_trace.h"

namespace corvane::engine {

struct PawnEntry {
  Key key = 0;
  Score score[kColorCount];
  Bitboard passed[kColorCount] = {};
  Bitboard attacks[kColorCount] = {};
  // Every square the colour's pawns attack now or could after advancing.
  Bitboard attack_span[kColorCount] = {};
};

// Fills entry's bitboards and adds the structure terms to acc.
template <bool kTrace>
void evaluate_pawns(const Position& pos, PawnEntry& entry, eval::Accumulator<kTrace>& acc);

class PawnTable {
 public:
  explicit PawnTable(size_t mb = 8) { resize(mb); }
  void resize(size_t mb);
  void clear();
  // The entry for pos's pawns, computed on a miss.
  const PawnEntry& probe(const Position& pos);

 private:
  std::vector<PawnEntry> entries_;
};

// File masks shared by the pawn and piece terms.
inline Bitboard adjacent_files_bb(int file) {
  return (file > 0 ? file_bb(file - 1) : 0) | (file < 7 ? file_bb(file + 1) : 0);
}
// Ranks strictly in front of s from c's side.
inline Bitboard forward_ranks_bb(Color c, Square s) {
  return c == kWhite ? ~0ULL << 8 << (8 * rank_of(s)) : ~0ULL >> 8 >> (8 * (7 - rank_of(s)));
}
inline Bitboard forward_file_bb(Color c, Square s) {
  return forward_ranks_bb(c, s) & file_bb(file_of(s));
}
inline Bitboard passed_span_bb(Color c, Square s) {
  return forward_ranks_bb(c, s) & (file_bb(file_of(s)) | adjacent_files_bb(file_of(s)));
}
inline Bitboard pawn_attack_span_bb(Color c, Square s) {
  return forward_ranks_bb(c, s) & adjacent_files_bb(file_of(s));
}

}  // namespace corvane::engine
