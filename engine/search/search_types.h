// SPDX-License-Identifier: GPL-3.0-or-later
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
  // The best this many root moves each get a line and a report of their
  // own (multi-PV); at most the root moves there are.
  int lines = 1;
  // Searched with this many threads instead of the count set (0: that count).
  int threads = 0;
  // The strength set is not applied to this search.
  bool full_strength = false;
};

// The margins and limits of the search's pruning, reductions and
// extensions, with the values it plays at; a tuner may set others. Depths
// are in plies, values in centipawns.
struct SearchParams {
  // Late move reductions: base + ln(depth) * ln(move number) / divisor.
  double reduction_base = 0.75;
  double reduction_divisor = 2.25;

  // Quiescence: a capture whose victim and this margin leave it below alpha is skipped.
  int delta_margin = 200;

  // Reverse futility: below this depth, the static value beats beta by this much a ply.
  int reverse_futility_depth = 8;
  int reverse_futility_margin = 80;

  // Razoring: up to this depth, below alpha by base + per_depth * depth.
  int razor_depth = 3;
  int razor_base = 200;
  int razor_per_depth = 200;

  // Null move: from this depth, when the static value is above
  // beta - per_depth * depth + base; reduced by base + depth / depth_divisor
  // + (eval - beta) / eval_divisor, the last term at most eval_max.
  int null_move_depth = 2;
  int null_move_eval_per_depth = 20;
  int null_move_eval_base = 160;
  int null_move_reduction_base = 3;
  int null_move_reduction_depth_divisor = 4;
  int null_move_reduction_eval_divisor = 200;
  int null_move_reduction_eval_max = 3;

  // ProbCut: from this depth, a capture beating beta by margin (less when
  // improving) in a search reduction plies shallower.
  int probcut_depth = 5;
  int probcut_margin = 190;
  int probcut_improving = 60;
  int probcut_reduction = 4;

  // Without a hash move, PV and cut nodes from this depth search a ply shallower.
  int no_hash_move_depth = 4;

  // Shallow-depth pruning of quiet moves: late move count, history, futility, exchange.
  int late_move_base = 3;
  int history_prune_depth = 4;
  int history_prune_per_depth = 3500;
  int futility_depth = 7;
  int futility_base = 100;
  int futility_per_depth = 120;
  int quiet_see_depth = 8;
  int quiet_see_per_depth_squared = 25;

  // Shallow-depth pruning of captures: futility with the victim, exchange.
  int capture_futility_depth = 6;
  int capture_futility_base = 220;
  int capture_futility_per_depth = 200;
  int capture_see_depth = 7;
  int capture_see_per_depth = 100;

  // Singular extension: from this depth, with a table entry at most
  // entry_depth_lag plies shallower; every other move must fall
  // beta_per_depth * depth short, double_margin more for two plies of
  // extension, of which a line gets at most double_limit.
  int singular_depth = 7;
  int singular_entry_depth_lag = 3;
  int singular_beta_per_depth = 2;
  int singular_double_margin = 25;
  int singular_double_limit = 6;

  // Late move reductions: from this depth; history / divisor reduces less.
  int lmr_depth = 3;
  int lmr_history_divisor = 10000;

  // Correction history: (search - static) * depth / divisor.
  int correction_depth_divisor = 8;

  // Aspiration windows: from this depth, this wide to start with.
  int aspiration_depth = 4;
  int aspiration_delta = 15;

  // From this fifty-move count on, no table bound cuts the search short.
  int rule50_cutoff_count = 90;
};

// One progress report of the main thread, sent after each completed
// iteration for each of its lines, best first, and also, with lower_bound
// or upper_bound set, whenever the main line's score falls outside the
// aspiration window; the iteration's own report follows then, unless the
// search is stopped first.
struct SearchInfo {
  int line = 1;  // which of the limits' lines, from 1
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
