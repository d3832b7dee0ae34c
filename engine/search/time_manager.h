// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the search limits into two deadlines: a soft one, after which no
// new iteration starts, and a hard one at which the search stops.
#pragma once

#include <cstdint>

#include "engine/rules/types.h"
#include "engine/search/search_types.h"

namespace corvane::engine {

class TimeManager {
 public:
  // Sets the deadlines for a search by us with these limits. Without a
  // time limit both are "never".
  void init(const SearchLimits& limits, Color us);

  bool has_deadline() const { return hard_ms_ > 0; }
  // The time comes from a clock (not a fixed time per move): the time
  // pondered on the reply that was played counts as the move's own.
  bool on_the_clock() const { return on_the_clock_; }
  // Clock mode: the soft deadline may move with the search's progress.
  bool flexible() const { return soft_ms_ < hard_ms_; }
  int64_t soft_ms() const { return soft_ms_; }
  int64_t hard_ms() const { return hard_ms_; }

 private:
  int64_t soft_ms_ = 0;
  int64_t hard_ms_ = 0;
  bool on_the_clock_ = false;
};

}  // namespace corvane::engine
