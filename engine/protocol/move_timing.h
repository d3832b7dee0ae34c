// SPDX-License-Identifier: GPL-3.0-or-later
// How the engine's searches for its own moves are timed: by the move time
// of "skill S T", or, for the next such search only, by the clocks a
// "clock W B I" line told.
#pragma once

#include <chrono>
#include <optional>

#include "engine/rules/types.h"
#include "engine/search/search_types.h"

namespace corvane::engine {

class MoveTiming {
 public:
  // Both clocks and the increment, in milliseconds, for the next own search.
  void set_clock(int white_ms, int black_ms, int increment_ms);
  bool clock_pending() const { return clock_.has_value(); }

  // A search by the move time alone: every level thinks for at least half
  // its time, even over a forced move. Ponder searches and hints start so.
  static SearchLimits by_move_time(int move_time_ms);
  // The timing of the next own search: the clock told, once; otherwise the
  // move time.
  SearchLimits take(int move_time_ms);

  // How long after its start the loop stops a search that has not stopped
  // by itself (the searcher keeps its time itself): with a move time well
  // past it, so that a search a busy machine starts late still gets all
  // of it; on a clock before the side's time runs out.
  static std::chrono::milliseconds backstop(const SearchLimits& limits, Color us);

 private:
  std::optional<SearchLimits> clock_;
};

}  // namespace corvane::engine
