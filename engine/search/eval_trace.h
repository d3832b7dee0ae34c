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
  int phase = 0;       // 0 (bare kings and pawns) .. kMaxPhase
  int scale = 64;      // endgame scale factor, 64 = full
};

inline constexpr int kMaxPhase = 24;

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
};

}  // namespace corvane::engine::eval
