// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/game/recording_window.h"

#include "game/game_control.h"
#include "game/startup.h"

using namespace corvane::game;

int RecordingWindow::count(const std::string& prefix) const {
  int n = 0;
  // rfind limited to position 0 can match only at the start, so this is a prefix test, and a match
  // adds 1. "show_message" thus counts "show_message Checkmate!" too.
  for (const auto& call : calls) n += call.rfind(prefix, 0) == 0;
  return n;
}

bool RecordingWindow::only_stop_thinking_offered() const {
  // The whole state is compared, so one further offered command makes this false.
  return commands == CommandState().offer(GameCommand::kStopThinking);
}

bool RecordingWindow::navigation_offered() const {
  // Each command must be offered exactly when it is not kStopThinking. A partly offered set fails
  // both this and only_stop_thinking_offered, so neither is the opposite of the other.
  for (GameCommand command : kGameCommands)
    if (commands.offers(command) != (command != GameCommand::kStopThinking)) return false;
  return true;
}

void RecordingWindow::initialize_game() {
  // Logged before the program is initialized, so the window calls made by initialize_program
  // follow this entry in the log.
  calls.push_back("initialize_game");
  initialize_program(control_);
}

void RecordingWindow::show_main_window() {
  calls.push_back("show_main_window");
  if (on_show_main_window) on_show_main_window();
}

void RecordingWindow::process_pending_messages() {
  if (on_process_messages) on_process_messages();
}

void RecordingWindow::show_level(int level) {
  // At most one level stays checked; a level outside 0..9 clears all ten.
  for (int i = 0; i < 10; ++i) level_checked[i] = i == level;
}

void RecordingWindow::animate_move(const BoardPosition&, const MoveRec&, bool keep_marks) {
  calls.push_back(std::string("animate_move ") + (keep_marks ? "keep" : "mark"));
  if (on_animate) on_animate();
}

void RecordingWindow::show_move_status(const std::string& text) {
  calls.push_back("show_move_status " + text);
  status_text = "Move: " + text;
}

void RecordingWindow::show_last_move(const std::string& text) {
  calls.push_back("show_last_move " + text);
  // Empty text reads "none" in the status only; the log entry above keeps it empty.
  status_text = "Move: " + (text.empty() ? std::string("none") : text);
}

namespace {

std::string squares_of(const MoveRec& move) {
  const auto square = [](int x, int y) {
    // Files count from 1 at a, ranks from 1 at the top: x 5, y 2 gives 'e' and '0' + 9 - 2 = '7',
    // so a move from there to x 5, y 4 reads "e7e5".
    return std::string{char('a' + x - 1), char('0' + 9 - y)};
  };
  return square(move.fromX, move.fromY) + square(move.toX, move.toY);
}

}  // namespace

void RecordingWindow::show_hint(const MoveRec& move) {
  calls.push_back("show_hint " + squares_of(move));
}

void RecordingWindow::clear_board_marks(bool end_drag) {
  // Marks have a list of their own, so tests that compare calls as a whole are not affected by
  // them.
  marks.push_back(end_drag ? "clear and end drag" : "clear");
}

void RecordingWindow::mark_engine_move(const MoveRec& move, bool mover_is_black) {
  marks.push_back("engine " + squares_of(move) + (mover_is_black ? " black" : " white"));
}

void RecordingWindow::show_message(const std::string& text) {
  // Logged before the hook runs, because a hook may end the process and never return here.
  calls.push_back("show_message " + text);
  if (on_show_message) on_show_message(text);
}
