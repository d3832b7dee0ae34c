// SPDX-License-Identifier: GPL-3.0-or-later
// Sliding-piece attacks by table lookup: magic multiplication by default,
// the BMI2 PEXT instruction when the library is built with CORVANE_USE_PEXT.
#pragma once

#include "engine/rules/bitboard.h"
#include "engine/rules/types.h"

#if CORVANE_USE_PEXT
#include <immintrin.h>
#endif

namespace corvane::engine {

// One square's lookup: the relevant blockers and where its table starts.
struct Magic {
  Bitboard mask;
  Bitboard magic;
  const Bitboard* attacks;
  unsigned shift;

  unsigned index(Bitboard occupied) const {
#if CORVANE_USE_PEXT
    return unsigned(_pext_u64(occupied, mask));
#else
    return unsigned(((occupied & mask) * magic) >> shift);
#endif
  }
};

namespace tables {
extern Magic bishop_magics[kSquareCount];
extern Magic rook_magics[kSquareCount];
}  // namespace tables

inline Bitboard bishop_attacks(Square s, Bitboard occupied) {
  const Magic& m = tables::bishop_magics[s];
  return m.attacks[m.index(occupied)];
}
inline Bitboard rook_attacks(Square s, Bitboard occupied) {
  const Magic& m = tables::rook_magics[s];
  return m.attacks[m.index(occupied)];
}
inline Bitboard queen_attacks(Square s, Bitboard occupied) {
  return bishop_attacks(s, occupied) | rook_attacks(s, occupied);
}

// Attacks of a piece of type pt (not a pawn) on s with the given occupancy.
inline Bitboard attacks_of(PieceType pt, Square s, Bitboard occupied) {
  switch (pt) {
    case kKnight: return knight_attacks(s);
    case kBishop: return bishop_attacks(s, occupied);
    case kRook: return rook_attacks(s, occupied);
    case kQueen: return queen_attacks(s, occupied);
    case kKing: return king_attacks(s);
    default: return 0;
  }
}

}  // namespace corvane::engine
