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
  return commands == CommandState().offer(GameCommand::kStopThinking);
}

bool RecordingWindow::NavigationOffered() const {
  for (GameCommand command : kGameCommands)
    if (commands.offers(command) != (command != GameCommand::kStopThinking)) return false;
  return true;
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

void RecordingWindow::show_level(int level) {
  for (int i = 0; i < 10; ++i) levelChecked[i] = i == level;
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
