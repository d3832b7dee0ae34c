// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's search as a service: no text, no I/O. A Searcher owns its
// worker threads, the transposition table and the strength setting; the
// protocol loop starts a search, keeps polling its own input, and hears back
// through the two callbacks.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rules/position.h"
#include "engine/rules/types.h"
#include "engine/search/search_types.h"

namespace corvane::engine {

// A setting carried out with less than was asked for, because the memory
// for more cannot be had: fewer threads, or smaller tables (in MiB; the pawn
// table is each thread's).
struct SettingShortfall {
  enum class Setting { kThreads, kHashMb, kPawnHashMb };
  Setting setting = Setting::kThreads;
  size_t asked = 0;
  size_t had = 0;
};

class Searcher {
 public:
  using InfoCallback = std::function<void(const SearchInfo&)>;
  // best is Move::none() when the root has no legal move; ponder may be none.
  using DoneCallback = std::function<void(Move best, Move ponder)>;
  // Called from the thread that carries the setting out (the searcher's
  // own, or the constructor's); must not call back into the Searcher.
  using ShortfallCallback = std::function<void(const SettingShortfall&)>;

  // Who runs the search's threads beside the caller: a caller that must
  // answer promptly while the search runs gets the helper threads a lower
  // priority than its own. The main search thread keeps the normal one,
  // so that other programs' load does not slow the move itself.
  enum class Priority { kEqual, kBelowCaller };

  explicit Searcher(Priority priority = Priority::kEqual, ShortfallCallback on_shortfall = {});
  ~Searcher();  // stops the search and joins every thread
  Searcher(const Searcher&) = delete;
  Searcher& operator=(const Searcher&) = delete;

  // Settings take effect from the next start(). These four stop a running
  // search first (it still calls on_done); they and start() return at once,
  // and the searcher carries them out in order on a thread of its own.
  // Where the memory for a setting cannot be had, the searcher takes what
  // can and tells on_shortfall.
  void set_threads(int threads);  // clamped to 1..64
  void set_hash_mb(int mb);       // main table, clamped to 1..65536 MiB
  void set_pawn_hash_mb(int mb);  // pawn table of each thread, clamped to 1..1024 MiB
  // Forgets what earlier searches learnt (tables, history).
  void new_game();
  // The levels' percent, clamped to 1 to 100; 100 is full strength. Leaves a running search alone;
  // a search whose limits ask for full strength is not weakened.
  void set_skill(int percent);
  // A playing rating in place of the percent (clamped, see Skill); 0 goes
  // back to the percent.
  void set_rating(int rating);

  // Starts searching on the worker threads and returns at once. The root is
  // the game since its last "new" or "setboard": start_fen and the moves
  // played from it, in order. Each worker replays them onto a position of
  // its own, so the search sees the game's repetitions and fifty-move count;
  // a move that is not legal ends the replay there. on_info and on_done are
  // called from a worker thread; on_done exactly once per start(), after the
  // last on_info; the search counts as finished (running() is false) by
  // then, unless another start() has come. The callbacks run on the search
  // thread and must not call back into the Searcher. A search still running
  // is stopped (and reports) first. The time of the limits counts from this
  // call, or from the end of earlier settings the searcher was still
  // carrying out.
  void start(const std::string& start_fen, const std::vector<Move>& moves,
             const SearchLimits& limits, InfoCallback on_info, DoneCallback on_done);
  // Ends the search promptly; it still reports its best move so far.
  void stop();
  // The expected move was played: the ponder search becomes a normal one.
  // With a fixed move time its time counts from now; on the clock the time
  // pondered counts too, as it did from start() (so it may stop sooner).
  void ponderhit();
  // The same, the search from now on timed by timing's move time or clock
  // (its other limits are left as they were): the clock of a move that
  // was told only once the expected move came.
  void ponderhit(const SearchLimits& timing);
  // Blocks until every search and setting given so far is done.
  void wait();
  // Blocks until every setting and new game given so far is carried out,
  // but not for a search; the second gives up after timeout and says
  // whether they are.
  void wait_for_settings();
  bool wait_for_settings(std::chrono::milliseconds timeout);
  bool running() const;
  // The move the transposition table keeps for pos (none when it keeps
  // none, or is being resized): the reply to expect when the principal
  // variation ends early.
  Move hash_move(const Position& pos) const;

  // Replaces the wall clock, for tests of time discipline.
  void set_clock_for_testing(SearchClock clock);

 private:
  void ponderhit(std::optional<SearchLimits> timing);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace corvane::engine
