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
struct Anchor {
  int percent;
  double sight_depth;
  double candidates;
  double lines;
  double lapse;
  double noise;
  double mistake;
};
// Between these the traits change linearly with the level. A lapse falls
// only on a candidate the search scored to the end, so fewer lines also
// leave fewer mistakes at hand: a level's strength moves with its lines as
// much as with its lapse rate, and most between the levels that lapse often.
constexpr Anchor kAnchors[] = {
    {1, 1, 8, 8, 0.55, 5, 300},    {10, 1, 8, 8, 0.46, 4, 300},    {20, 2, 8, 8, 0.282, 4, 300},
    {30, 2, 8, 7, 0.21, 3.5, 270}, {50, 3, 8, 5, 0.125, 2.9, 225}, {75, 4, 8, 3, 0.052, 2, 180},
    {100, 5, 12, 1, 0.0, 0, 100},
};

Anchor interpolated(int percent) {
  for (size_t i = 1; i < std::size(kAnchors); ++i) {
    const Anchor lo = kAnchors[i - 1], hi = kAnchors[i];
    if (percent > hi.percent) continue;
    const double t = double(percent - lo.percent) / (hi.percent - lo.percent);
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {percent,
            mix(lo.sight_depth, hi.sight_depth),
            mix(lo.candidates, hi.candidates),
            mix(lo.lines, hi.lines),
            mix(lo.lapse, hi.lapse),
            mix(lo.noise, hi.noise),
            mix(lo.mistake, hi.mistake)};
  }
  return kAnchors[std::size(kAnchors) - 1];
}

const RootMove* find_move(const std::vector<RootMove>& moves, Move m) {
  const auto it =
      std::find_if(moves.begin(), moves.end(), [m](const RootMove& rm) { return rm.move == m; });
  return it == moves.end() ? nullptr : &*it;
}

bool scored(const RootMove& rm) { return rm.score != -kValueInfinite; }

}  // namespace

void Skill::set(int percent) { percent_ = std::clamp(percent, 1, 100); }

int Skill::sight_depth() const { return int(std::lround(interpolated(percent_).sight_depth)); }

int Skill::lines() const { return std::max(1, int(std::lround(interpolated(percent_).lines))); }

Skill::Traits Skill::traits() const {
  const Anchor a = interpolated(percent_);
  return {a.candidates, a.lapse, a.noise, a.mistake};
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
  const size_t count = std::max<size_t>(1, size_t(std::lround(traits().candidates)));
  std::vector<Move> moves;
  for (size_t i = 0; i < ranked.size() && i < count; ++i) moves.push_back(ranked[i].move);
  return moves;
}

Move Skill::pick(const std::vector<RootMove>& searched, const std::vector<RootMove>& first_look,
                 std::mt19937_64& rng) const {
  if (searched.empty()) return Move::none();
  // A mate for us is never thrown away.
  if (full_strength() || searched[0].score >= kValueMateInMaxPly) return searched[0].move;
  const Traits t = traits();
  std::normal_distribution<double> doubt(0.0, t.noise);
  const auto best_of = [&](bool lapse) {
    Move chosen = Move::none();
    double chosen_value = -1e9;
    for (const RootMove& rm : searched) {
      if (!scored(rm) || (lapse && rm.score > searched[0].score - t.mistake)) continue;
      const RootMove* first = lapse ? find_move(first_look, rm.move) : nullptr;
      const double value = (first && scored(*first) ? first->score : rm.score) + doubt(rng);
      if (value > chosen_value) {
        chosen_value = value;
        chosen = rm.move;
      }
    }
    return chosen;
  };
  // A lapse plays the move that looks best at first sight among those the
  // search finds clearly worse; where every candidate is sound it is harmless.
  if (std::uniform_real_distribution<double>(0.0, 1.0)(rng) < t.lapse)
    if (const Move m = best_of(true)) return m;
  // A search stopped before its first iteration ended has scored nothing.
  const Move m = best_of(false);
  return m ? m : searched[0].move;
}

}  // namespace corvane::engine
