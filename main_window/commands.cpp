// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the Game and Moves menus and the toolbar, "Help" with the
// help panel's "OK", "HomePage", and closing the window.
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QTimer>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "board_view/board_view.h"
#include "game/game_control.h"
#include "game/hint.h"
#include "game/navigation.h"
#include "game/save_and_load.h"
#include "main_window/coach_panel.h"
#include "main_window/documentation_page.h"
#include "main_window/file_name_dialog.h"
#include "main_window/main_window.h"
#include "main_window/move_list_window.h"
#include "main_window/toolbar_button.h"
#include "platform/module_loader.h"
#include "platform/open_url.h"
#include "platform/program_title.h"
#include "platform/settings_store.h"

namespace corvane::main_window {

void MainWindow::new_game(PlayerSide side) { control_.new_game_as(side == PlayerSide::kWhite); }

void MainWindow::save_game() {
  game::save_game(control_, [this](game::FileNameMode mode, const std::string& title) {
    return ask_file_name(mode, title, this);
  });
}

void MainWindow::load_game() {
  game::load_game(control_, [this](game::FileNameMode mode, const std::string& title) {
    return ask_file_name(mode, title, this);
  });
}

void MainWindow::load_game_file(const std::string& path) {
  game::load_game(control_, [path](game::FileNameMode, const std::string&) { return path; });
}

void MainWindow::open_file_named_at_start() {
  if (file_to_open_.empty()) return;
  // Posted, so that the load runs once start-up has handed the thread on.
  QTimer::singleShot(0, this,
                     [this, path = std::exchange(file_to_open_, {})] { load_game_file(path); });
}

void MainWindow::step_back() { run_move_command(GameCommand::kBackOneMove); }
void MainWindow::step_forward() { run_move_command(GameCommand::kForwardOneMove); }
void MainWindow::back_to_start() { run_move_command(GameCommand::kBackToStart); }
void MainWindow::forward_to_end() { run_move_command(GameCommand::kForwardToEnd); }
void MainWindow::move_now() { run_move_command(GameCommand::kMoveNow); }
void MainWindow::stop_thinking() { run_move_command(GameCommand::kStopThinking); }

QAction* MainWindow::action_of(GameCommand command) const {
  switch (command) {
    case GameCommand::kBackToStart:
      return back_to_start_action_;
    case GameCommand::kBackOneMove:
      return back_one_move_action_;
    case GameCommand::kForwardOneMove:
      return forward_one_move_action_;
    case GameCommand::kForwardToEnd:
      return forward_to_end_action_;
    case GameCommand::kMoveNow:
      return move_now_action_;
    case GameCommand::kStopThinking:
      return stop_thinking_action_;
    case GameCommand::kHint:
      return hint_action_;
    case GameCommand::kReviewGame:
    case GameCommand::kAnalysePosition:
    case GameCommand::kLearnFromMistakes:
      return coach_panel_->action_of(command);
  }
  return nullptr;
}

void MainWindow::show_commands(const game::CommandState& commands) {
  for (GameCommand command : game::kGameCommands)
    action_of(command)->setEnabled(commands.offers(command));
  for (size_t i = 0; i < kToolbarCommands.size(); ++i)
    toolbar_buttons_[i]->setVisible(commands.offers(kToolbarCommands[i]));
  if (coach_panel_) coach_panel_->update_visibility();
}

void MainWindow::run_move_command(GameCommand command) {
  QAction* entry = action_of(command);
  // The tick marks the navigation command used last; the others are plain
  // commands, shown without an empty check box. The entries after the
  // game's own keep their ticks.
  for (QAction* other : {back_one_move_action_, forward_one_move_action_, back_to_start_action_,
                         forward_to_end_action_, move_now_action_, stop_thinking_action_}) {
    other->setChecked(false);
    other->setCheckable(false);
  }
  entry->setCheckable(true);
  entry->setChecked(true);
  if (command != GameCommand::kMoveNow && command != GameCommand::kStopThinking) cancel_drag();
  game::run_move_command(control_, command, false);
}

void MainWindow::ask_for_hint() { game::request_hint(control_); }
// A step through the game ends a drag: the dragged piece and the drag's copy
// of the board belong to the position left behind.
void MainWindow::cancel_drag() {
  if (board_view_->marks().dragged_piece != 0) board_view_->mouse_input().cancel_selection();
}

void MainWindow::step_to_ply(int ply) {
  if (!control_.command_state().offers(GameCommand::kBackOneMove)) return;
  cancel_drag();
  game::move_to_ply(control_, ply);
}

void MainWindow::show_move_list(bool shown) {
  move_list_action_->setChecked(shown);
  move_list_window_->set_wanted(shown);
  platform::write_setting(platform::kProgramTitle, "Settings", "MoveList", shown ? "1" : "0");
}

void MainWindow::show_help() {
  show_help_page(false);
  help_panel_->show();
  help_panel_->raise();
}

void MainWindow::hide_help() { help_panel_->hide(); }

void MainWindow::open_home_page() {
  if (std::string_view(CORVANE_HOME_PAGE).empty())
    platform::open_local_page(documentation_page(platform::program_folder()));
  else
    platform::open_url(CORVANE_HOME_PAGE);
}

void MainWindow::end_program() {
  // Every setting is stored the moment it is chosen, so nothing is left to
  // write; the engine thread is not waited for.
  std::_Exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  end_program();
}

}  // namespace corvane::main_window
