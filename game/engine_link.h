// SPDX-License-Identifier: GPL-3.0-or-later
// The engine library's two callbacks and what runs in them: the input pump,
// which is the program's message pump while the engine runs and hands the
// engine the queued lines one at a time, and the reader of the engine's
// output lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/command_queue.h"
#include "game/game_window.h"

namespace corvane::game {

class EngineLink {
 public:
  // queue: the lines to hand over; engine_idle: whether the engine waits
  // for a command, so the pump may sleep; handle_line: receives each line
  // the engine writes.
  EngineLink(CommandQueue& queue, std::function<bool()> engine_idle,
             std::function<void(std::string_view line)> handle_line);
  EngineLink(const EngineLink&) = delete;
  EngineLink& operator=(const EngineLink&) = delete;

  // The window whose messages the input pump processes.
  void set_window(GameWindow& window) { window_ = &window; }

  // Set at start-up once the library has been probed.
  void set_library_found(bool found) { library_found_ = found; }
  bool library_found() const { return library_found_; }

  // The input callback's work: processes window messages, sleeps while the
  // engine is idle and nothing is queued, and delivers at most one queued
  // line per call.
  void pump_input(int32_t wait_flag);
  // The line handed to the engine last, "" before the first.
  const std::string& last_delivered() const { return last_delivered_; }

  // Fills text (a buffer of spaces) with the engine's pending output line;
  // does nothing when the library was not found.
  void read_text(std::string& text) const;
  // The output callback's work: reads the pending line of length characters
  // and hands it to handle_line.
  void take_output(int32_t length);

  // Hands the thread to the engine library, which calls back into this
  // link until the program ends; does not return.
  void run();

 private:
  static void input_callback(int32_t wait_flag);
  static void output_callback(int32_t length);

  // The library's callbacks are plain function pointers without user data:
  // they reach the link through this, set by run() for the rest of the
  // run. It is the game's one piece of static state.
  static EngineLink* running_;

  CommandQueue& queue_;
  std::function<bool()> engine_idle_;
  std::function<void(std::string_view)> handle_line_;
  SilentWindow no_window_;
  GameWindow* window_ = &no_window_;
  bool library_found_ = false;
  std::string last_delivered_;
};

}  // namespace corvane::game
