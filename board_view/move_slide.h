// SPDX-License-Identifier: GPL-3.0-or-later
// A move sliding from its origin to its destination over the static board.
// It repaints only the rectangle that changed and keeps the window alive by
// processing its messages between frames.
#pragma once

#include <cstdint>
#include <functional>

#include "board_view/board_marks.h"
#include "board_view/board_pictures.h"
#include "board_view/board_screen.h"
#include "core/records.h"

namespace corvane::board_view {

class MoveSlide {
 public:
  // marks: the view's marks, whose selection and last-move mark the slide
  // sets.
  MoveSlide(BoardPictures& pictures, BoardScreen& screen, BoardMarks& marks)
      : pictures_(pictures), screen_(screen), marks_(marks) {}

  // Slides the piece of position's origin square to the destination, 50 ms
  // per square along the longer axis, then redraws. position is the
  // position before the move (the game's current position already holds
  // the one after it). Castling slides the king only. Frames stand at
  // least 10 ms apart. Unless keep_marks, the move's origin becomes the
  // selection and its destination the last-move mark.
  void animate(const BoardPosition& position, const MoveRec& move, bool keep_marks);

  // The millisecond clock the slide reads; null restores the system's.
  void set_tick_source(std::function<uint32_t()> ticks) { tick_source_ = std::move(ticks); }

 private:
  enum class SlideResult { kDone, kNoPiece, kFailed };
  SlideResult slide(const BoardPosition& position, int from_x, int from_y, int to_x, int to_y);
  uint32_t ticks() const;

  BoardPictures& pictures_;
  BoardScreen& screen_;
  BoardMarks& marks_;
  std::function<uint32_t()> tick_source_;
};

}  // namespace corvane::board_view
