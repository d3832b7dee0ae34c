// SPDX-License-Identifier: GPL-3.0-or-later
// The engine library, loaded with dlopen and run as the window program runs
// it: corvane_EngineStart on a thread of its own, an input callback that
// hands over at most one queued line per call (and blocks while the engine
// is idle and nothing is queued), and an output callback that fetches each
// line with corvane_GetTxt. The callbacks are plain C functions with no
// context, so there is one engine per process.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

class LibraryEngine {
 public:
  // Loads the library at path and starts the engine; ends the process when
  // the library or one of its exports is missing.
  static LibraryEngine& start(const std::string& path);

  // Queues a line, as the program's command queue does.
  void send(const std::string& line);
  // The next line the engine gives out, or none after timeout.
  std::optional<std::string> next_line(std::chrono::milliseconds timeout);

 private:
  LibraryEngine() = default;
  static void input(int32_t wait_flag);
  static void output(int32_t length);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queue_;
  std::deque<std::string> lines_;
  void (*get_txt_)(char*) = nullptr;
  void (*receive_txt_)(const char*) = nullptr;
};
