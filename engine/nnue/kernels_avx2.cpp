// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled for AVX2 function by function, so that the rest of the library
// stays portable and these run only after the processor has been asked.
#include <immintrin.h>

#include "engine/nnue/kernels.h"

namespace corvane::engine::nnue {

namespace {

constexpr int kLanes = 16;  // int16 per register
constexpr int kRegisters = kWidth / kLanes;
// The loops below handle whole registers only, so a remainder of the row would be left out.
static_assert(kWidth % kLanes == 0);

// The whole row fits in sixteen registers, so each added row is one pass.
__attribute__((target("avx2"))) void add_sub(int16_t* out, const int16_t* in,
                                             const int16_t* const* add, int add_count,
                                             const int16_t* const* sub, int sub_count) {
  // Everything is summed here and stored only at the end, which lets out be the same row as in.
  __m256i sums[kRegisters];
  for (int i = 0; i < kRegisters; ++i)
    sums[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in) + i);
  for (int r = 0; r < add_count; ++r)
    for (int i = 0; i < kRegisters; ++i)
      sums[i] = _mm256_add_epi16(sums[i],
                                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(add[r]) + i));
  for (int r = 0; r < sub_count; ++r)
    for (int i = 0; i < kRegisters; ++i)
      sums[i] = _mm256_sub_epi16(sums[i],
                                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sub[r]) + i));
  for (int i = 0; i < kRegisters; ++i)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out) + i, sums[i]);
}

// Returns eight partial int32 sums for one half; output adds the lanes together.
__attribute__((target("avx2"))) __m256i clipped_products(const int16_t* values,
                                                         const int16_t* weights) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i one = _mm256_set1_epi16(kActivationOne);
  __m256i sum = zero;
  for (int i = 0; i < kRegisters; ++i) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values) + i);
    const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights) + i);
    // Lanes are held to 0..255: -7 becomes 0 and 300 becomes 255.
    const __m256i clipped = _mm256_min_epi16(_mm256_max_epi16(v, zero), one);
    // madd multiplies int16 lanes and adds neighbouring products into int32. With values no larger
    // than 255 a pair stays within 2 * 255 * 32768 = 16711680, so this step cannot overflow.
    sum = _mm256_add_epi32(sum, _mm256_madd_epi16(clipped, w));
  }
  return sum;
}

__attribute__((target("avx2"))) int32_t output(const int16_t* us, const int16_t* them,
                                               const int16_t* weights) {
  const __m256i sum =
      _mm256_add_epi32(clipped_products(us, weights), clipped_products(them, weights + kWidth));
  // Folds eight lanes to four, then adds the swapped 64-bit halves, then the swapped neighbours.
  // For example 1, 2, 3, 4 becomes 4, 6, 4, 6 and then 10 in every lane, of which the lowest is
  // returned.
  __m128i s = _mm_add_epi32(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1));
  s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0x4E));
  s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0xB1));
  return _mm_cvtsi128_si32(s);
}

constexpr Kernels kAvx2{add_sub, output};

}  // namespace

// This function has no AVX2 target itself, so it can run on any x86 processor to ask the question.
// Callers must test for null before using the table.
const Kernels* avx2_kernels() { return __builtin_cpu_supports("avx2") ? &kAvx2 : nullptr; }

}  // namespace corvane::engine::nnue
