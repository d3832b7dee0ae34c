// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's side of the engine conversation, as the stress bench
// plays it: the command queue and input callback, the output handler with
// the program's phrase tests and move-line reading, the game-control state
// (thinking, stopping, idle; the discarded move; the pending setboard) and a
// random user who moves, asks for "Move now", stops the engine, steps back,
// changes the level and starts new games. Everything the engine prints is
// checked against a referee game on our rules core.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "core/engine_exports.h"
#include "engine/protocol/engine_game.h"
#include "stress_stats.h"

struct EngineExports {
  void (*start)(InputCallback, OutputCallback);
  void (*get_txt)(char*);
  void (*receive_txt)(const char*);
  void (*get_move)(const BoardPosition*, int32_t, MoveList*);
  int32_t (*king_attacked)(const BoardPosition*, int32_t);
  void (*make_move)(BoardPosition*, const MoveRec*);
};

struct StressOptions {
  int games = 10;
  unsigned seed = 1;
  int threads = 1;
  int max_plies = 200;
  int max_tenths = 5;           // every level's move time, capped (tenths of a second)
  int user_think_max_ms = 150;  // the user answers after 0 .. this
  int report_fd = 1;            // where the worker writes its progress and figures
};

class StressProgram {
 public:
  StressProgram(const StressOptions& options, const EngineExports& exports);
  // Starts the engine; the worker process ends from inside a callback once
  // its games are played.
  [[noreturn]] void run();

 private:
  using Clock = std::chrono::steady_clock;
  struct Queued {
    std::string line;
    bool trigger;  // the line that starts the search (timed from its delivery)
    corvane::engine::GameEnd end_on_delivery;  // what the user's move ends
  };

  static void input_callback(int32_t waitFlag);
  static void output_callback(int32_t length);
  void input(int32_t waitFlag);
  void output(const std::string& line);
  void on_move_line(const std::string& line);
  void on_end_report(corvane::engine::GameEnd end, bool after_dropped_line);

  // The user's actions and the game control they run.
  void act(bool engine_idle);
  void user_move();
  void computer_move();
  void step_back(int plies);
  void set_level();
  // A random level of the table, its time capped by the options.
  void pick_level();
  void new_game();
  void force_engine();
  void stop_engine_for_setup();
  void send_position();
  void show_engine_thinking();
  void show_engine_idle();
  void queue(std::string line, bool trigger = false,
             corvane::engine::GameEnd end = corvane::engine::GameEnd::kNone);
  // After a fault the two sides no longer agree: the next game starts afresh.
  void abandon();
  void finish_game();

  std::vector<MoveRec> legal_moves() const;
  corvane::engine::Move to_engine_move(const MoveRec& rec) const;
  void commit(const MoveRec& rec, corvane::engine::Move move);
  int random(int below) { return int(rng_() % unsigned(below)); }
  // With PROTOCOL_STRESS_LOG=PREFIX every line both ways and every fault go
  // to PREFIX.<pid>.
  void log(const char* tag, const std::string& text);
  void fault(long& counter, const char* what);

  StressOptions options_;
  EngineExports x_;
  std::mt19937 rng_;
  StressStats stats_;
  std::FILE* log_ = nullptr;
  Clock::time_point began_ = Clock::now();

  std::deque<Queued> queue_;
  bool in_input_ = false;

  // The program's game state.
  BoardPosition current_{};
  std::vector<BoardPosition> shown_;  // positions by ply, for stepping back
  int ply_index_ = 0;
  bool user_plays_white_ = true;
  bool result_ = false;
  bool thinking_ = false, force_sent_ = false, discard_next_ = false, setboard_pending_ = false;
  int skill_ = 100, tenths_ = 1;
  bool abandoned_ = false;
  int last_engine_to_x_ = 0, last_engine_to_y_ = 0;  // where the engine's last move went
  // The game on the engine's board when the program stopped it to set up
  // another, whose move line it drops; whether the last line was that line,
  // and the end its move makes.
  struct {
    std::string fen;
    std::vector<corvane::engine::Move> moves;
  } stopped_game_;
  bool dropped_line_ = false;
  corvane::engine::GameEnd dropped_move_end_ = corvane::engine::GameEnd::kNone;

  // What the engine has been told, mirrored move by move.
  corvane::engine::EngineGame referee_;
  corvane::engine::GameEnd owed_end_ = corvane::engine::GameEnd::kNone;

  // Timing.
  Clock::time_point next_action_at_;
  Clock::time_point trigger_at_;
  bool trigger_delivered_ = false;
  Clock::time_point last_input_at_;
  Clock::time_point force_at_, step_back_at_, new_game_at_;
  static constexpr Clock::time_point kNever = Clock::time_point::max();
};
