// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "engine/nnue/kernels.h"

namespace corvane::engine::nnue {

namespace {

void add_sub(int16_t* out, const int16_t* in, const int16_t* const* add, int add_count,
             const int16_t* const* sub, int sub_count) {
  // A local copy, so that out may be in.
  int16_t sums[kWidth];
  std::copy(in, in + kWidth, sums);
  // The sum is formed in int and cut back to 16 bits, so 32767 + 1 becomes -32768, just as the
  // AVX2 lanes wrap.
  for (int r = 0; r < add_count; ++r)
    for (int i = 0; i < kWidth; ++i) sums[i] = int16_t(sums[i] + add[r][i]);
  for (int r = 0; r < sub_count; ++r)
    for (int i = 0; i < kWidth; ++i) sums[i] = int16_t(sums[i] - sub[r][i]);
  std::copy(sums, sums + kWidth, out);
}

// Clipping comes before the weight: a sum of 300 with weight -2 contributes 255 * -2 = -510.
int32_t output(const int16_t* us, const int16_t* them, const int16_t* weights) {
  int32_t sum = 0;
  for (int i = 0; i < kWidth; ++i)
    sum += std::clamp<int32_t>(us[i], 0, kActivationOne) * weights[i];
  for (int i = 0; i < kWidth; ++i)
    sum += std::clamp<int32_t>(them[i], 0, kActivationOne) * weights[kWidth + i];
  return sum;
}

constexpr Kernels kPortable{add_sub, output};

}  // namespace

const Kernels& portable_kernels() { return kPortable; }

const Kernels& best_kernels() {
  // The static is initialised on the first call, so the processor is asked only then.
  static const Kernels& chosen = avx2_kernels() ? *avx2_kernels() : portable_kernels();
  return chosen;
}

}  // namespace corvane::engine::nnue
