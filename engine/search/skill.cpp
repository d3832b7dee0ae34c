#include "engine/search/skill.h"

#include <algorithm>
#include <cmath>

namespace corvane::engine {

void Skill::set(int percent) { percent_ = std::clamp(percent, 1, 100); }

SkillPlan Skill::plan() const {
  SkillPlan plan;
  if (full_strength()) return plan;
  // Nodes grow geometrically with the level: about 60 at 1 % to 120 000 at 99 %.
  plan.nodes = uint64_t(60.0 * std::pow(2.0, percent_ / 9.0));
  plan.depth = 1 + percent_ / 8;
  plan.multi_pv = 4;
  return plan;
}

Move Skill::pick(const std::vector<RootMove>& moves, std::mt19937_64& rng) const {
  if (moves.empty()) return Move::none();
  if (full_strength()) return moves[0].move;
  const int candidates = std::min<int>(plan().multi_pv, int(moves.size()));
  const Value best = moves[0].score;
  // The margin within which a worse move may still be preferred, in centipawns.
  const double weakness = (100 - percent_) * 1.6;
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // Now and then a bigger slip: the margin trebles for this one move.
  const double slip_chance = (100 - percent_) / 400.0;
  const double margin = weakness * (unit(rng) < slip_chance ? 3.0 : 1.0);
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
