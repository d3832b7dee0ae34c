// SPDX-License-Identifier: GPL-3.0-or-later
// How the evaluation is switched between scoring and recording: with a
// trace it counts how often each weight applies (White minus Black), which
// is all the tuner needs to fit the weights as a linear model.
#pragma once

#include "engine/rules/types.h"
#include "engine/search/eval_params.h"
#include "engine/search/score.h"

namespace corvane::engine::eval {

struct EvalTrace {
  int coefficient[kParamCount] = {};
  // The king danger features of each attacker, which the danger turns into
  // a score non-linearly.
  int danger[kColorCount][kDangerFeatureCount] = {};
  int phase = 0;   // 0 (bare kings and pawns) .. kMaxPhase
  int scale = 64;  // endgame scale factor, 64 = full
};

inline constexpr int kMaxPhase = 24;

inline Score danger_score(const int (&features)[kDangerFeatureCount]) {
  int units = 0;
  for (int j = 0; j < kDangerFeatureCount; ++j) units += kWeights[kKingDanger + j].mg * features[j];
  if (units <= 0) return {};
  return {units * units / kDangerMgDivisor, units / kDangerEgDivisor};
}

// Adds count applications of weight param for colour c to the score pair
// or to the trace.
template <bool kTrace>
struct Accumulator {
  Score score[kColorCount];
  EvalTrace* trace = nullptr;

  void add(Color c, int param, int count = 1) {
    if constexpr (kTrace) {
      trace->coefficient[param] += c == kWhite ? count : -count;
    } else {
      score[c] += kWeights[param] * count;
    }
  }

  // The king danger that attacker c's features add up to.
  void add_danger(Color c, const int (&features)[kDangerFeatureCount]) {
    if constexpr (kTrace) {
      for (int j = 0; j < kDangerFeatureCount; ++j) trace->danger[c][j] += features[j];
    } else {
      score[c] += danger_score(features);
    }
  }
};

}  // namespace corvane::engine::eval
