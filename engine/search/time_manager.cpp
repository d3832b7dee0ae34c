// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/time_manager.h"

#include <algorithm>

namespace corvane::engine {

namespace {
// Kept back from every budget for joining the helpers and reporting.
constexpr int64_t kReserveMs = 2;
}  // namespace

void TimeManager::init(const SearchLimits& limits, Color us) {
  soft_ms_ = hard_ms_ = 0;
  on_the_clock_ = false;
  if (limits.move_time_ms > 0) {
    // A fixed time per move is spent in full: there is nothing to save it for.
    hard_ms_ = soft_ms_ = std::max<int64_t>(1, limits.move_time_ms - kReserveMs);
  } else if (limits.time[us] > 0 || limits.inc[us] > 0) {
    on_the_clock_ = true;
    const int64_t left = std::max(1, limits.time[us]);
    const int64_t inc = limits.inc[us];
    const int64_t moves = limits.moves_to_go > 0 ? std::min(limits.moves_to_go, 40) : 30;
    const int64_t base = left / moves + inc * 3 / 4;
    // Never plan to leave less than a little on the clock.
    const int64_t ceiling =
        std::max<int64_t>(1, left - std::min<int64_t>(left / 10, 200) - kReserveMs);
    soft_ms_ = std::min(base * 6 / 10, ceiling);
    hard_ms_ = std::min(base * 3, std::min(ceiling, left / 3 + inc));
    hard_ms_ = std::max<int64_t>(1, hard_ms_);
    soft_ms_ = std::max<int64_t>(1, std::min(soft_ms_, hard_ms_));
  }
}

}  // namespace corvane::engine
