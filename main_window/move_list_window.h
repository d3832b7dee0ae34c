// SPDX-License-Identifier: GPL-3.0-or-later
// The move list: a small window standing at the main window's right edge
// (its left edge when the screen has no room on the right), as tall as it
// and moving with it, that lists the game record in SAN with
// move numbers, one row per full move. The half-move the board shows is
// highlighted and kept in view; a click on a move asks for a step there.
// Under the list a line says while the engine thinks, and for how long.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QTableWidget;

namespace corvane::game {
struct Game;
}

namespace corvane::review_view {
enum class MoveMark;
}

namespace corvane::main_window {

class ThinkingLabel;

class MoveListWindow : public QWidget {
  Q_OBJECT

 public:
  // Called with the half-move (from 1) whose cell was clicked.
  using StepRequest = std::function<void(int ply)>;

  // game: the game whose record the list shows.
  MoveListWindow(QWidget& main_window, const game::Game& game, StepRequest step_to);

  // The user's choice: the list is visible while it is wanted and the main
  // window is visible.
  void set_wanted(bool wanted);
  bool wanted() const { return wanted_; }

  // Rebuilds the rows when the record has changed and highlights the shown
  // half-move. Cheap when nothing changed, so it may follow every redraw.
  void follow_game();

  // Puts a part above the list (the clocks of a timed game).
  void add_above_list(QWidget* part);
  // The review's parts: a bar along the list's left edge, next to the
  // board, and a panel under the list. The window holds them; the review
  // shows and hides them.
  void add_review_parts(QWidget& side_bar, QWidget& panel);
  // The reviewed half-moves' marks, marks[ply - 1] for half-move ply, each
  // written after its move in its colour; fewer (none) leave the rest plain.
  void set_marks(std::vector<review_view::MoveMark> marks);

  QTableWidget* table() const { return table_; }
  ThinkingLabel* thinking_label() const { return thinking_label_; }
  // The half-move a cell holds: 0 for the number column, an empty cell,
  // White's missing first move or a cell outside the table.
  int ply_at(int row, int column) const;
  // The half-move highlighted, 0 for none.
  int highlighted_ply() const;

 protected:
  // Follows the main window: placed beside it after every move or resize,
  // shown and hidden with it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void attach_to_main_window();
  void update_visibility();
  void rebuild_rows();
  void highlight_shown_ply();
  void show_marks();

  QWidget& main_window_;
  const game::Game& game_;
  StepRequest step_to_;
  QTableWidget* table_ = nullptr;
  ThinkingLabel* thinking_label_ = nullptr;
  bool wanted_ = false;
  // What the rows show: the record's half-moves and its start position,
  // which gives the first move number.
  std::vector<std::string> shown_moves_;
  std::string shown_start_fen_;
  std::vector<review_view::MoveMark> marks_;
  QBoxLayout* row_ = nullptr;  // the side bar's place, left of the list
};

}  // namespace corvane::main_window
