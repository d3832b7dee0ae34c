// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/command_queue.h"

#include <utility>

namespace corvane::game {

// Keeps the waiting lines in one string, adding at the end and taking from the front.
void CommandQueue::append(std::string_view line) {
  text_.append(line);
  text_ += '\n';
}

std::string CommandQueue::take_line() {
  const size_t end = text_.find('\n');
  std::string line = text_.substr(0, end);
  // Without a line feed the whole text was the line, so everything goes.
  text_.erase(0, end == std::string::npos ? std::string::npos : end + 1);
  return line;
}

std::string CommandQueue::take_all() { return std::exchange(text_, {}); }

}  // namespace corvane::game
