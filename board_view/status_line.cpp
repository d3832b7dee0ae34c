// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/status_line.h"

#include "game/game.h"

namespace corvane::board_view {

StatusLine::StatusLine(const game::Game& game, QLabel* line,
                       const std::array<QWidget*, 2>& turn_markers)
    : game_(game), line_(line), turn_markers_{turn_markers[0], turn_markers[1]} {}

// The state is stored even without a widget, so turn_marker_shown() can still answer.
void StatusLine::set_marker(int index, bool shown) {
  marker_shown_[index] = shown;
  if (QWidget* marker = turn_markers_[index]) marker->setVisible(shown);
}

void StatusLine::show_move(const std::string& text) {
  shown_text_ = "Move: " + QString::fromStdString(text);
  if (line_) line_->setText(shown_text_);
  // The empty test comes first because back() on an empty string is undefined.
  if (!text.empty() && text.back() == '#') {
    set_marker(kUserTurnMarker, false);
    set_marker(kComputerTurnMarker, false);
    return;
  }
  // The user is to move after an even number of half-moves when playing
  // White, after an odd number when playing Black.
  const int user_parity = game_.user_plays_white ? 0 : 1;
  // A user playing Black has parity 1, so after 3 half-moves the user is to move.
  const bool user_to_move = game_.shown_ply % 2 == user_parity;
  // The other marker is hidden first, so the two are not shown together.
  set_marker(user_to_move ? kComputerTurnMarker : kUserTurnMarker, false);
  set_marker(user_to_move ? kUserTurnMarker : kComputerTurnMarker, true);
}

void StatusLine::show_last_move(const std::string& text) {
  show_move(text.empty() ? "none" : text);
}

QString StatusLine::text() const { return line_ ? line_->text() : shown_text_; }

bool StatusLine::turn_marker_shown(int index) const {
  if (index < 0 || index > 1) return false;
  // isHidden() reads the marker's own setting; isVisible() would also be false while the window
  // around it is not yet shown.
  if (const QWidget* marker = turn_markers_[index]) return !marker->isHidden();
  return marker_shown_[index];
}

}  // namespace corvane::board_view
