// SPDX-License-Identifier: GPL-3.0-or-later
// The board renderer: every frame is composed from scratch in the working
// frame in a fixed order (background, check or mate mark, last-move frame,
// hint squares, pieces, legal-move dots, selection frame) and copied to the
// presented frame. Presenting it on the window is the view's job.
#pragma once

#include <QRect>
#include <QString>

#include "board_view/board_marks.h"
#include "board_view/board_pictures.h"
#include "board_view/guide_marks.h"
#include "core/records.h"
#include "platform/raster_ops.h"

namespace corvane::game {
struct Game;
}

namespace corvane::board_view {

class BoardRenderer {
 public:
  explicit BoardRenderer(BoardPictures& pictures) : pictures_(pictures) {}

  // Composes the frame for the game's position with the view's marks and
  // the guide marks.
  void compose(const game::Game& game, bool flipped, const GuideMarks& guides,
               const BoardMarks& marks);
  // Rebuilds the clean background: squares and the coordinates of the
  // orientation.
  void build_background(bool flipped);

 private:
  // Inverts the king's square when the position shown is check or paints
  // it red when it is mate (the game's shown_sign); the king is that of
  // the side to move after the shown half-moves.
  void draw_check_mark(const game::Game& game, bool flipped);
  // The pixels of square (x, y) in the frame.
  QRect square_rect(int x, int y, bool flipped) const;
  void stamp_mark(int x, int y, bool flipped, corvane::platform::RasterOp op);

  BoardPictures& pictures_;
};

}  // namespace corvane::board_view
