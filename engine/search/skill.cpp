#include "engine/search/skill.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace corvane::engine {

void Skill::set(int percent) { percent_ = std::clamp(percent, 1, 100); }

SkillPlan Skill::plan() const {
  SkillPlan plan;
  if (full_strength()) return plan;
  // Depth is the step between levels, so that a level plays alike on a
  // slow machine and a fast one.
  // The lowest levels see one move deep and choose among more moves.
  plan.depth = percent_ < 15   ? 1
               : percent_ < 25 ? 4
               : percent_ < 40 ? 5
               : percent_ < 60 ? 6
               : percent_ < 90 ? 8
                               : 10;
  plan.multi_pv = percent_ < 15 ? 6 : 4;
  return plan;
}

double Skill::weakness() const {
  // Centipawns, between anchor levels linearly: the lowest levels play
  // almost any of their best few moves, the upper ones rarely leave the best.
  struct Anchor { int percent; double margin; };
  constexpr Anchor kAnchors[] = {{1, 450}, {10, 400}, {20, 60}, {30, 35},
                                 {50, 15}, {75, 5},    {100, 0}};
  for (size_t i = 1; i < std::size(kAnchors); ++i) {
    const Anchor lo = kAnchors[i - 1], hi = kAnchors[i];
    if (percent_ <= hi.percent)
      return lo.margin + (hi.margin - lo.margin) * (percent_ - lo.percent) / (hi.percent - lo.percent);
  }
  return 0;
}

// Now and then a bigger slip: the margin trebles for that one move.
double Skill::slip_chance() const { return (100 - percent_) / 800.0; }

Move Skill::pick(const std::vector<RootMove>& moves, std::mt19937_64& rng) const {
  if (moves.empty()) return Move::none();
  if (full_strength()) return moves[0].move;
  const int candidates = std::min<int>(plan().multi_pv, int(moves.size()));
  const Value best = moves[0].score;
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // Capped, so that even the weakest level never hands over a queen for nothing.
  const double margin = std::min(400.0, weakness() * (unit(rng) < slip_chance() ? 3.0 : 1.0));
  Move chosen = moves[0].move;
  double chosen_value = -1e9;
  for (int i = 0; i < candidates; ++i) {
    if (moves[i].score == -kValueInfinite) break;
    // A mate for us is never thrown away.
    if (i > 0 && best >= kValueMateInMaxPly) break;
    const double value = moves[i].score - best + margin * unit(rng);
    if (value > chosen_value) {
      chosen_value = value;
      chosen = moves[i].move;
    }
  }
  return chosen;
}

}  // namespace corvane::engine
