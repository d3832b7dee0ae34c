// SPDX-License-Identifier: GPL-3.0-or-later
// A side's chance of winning a position, 0 to 100, from an engine's
// centipawns by lichess's published logistic curve:
// 50 + 50 * (2 / (1 + exp(-0.00368208 * cp)) - 1), the centipawns held
// within +-kCentipawnCeiling and a mate counted as the ceiling.
#pragma once

#include "review/evaluation.h"

namespace corvane::review {

// White's winning chance at centipawns from White's view.
double winning_chance(int centipawns);

// The winning chance of White (white true) or Black at the evaluation.
double winning_chance(const Evaluation& evaluation, bool white);

}  // namespace corvane::review
