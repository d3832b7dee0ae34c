// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/game/recording_window.h"

#include "game/game_control.h"

using namespace corvane::game;

int RecordingWindow::Count(const std::string& prefix) const {
  int n = 0;
  for (const auto& call : calls) n += call.rfind(prefix, 0) == 0;
  return n;
}

bool RecordingWindow::OnlyStopThinkingOffered() const {
  for (int i = 0; i < 6; ++i)
    if (movesMenuEnabled[i] || toolbarImageVisible[i] != (i == 5)) return false;
  return movesMenuEnabled[6] && toolbarImageVisible[5];
}

bool RecordingWindow::NavigationOffered() const {
  for (int i = 0; i < 6; ++i)
    if (!movesMenuEnabled[i] || toolbarImageVisible[i] != (i < 5)) return false;
  return !movesMenuEnabled[6];
}

void RecordingWindow::initialize_game() {
  calls.push_back("initialize_game");
  control_.initialize_program();
}

void RecordingWindow::show_main_window() {
  calls.push_back("show_main_window");
  if (onShowMainWindow) onShowMainWindow();
}

void RecordingWindow::process_pending_messages() {
  if (onProcessMessages) onProcessMessages();
}

void RecordingWindow::set_moves_entry_enabled(int index, bool enabled) {
  if (index >= 0 && index < 7) movesMenuEnabled[index] = enabled;
}

bool RecordingWindow::moves_entry_enabled(int index) const {
  return index >= 0 && index < 7 && movesMenuEnabled[index];
}

void RecordingWindow::set_toolbar_button_visible(int index, bool visible) {
  if (index >= 0 && index < 6) toolbarImageVisible[index] = visible;
}

void RecordingWindow::set_level_checked(int index, bool checked) {
  if (index >= 0 && index < 10) levelChecked[index] = checked;
}

void RecordingWindow::animate_move(const BoardPosition&, const MoveRec&, bool keep_marks) {
  calls.push_back(std::string("animate_move ") + (keep_marks ? "keep" : "mark"));
  if (onAnimate) onAnimate();
}

void RecordingWindow::show_move_status(const std::string& text) {
  calls.push_back("show_move_status " + text);
  statusText = "Move: " + text;
}

void RecordingWindow::show_last_move(const std::string& text) {
  calls.push_back("show_last_move " + text);
  statusText = "Move: " + (text.empty() ? std::string("none") : text);
}

namespace {

std::string squares_of(const MoveRec& move) {
  const auto square = [](int x, int y) {
    return std::string{char('a' + x - 1), char('0' + 9 - y)};
  };
  return square(move.fromX, move.fromY) + square(move.toX, move.toY);
}

}  // namespace

void RecordingWindow::show_hint(const MoveRec& move) {
  calls.push_back("show_hint " + squares_of(move));
}

void RecordingWindow::clear_board_marks(bool end_drag) {
  marks.push_back(end_drag ? "clear and end drag" : "clear");
}

void RecordingWindow::mark_engine_move(const MoveRec& move, bool mover_is_black) {
  marks.push_back("engine " + squares_of(move) + (mover_is_black ? " black" : " white"));
}

void RecordingWindow::show_message(const std::string& text) {
  calls.push_back("show_message " + text);
  if (onShowMessage) onShowMessage(text);
}
