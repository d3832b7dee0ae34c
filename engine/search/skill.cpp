// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/skill.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>

#include "engine/rules/movegen.h"
#include "engine/search/evaluate.h"

namespace corvane::engine {

namespace {

// Captures that do not lose material and checks are what a player of any
// strength looks at first.
constexpr Value kForcingBonus = 30;
// The noise of a judgement is cut off at this many of its standard
// deviations.
constexpr double kNoiseBound = 2.0;
// A move the level sees this much worse than its best is a mistake it
// would see, so it is never played whatever the noise.
constexpr Value kClearlyWorse = 250;
// A horizon this far is no horizon: the move's time ends the search first.
constexpr double kUnlimited = 64;

struct Anchor {
  double percent;
  double sight_depth;
  double candidates;
  double depth;       // the level's usual horizon
  double deep_depth;  // the horizon of its closer looks
  double deep_share;  // the share of moves it looks at closely
  double glance;      // the share of moves it plays at a glance
  double noise;       // centipawns: the standard deviation of its judgement
};
// Between these the traits change linearly with the level; full strength
// has no horizon, its anchor only sets the slope of the levels below.
constexpr Anchor kAnchors[] = {
    // percent, sight, candidates, depth, closer look: depth, share; glances, noise
    {1, 1, 4, 1, 1, 0, 0.5, 100},
    {10, 1, 6, 1, 1, 0, 0.30, 60},
    {20, 1, 6, 2, 3, 0.25, 0.28, 50},
    {30, 2, 8, 3, kUnlimited, 0.5, 0.22, 30},
    {50, 3, 10, 4, kUnlimited, 0.85, 0.13, 15},
    {75, 4, 12, kUnlimited, kUnlimited, 1, 0.065, 0},
    {100, 5, 12, kUnlimited, kUnlimited, 1, 0, 0},
};

Anchor interpolated(double percent) {
  percent = std::clamp(percent, kAnchors[0].percent, kAnchors[std::size(kAnchors) - 1].percent);
  for (size_t i = 1; i < std::size(kAnchors); ++i) {
    const Anchor lo = kAnchors[i - 1], hi = kAnchors[i];
    if (percent > hi.percent) continue;
    const double t = (percent - lo.percent) / (hi.percent - lo.percent);
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {percent,
            mix(lo.sight_depth, hi.sight_depth),
            mix(lo.candidates, hi.candidates),
            mix(lo.depth, hi.depth),
            mix(lo.deep_depth, hi.deep_depth),
            mix(lo.deep_share, hi.deep_share),
            mix(lo.glance, hi.glance),
            mix(lo.noise, hi.noise)};
  }
  return kAnchors[std::size(kAnchors) - 1];
}

struct RatingAnchor {
  int rating;
  double percent;
};
// Ratings and the strength percent that plays at them, half a second a
// move, on the scale of Stockfish's UCI_Elo: 1400, 1800 and 2200 are
// calibrated against it, the Level 1 and 2 points are those levels'
// measured ratings; below Level 1 the line is drawn on to the weakest
// traits, unmeasured, and from about full strength's rating at that time
// on a rating plays at full strength.
constexpr RatingAnchor kRatings[] = {
    {800, 1}, {1060, 10}, {1230, 20}, {1400, 23.4}, {1800, 44.5}, {2200, 90}, {2250, 100},
};

double percent_for_rating(int rating) {
  rating = std::clamp(rating, Skill::kMinRating, Skill::kMaxRating);
  for (size_t i = 1; i < std::size(kRatings); ++i) {
    const RatingAnchor lo = kRatings[i - 1], hi = kRatings[i];
    if (rating > hi.rating) continue;
    const double t = double(rating - lo.rating) / (hi.rating - lo.rating);
    return lo.percent + (hi.percent - lo.percent) * t;
  }
  return 100;
}

bool scored(const RootMove& rm) { return rm.score != -kValueInfinite; }

int whole_depth(double depth) { return std::max(1, int(std::lround(depth))); }

}  // namespace

void Skill::set(int percent) { percent_ = std::clamp(percent, 1, 100); }

void Skill::set_rating(int rating) { percent_ = percent_for_rating(rating); }

bool Skill::full_strength() const { return percent_ >= 100; }

int Skill::sight_depth() const { return int(std::lround(interpolated(percent_).sight_depth)); }

int Skill::depth(std::mt19937_64& rng) const {
  if (full_strength()) return 0;
  const Anchor a = interpolated(percent_);
  const bool closer = std::uniform_real_distribution<double>(0.0, 1.0)(rng) < a.deep_share;
  return whole_depth(closer ? a.deep_depth : a.depth);
}

int Skill::min_depth() const {
  return full_strength() ? 0 : whole_depth(interpolated(percent_).depth);
}

int Skill::max_depth() const {
  if (full_strength()) return 0;
  const Anchor a = interpolated(percent_);
  return whole_depth(a.deep_share > 0 ? std::max(a.depth, a.deep_depth) : a.depth);
}

std::vector<Move> Skill::candidates(const Position& pos,
                                    const std::vector<RootMove>& first_look) const {
  struct Ranked {
    Move move;
    Value value;
  };
  std::vector<Ranked> ranked;
  for (const RootMove& rm : first_look) {
    if (!scored(rm)) continue;
    const bool forcing =
        pos.gives_check(rm.move) || (pos.capture_or_promotion(rm.move) && pos.see_ge(rm.move, 0));
    ranked.push_back({rm.move, rm.score + (forcing ? kForcingBonus : 0)});
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
  const size_t count = std::max<size_t>(1, size_t(std::lround(interpolated(percent_).candidates)));
  std::vector<Move> moves;
  for (size_t i = 0; i < ranked.size() && i < count; ++i) moves.push_back(ranked[i].move);
  return moves;
}

double Skill::glance_share() const { return full_strength() ? 0 : interpolated(percent_).glance; }

bool Skill::glances(std::mt19937_64& rng) const {
  return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < glance_share();
}

Move Skill::pick_at_a_glance(const Position& root, const std::vector<RootMove>& first_look,
                             std::mt19937_64& rng) const {
  // A glance sees what the move takes, whether the piece is safe where it
  // lands and a mate it gives; not what the move leaves behind nor what the
  // other side threatens.
  thread_local PawnTable pawns(1);
  std::deque<StateInfo> states(1);
  Position pos;
  if (!pos.set_fen(root.fen(), states.back())) return Move::none();
  std::vector<RootMove> looks;
  for (const RootMove& seen : first_look) {
    const Move m = seen.move;
    RootMove rm;
    rm.move = m;
    if (!pos.see_ge(m, 0)) continue;
    pos.do_move(m, states.emplace_back());
    if (MoveList<kLegal>(pos).size() == 0)
      rm.score = pos.in_check() ? kValueMate - 1 : 0;
    else
      rm.score = -evaluate(pos, pawns);
    pos.undo_move(m);
    looks.push_back(rm);
  }
  if (looks.empty()) return Move::none();
  std::stable_sort(looks.begin(), looks.end(),
                   [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
  return pick(looks, rng);
}

double Skill::noise() const { return full_strength() ? 0 : interpolated(percent_).noise; }

Move Skill::pick(const std::vector<RootMove>& searched, std::mt19937_64& rng) const {
  if (searched.empty()) return Move::none();
  // A mate for us is never thrown away.
  if (full_strength() || searched[0].score >= kValueMateInMaxPly) return searched[0].move;
  const double spread = noise();
  if (spread <= 0) return searched[0].move;
  std::normal_distribution<double> doubt(0.0, spread);
  // A search stopped before its first iteration ended has scored nothing.
  Move chosen = searched[0].move;
  double chosen_value = -1e9;
  for (const RootMove& rm : searched) {
    if (!scored(rm) || rm.score < searched[0].score - kClearlyWorse) continue;
    const double value =
        rm.score + std::clamp(doubt(rng), -kNoiseBound * spread, kNoiseBound * spread);
    if (value > chosen_value) {
      chosen_value = value;
      chosen = rm.move;
    }
  }
  return chosen;
}

}  // namespace corvane::engine
