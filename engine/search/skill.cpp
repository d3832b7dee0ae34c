// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/skill.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

struct Anchor {
  int percent;
  double sight_depth;
  double candidates;
  double depth;
  double noise;  // centipawns: the standard deviation of the level's judgement
};
// Between these the traits change linearly with the level; full strength
// has no depth limit, its anchor only sets the slope of the levels below.
constexpr Anchor kAnchors[] = {
    {1, 1, 5, 1, 100},  {10, 1, 6, 1, 90},  {20, 1, 5, 2, 90},   {30, 1, 8, 3, 40},
    {50, 2, 10, 4, 30}, {75, 3, 10, 5, 30}, {100, 5, 12, 10, 0},
};

Anchor interpolated(int percent) {
  for (size_t i = 1; i < std::size(kAnchors); ++i) {
    const Anchor lo = kAnchors[i - 1], hi = kAnchors[i];
    if (percent > hi.percent) continue;
    const double t = double(percent - lo.percent) / (hi.percent - lo.percent);
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {percent, mix(lo.sight_depth, hi.sight_depth), mix(lo.candidates, hi.candidates),
            mix(lo.depth, hi.depth), mix(lo.noise, hi.noise)};
  }
  return kAnchors[std::size(kAnchors) - 1];
}

bool scored(const RootMove& rm) { return rm.score != -kValueInfinite; }

}  // namespace

void Skill::set(int percent) { percent_ = std::clamp(percent, 1, 100); }

int Skill::sight_depth() const { return int(std::lround(interpolated(percent_).sight_depth)); }

int Skill::depth() const {
  return full_strength() ? 0 : std::max(1, int(std::lround(interpolated(percent_).depth)));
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

Move Skill::pick(const std::vector<RootMove>& searched, std::mt19937_64& rng) const {
  if (searched.empty()) return Move::none();
  // A mate for us is never thrown away.
  if (full_strength() || searched[0].score >= kValueMateInMaxPly) return searched[0].move;
  const double spread = interpolated(percent_).noise;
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
