// SPDX-License-Identifier: GPL-3.0-or-later
// The Options entries that change how the board is shown, not the game:
// turning the board and the dots on a selected piece's legal targets, the
// latter kept in the per-user settings store.
#include <QAction>
#include <string>

#include "board_view/board_view.h"
#include "main_window/main_window.h"
#include "platform/program_title.h"
#include "platform/settings_store.h"

namespace corvane::main_window {

namespace {

constexpr const char* kDotsKey = "LegalMoveDots";

}  // namespace

void MainWindow::flip_board() {
  // A drag belongs to the orientation it started in: the piece follows the
  // pointer over a copy of the old board.
  if (board_view_->marks().dragged_piece != 0) board_view_->mouse_input().cancel_selection();
  board_turned_ = !board_turned_;
  const QRect user_place = turn_markers_[0]->geometry();
  turn_markers_[0]->setGeometry(turn_markers_[1]->geometry());
  turn_markers_[1]->setGeometry(user_place);
  board_view_->flip();
}

void MainWindow::show_legal_move_dots(bool shown) {
  legal_move_dots_action_->setChecked(shown);
  platform::write_setting(platform::kProgramTitle, "Settings", kDotsKey, shown ? "1" : "0");
  board_view_->set_legal_move_dots(shown);
  board_view_->redraw();
}

void MainWindow::restore_saved_legal_move_dots() {
  const std::string stored =
      platform::read_setting(platform::kProgramTitle, "Settings", kDotsKey, "1");
  const bool shown = stored != "0";
  legal_move_dots_action_->setChecked(shown);
  board_view_->set_legal_move_dots(shown);
}

}  // namespace corvane::main_window
