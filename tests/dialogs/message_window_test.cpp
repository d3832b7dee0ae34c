// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/message_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "box_driver.h"

namespace {

using namespace corvane::dialogs;

// Tests the message window directly, without a modal loop, for outline cutting, skin placement,
// title dragging, button faces and keys. The fixture lays out and shows a fresh one-button window
// for each test and waits until it is exposed, so that it has a native window for the mouse
// helpers. Drags are sent as hand-made move events, which state the held buttons and the screen
// position exactly, while hovering and clicking go through the window system.
bool same_picture(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

// A message window shown without a modal loop, laid out as a one-button box.
class ShownMessageWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window.prompt->set_text("Draw!  ");
    window.lay_out_message_box(0);
    window.move_twips(1500, 1500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // A pointer move over `piece` with the pointer at `global` on the screen.
  void move_over(QWidget* piece, QPoint global, Qt::MouseButtons buttons) {
    // The local position is worked out from the screen position at the moment of sending, because
    // earlier moves may have shifted the window under the pointer. sendEvent returns after the
    // event is handled, so the caller can check the window at once.
    QMouseEvent move(QEvent::MouseMove, QPointF(piece->mapFromGlobal(global)), QPointF(global),
                     Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(piece, &move);
  }

  MessageWindow window{nullptr};
};

// The smallest size is 1695 by 615 twips, which is 113 by 41 pixels at 15 twips a pixel. Enlarging
// has to come before cutting, or the outline would be shaped for the smaller size; with the top
// row left out, 40 rows remain.
TEST_F(ShownMessageWindow, SmallWindowIsEnlargedBeforeItsOutlineIsCut) {
  window.set_twips_width(1000);
  window.set_twips_height(400);
  window.cut_outline();
  EXPECT_EQ(window.twips_width(), 1695);
  EXPECT_EQ(window.twips_height(), 615);
  EXPECT_EQ(window.size(), QSize(113, 41));
  EXPECT_EQ(window.mask().boundingRect(), QRect(0, 1, 113, 40)) << "the top row is never kept";
}

TEST_F(ShownMessageWindow, SkinFillsTheWindowEdgeToEdge) {
  // 2750 wide: the title bar's right end is flush with the right edge.
  EXPECT_EQ(window.title_right->twips_left() + window.title_right->twips_width(), 2750);
  EXPECT_EQ(window.close_button->twips_left(), 2750 - 632);
  EXPECT_EQ(window.close_button->twips_top(), 127.5);
  EXPECT_EQ(window.edge_bottom->twips_top(), 1610 - 60);
  EXPECT_EQ(window.corner_bottom_right->twips_left() + window.corner_bottom_right->twips_width(),
            2750);
  // QRect::right() is the last column inside the rectangle, so touching the window's edge means
  // width - 1.
  EXPECT_EQ(window.edge_right->geometry().right(), window.width() - 1);
}

struct DragStep {
  int buttons;  // 1 left, 2 right, 3 both
  double x, y;  // pointer position reported, twips
  bool moves;
};

// Tries the drag rule with plain numbers instead of events. The value 3 includes the left button
// but must not drag, so holding the right one as well stops the movement.
TEST_F(ShownMessageWindow, TitleDragMovesOnEveryOtherLeftButtonEventOnly) {
  const std::vector<DragStep> steps = {
      {0, 300, 300, false},   // no button: only sets the last position
      {1, 450, 360, true},    // moves by (150, 60)
      {1, 450, 360, false},   // passed over
      {1, 600, 360, true},    // moves by (150, 0)
      {2, 900, 900, false},   // right button
      {3, 1200, 900, false},  // both buttons
  };
  for (const DragStep& step : steps) {
    const double left = window.twips_left(), top = window.twips_top();
    // The last position is read before the call, since the call may replace it; the expected shift
    // is the reported point less this one. In the second step that is 450 - 300 = 150 across and
    // 360 - 300 = 60 down.
    const QPointF last = window.last_drag_point();
    window.follow_title_drag(step.x, step.y, step.buttons);
    if (step.moves) {
      EXPECT_EQ(window.twips_left(), left + step.x - last.x());
      EXPECT_EQ(window.twips_top(), top + step.y - last.y());
    } else {
      EXPECT_EQ(window.twips_left(), left);
      EXPECT_EQ(window.twips_top(), top);
    }
  }
}

TEST_F(ShownMessageWindow, DraggingTheTitleBarFollowsThePointer) {
  const QPoint start = window.geometry().topLeft();
  for (QWidget* handle :
       {static_cast<QWidget*>(window.title_middle), static_cast<QWidget*>(window.title_face)}) {
    const QPoint origin = window.geometry().topLeft();
    const QPoint grip = handle->mapToGlobal(handle->rect().center());
    // The move with no button held sets the starting point and makes the next left-button move an
    // acting one, so the second handle starts as fresh as the first.
    move_over(handle, grip, Qt::NoButton);
    // Moves one, three and five act, shifting the window 7, 14 and 14 across, which adds up to 35.
    // An even number of moves would end on one that is passed over and leave the window a step
    // behind.
    for (int i = 1; i <= 5; ++i) move_over(handle, grip + QPoint(7 * i, 3 * i), Qt::LeftButton);
    EXPECT_EQ(window.geometry().topLeft(), origin + QPoint(35, 15));
  }
  EXPECT_NE(window.geometry().topLeft(), start);

  const QPoint before = window.geometry().topLeft();
  // The casts give the list one element type, as the pieces are of different widget classes.
  for (QWidget* still :
       {static_cast<QWidget*>(window.title_left), static_cast<QWidget*>(window.title_icon)}) {
    const QPoint grip = still->mapToGlobal(still->rect().center());
    move_over(still, grip, Qt::NoButton);
    move_over(still, grip + QPoint(20, 20), Qt::LeftButton);
  }
  EXPECT_EQ(window.geometry().topLeft(), before) << "only the title's middle and text drag";
}

// Follows the OK button's face from hover to pressed to resting, then tells apart the places that
// affect it. A right press changes the face like a left one, yet the window stays open after the
// release. The caption lights its button, the prompt leaves the face as it was, and the bare
// background puts it back.
TEST_F(ShownMessageWindow, ButtonFacesFollowThePointer) {
  hover_over(window.ok_button);
  EXPECT_TRUE(same_picture(window.ok_button->picture(), window.button_hover));
  press_on(window.ok_button, Qt::RightButton);
  EXPECT_TRUE(same_picture(window.ok_button->picture(), window.button_pressed));
  release_on(window.ok_button, Qt::RightButton);
  EXPECT_TRUE(same_picture(window.ok_button->picture(), window.button_resting));
  EXPECT_TRUE(window.isVisible()) << "only the left button clicks";

  hover_over(window.ok_caption);
  EXPECT_TRUE(same_picture(window.ok_button->picture(), window.button_hover))
      << "the caption is part of its button";
  hover_over(window.prompt);
  EXPECT_TRUE(same_picture(window.ok_button->picture(), window.button_hover))
      << "the prompt resets nothing";
  hover_over(&window, QPoint(10, 60));
  EXPECT_TRUE(same_picture(window.ok_button->picture(), window.button_resting))
      << "the background resets";
  // The hover flag must drop together with the picture, not just the face.
  EXPECT_FALSE(window.is_hovered(MessageWindow::Button::kOk));
}

// The same rule as in the modal box, checked here on the window alone, so it does not rest on how
// the box runs its loop.
TEST_F(ShownMessageWindow, EnterAndEscapeDoNotClose) {
  QTest::keyClick(&window, Qt::Key_Escape);
  QTest::keyClick(&window, Qt::Key_Return);
  QTest::keyClick(&window, Qt::Key_Enter);
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
