// SPDX-License-Identifier: GPL-3.0-or-later
#include "games_view/clock_display.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using corvane::games_view::ClockDisplay;
using Mover = ClockDisplay::Mover;

// A shown display, painted into an image.
class ClockDisplayTest : public ::testing::Test {
 protected:
  // No layout sizes the display here, so it takes its size hint by hand; the points sampled below
  // are worked out from the height this gives.
  void SetUp() override { display.resize(display.sizeHint()); }
  QImage painted() { return display.grab().toImage(); }
  // The face colour in the middle of the top or bottom face's left end,
  // where no text is drawn.
  QColor top_face() { return painted().pixelColor(4 + 3, display.height() / 4); }
  // Three quarters of the height is the middle of the lower half, as one quarter is that of the
  // upper half.
  QColor bottom_face() { return painted().pixelColor(4 + 3, display.height() * 3 / 4); }

  ClockDisplay display;
};

TEST_F(ClockDisplayTest, HighlightsTheSideToMoveWhereverItsClockStands) {
  // Equal times, both far above the low limit, leave the mover as the only difference between the
  // two faces.
  display.show_times(300'000, 300'000, Mover::kBlack);
  display.set_black_on_top(true);
  const QColor mover = display.face_colour(false);
  const QColor resting = display.face_colour(true);
  ASSERT_NE(mover, resting);
  EXPECT_EQ(top_face(), mover);
  EXPECT_EQ(bottom_face(), resting);

  // Only the placing changes; the two colours read before still hold, so the highlight must travel
  // with Black's clock to the bottom.
  display.set_black_on_top(false);
  EXPECT_EQ(top_face(), resting);
  EXPECT_EQ(bottom_face(), mover);

  display.show_times(300'000, 300'000, Mover::kWhite);
  EXPECT_EQ(top_face(), mover);
  display.show_times(300'000, 300'000, Mover::kNone);
  EXPECT_EQ(top_face(), resting);
  EXPECT_EQ(bottom_face(), resting);
}

TEST_F(ClockDisplayTest, DigitsTurnRedBelowTwentySeconds) {
  // The two times lie one millisecond apart on either side of the limit, with exactly 20 s still
  // counting as enough.
  display.show_times(20'000, 19'999, Mover::kWhite);
  const QColor white = display.digit_colour(true), black = display.digit_colour(false);
  EXPECT_LT(white.red() - white.green(), 64) << "20 s is not yet low";
  EXPECT_GT(black.red() - black.green(), 128);
  // Also on the highlighted face of the side to move.
  display.show_times(20'000, 19'999, Mover::kBlack);
  const QColor moving = display.digit_colour(false);
  EXPECT_GT(moving.red() - moving.green(), 128);
  EXPECT_NE(moving, display.face_colour(false));
}

TEST_F(ClockDisplayTest, ShowsTheTimesItIsGiven) {
  // The times are in milliseconds: 61'000 reads as whole seconds, 9'400 with its tenth.
  display.show_times(61'000, 9'400, Mover::kBlack);
  EXPECT_EQ(display.white_text(), "1:01");
  EXPECT_EQ(display.black_text(), "0:09.4");
  EXPECT_EQ(display.mover(), Mover::kBlack);
}

}  // namespace
