// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tick_count.h"

#include <time.h>

namespace corvane::platform {

// Joins monotonic seconds and nanoseconds into milliseconds, 2 s and 5999999 ns giving 2005, cut
// to 32 bits.
uint32_t tick_count() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + ts.tv_nsec / 1000000);
}

}  // namespace corvane::platform
