// SPDX-License-Identifier: GPL-3.0-or-later
// Legal move generation. Every generated move is legal (pins, checks and
// the king's safety are resolved during generation); the search's stages
// split the legal moves into captures and quiets, so in check they are
// the evasions of each kind.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/rules/position.h"
#include "engine/rules/types.h"

namespace corvane::engine {

enum GenType {
  kCaptures,  // captures (en passant included) and queen promotions
  kQuiets,    // non-captures and under-promotions (capturing ones too)
  kLegal,     // all legal moves: kCaptures and kQuiets together
};

// A move with a score for the search's move ordering.
struct ExtMove {
  Move move;
  int value = 0;
};

// More than any position has (218 is the known maximum).
inline constexpr int kMaxMoves = 256;

// Writes the moves of type T for the side to move from list on and returns
// the end of what it wrote.
template <GenType T>
ExtMove* generate(const Position& pos, ExtMove* list);

// Number of legal moves, counted without listing them.
uint64_t count_legal_moves(const Position& pos);

// True when m is a move of the side to move that the position allows up to
// the king's safety, which Position::legal then settles; special moves are
// checked completely. A hash or killer move is trusted only after both.
bool pseudo_legal(const Position& pos, Move m);

// Draw by the fifty-move rule (unless the side is mated) or by a
// repetition: one inside the search (fewer than ply plies ago) or a third
// occurrence over the game history.
bool is_draw(const Position& pos, int ply);

// A fixed-capacity list holding the moves of type T of a position.
template <GenType T>
class MoveList {
 public:
  // The slots are left unset (a union member is not constructed): only the
  // generated ones are written, and read.
  explicit MoveList(const Position& pos) : last_(generate<T>(pos, moves_)) {}
  const ExtMove* begin() const { return moves_; }
  const ExtMove* end() const { return last_; }
  size_t size() const { return size_t(last_ - moves_); }
  bool contains(Move m) const {
    for (const ExtMove& e : *this)
      if (e.move == m) return true;
    return false;
  }

 private:
  union {
    ExtMove moves_[kMaxMoves];
  };
  ExtMove* last_;
};

}  // namespace corvane::engine
