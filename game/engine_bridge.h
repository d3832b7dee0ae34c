// SPDX-License-Identifier: GPL-3.0-or-later
// The link to the engine library: the command queue and the engine's
// command state, the strength and ponder choices, the hint awaited, the
// input callback that is the program's message pump while the engine runs,
// and the output callback that hands each line of engine output on.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"
#include "game/game_window.h"

namespace corvane::game {

class EngineBridge {
 public:
  // handle_line receives each line the engine writes.
  explicit EngineBridge(std::function<void(std::string_view line)> handle_line)
      : handle_line_(std::move(handle_line)) {}
  EngineBridge(const EngineBridge&) = delete;
  EngineBridge& operator=(const EngineBridge&) = delete;

  // The window whose messages the input callback processes.
  void set_window(GameWindow& window) { window_ = &window; }

  // Appends command and a line feed to command_queue, unchanged.
  void queue(std::string_view command);

  // The input callback's work: processes window messages, sleeps while the
  // engine is idle and nothing is queued, and delivers at most one queued
  // line per call.
  void pump_input(int32_t wait_flag);

  // Fills text (a buffer of spaces) with the engine's pending output line;
  // does nothing when the library was not found.
  void read_text(std::string& text) const;

  // The output callback's work: reads the pending line of length characters
  // and hands it to handle_line.
  void take_output(int32_t length);

  // Hands the thread to the engine library, which calls back into this
  // bridge until the program ends; does not return.
  void run();

  std::string command_queue;   // queued lines, each ended by a line feed
  bool library_found = false;  // set at start-up once the library has been probed
  bool thinking = false;
  bool discard_next_move = false;
  // The last line was a move line the program did not play. The engine
  // reports a game's end right after the move that ended it, so an end
  // report now is about a board the program no longer shows.
  bool move_line_dropped = false;
  bool force_sent = false;
  bool setboard_pending = false;
  // The line handed to the engine last told it the position ("setboard
  // ...", "white" or "black"): an "Error: ..." now is its refusal.
  bool position_line_delivered = false;
  // A "go" or the user's move was queued after the last "force": the
  // engine's answer to that "force" is then followed by a move line.
  bool go_queued_after_force = false;
  int16_t thread_count = 1;
  int16_t skill_percent = 100;
  int32_t move_time_tenths = 10;
  bool ponder_enabled = false;
  bool ponder_change_pending = false;
  // A "hint" was queued for this position and its answer is still to come.
  std::optional<BoardPosition> hint_asked_for;

 private:
  static void input_callback(int32_t wait_flag);
  static void output_callback(int32_t length);

  // The library's callbacks are plain function pointers without user data:
  // they reach the bridge through this, set by run() for the rest of the
  // run. It is the game's one piece of static state.
  static EngineBridge* running_;

  std::function<void(std::string_view)> handle_line_;
  SilentWindow no_window_;
  GameWindow* window_ = &no_window_;
};

// The engine's thread count from the text of NUMBER_OF_PROCESSORS: its
// leading number, 8 at most; 1 for less than 2 or no number at all.
int16_t thread_count_from_processors(std::string_view text);

}  // namespace corvane::game
