// The search's value types: what bounds a search, what it reports after
// each iteration, and the clock it reads. Shared by the Searcher service
// and the workers, time manager and thread pool beneath it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/rules/types.h"
#include "engine/search/score.h"

namespace corvane::engine {

// What bounds one search. All zero means "until stop()". Several limits may
// be set at once; the first one reached ends the search.
struct SearchLimits {
  int move_time_ms = 0;   // wall time for this move
  int depth = 0;          // iterations
  uint64_t nodes = 0;     // nodes of all threads together
  bool infinite = false;  // only stop() ends it
  bool ponder = false;    // no time limit until ponderhit() (Searcher says from when it counts)
  // Clock mode (UCI wtime/btime/winc/binc/movestogo), indexed by Color.
  int time[2] = {0, 0};
  int inc[2] = {0, 0};
  int moves_to_go = 0;
  // Only these root moves are searched (all when empty or none is legal).
  std::vector<Move> search_moves;
  // A forced move or a certain mate ends a timed search no sooner than this.
  int min_time_ms = 0;
};

// One progress report, sent after each completed iteration of the main thread.
struct SearchInfo {
  int depth = 0;
  int sel_depth = 0;
  Value score = 0;           // from the side to move; mates as kValueMate - plies
  bool lower_bound = false;  // the score failed high / low in an aspiration window
  bool upper_bound = false;
  uint64_t nodes = 0;  // all threads
  int64_t time_ms = 0;
  uint64_t nps = 0;
  int hash_full = 0;  // permille
  std::vector<Move> pv;
};

// Milliseconds from an arbitrary origin. Tests inject their own clock.
using SearchClock = std::function<int64_t()>;

}  // namespace corvane::engine
