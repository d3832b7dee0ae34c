// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation network's shape and integer weights: 768 piece-square
// inputs seen from each side, a first layer of kAccumulatorWidth sums per
// side (int16), clipped to [0, kActivationOne], and one output from both
// sides' clipped sums, the side to move's first.
#pragma once

#include <cstdint>

#include "engine/rules/accumulator.h"

namespace corvane::engine::nnue {

inline constexpr int kInputs = 768;
inline constexpr int kWidth = kAccumulatorWidth;
// Fixed-point scales: a first-layer value of 1.0 is kActivationOne, an
// output weight of 1.0 is kOutputWeightOne.
inline constexpr int kActivationOne = 255;
inline constexpr int kOutputWeightOne = 64;
// An output of 1.0 is this many centipawns.
inline constexpr int kOutputCentipawns = 400;

struct Network {
  alignas(32) int16_t feature_weights[kInputs][kWidth];
  alignas(32) int16_t feature_bias[kWidth];
  // The side to move's half first, then the other side's.
  alignas(32) int16_t output_weights[2 * kWidth];
  int32_t output_bias;
};

// The network built into the library.
const Network& embedded_network();

}  // namespace corvane::engine::nnue
