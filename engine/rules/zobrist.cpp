// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/zobrist.h"

namespace corvane::engine::zobrist {

Key psq[kPieceCount][kSquareCount];
Key enpassant[8];
Key castling[16];
Key side;

namespace {

// xorshift64*: the keys only need to be fixed and well spread.
class KeyGenerator {
 public:
  Key next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 2685821657736338717ULL;
  }

 private:
  uint64_t state_ = 1070372;
};

void init_keys() {
  KeyGenerator gen;
  for (auto& piece : psq)
    for (Key& k : piece) k = gen.next();
  for (Key& k : enpassant) k = gen.next();
  // A set of rights hashes as the xor of its single rights, so that losing
  // one right is one xor.
  Key single[4];
  for (Key& k : single) k = gen.next();
  for (int cr = 0; cr < 16; ++cr) {
    castling[cr] = 0;
    for (int bit = 0; bit < 4; ++bit)
      if (cr & (1 << bit)) castling[cr] ^= single[bit];
  }
  side = gen.next();
}

const bool initialised = (init_keys(), true);

}  // namespace
}  // namespace corvane::engine::zobrist
