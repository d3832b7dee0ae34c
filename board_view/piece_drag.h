// SPDX-License-Identifier: GPL-3.0-or-later
// The drag loop: the piece being dragged follows the pointer over the board
// until the drag ends, repainting only the rectangle that changed.
#pragma once

#include <QPoint>
#include <QPointF>

#include "board_view/board_marks.h"
#include "board_view/board_pictures.h"
#include "board_view/board_screen.h"

namespace corvane::board_view {

class PieceDrag {
 public:
  // marks: the view's marks, whose dragged piece the loop draws.
  PieceDrag(BoardPictures& pictures, BoardScreen& screen, const BoardMarks& marks)
      : pictures_(pictures), screen_(screen), marks_(marks) {}

  // Runs while the view's dragged piece is set (the release, the right
  // button or a move attempt clears it). press: board pixels of the press.
  // Waits for the next window message while the pointer stands still.
  void run(QPointF press);
  // The last pointer position over the board, in board pixels; the loop
  // draws the piece there.
  void follow_pointer(QPointF board_point) { pointer_ = board_point; }
  QPointF pointer() const { return pointer_; }
  // Where the pointer stood at the last repaint, in the pictures' pixels;
  // (0, 0) once a release ended the drag.
  QPoint last_drawn() const { return last_drawn_; }
  void forget_last_drawn() { last_drawn_ = QPoint(0, 0); }

 private:
  BoardPictures& pictures_;
  BoardScreen& screen_;
  const BoardMarks& marks_;
  QPointF pointer_;
  QPoint last_drawn_;
};

}  // namespace corvane::board_view
