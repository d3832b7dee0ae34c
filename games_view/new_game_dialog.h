// SPDX-License-Identifier: GPL-3.0-or-later
// The New game dialog: the user's side (White, Black or drawn by lot), the
// opponent (one of the strength levels, or a rated opponent from 800 to
// 2400 in steps of 50) and the time control (none, when the level's fixed
// move time holds; one of the presets; or minutes and an increment of the
// user's own). It opens at the choice it is given and hands back the one
// made; OK is refused for a time control that gives no time.
#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

#include "game/new_game_choice.h"

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace corvane::dialogs {
class SkinnedButton;
}

namespace corvane::games_view {

class NewGameDialog : public QDialog {
  Q_OBJECT

 public:
  // level_captions: the strength menu's captions, one per level.
  NewGameDialog(QWidget* parent, const game::NewGameChoice& choice,
                const QStringList& level_captions);

  // The choice as the dialog shows it now.
  game::NewGameChoice choice() const;

  // The parts, for tests.
  QRadioButton* side_button(game::SideChoice side) const;
  QRadioButton* level_button() const { return level_button_; }
  QRadioButton* rated_button() const { return rated_button_; }
  QComboBox* level_box() const { return level_box_; }
  QSpinBox* rating_box() const { return rating_box_; }
  // "None", the presets in their order, then "Custom".
  QComboBox* clock_box() const { return clock_box_; }
  QSpinBox* minutes_box() const { return minutes_box_; }
  QSpinBox* increment_box() const { return increment_box_; }
  dialogs::SkinnedButton* ok_button() const { return ok_button_; }
  dialogs::SkinnedButton* cancel_button() const { return cancel_button_; }

 protected:
  // Return and Enter choose OK (when it may be chosen), Escape Cancel.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void show_choice(const game::NewGameChoice& choice);
  // The control chosen; none for a custom one that gives no time.
  std::optional<game::TimeControl> clock_choice() const;
  // The rating and custom fields are enabled with their choice; OK with a
  // control that gives time.
  void follow_inputs();

  QRadioButton* side_buttons_[3]{};
  QRadioButton* level_button_ = nullptr;
  QRadioButton* rated_button_ = nullptr;
  QComboBox* level_box_ = nullptr;
  QSpinBox* rating_box_ = nullptr;
  QComboBox* clock_box_ = nullptr;
  QSpinBox* minutes_box_ = nullptr;
  QSpinBox* increment_box_ = nullptr;
  dialogs::SkinnedButton* ok_button_ = nullptr;
  dialogs::SkinnedButton* cancel_button_ = nullptr;
};

}  // namespace corvane::games_view
