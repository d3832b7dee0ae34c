// SPDX-License-Identifier: GPL-3.0-or-later
// Search values (centipawns, mate distances) and the tapered evaluation pair.
#pragma once

#include <cstdint>

namespace corvane::engine {

using Value = int;

inline constexpr int kMaxPly = 128;

inline constexpr Value kValueDraw = 0;
inline constexpr Value kValueMate = 32000;
inline constexpr Value kValueInfinite = 32001;
inline constexpr Value kValueNone = 32002;
// Any value beyond this is a forced mate found in the tree.
inline constexpr Value kValueMateInMaxPly = kValueMate - 2 * kMaxPly;

constexpr Value mate_in(int ply) { return kValueMate - ply; }
constexpr Value mated_in(int ply) { return -kValueMate + ply; }
constexpr bool is_mate_value(Value v) { return v >= kValueMateInMaxPly || v <= -kValueMateInMaxPly; }
// The moves to the mate a mate value says: above zero when the side to
// move mates, below zero when it is mated.
constexpr int mate_moves(Value v) {
  return v > 0 ? (kValueMate - v + 1) / 2 : -((kValueMate + v + 1) / 2);
}

// The fifty-move count at which the game is drawn, unless the move that
// reached it mates.
inline constexpr int kRule50DrawCount = 100;

// The table stores mate scores relative to the node, the search relative to the root.
constexpr Value value_to_tt(Value v, int ply) {
  return v >= kValueMateInMaxPly ? v + ply : v <= -kValueMateInMaxPly ? v - ply : v;
}
// A stored mate further off than the fifty-move count now allows is no
// score at all (the draw may come first); rule50 is the node's count.
constexpr Value value_from_tt(Value v, int ply, int rule50) {
  const int room = kRule50DrawCount - rule50;
  return v == kValueNone            ? kValueNone
         : v >= kValueMateInMaxPly  ? (kValueMate - v > room ? kValueNone : v - ply)
         : v <= -kValueMateInMaxPly ? (kValueMate + v > room ? kValueNone : v + ply)
                                    : v;
}

// A middlegame and an endgame value, blended by the game phase.
struct Score {
  int mg = 0;
  int eg = 0;

  constexpr Score& operator+=(Score o) { mg += o.mg; eg += o.eg; return *this; }
  constexpr Score& operator-=(Score o) { mg -= o.mg; eg -= o.eg; return *this; }
  friend constexpr Score operator+(Score a, Score b) { return {a.mg + b.mg, a.eg + b.eg}; }
  friend constexpr Score operator-(Score a, Score b) { return {a.mg - b.mg, a.eg - b.eg}; }
  friend constexpr Score operator-(Score a) { return {-a.mg, -a.eg}; }
  friend constexpr Score operator*(Score a, int k) { return {a.mg * k, a.eg * k}; }
  friend constexpr bool operator==(Score, Score) = default;
};

}  // namespace corvane::engine
