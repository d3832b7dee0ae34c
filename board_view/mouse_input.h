// SPDX-License-Identifier: GPL-3.0-or-later
// Moves by mouse: click the piece, then its target square, or drag it
// there. The handlers take board pixels; click_on_board filters each press
// and release, keeps the selection, and turns a press or release on a
// target square into a legal move, which it commits, tells the engine,
// applies and (for a press) animates. A promotion waits for the piece the
// user picks in the promotion chooser.
#pragma once

#include <QPoint>
#include <QPointF>
#include <Qt>

#include "board_view/board_marks.h"
#include "board_view/board_screen.h"
#include "board_view/move_slide.h"
#include "board_view/piece_drag.h"
#include "core/records.h"

namespace corvane::game {
class GameControl;
}

namespace corvane::board_view {

enum class ClickKind { kPress, kRelease };

class MouseInput {
 public:
  // control: the game the user's moves are played in; marks: the view's
  // marks, which the clicks and drags set.
  MouseInput(BoardScreen& screen, PieceDrag& drag, MoveSlide& slide, game::GameControl& control,
             BoardMarks& marks)
      : screen_(screen), drag_(drag), slide_(slide), control_(control), marks_(marks) {}

  void press(Qt::MouseButton button, QPointF board_point);
  // Stores the pointer position for the drag loop; nothing else.
  void move(QPointF board_point) { drag_.follow_pointer(board_point); }
  // Ends a drag in progress and, when a square is selected, passes the
  // release to click_on_board.
  void release(Qt::MouseButton button, QPointF board_point);
  // Any button but the right one selects and moves.
  void click_on_board(Qt::MouseButton button, QPointF board_point, ClickKind kind);
  // Drops the selection and any drag, and redraws.
  void cancel_selection();

  // The square of the last press or release that passed the filters.
  QPoint last_click_square() const { return last_click_square_; }
  void set_last_click_square(QPoint square) { last_click_square_ = square; }
  // A user's move is being committed; a second commit is refused meanwhile.
  bool committing() const { return committing_; }

 private:
  void offer_promotion(const MoveRec& move, ClickKind kind);
  void commit_user_move(MoveRec move, ClickKind kind);

  BoardScreen& screen_;
  PieceDrag& drag_;
  MoveSlide& slide_;
  game::GameControl& control_;
  BoardMarks& marks_;
  QPoint last_click_square_;
  bool committing_ = false;
};

}  // namespace corvane::board_view
