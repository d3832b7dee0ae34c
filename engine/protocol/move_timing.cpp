// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/protocol/move_timing.h"

#include <algorithm>

#include "engine/search/time_manager.h"

namespace corvane::engine {
namespace {
constexpr std::chrono::milliseconds kOverrunAllowance{1000};
}  // namespace

// Replaces a clock not yet taken; a search already started keeps the limits it was given.
void MoveTiming::set_clock(int white_ms, int black_ms, int increment_ms) {
  SearchLimits limits;
  // A side with no time left is still on the clock: it moves at once.
  limits.time[kWhite] = std::max(1, white_ms);
  limits.time[kBlack] = std::max(1, black_ms);
  limits.inc[kWhite] = limits.inc[kBlack] = increment_ms;
  clock_ = limits;
}

SearchLimits MoveTiming::by_move_time(int move_time_ms) {
  SearchLimits limits;
  limits.move_time_ms = move_time_ms;
  limits.min_time_ms = move_time_ms / 2;
  return limits;
}

// A clock serves one search: taking it clears it, so the next search falls back to the move time
// unless a new clock is told.
SearchLimits MoveTiming::take(int move_time_ms) {
  if (!clock_) return by_move_time(move_time_ms);
  const SearchLimits limits = *clock_;
  clock_.reset();
  return limits;
}

std::chrono::milliseconds MoveTiming::backstop(const SearchLimits& limits, Color us) {
  // A move time of 1000 ms gives 2 * 1000 + 1000 = 3000 ms before the loop itself stops the
  // search.
  if (limits.move_time_ms > 0)
    return 2 * std::chrono::milliseconds(limits.move_time_ms) + kOverrunAllowance;
  const int64_t left = limits.time[us];
  // Half the reserve stays unspent: were it 400 ms with 10000 left, the stop would come at 9800.
  return std::chrono::milliseconds(std::max<int64_t>(1, left - clock_reserve_ms(left) / 2));
}

}  // namespace corvane::engine
