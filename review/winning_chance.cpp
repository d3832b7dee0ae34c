// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/winning_chance.h"

#include <algorithm>
#include <cmath>

namespace corvane::review {
namespace {

// Puts centipawns through a logistic curve and mirrors the result for Black, so the two sides'
// chances add up to 100.
constexpr double kCurve = 0.00368208;

}  // namespace

double winning_chance(int centipawns) {
  const double cp = std::clamp(centipawns, -kCentipawnCeiling, kCentipawnCeiling);
  // At cp = 100 the exponential is about 0.69, which gives about 59.1.
  return 50 + 50 * (2 / (1 + std::exp(-kCurve * cp)) - 1);
}

double winning_chance(const Evaluation& evaluation, bool white) {
  const double chance = winning_chance(evaluation.ceiled_centipawns());
  return white ? chance : 100 - chance;
}

}  // namespace corvane::review
