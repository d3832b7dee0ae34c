// SPDX-License-Identifier: GPL-3.0-or-later
// The drag loop: the dragged piece follows the pointer until a release or
// the right button ends the drag.
#include "board_view/piece_drag.h"

#include <QTimer>
#include <functional>

#include "board_view/board_geometry.h"
#include "board_view_fixture.h"
#include "game/game_control.h"

using namespace corvane::game;

namespace {

using PieceDragTest = BoardViewTest;

TEST_F(PieceDragTest, PieceHangsBelowTheStillPointerUntilTheDragEnds) {
  marks().selected_x = 5, marks().selected_y = 7;
  // These marks are set by hand to what a press on e2 leaves behind, since run() is called here
  // without one.
  marks().dragged_piece = kWhitePawn;
  view_->piece_drag().follow_pointer(QPointF(120, 300));
  bool sprite_shown = false, origin_empty = false;
  // Looks once the loop has made its first repaint, then releases.
  std::function<void()> look = [&] {
    if (view_->piece_drag().last_drawn().x() != 120) {
      QTimer::singleShot(1, look);
      return;
    }
    // The working frame holds the board without the dragged piece. Drawing the pawn onto a copy of
    // the 41 pixel patch at (120 - 22, 300 - 22) = (98, 278) gives what the presented frame must
    // show there.
    QImage expected = pictures().working_frame.copy(98, 278, 41, 41);
    pictures().draw_piece(expected, kWhitePawn, 0, 0);
    sprite_shown = pictures().presented_frame.copy(98, 278, 41, 41) == expected;
    const QImage e2 = square_image(pictures().presented_frame, 5, 7);
    origin_empty = e2.copy(4, 4, 33, 33) == expected_square(5, 7, 0).copy(4, 4, 33, 33);
    view_->mouse_input().release(Qt::LeftButton, QPointF(120, 300));
  };
  QTimer::singleShot(0, look);
  view_->piece_drag().run(QPointF(120, 300));
  EXPECT_TRUE(sprite_shown) << "the pointer 22 pixels right of and below the piece's corner";
  EXPECT_TRUE(origin_empty);
  EXPECT_EQ(marks().dragged_piece, 0);
  EXPECT_TRUE(square_image(pictures().working_frame, 5, 7).copy(4, 4, 33, 33) ==
              expected_square(5, 7, kWhitePawn).copy(4, 4, 33, 33))
      << "the final redraw puts the piece back";
}

TEST_F(PieceDragTest, RightButtonEndsTheDragAndClearsTheSelection) {
  marks().selected_x = 5, marks().selected_y = 7;
  marks().dragged_piece = kWhitePawn;
  view_->piece_drag().follow_pointer(QPointF(200, 200));
  QTimer::singleShot(0, [this] { view_->mouse_input().press(Qt::RightButton, QPointF(200, 200)); });
  view_->piece_drag().run(QPointF(200, 280));
  EXPECT_EQ(marks().dragged_piece, 0);
  EXPECT_EQ(marks().selected_x, 0);
  // Compared without cropping: the pawn is back on e2 and no selection frame is left around it.
  EXPECT_EQ(square_image(pictures().working_frame, 5, 7), expected_square(5, 7, kWhitePawn));
}

// At 250 % the piece is drawn in the frame's own pixels, 2.5 of them to a
// board pixel, still hanging 22 board pixels above and left of the pointer.
TEST_F(PieceDragTest, PieceFollowsThePointerInTheZoomedFramesPixels) {
  zoom_to(7);
  const float scale = pictures().scale;
  marks().selected_x = 5, marks().selected_y = 7;
  marks().dragged_piece = kWhitePawn;
  view_->piece_drag().follow_pointer(QPointF(120, 300));
  bool sprite_shown = false;
  std::function<void()> look = [&] {
    // last_drawn() is in frame pixels: (120, 300) times 2.5 is (300, 750), and the corner (98,
    // 278) becomes (245, 695).
    if (view_->piece_drag().last_drawn() !=
        corvane::board_view::to_device(QPointF(120, 300), scale)) {
      QTimer::singleShot(1, look);
      return;
    }
    const QPoint corner = corvane::board_view::to_device(QPointF(98, 278), scale);
    // 41 * 2.5 is 102.5, no whole number, so the side is asked of the pictures and not computed
    // here.
    const int side = pictures().sprite_side();
    QImage expected = pictures().working_frame.copy(QRect(corner, QSize(side, side)));
    pictures().draw_piece(expected, kWhitePawn, 0, 0);
    sprite_shown = pictures().presented_frame.copy(QRect(corner, QSize(side, side))) == expected;
    view_->mouse_input().release(Qt::LeftButton, QPointF(120, 300));
  };
  QTimer::singleShot(0, look);
  view_->piece_drag().run(QPointF(120, 300));
  EXPECT_TRUE(sprite_shown);
}

}  // namespace
