// SPDX-License-Identifier: GPL-3.0-or-later
// Pawn structure: the terms that depend on the pawns alone, cached by the
// pawn key in a small table of each search thread.
#pragma once

#include <cstddef>

#include "engine/rules/position.h"
#include "engine/search/eval_trace.h"
#include "engine/search/table_memory.h"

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
  // A power-of-two entry count within mb MiB (at least 1), cleared; when
  // the memory for that cannot be had, the largest half, quarter, ... of it
  // that can. Returns size_mb().
  size_t resize(size_t mb);
  void clear();
  // The size in MiB the table has: the one asked for, or less (resize).
  size_t size_mb() const { return size_mb_; }
  // The entry for pos's pawns, computed on a miss.
  const PawnEntry& probe(const Position& pos);

 private:
  TableMemory memory_;
  PawnEntry* entries_ = nullptr;
  size_t entry_count_ = 0;
  size_t size_mb_ = 0;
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
