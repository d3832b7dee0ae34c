// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the search limits into two deadlines: a soft one, after which no
// new iteration starts, and a hard one at which the search stops. On a
// clock the soft one moves with the search's progress: a settled best move
// stops sooner, a changed one or a falling score later, never past the hard
// one; and neither ever plans to leave less than a safety reserve.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/rules/types.h"
#include "engine/search/score.h"
#include "engine/search/search_types.h"

namespace corvane::engine {

// The two deadlines of one move, in milliseconds from its start.
struct TimePlan {
  int64_t soft_ms = 0;
  int64_t hard_ms = 0;
};

// What one side's clock says before its move.
struct ClockState {
  int64_t left_ms = 0;
  int64_t increment_ms = 0;
  int moves_to_go = 0;  // 0: the rest of the game
};

// The time kept back on the clock from every plan: the input poll, the
// window program's handling of the lines both ways and the joining of the
// helper threads all come on top of the search's own time.
int64_t clock_reserve_ms(int64_t left_ms);
// The deadlines for a move on this clock at a strength percent (1..100):
// about a fortieth of the time usable plus most of the increment, a
// smaller share the weaker the level, the hard deadline never past the
// time left less the reserve (at least a millisecond each).
TimePlan plan_clock_move(const ClockState& clock, int strength_percent);

// How the search has gone so far, for the soft deadline on a clock.
struct SearchProgress {
  int depth = 0;              // the iteration just completed
  int stable_iterations = 0;  // how many iterations before it had the same best move
  Value score_drop = 0;       // the best score of the iteration before less this one's (cp)
  bool failed_low = false;    // this iteration's main line fell below its window
};

class TimeManager {
 public:
  // Sets the deadlines for a search by us with these limits, at this
  // strength percent. Without a time limit both are "never". May be called
  // again while a ponder search runs (at its ponder hit): the search reads
  // the deadlines only once it no longer ponders.
  void init(const SearchLimits& limits, Color us, int strength_percent = 100);

  bool has_deadline() const { return hard_ms() > 0; }
  // The time comes from a clock (not a fixed time per move): the time
  // pondered on the reply that was played counts as the move's own.
  bool on_the_clock() const { return on_the_clock_.load(std::memory_order_relaxed); }
  int64_t soft_ms() const { return soft_ms_.load(std::memory_order_relaxed); }
  int64_t hard_ms() const { return hard_ms_.load(std::memory_order_relaxed); }
  // A forced move or a certain mate ends the search no sooner than this.
  int64_t min_ms() const { return min_ms_.load(std::memory_order_relaxed); }
  // The time after which no new iteration starts, after an iteration: on a
  // clock the time aimed at (soft_ms) scaled by the search's progress, at
  // most the hard deadline; with a fixed move time the move time.
  int64_t soft_limit(const SearchProgress& progress) const;

 private:
  std::atomic<int64_t> soft_ms_{0};
  std::atomic<int64_t> hard_ms_{0};
  std::atomic<int64_t> min_ms_{0};
  std::atomic<bool> on_the_clock_{false};
};

}  // namespace corvane::engine
