// SPDX-License-Identifier: GPL-3.0-or-later
// The network's two inner loops, in a portable form and an AVX2 form that
// give the same integers; the evaluation takes the fastest the processor has.
#pragma once

#include <cstdint>

#include "engine/nnue/network.h"

namespace corvane::engine::nnue {

struct Kernels {
  // out = in + the rows in add - the rows in sub, each kWidth long (int16,
  // wrapping). out may be in.
  void (*add_sub)(int16_t* out, const int16_t* in, const int16_t* const* add, int add_count,
                  const int16_t* const* sub, int sub_count);
  // The sum over both halves of clip(x, 0, kActivationOne) * weight.
  int32_t (*output)(const int16_t* us, const int16_t* them, const int16_t* weights);
};

const Kernels& portable_kernels();
// Null when the processor lacks AVX2.
const Kernels* avx2_kernels();
// AVX2 where there is, the portable form otherwise; chosen once.
const Kernels& best_kernels();

}  // namespace corvane::engine::nnue
