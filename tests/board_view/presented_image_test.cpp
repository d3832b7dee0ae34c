// SPDX-License-Identifier: GPL-3.0-or-later
// The window's image after a series of redraws, each copying only what
// changed, is the last frame as a whole.
#include "board_view/presented_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "board_view/zoom.h"
#include "board_view_fixture.h"
#include "game/game_control.h"

using namespace corvane::game;
using namespace corvane::notation;

namespace {

class PresentedImageTest : public BoardViewTest {
 protected:
  // The part of the presented frame the window shows.
  QImage whole_frame() const {
    return pictures().presented_frame.copy(QRect(QPoint(0, 0), view_->image().size()));
  }
};

// The largest difference in one colour channel between a and b.
int largest_difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  int most = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q))});
    }
  return most;
}

TEST_F(PresentedImageTest, IncrementalRedrawsShowTheWholeLastFrameAtEveryZoom) {
  for (int zoom : {0, 1, 2, 5, 7}) {
    zoom_to(zoom);
    set_position(kStandardStartFen);
    // A selection, a move and its marks, a check: small changes each time.
    marks().selected_x = 5;
    marks().selected_y = 7;
    view_->redraw();
    set_position("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2");
    marks().last_move_mark_x = 5;
    marks().last_move_mark_y = 4;
    view_->redraw();
    marks().selected_x = 0;
    view_->redraw();
    EXPECT_EQ(largest_difference(view_->image(), whole_frame()), 0) << "zoom index " << zoom;
  }
}

TEST_F(PresentedImageTest, AnimationFramesLeaveTheWholeFinalFrame) {
  zoom_to(7);
  view_->set_tick_source([clock = 0u]() mutable { return clock += 37; });
  BoardPosition before = game().position;
  game().position.set(7, 8, kEmpty);
  game().position.set(6, 6, kWhiteKnight);
  view_->animate_move(before, MoveRec{7, 8, 6, 6, 0, 0, 0, 0}, false);
  EXPECT_EQ(largest_difference(view_->image(), whole_frame()), 0);
}

}  // namespace
