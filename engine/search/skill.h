// SPDX-License-Identifier: GPL-3.0-or-later
// Strength levels below full strength, played the way a person of that
// strength plays: a level errs where its own look cannot see, never by
// choosing a move it sees to be bad. A first look at every move, a ply or
// a few deep, picks the handful of moves such a player would consider (the
// best-looking ones, captures and checks first); a search of those to the
// level's depth decides, with captures followed to the end but quiet
// threats only as far as that depth reaches. The level judges what it sees
// with a little noise, never so much that a move it sees to be clearly
// better (a free piece, say) loses out, and it never passes a mate it has
// found. So a weak level takes what is offered and misses what lies beyond
// its horizon or outside the moves it considers.
#pragma once

#include <random>
#include <vector>

#include "engine/rules/position.h"
#include "engine/search/search.h"

namespace corvane::engine {

class Skill {
 public:
  explicit Skill(int percent = 100) { set(percent); }
  void set(int percent);
  int percent() const { return percent_; }
  bool full_strength() const { return percent_ >= 100; }

  // Depth of the first look at every move.
  int sight_depth() const;
  // The moves worth a real search, best-looking first, from the first
  // look's root moves (sorted best first, every one scored).
  std::vector<Move> candidates(const Position& pos, const std::vector<RootMove>& first_look) const;
  // Depth of the real search of the candidates: the level's horizon. At
  // full strength 0: no limit.
  int depth() const;
  // The move to play from the searched candidates (sorted best first,
  // every one scored). At full strength: the best.
  Move pick(const std::vector<RootMove>& searched, std::mt19937_64& rng) const;

 private:
  int percent_ = 100;
};

}  // namespace corvane::engine
