// SPDX-License-Identifier: GPL-3.0-or-later
// The lines waiting for the engine. Every command is appended here and the
// engine takes one line per call of its input callback, so that no part of
// the program ever sends a command directly.
#pragma once

#include <string>
#include <string_view>

namespace corvane::game {

class CommandQueue {
 public:
  // Appends line and a line feed, unchanged: neither checked nor trimmed.
  void append(std::string_view line);
  bool empty() const { return text_.empty(); }
  // Removes the first line and its line feed and returns the line.
  std::string take_line();
  // The queued lines, each ended by a line feed.
  const std::string& text() const { return text_; }
  // Empties the queue and returns what it held.
  std::string take_all();

 private:
  std::string text_;
};

}  // namespace corvane::game
