// SPDX-License-Identifier: GPL-3.0-or-later
// Bitboards: sets of squares in a 64-bit word, bit n for square n, and the
// fixed square-to-square tables (lines, the squares between two squares,
// leaper attacks) that the attacks and the move generator need.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/rules/types.h"

namespace corvane::engine {

inline constexpr Bitboard kFileA = 0x0101010101010101ULL;
inline constexpr Bitboard kFileH = kFileA << 7;
inline constexpr Bitboard kRank1 = 0xFFULL;
inline constexpr Bitboard kRank2 = kRank1 << 8;
inline constexpr Bitboard kRank3 = kRank1 << 16;
inline constexpr Bitboard kRank4 = kRank1 << 24;
inline constexpr Bitboard kRank5 = kRank1 << 32;
inline constexpr Bitboard kRank6 = kRank1 << 40;
inline constexpr Bitboard kRank7 = kRank1 << 48;
inline constexpr Bitboard kRank8 = kRank1 << 56;
inline constexpr Bitboard kDarkSquares = 0xAA55AA55AA55AA55ULL;

constexpr Bitboard square_bb(Square s) { return 1ULL << s; }
constexpr Bitboard file_bb(int file) { return kFileA << file; }
constexpr Bitboard rank_bb(int rank) { return kRank1 << (8 * rank); }

constexpr int popcount(Bitboard b) { return std::popcount(b); }
constexpr bool more_than_one(Bitboard b) { return b & (b - 1); }
// Lowest square of a non-empty set.
constexpr Square lsb(Bitboard b) { return Square(std::countr_zero(b)); }
// Removes and returns the lowest square of a non-empty set.
constexpr Square pop_lsb(Bitboard& b) {
  const Square s = lsb(b);
  b &= b - 1;
  return s;
}

// Shifts a whole set one step, dropping squares that would wrap round.
enum Direction : int { kNorth = 8, kSouth = -8, kEast = 1, kWest = -1 };
template <int D>
constexpr Bitboard shift(Bitboard b) {
  if constexpr (D == 8) return b << 8;
  else if constexpr (D == -8) return b >> 8;
  else if constexpr (D == 16) return b << 16;
  else if constexpr (D == -16) return b >> 16;
  else if constexpr (D == 1) return (b & ~kFileH) << 1;
  else if constexpr (D == -1) return (b & ~kFileA) >> 1;
  else if constexpr (D == 9) return (b & ~kFileH) << 9;
  else if constexpr (D == 7) return (b & ~kFileA) << 7;
  else if constexpr (D == -7) return (b & ~kFileH) >> 7;
  else if constexpr (D == -9) return (b & ~kFileA) >> 9;
  else static_assert(D == 0, "unsupported direction");
}

// Squares attacked by a set of pawns of colour C.
template <Color C>
constexpr Bitboard pawn_attacks(Bitboard pawns) {
  return C == kWhite ? shift<9>(pawns) | shift<7>(pawns) : shift<-7>(pawns) | shift<-9>(pawns);
}

namespace tables {
extern Bitboard pawn_attacks[kColorCount][kSquareCount];
extern Bitboard knight_attacks[kSquareCount];
extern Bitboard king_attacks[kSquareCount];
// Squares strictly between a and b on a shared line, plus b itself; for
// squares on no common line just b. This makes "block or capture the
// checker" one mask.
extern Bitboard between[kSquareCount][kSquareCount];
// The whole line (rank, file or diagonal) through a and b, empty if none.
extern Bitboard line[kSquareCount][kSquareCount];
}  // namespace tables

inline Bitboard pawn_attacks_from(Color c, Square s) { return tables::pawn_attacks[c][s]; }
inline Bitboard knight_attacks(Square s) { return tables::knight_attacks[s]; }
inline Bitboard king_attacks(Square s) { return tables::king_attacks[s]; }
inline Bitboard between_bb(Square a, Square b) { return tables::between[a][b]; }
inline Bitboard line_bb(Square a, Square b) { return tables::line[a][b]; }
// True when c lies on the line through a and b.
inline bool aligned(Square a, Square b, Square c) { return tables::line[a][b] & square_bb(c); }

}  // namespace corvane::engine
