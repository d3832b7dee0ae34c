// SPDX-License-Identifier: GPL-3.0-or-later
// The Options menu's strength, ponder and promotion entries, and the
// strength level and ponder choice kept in the per-user settings store,
// where the next new game and the next start read them back. The zoom is
// zoom.cpp's.
#include <QAction>
#include <string>

#include "game/game_control.h"
#include "game/stored_choices.h"
#include "main_window/main_window.h"
#include "platform/program_title.h"
#include "platform/settings_store.h"

namespace corvane::main_window {

void MainWindow::show_level(int level) {
  for (QAction* action : level_actions_) action->setChecked(false);
  if (level >= 0 && level < static_cast<int>(level_actions_.size()))
    level_actions_[level]->setChecked(true);
}

void MainWindow::choose_level(int level) {
  control_.set_level(level);
  platform::write_setting(platform::kProgramTitle, "Settings", game::kLevelKey,
                          std::to_string(level));
}

void MainWindow::choose_pondering(bool on) {
  ponder_action_->setChecked(on);
  platform::write_setting(platform::kProgramTitle, "Settings", game::kPonderKey, on ? "1" : "0");
  control_.choose_pondering(on);
}

void MainWindow::choose_promotion(uint8_t piece) {
  if (piece < kWhiteKnight || piece > kWhiteQueen) return;
  promotion_actions_[piece - kWhiteKnight]->setChecked(true);  // the group clears the others
  control_.set_promotion_piece(piece);
}

}  // namespace corvane::main_window
