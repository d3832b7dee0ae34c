// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/pawns.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace corvane::engine {

using namespace eval;

template <bool kTrace>
void evaluate_pawns(const Position& pos, PawnEntry& entry, Accumulator<kTrace>& acc) {
  for (Color us : {kWhite, kBlack}) {
    const Color them = ~us;
    const Bitboard ours = pos.pieces(us, kPawn);
    const Bitboard theirs = pos.pieces(them, kPawn);
    // entry.attacks[them] cannot serve here: on White's pass through the loop, Black's set is not
    // filled in yet.
    const Bitboard their_attacks =
        them == kWhite ? pawn_attacks<kWhite>(theirs) : pawn_attacks<kBlack>(theirs);
    entry.attacks[us] = us == kWhite ? pawn_attacks<kWhite>(ours) : pawn_attacks<kBlack>(ours);
    entry.passed[us] = 0;
    entry.attack_span[us] = 0;

    for (Bitboard b = ours; b;) {
      const Square s = pop_lsb(b);
      const int file = file_of(s);
      const int rank = relative_rank(us, rank_of(s));
      const Square stop = Square(s + pawn_push(us));
      entry.attack_span[us] |= pawn_attack_span_bb(us, s);

      const Bitboard neighbours = ours & adjacent_files_bb(file);
      // A reversed lookup: the squares a black pawn on e4 would hit, d3 and f3, are those from
      // which white pawns defend e4.
      const bool supported = pawn_attacks_from(them, s) & ours;
      const bool phalanx = neighbours & rank_bb(rank_of(s));
      // Marks the rear pawn only, so the front one of a pair can still be passed.
      const bool doubled = forward_file_bb(us, s) & ours;

      if (doubled) acc.add(us, kDoubledPawn);
      if (!neighbours) {
        acc.add(us, kIsolatedPawn);
      } else if (!(neighbours & ~forward_ranks_bb(us, s) & ~rank_bb(rank_of(s))) && !phalanx &&
                 !supported && (their_attacks & square_bb(stop))) {
        // Behind its neighbours, and the square it must pass is watched.
        acc.add(us, kBackwardPawn);
      }
      if (supported || phalanx) acc.add(us, kConnectedPawn + rank);
      if (!(passed_span_bb(us, s) & theirs) && !doubled) entry.passed[us] |= square_bb(s);
    }
  }
}

// The template's body is visible only here, so both versions used elsewhere must be instantiated.
template void evaluate_pawns<false>(const Position&, PawnEntry&, Accumulator<false>&);
template void evaluate_pawns<true>(const Position&, PawnEntry&, Accumulator<true>&);

size_t PawnTable::resize(size_t mb) {
  mb = std::max<size_t>(1, mb);
  const size_t wanted = std::bit_floor(mb * 1024 * 1024 / sizeof(PawnEntry)) * sizeof(PawnEntry);
  if (memory_ && wanted == entry_count_ * sizeof(PawnEntry)) {
    clear();
    return size_mb_ = mb;
  }
  // The old table goes first, so that both need not fit at once.
  memory_.reset();
  size_t bytes = wanted;
  memory_ = allocate_table_memory(bytes, sizeof(PawnEntry));
  // Not even one entry: the allocator has nothing left, and nothing could run.
  if (!memory_) std::abort();
  // Zeroed memory holds entries as PawnEntry{} makes them.
  entries_ = static_cast<PawnEntry*>(memory_.get());
  entry_count_ = bytes / sizeof(PawnEntry);
  entries_[0].key = 1;  // see clear()
  return size_mb_ = mb_had(mb, wanted, bytes);
}

void PawnTable::clear() {
  zero_table_memory(entries_, entry_count_ * sizeof(PawnEntry));
  // Key 0 is a legal pawn key only without pawns; make slot 0 miss for it.
  entries_[0].key = 1;
}

const PawnEntry& PawnTable::probe(const Position& pos) {
  PawnEntry& entry = entries_[pos.pawn_key() & (entry_count_ - 1)];
  if (entry.key == pos.pawn_key()) return entry;
  Accumulator<false> acc;
  evaluate_pawns(pos, entry, acc);
  entry.score[kWhite] = acc.score[kWhite];
  entry.score[kBlack] = acc.score[kBlack];
  entry.key = pos.pawn_key();
  return entry;
}

}  // namespace corvane::engine
