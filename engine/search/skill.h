// Strength levels below full strength. A weaker level searches less deep
// and looks at its best few moves, then picks among those that are
// close to the best with a random margin that grows as the level falls:
// its moves stay plausible, and its mistakes are the kind a person makes
// (a good-looking move that is a little worse, now and then a real slip).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/search/search.h"

namespace corvane::engine {

struct SkillPlan {
  int depth = 0;  // 0 = no limit of its own
  int multi_pv = 1;
};

class Skill {
 public:
  explicit Skill(int percent = 100) { set(percent); }
  void set(int percent);
  int percent() const { return percent_; }
  bool full_strength() const { return percent_ >= 100; }
  SkillPlan plan() const;
  // Picks the move to play from root moves sorted best first, whose first
  // `plan().multi_pv` entries carry scores.
  Move pick(const std::vector<RootMove>& moves, std::mt19937_64& rng) const;

 private:
  double weakness() const;
  double slip_chance() const;

  int percent_ = 100;
};

}  // namespace corvane::engine
