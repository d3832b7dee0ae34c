// SPDX-License-Identifier: GPL-3.0-or-later
// The engine as the game's other player. It owns the protocol: the command
// queue and the link to the library, every line the program sends, and the
// reading of every line the engine writes into typed events (engine_event.h).
// Its state (engine_state.h) changes only through its commands and the
// answers it takes; EngineReactions reacts to the events and asks its
// state through the queries.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "game/command_queue.h"
#include "game/engine_event.h"
#include "game/engine_link.h"
#include "game/engine_state.h"
#include "game/game_window.h"

namespace corvane::game {

// What an analysis for the program is to look at, and for how long.
struct AnalysisRequest {
  // "FEN" or "FEN moves M1 M2 ...", as "setboard" takes it.
  std::string position;
  int lines = 1;         // the best moves each with its own line
  int milliseconds = 0;  // 0: until it is stopped
  int threads = 0;       // 0: the thread count set
};

class EnginePlayer {
 public:
  // handle_line receives each line the engine writes.
  explicit EnginePlayer(std::function<void(std::string_view line)> handle_line);
  EnginePlayer(const EnginePlayer&) = delete;
  EnginePlayer& operator=(const EnginePlayer&) = delete;

  // --- Its state -------------------------------------------------------------
  EngineState state() const { return state_; }
  // See is_thinking, is_stopping and is_dropping.
  bool thinking() const { return is_thinking(state_); }
  bool stopping() const { return is_stopping(state_); }
  bool dropping() const { return is_dropping(state_); }
  // The engine's board is not the one shown (the user stepped through the
  // game, a new game or position came while it thought, or it refused a
  // move): it must be told the position before it plays again.
  bool position_stale() const { return position_stale_; }
  void mark_position_stale() { position_stale_ = true; }
  // Whether the position is stale, and from now on not.
  bool take_stale_position();
  bool ponders() const { return ponder_enabled_; }

  // --- Its commands ------------------------------------------------------------
  // Start-up: "mt = N", "hash=48M", "hashp=8M", "computer".
  void set_thread_count(int count) { thread_count_ = count; }
  void send_options();
  // "new".
  void start_new_game();
  // Queues "skill S T" for the strength level: S is 10, 20, 30, 50, 75 for
  // levels 0..4 and 100 above; T (tenths of a second) is 5 below 6, then
  // 10, 30, 50, 100 for 6..9. A negative level keeps S and a level above 9
  // keeps T.
  void set_level(int level);
  // "skill S T" with the strength it has, then "rating R" while the engine
  // plays at a rating (a skill line ends the rating on the engine's side).
  void send_strength();
  // The engine plays at about rating R (800..2400) in place of the
  // level's strength, from the next strength line on; none returns to the
  // level's.
  void set_rating(std::optional<int> rating) { rating_ = rating; }
  std::optional<int> rating() const { return rating_; }
  // "sync".
  void sync_clock();
  // "clock W B I": both clocks and the increment in milliseconds, each
  // clamped to 0..86400000, which time the engine's next search for a move
  // of its own (its answer to the user's move or a "go"); sent before each.
  void tell_clocks(int64_t white_ms, int64_t black_ms, int64_t increment_ms);
  // "setboard ...", the side to move and "movenumber N".
  void tell_position(std::string_view setboard_line, bool black_to_move, int shown_ply);
  // "go": the engine plays the side to move.
  void go();
  // The user's move, in SAN: the engine answers it.
  void answer_move(std::string_view san);
  // "force" when the engine searches and has not been told yet; true when
  // it was sent. stop_and_drop also drops the answer.
  bool stop();
  bool stop_and_drop();
  // The program no longer waits for the engine's answer.
  void commands_back();
  // The ponder choice: sent at once while the engine does not think, else
  // by send_pending_ponder_choice once it no longer does.
  void choose_ponder(bool on);
  // "ponder on"/"ponder off" when a ponder change is pending.
  void send_pending_ponder_choice();
  // Ends a ponder search that waits for a reply only the computer could
  // make ("ponder off", "ponder on"); the choice stays. Nothing without
  // pondering.
  void stop_ponder_without_reply();
  // Whether a hint may be asked for now: the library runs, the engine does
  // not think and no earlier hint is unanswered (the engine answers each
  // once).
  bool may_ask_hint() const;
  // "hint", for the position shown.
  void ask_hint(const BoardPosition& position);

  // --- Analysis for the program ------------------------------------------------
  bool analysing() const { return is_analysing(state_); }
  // Whether an analysis may be started now: the library runs and the
  // engine neither searches for a move nor owes one.
  bool may_analyze() const;
  // "analyze lines N [time MS] [threads T] fen <position>": a new analysis
  // of request.position; one running is ended by it (the engine closes it
  // first, and its lines still to come are not read as this one's).
  void analyze(const AnalysisRequest& request);
  // "stop", once for the analysis running; nothing when none runs.
  void stop_analysis();
  // "analysis done" of the analysis asked for last was read.
  void take_analysis_done();

  // --- Its answers -------------------------------------------------------------
  // The events one line of output says, in the order the program reacts to
  // them. The answer to the hint asked for is the line's only event. After
  // a dropped move line, and while an answer is being dropped, the engine
  // speaks of the game it played on, not the one on the board: its
  // game-end reports and refusals are left out then.
  std::vector<EngineEvent> read_output(std::string_view line);
  // "analyze complete" was read.
  void take_analyze_complete();
  // A move line was read; false when it is the answer to drop.
  bool take_move_line();
  // The move line just read is not played: the engine's next game-end
  // report or refusal is about its own board.
  void note_move_line_dropped() { move_line_dropped_ = true; }

  // --- The link ----------------------------------------------------------------
  void set_window(GameWindow& window) { link_.set_window(window); }
  void set_library_found(bool found) { link_.set_library_found(found); }
  bool library_found() const { return link_.library_found(); }
  // The library's callbacks' work and the hand-over of the thread (EngineLink).
  void pump_input(int32_t wait_flag) { link_.pump_input(wait_flag); }
  void take_output(int32_t length) { link_.take_output(length); }
  void run() { link_.run(); }
  // The lines not yet delivered.
  CommandQueue& command_queue() { return queue_; }
  const CommandQueue& command_queue() const { return queue_; }

 private:
  // Changes the state for input; sends "force" when it stops a search.
  bool apply(EngineInput input);

  CommandQueue queue_;
  EngineLink link_;
  EngineState state_ = EngineState::kIdle;
  bool position_stale_ = false;
  bool move_line_dropped_ = false;
  int thread_count_ = 1;
  int skill_percent_ = 100;
  int move_time_tenths_ = 10;
  std::optional<int> rating_;
  bool ponder_enabled_ = false;
  bool ponder_change_pending_ = false;
  // The position a "hint" was queued for, while its answer is still to come.
  std::optional<BoardPosition> hint_asked_for_;
  // The analyses asked for whose "analysis done" is still to come; the lines
  // of all but the last are stale.
  int analyses_owed_ = 0;
  bool analysis_stop_sent_ = false;
};

// The engine's thread count from the text of NUMBER_OF_PROCESSORS: its
// leading number, 8 at most; 1 for less than 2 or no number at all.
int thread_count_from_processors(std::string_view text);

}  // namespace corvane::game
