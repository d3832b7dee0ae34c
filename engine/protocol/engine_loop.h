// SPDX-License-Identifier: GPL-3.0-or-later
// The engine loop behind the text exports: it runs on the thread that
// starts the engine, asks the window program for input through its input
// callback, acts on each line, and gives out lines through the output
// callback. The search runs on its own worker threads; its result is handed
// back to this thread, which alone talks to the program.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_exports.h"
#include "engine/protocol/engine_game.h"
#include "engine/protocol/move_timing.h"
#include "engine/protocol/protocol_command.h"
#include "engine/search/searcher.h"

namespace corvane::engine {

class EngineLoop {
 public:
  EngineLoop(InputCallback input, OutputCallback output);

  // Runs until the process ends.
  [[noreturn]] void run();

  // A command line, handed over inside the input callback; acted on once
  // the callback has returned.
  void receive(std::string_view line);
  // Copies the line being given out and its terminating zero into buffer.
  void copy_pending_line(char* buffer) const;

 private:
  using Clock = std::chrono::steady_clock;
  // Hinting: searching the position for the side to move's best move, to
  // be answered as a hint line and not played. Analysing: searching a
  // position given in an "analyze" line, reported line by line.
  enum class Activity { kIdle, kThinking, kPondering, kHinting, kAnalysing };
  struct SearchResult {
    unsigned search_id = 0;  // 0: none yet
    Move best, ponder;
  };

  void handle(const Command& command);
  // "setboard": the position and the moves played from it, or, when either
  // is not legal, no change and an error line.
  void set_board(const Command& command);
  void handle_force();
  void handle_go();
  void handle_move(const std::string& text);
  void handle_side(Color to_move);
  // The hint search (engine_loop_hint.cpp).
  void handle_hint();
  void end_hint_early();
  void answer_hint(Move best);
  // The analysis (engine_loop_analysis.cpp).
  void handle_analyze(const Command& command);
  // Gives out the lines of the iterations completed so far, and ends the
  // analysis once its search has finished, or stops one past its time.
  void poll_analysis();
  // Ends the analysis at once: a line has come during it.
  void end_analysis();
  void give_out_analysis_lines();
  void finish_analysis();
  // A search whose result is awaited and answered: thinking, hinting or analysing.
  bool awaits_result() const {
    return activity_ == Activity::kThinking || activity_ == Activity::kHinting ||
           activity_ == Activity::kAnalysing;
  }

  void start_thinking();
  void start_pondering(Move expected);
  void start_search(std::vector<Move> moves, bool ponder);
  void apply_settings();
  // Waits, polling for input, until the searcher has carried out the
  // settings, and gives out what it could not have of them.
  void await_settings();
  // Stops the search and waits for its result, polling for input meanwhile.
  void stop_and_await_result();
  // Stops a search or ponder without giving out its move.
  void stop_search_silently();
  // Acts on a finished search, or stops one that has used its time.
  void poll_search();
  void wait_for_search(Clock::time_point until);
  bool take_result(SearchResult& result);
  // Plays the engine's move on its board and gives out the move line and
  // the game's end; then ponders when it may.
  void play_engine_move(Move best, Move ponder, bool may_ponder);
  void report_end(GameEnd end);
  void emit(std::string line);

  InputCallback input_;
  OutputCallback output_;
  std::deque<std::string> received_;
  std::string pending_;  // the line the output callback is fetching

  EngineGame game_;
  // The side the engine plays; none in force mode.
  bool plays_white_ = false, plays_black_ = true;
  bool game_over_ = false;
  int skill_percent_ = 100;
  int move_time_tenths_ = 10;
  MoveTiming timing_;  // a clock told for the next own search
  bool ponder_enabled_ = false;
  int threads_ = 1, hash_mb_ = 48, pawn_hash_mb_ = 8;
  // What the searcher was last given; settings reach it only between searches.
  int applied_threads_ = 0, applied_hash_mb_ = 0, applied_pawn_hash_mb_ = 0, applied_skill_ = 0;

  Activity activity_ = Activity::kIdle;
  Move expected_;                         // the reply being pondered on
  bool ponder_after_hint_ = false;        // a hint interrupted pondering on expected_
  static constexpr int kHintSkill = 100;  // a hint is searched at full strength
  // The analysis running: its position, whether it interrupted pondering
  // on expected_, the first move of the best line given out, and the
  // reports its search has handed back (under result_mutex_).
  struct Analysis {
    EngineGame game;
    bool ponder_after = false;
    Move best;
    std::vector<SearchInfo> reports;
  };
  Analysis analysis_;
  Clock::time_point deadline_;
  bool stop_sent_ = false;
  unsigned search_id_ = 0;

  // What the searcher's threads hand back.
  std::mutex result_mutex_;
  std::condition_variable result_arrived_;
  SearchResult result_;
  std::vector<SettingShortfall> shortfalls_;

  // The window program is served from this thread while the search runs.
  // Last: its threads use the members above until it has joined them.
  Searcher searcher_;
};

}  // namespace corvane::engine
