// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/engine_bridge.h"

#include "core/engine_library.h"
#include "core/leading_number.h"
#include "platform/codepage_text.h"

namespace corvane::game {

// Connects the engine library's plain callbacks to one bridge object. run() sets running_ before
// it starts the library, because both callbacks go through that pointer. A line of output passes
// from take_output() to read_text(), which turns code page 1252 into UTF-8, and on to
// handle_line_.
EngineBridge* EngineBridge::running_ = nullptr;

void EngineBridge::input_callback(int32_t wait_flag) { running_->pump_input(wait_flag); }
void EngineBridge::output_callback(int32_t length) { running_->take_output(length); }

void EngineBridge::run() {
  running_ = this;
  core::engine_library::start(input_callback, output_callback);
}

void EngineBridge::read_text(std::string& text) const {
  if (!library_found) return;
  std::string buffer = platform::utf8_to_cp1252(text);
  core::engine_library::read_output_line(
      buffer.data());  // the library writes at most the line and its zero
  text = platform::cp1252_to_utf8(buffer.c_str());
}

void EngineBridge::take_output(int32_t length) {
  if (length < 0) length = 0;
  // The extra character is room for the terminating zero: a line of 5 gets a buffer of 6.
  std::string line(static_cast<size_t>(length) + 1, ' ');
  read_text(line);
  if (line.size() > static_cast<size_t>(length)) line.resize(length);
  handle_line_(line);
}

int16_t thread_count_from_processors(std::string_view text) {
  long n = core::leading_number(text);
  if (n > 8) n = 8;
  return n >= 2 ? static_cast<int16_t>(n) : 1;
}

}  // namespace corvane::game
