// SPDX-License-Identifier: GPL-3.0-or-later
// Strength levels below full strength, played the way a person of that
// strength plays: a level errs where its own look cannot see, never by
// choosing a move it sees to be bad. A first look at every move, a ply or
// a few deep, picks the handful of moves such a player would consider (the
// best-looking ones, captures and checks first); a search of those to the
// level's horizon decides, with captures followed to the end but quiet
// threats only as far as that horizon reaches. The horizon is the level's
// usual one or, on a share of its moves, that of a closer look (at the
// upper levels, as far as the time goes). Now and then a level plays a
// move at a glance: it sees what the move takes, whether the piece is
// safe where it lands and a mate it gives, not what the other side
// threatens; the higher the level, the rarer. The level judges what it
// sees with a little noise, never so much that a move it sees to be
// clearly better (a free piece, say) loses out, and it never passes a mate
// it has found. So a weak level takes what is offered and misses what lies
// beyond its horizon, outside the moves it considers or behind a glance.
//
// A strength is set by the levels' percent or by a playing rating, which
// draws the traits between those of the levels whose ratings surround it.
#pragma once

#include <random>
#include <vector>

#include "engine/rules/position.h"
#include "engine/search/search.h"

namespace corvane::engine {

class Skill {
 public:
  // The playing ratings a strength can be set by; outside, clamped.
  static constexpr int kMinRating = 800, kMaxRating = 2400;

  explicit Skill(int percent = 100) { set(percent); }
  // By the strength percent of the levels, 1 to 100 (clamped); 100 is full
  // strength.
  void set(int percent);
  // By a playing rating: the levels' traits, drawn between the levels'
  // measured ratings.
  void set_rating(int rating);
  bool full_strength() const;
  // The strength percent, a rating's rounded; the time manager spends by it.
  int percent() const { return int(percent_ + 0.5); }

  // Depth of the first look at every move.
  int sight_depth() const;
  // The moves worth a real search, best-looking first, from the first
  // look's root moves (sorted best first, every one scored).
  std::vector<Move> candidates(const Position& pos, const std::vector<RootMove>& first_look) const;
  // Depth of the real search of the candidates: the level's horizon, its
  // usual one or, now and then, that of a closer look. At full strength 0:
  // no limit.
  int depth(std::mt19937_64& rng) const;
  // The shallowest and the deepest horizon depth() gives.
  int min_depth() const;
  int max_depth() const;
  // The share of moves the level plays at a glance, and whether it plays
  // this one so, without a search.
  double glance_share() const;
  bool glances(std::mt19937_64& rng) const;
  // The move a glance at root chooses among the first look's moves; none
  // when every one of them puts the piece where it is taken.
  Move pick_at_a_glance(const Position& root, const std::vector<RootMove>& first_look,
                        std::mt19937_64& rng) const;
  // Centipawns: the standard deviation of the level's judgement.
  double noise() const;
  // The move to play from the searched candidates (sorted best first,
  // every one scored). At full strength: the best.
  Move pick(const std::vector<RootMove>& searched, std::mt19937_64& rng) const;

 private:
  double percent_ = 100;  // a rating gives a strength between the levels
};

}  // namespace corvane::engine
