// The window's image after a series of redraws, each stretching only what
// changed, is the image one full stretch of the last frame gives, to within
// one level of a colour channel where the smoothing meets a clip's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "board_fixture.h"
#include "board_view/animation.h"
#include "board_view/board_canvas.h"
#include "board_view/ctrl_panel.h"
#include "board_view/geometry.h"
#include "board_view/renderer.h"
#include "core/game_state.h"
#include "platform/raster_ops.h"

namespace {

class PresentTest : public BoardViewTest {
 protected:
  // One full stretch of buffer 3 at the current zoom.
  static QImage FullStretch() {
    QImage image = Canvas()->Image().copy();
    const int side = Zoomed(366, CtrlPanel.ZoomFactor);
    corvane::platform::stretch_block(image, QRect(0, 0, side, side), CtrlPanel.buf[3],
                                     QRect(0, 0, 366, 366));
    return image;
  }
};

// The largest difference in one colour channel between a and b.
int LargestDifference(const QImage& a, const QImage& b) {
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

TEST_F(PresentTest, IncrementalRedrawsMatchAFullStretchAtEveryZoom) {
  for (int16_t zoom : {0, 1, 2, 5, 7}) {
    vw_Click(zoom);
    SetPosition(Game.StandardStartFen);
    // A selection, a move and its marks, a check: small changes each time.
    Game.mfx = 5;
    Game.mfy = 7;
    RedrawBoard();
    SetPosition("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2");
    Game.LastMoveMarkX = 5;
    Game.LastMoveMarkY = 4;
    RedrawBoard();
    Game.mfx = 0;
    RedrawBoard();
    EXPECT_LE(LargestDifference(Canvas()->Image(), FullStretch()), 1) << "zoom index " << zoom;
  }
}

TEST_F(PresentTest, AnimationFramesLeaveTheFullStretchOfTheFinalFrame) {
  vw_Click(7);
  SetAnimationTickSource([clock = 0u]() mutable { return clock += 37; });
  BoardPosition before = Game.CurrentPosition;
  Game.CurrentPosition.Set(7, 8, kEmpty);
  Game.CurrentPosition.Set(6, 6, kWhiteKnight);
  AnimateMove(before, MoveRec{7, 8, 6, 6, 0, 0, 0, 0}, kFalse);
  EXPECT_LE(LargestDifference(Canvas()->Image(), FullStretch()), 1);
}

}  // namespace
