// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/time_manager.h"

#include <algorithm>

namespace corvane::engine {

namespace {
// Kept back from a fixed move time for joining the helpers and reporting.
constexpr int64_t kReserveMs = 2;
// The reserve on a clock: a fixed part for the latencies of the moves of a
// long game's end, each of which takes a millisecond or so however short
// its search, and a share of the time left for a game that goes on longer
// than planned.
constexpr int64_t kClockReserveBaseMs = 150;
constexpr int64_t kClockReserveDivisor = 32;
constexpr int64_t kClockReserveMaxMs = 1000;
// Spent each move outside the search: the lines' way both ways, the poll.
constexpr int64_t kMoveOverheadMs = 10;
// The moves the time left is spread over, and the most a hard deadline
// takes of it. At 1+0 against the engine before, a twentieth lost 74 Elo
// (100 games), a fortieth was even.
constexpr int kHorizonMoves = 40;
constexpr int kHardHorizonMoves = 4;
constexpr int64_t kHardPerSoft = 5;

// The share of its time a level spends: a person at a low level plays faster.
double strength_share(int percent) {
  const int p = std::clamp(percent, 1, 100);
  return p >= 100 ? 1.0 : 0.25 + 0.75 * p / 100.0;
}

int64_t at_least_one(double ms) { return std::max<int64_t>(1, int64_t(ms)); }
}  // namespace

int64_t clock_reserve_ms(int64_t left_ms) {
  return std::min(kClockReserveBaseMs + std::max<int64_t>(0, left_ms) / kClockReserveDivisor,
                  kClockReserveMaxMs);
}

TimePlan plan_clock_move(const ClockState& clock, int strength_percent) {
  const int64_t left = std::max<int64_t>(0, clock.left_ms);
  const int64_t inc = std::max<int64_t>(0, clock.increment_ms);
  const int64_t usable = left - clock_reserve_ms(left) - kMoveOverheadMs;
  // Within the reserve already: the shortest search there is.
  if (usable <= 1) return TimePlan{1, 1};
  const int horizon =
      clock.moves_to_go > 0 ? std::min(clock.moves_to_go, kHorizonMoves) : kHorizonMoves;
  // The increment comes back after the move; a quarter of it is kept for
  // the moves that need more.
  const int64_t inc_share = inc * 3 / 4;
  const int64_t aim = usable / horizon + inc_share;
  const int64_t ceiling =
      std::min(usable, usable / std::min(horizon, kHardHorizonMoves) + inc_share);
  const double share = strength_share(strength_percent);
  TimePlan plan;
  plan.hard_ms = at_least_one(double(std::min(aim * kHardPerSoft, ceiling)) * share);
  plan.soft_ms = std::min(plan.hard_ms, at_least_one(double(std::min(aim, ceiling)) * share));
  return plan;
}

void TimeManager::init(const SearchLimits& limits, Color us, int strength_percent) {
  TimePlan plan;
  bool clock = false;
  if (limits.move_time_ms > 0) {
    // A fixed time per move is spent in full: there is nothing to save it for.
    plan.soft_ms = plan.hard_ms = std::max<int64_t>(1, limits.move_time_ms - kReserveMs);
  } else if (limits.time[us] > 0 || limits.inc[us] > 0) {
    clock = true;
    plan = plan_clock_move(ClockState{limits.time[us], limits.inc[us], limits.moves_to_go},
                           strength_percent);
  }
  soft_ms_ = plan.soft_ms;
  hard_ms_ = plan.hard_ms;
  min_ms_ = limits.min_time_ms;
  on_the_clock_ = clock;
}

int64_t TimeManager::soft_limit(const SearchProgress& progress) const {
  const int64_t soft = soft_ms();
  if (!on_the_clock()) return soft;
  // A best move that has stood for several iterations needs less time;
  // one that has just changed deserves more.
  double scale = 1.0;
  if (progress.stable_iterations >= 5)
    scale = 0.5;
  else if (progress.stable_iterations >= 3)
    scale = 0.75;
  else if (progress.stable_iterations == 0 && progress.depth > 4)
    scale = 1.6;
  // A falling score means trouble the search is still finding out about:
  // up to twice the time for a drop of a pawn and a half, at least half as
  // much again after the main line failed low.
  double fall = 1.0 + std::clamp(progress.score_drop, 0, 150) / 150.0;
  if (progress.failed_low) fall = std::max(fall, 1.5);
  return std::min(hard_ms(), at_least_one(double(soft) * scale * fall));
}

}  // namespace corvane::engine
