// SPDX-License-Identifier: GPL-3.0-or-later
// The status line, naming the last move, and the two turn markers: the
// user's beside the bottom row when the user is to move, the computer's
// beside the top row when the computer is; both hidden after a mate. The
// main window owns the widgets; without them the line keeps what it would
// show.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <array>
#include <string>

namespace corvane::game {
struct Game;
}

namespace corvane::board_view {

enum TurnMarker { kUserTurnMarker = 0, kComputerTurnMarker = 1 };

class StatusLine {
 public:
  // game: the game whose shown half-move and user's side place the
  // markers. Without line and markers the status line keeps what they
  // would show.
  StatusLine(const game::Game& game, QLabel* line, const std::array<QWidget*, 2>& turn_markers);

  // Shows "Move: " and text; hides both markers when text ends in "#",
  // otherwise shows the marker of the side to move after the shown
  // half-moves.
  void show_move(const std::string& text);
  // show_move, with "none" for an empty text.
  void show_last_move(const std::string& text);

  // The text as shown.
  QString text() const;
  // Whether turn marker index (a TurnMarker) is shown.
  bool turn_marker_shown(int index) const;

 private:
  void set_marker(int index, bool shown);

  const game::Game& game_;
  QPointer<QLabel> line_;
  std::array<QPointer<QWidget>, 2> turn_markers_;
  QString shown_text_ = "Welcome";
  std::array<bool, 2> marker_shown_{true, false};
};

}  // namespace corvane::board_view
