#include "engine/rules/attacks.h"

namespace corvane::engine {

namespace tables {
Magic bishop_magics[kSquareCount];
Magic rook_magics[kSquareCount];
}  // namespace tables

namespace {

// Table sizes: the sum over squares of 2^(relevant blockers).
Bitboard rook_table[0x19000];
Bitboard bishop_table[0x1480];

struct Step {
  int df, dr;
};
constexpr Step kRookSteps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Step kBishopSteps[4] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// Attacks by walking each ray until it leaves the board or hits a blocker.
Bitboard sliding_attacks(const Step (&steps)[4], Square s, Bitboard occupied) {
  Bitboard attacks = 0;
  for (const Step& st : steps) {
    for (int f = file_of(s) + st.df, r = rank_of(s) + st.dr; f >= 0 && f < 8 && r >= 0 && r < 8;
         f += st.df, r += st.dr) {
      const Bitboard b = square_bb(make_square(f, r));
      attacks |= b;
      if (occupied & b) break;
    }
  }
  return attacks;
}

// Same as above with a fixed seed so that the magics found are the same on
// every run.
class MagicRandom {
 public:
  uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 2685821657736338717ULL;
  }
  // Few bits set: such multipliers are found far sooner.
  uint64_t sparse() { return next() & next() & next(); }

 private:
  uint64_t state_ = 728;
};

// Fills one piece kind's magics and tables. For each square: the relevant
// blockers exclude the board edges a ray ends on; every subset of them is
// enumerated (carry-rippler) and, without PEXT, a multiplier is searched
// that maps each subset to a slot holding its attacks without clashes.
void init_magics(const Step (&steps)[4], Magic (&magics)[kSquareCount], Bitboard* table) {
  Bitboard occupancy[4096], reference[4096];
#if !CORVANE_USE_PEXT
  MagicRandom rng;
  int epoch[4096] = {}, attempt = 0;
#endif
  Bitboard* next_table = table;

  for (int i = 0; i < kSquareCount; ++i) {
    const Square s = Square(i);
    const Bitboard edges = ((kRank1 | kRank8) & ~rank_bb(rank_of(s))) |
                           ((kFileA | kFileH) & ~file_bb(file_of(s)));
    Magic& m = magics[s];
    m.mask = sliding_attacks(steps, s, 0) & ~edges;
    const int bits = popcount(m.mask);
    m.shift = unsigned(64 - bits);
    m.attacks = next_table;
    int size = 0;
    Bitboard b = 0;
    do {
      occupancy[size] = b;
      reference[size] = sliding_attacks(steps, s, b);
      ++size;
      b = (b - m.mask) & m.mask;
    } while (b);
    next_table += size;

    Bitboard* slots = const_cast<Bitboard*>(m.attacks);
#if CORVANE_USE_PEXT
    for (int k = 0; k < size; ++k) slots[m.index(occupancy[k])] = reference[k];
#else
    for (bool found = false; !found;) {
      do m.magic = rng.sparse();
      while (popcount((m.magic * m.mask) >> 56) < 6);
      ++attempt;
      found = true;
      for (int k = 0; k < size; ++k) {
        const unsigned idx = m.index(occupancy[k]);
        if (epoch[idx] < attempt) {
          epoch[idx] = attempt;
          slots[idx] = reference[k];
        } else if (slots[idx] != reference[k]) {
          found = false;
          break;
        }
      }
    }
#endif
  }
}

void init_all() {
  init_magics(kRookSteps, tables::rook_magics, rook_table);
  init_magics(kBishopSteps, tables::bishop_magics, bishop_table);
}

const bool initialised = (init_all(), true);

}  // namespace
}  // namespace corvane::engine
