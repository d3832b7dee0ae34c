// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/engine_link.h"

#include <utility>

#include "core/engine_library.h"
#include "platform/codepage_text.h"

namespace corvane::game {

EngineLink* EngineLink::running_ = nullptr;

EngineLink::EngineLink(CommandQueue& queue, std::function<bool()> engine_idle,
                       std::function<void(std::string_view line)> handle_line)
    : queue_(queue), engine_idle_(std::move(engine_idle)), handle_line_(std::move(handle_line)) {}

void EngineLink::input_callback(int32_t wait_flag) { running_->pump_input(wait_flag); }
void EngineLink::output_callback(int32_t length) { running_->take_output(length); }

void EngineLink::run() {
  running_ = this;
  core::engine_library::start(input_callback, output_callback);
}

void EngineLink::pump_input(int32_t wait_flag) {
  // Every user action is handled here while the engine waits for input.
  window_->process_pending_messages();

  // Sleep until the next window message, but only when the engine is
  // idle and nothing is queued: a queued line must not wait for an
  // unrelated event.
  if ((wait_flag & 0xFFFF) != 0 && engine_idle_() && queue_.empty()) window_->wait_for_message();

  // Hand over at most one line.
  if (queue_.empty()) return;
  last_delivered_ = queue_.take_line();
  core::engine_library::send_command_line(platform::utf8_to_cp1252(last_delivered_).c_str());
}

void EngineLink::read_text(std::string& text) const {
  if (!library_found_) return;
  std::string buffer = platform::utf8_to_cp1252(text);
  core::engine_library::read_output_line(
      buffer.data());  // the library writes at most the line and its zero
  text = platform::cp1252_to_utf8(buffer.c_str());
}

void EngineLink::take_output(int32_t length) {
  if (length < 0) length = 0;
  std::string line(static_cast<size_t>(length) + 1, ' ');
  read_text(line);
  if (line.size() > static_cast<size_t>(length)) line.resize(length);
  handle_line_(line);
}

}  // namespace corvane::game
