#include "dialogs/message_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "box_driver.h"
#include "dialogs/message_state.h"

namespace {

bool SamePicture(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

// A message window shown without a modal loop, laid out as a one-button box.
class MessageWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    MsgBox.IsMessageBox = kTrue;
    MsgBox.ButtonSet = 1;
    window.lbl_Prompt->SetText("Draw!  ");
    window.ArrangeWindow();
    window.ShapeWindow();
    window.PlaceMessageButtons();
    window.Move(1500, 1500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // A pointer move over `piece` with the pointer at `global` on the screen.
  void MoveOver(QWidget* piece, QPoint global, Qt::MouseButtons buttons) {
    QMouseEvent move(QEvent::MouseMove, QPointF(piece->mapFromGlobal(global)), QPointF(global),
                     Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(piece, &move);
  }

  FrmMsg window{nullptr};
};

TEST_F(MessageWindow, SmallWindowIsEnlargedBeforeItsOutlineIsCut) {
  window.SetWidth(1000);
  window.SetHeight(400);
  window.ShapeWindow();
  EXPECT_EQ(window.Width(), 1695);
  EXPECT_EQ(window.Height(), 615);
  EXPECT_EQ(window.size(), QSize(113, 41));
  EXPECT_EQ(window.mask().boundingRect(), QRect(0, 1, 113, 40)) << "the top row is never kept";
}

TEST_F(MessageWindow, SkinFillsTheWindowEdgeToEdge) {
  // 2750 wide: the title bar's right end is flush with the right edge.
  EXPECT_EQ(window.TitleRight->Left() + window.TitleRight->Width(), 2750);
  EXPECT_EQ(window.CloseButton->Left(), 2750 - 632);
  EXPECT_EQ(window.CloseButton->Top(), 127.5);
  EXPECT_EQ(window.Bottom->Top(), 1610 - 60);
  EXPECT_EQ(window.BottomRight->Left() + window.BottomRight->Width(), 2750);
  EXPECT_EQ(window.BRight->geometry().right(), window.width() - 1);
}

struct DragStep {
  int buttons;  // 1 left, 2 right, 3 both
  double x, y;  // pointer position reported, twips
  bool moves;
};

TEST_F(MessageWindow, MoveFormMovesOnEveryOtherLeftButtonEventOnly) {
  const std::vector<DragStep> steps = {
      {0, 300, 300, false},   // no button: only sets the last position
      {1, 450, 360, true},    // moves by (150, 60)
      {1, 450, 360, false},   // passed over
      {1, 600, 360, true},    // moves by (150, 0)
      {2, 900, 900, false},   // right button
      {3, 1200, 900, false},  // both buttons
  };
  for (const DragStep& step : steps) {
    const double left = window.Left(), top = window.Top();
    const double lastX = window.DragLastX, lastY = window.DragLastY;
    window.MoveForm(window, step.x, step.y, step.buttons);
    if (step.moves) {
      EXPECT_EQ(window.Left(), left + step.x - lastX);
      EXPECT_EQ(window.Top(), top + step.y - lastY);
    } else {
      EXPECT_EQ(window.Left(), left);
      EXPECT_EQ(window.Top(), top);
    }
  }
}

TEST_F(MessageWindow, DraggingTheTitleBarFollowsThePointer) {
  const QPoint start = window.geometry().topLeft();
  for (QWidget* handle :
       {static_cast<QWidget*>(window.Title), static_cast<QWidget*>(window.Caption2)}) {
    const QPoint origin = window.geometry().topLeft();
    const QPoint grip = handle->mapToGlobal(handle->rect().center());
    MoveOver(handle, grip, Qt::NoButton);
    for (int i = 1; i <= 5; ++i) MoveOver(handle, grip + QPoint(7 * i, 3 * i), Qt::LeftButton);
    EXPECT_EQ(window.geometry().topLeft(), origin + QPoint(35, 15));
  }
  EXPECT_NE(window.geometry().topLeft(), start);

  const QPoint before = window.geometry().topLeft();
  for (QWidget* still :
       {static_cast<QWidget*>(window.TitleLeft), static_cast<QWidget*>(window.img_Icon)}) {
    const QPoint grip = still->mapToGlobal(still->rect().center());
    MoveOver(still, grip, Qt::NoButton);
    MoveOver(still, grip + QPoint(20, 20), Qt::LeftButton);
  }
  EXPECT_EQ(window.geometry().topLeft(), before) << "only the title's middle and text drag";
}

TEST_F(MessageWindow, ButtonFacesFollowThePointer) {
  HoverOver(window.Ok);
  EXPECT_TRUE(SamePicture(window.Ok->Picture(), window.Ok_Over));
  PressOn(window.Ok, Qt::RightButton);
  EXPECT_TRUE(SamePicture(window.Ok->Picture(), window.Ok_Press));
  ReleaseOn(window.Ok, Qt::RightButton);
  EXPECT_TRUE(SamePicture(window.Ok->Picture(), window.Ok_Static));
  EXPECT_TRUE(window.isVisible()) << "only the left button clicks";

  HoverOver(window.lbl_OK);
  EXPECT_TRUE(SamePicture(window.Ok->Picture(), window.Ok_Over))
      << "the caption is part of its button";
  HoverOver(window.lbl_Prompt);
  EXPECT_TRUE(SamePicture(window.Ok->Picture(), window.Ok_Over)) << "the prompt resets nothing";
  HoverOver(&window, QPoint(10, 60));
  EXPECT_TRUE(SamePicture(window.Ok->Picture(), window.Ok_Static)) << "the background resets";
  EXPECT_EQ(window.OkHover, kFalse);
}

TEST_F(MessageWindow, EnterAndEscapeDoNotClose) {
  QTest::keyClick(&window, Qt::Key_Escape);
  QTest::keyClick(&window, Qt::Key_Return);
  QTest::keyClick(&window, Qt::Key_Enter);
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
