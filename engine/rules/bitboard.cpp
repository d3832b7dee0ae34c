// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/bitboard.h"

#include <cstdlib>

namespace corvane::engine {

namespace tables {
Bitboard pawn_attacks[kColorCount][kSquareCount];
Bitboard knight_attacks[kSquareCount];
Bitboard king_attacks[kSquareCount];
Bitboard between[kSquareCount][kSquareCount];
Bitboard line[kSquareCount][kSquareCount];
}  // namespace tables

namespace {

// The square (file + df, rank + dr) as a set, empty when off the board.
Bitboard offset_bb(Square s, int df, int dr) {
  const int f = file_of(s) + df, r = rank_of(s) + dr;
  return (f >= 0 && f < 8 && r >= 0 && r < 8) ? square_bb(make_square(f, r)) : 0;
}

// Walks from a towards b one step at a time; the ray stops at b or the edge.
Bitboard ray_to(Square a, Square b, int df, int dr) {
  Bitboard ray = 0;
  int f = file_of(a) + df, r = rank_of(a) + dr;
  while (f >= 0 && f < 8 && r >= 0 && r < 8) {
    const Square s = make_square(f, r);
    ray |= square_bb(s);
    if (s == b) return ray;
    f += df;
    r += dr;
  }
  return 0;
}

Bitboard full_ray(Square a, int df, int dr) {
  Bitboard ray = 0;
  for (int f = file_of(a) + df, r = rank_of(a) + dr; f >= 0 && f < 8 && r >= 0 && r < 8;
       f += df, r += dr)
    ray |= square_bb(make_square(f, r));
  return ray;
}

void init_tables() {
  constexpr int kKnightSteps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2},
                                      {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
  constexpr int kDirections[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                     {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  for (int i = 0; i < kSquareCount; ++i) {
    const Square s = Square(i);
    tables::pawn_attacks[kWhite][s] = offset_bb(s, 1, 1) | offset_bb(s, -1, 1);
    tables::pawn_attacks[kBlack][s] = offset_bb(s, 1, -1) | offset_bb(s, -1, -1);
    for (const auto& st : kKnightSteps) tables::knight_attacks[s] |= offset_bb(s, st[0], st[1]);
    for (const auto& d : kDirections) tables::king_attacks[s] |= offset_bb(s, d[0], d[1]);
  }
  for (int a = 0; a < kSquareCount; ++a)
    for (int b = 0; b < kSquareCount; ++b) {
      tables::between[a][b] = square_bb(Square(b));
      if (a == b) continue;
      const int df = file_of(Square(b)) - file_of(Square(a));
      const int dr = rank_of(Square(b)) - rank_of(Square(a));
      if (df != 0 && dr != 0 && std::abs(df) != std::abs(dr)) continue;
      const int sf = (df > 0) - (df < 0), sr = (dr > 0) - (dr < 0);
      tables::between[a][b] = ray_to(Square(a), Square(b), sf, sr);
      tables::line[a][b] = full_ray(Square(a), sf, sr) | full_ray(Square(a), -sf, -sr) |
                           square_bb(Square(a));
    }
}

// The tables are filled before main; nothing uses them during static
// initialisation of other files.
const bool initialised = (init_tables(), true);

}  // namespace
}  // namespace corvane::engine
