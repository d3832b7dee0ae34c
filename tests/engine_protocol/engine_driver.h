// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the engine library through its three text exports the way the
// window program does: the engine runs on a thread of its own inside
// corvane_EngineStart, calls the input callback (which blocks while the
// engine is idle and nothing is queued, and hands over at most one line per
// call) and gives out lines through the output callback, which fetches them
// with corvane_GetTxt into a buffer of the line's length plus one blank and
// a zero. The callbacks are plain C functions with no context, so the
// driver is one object for the whole test program.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What happened, in order, as the engine called the callbacks.
struct EngineEvent {
  enum Kind { kPoll, kWait, kDelivered, kOutput } kind;  // poll: wait flag 0
  std::string line;                                      // for kDelivered and kOutput
  std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now();
};

class EngineDriver {
 public:
  // Loads the library and starts the engine on first use.
  static EngineDriver& instance();

  // Queues a line, as the program's command queue does.
  void send(const std::string& line);
  // Waits until the engine has taken every queued line and is idle (it
  // asks for input with a non-zero wait flag and nothing is queued).
  void run_until_idle();
  // Waits for the engine to give out a line for which accept is true.
  void wait_for_output(const std::function<bool(const std::string&)>& accept);
  // Waits until the engine has given out count lines since ClearEvents.
  void wait_for_output_count(size_t count);
  // Waits until the engine has polled for input with wait flag 0 since the
  // last Send, that is, while it searches or ponders.
  void wait_until_polling();

  // The events since the last ClearEvents, and the lines given out among them.
  std::vector<EngineEvent> events();
  std::vector<std::string> output();
  void clear_events();
  // Breaches of the export contract seen so far (then cleared): output
  // from inside the input callback or from another thread, a write past
  // the line's terminating zero, a free-text line holding one of the
  // program's phrases.
  std::vector<std::string> take_faults();

 private:
  EngineDriver();
  static void input(int32_t waitFlag);
  static void output_line(int32_t length);
  void fault(std::string what);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queue_;
  std::vector<EngineEvent> events_;
  std::vector<std::string> faults_;
  bool idle_ = false;  // blocked in the input callback with nothing queued
  bool polled_since_send_ = false;
  std::thread::id engine_thread_;
  bool in_input_ = false;  // touched by the engine thread only

  void (*get_txt_)(char*) = nullptr;
  void (*receive_txt_)(const char*) = nullptr;
};

// The side and number of a move line "White(N): <san> ", or false.
struct MoveLineParts {
  std::string side;
  int number = 0;
  std::string san;
};
bool parse_move_line(const std::string& line, MoveLineParts& parts);
