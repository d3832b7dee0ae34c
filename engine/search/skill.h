// SPDX-License-Identifier: GPL-3.0-or-later
// Strength levels below full strength, played the way a person of that
// strength plays. A first look at every move, a few plies deep, picks the
// handful of moves such a player would consider (the best-looking ones,
// captures and checks first); the rest of the time goes into a real search
// of those candidates. The level plays the best of them as that search sees
// it, give or take a little doubt between moves of about equal worth, and
// now and then has a lapse: it plays a candidate that looks good at first
// sight and that the search finds clearly worse, walking into a refutation
// it did not see. So a weak level plays sensible moves and loses by real
// oversights, never by aimless ones; it misses what lies outside the moves
// it considers, and never a mate it has found.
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
  // How many of the candidates the search scores exactly; the others it
  // only finds worse, so a higher level spends its time on depth instead.
  int lines() const;
  // The move to play from the searched candidates (sorted best first,
  // every one scored) and the first look. At full strength: the best.
  Move pick(const std::vector<RootMove>& searched, const std::vector<RootMove>& first_look,
            std::mt19937_64& rng) const;

 private:
  struct Traits {
    double candidates;
    double lapse;    // chance per move to play a mistake that looks good
    double noise;    // centipawns of doubt between moves of about equal worth
    double mistake;  // centipawns worse than the best that a lapse gives away at least
  };
  Traits traits() const;

  int percent_ = 100;
};

}  // namespace corvane::engine
