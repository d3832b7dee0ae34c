#include <gtest/gtest.h>

#include <QTest>

#include "box_driver.h"
#include "dialogs/message_box.h"
#include "dialogs/message_state.h"
#include "dialogs/message_window.h"

namespace {

QString AskName(ClsMain& cls) {
  return cls.InputBoxXP("Your name?", "", 3, 1500, 1500, kFalse, nullptr, 0);
}

TEST(InputBox, ShortPromptLayout) {
  ClsMain cls;
  WhenBoxShows act([](FrmMsg& box) {
    const double gap = 500 / 3.0;
    EXPECT_EQ(box.lbl_Prompt->Width(), 4000) << "a short prompt is widened";
    EXPECT_EQ(box.Width(), 5395);
    EXPECT_EQ(box.Height(), 1620);
    EXPECT_EQ(box.geometry().topLeft(), QPoint(100, 100)) << "placed where asked";
    EXPECT_EQ(box.Ok->Left(), 4200);
    EXPECT_DOUBLE_EQ(box.Ok->Top(), 450 + gap);
    EXPECT_EQ(box.No_Button->Left(), 4200);
    EXPECT_DOUBLE_EQ(box.No_Button->Top(), 450 + gap + 315 + gap);
    EXPECT_EQ(box.lbl_No->Text(), "Cancel");
    EXPECT_EQ(box.lbl_OK->Text(), "OK");
    EXPECT_TRUE(box.CloseButton->isVisible());
    EXPECT_EQ(box.FraInput->Width(), 4040);
    EXPECT_EQ(box.FraInput->Height(), 295);
    EXPECT_EQ(box.FraInput->Top(), box.No_Button->Top());
    EXPECT_EQ(box.TxtInput->Width(), 3890);
    // The horizontal lines end 20 right of the right-hand line.
    EXPECT_EQ(box.FraInput->LineUp.X2, 4040 - 64);
    EXPECT_EQ(box.FraInput->LineRight.X1, 4040 - 84);
    EXPECT_EQ(box.FraInput->LineDown.Y1, 275);
    EXPECT_EQ(box.FraInput->LineLeft.Y2, 275);
    ClickOn(box.No_Button);
  });
  EXPECT_EQ(AskName(cls), "");
}

TEST(InputBox, TheTextFieldStaysBelowALongPrompt) {
  ClsMain cls;
  QString prompt;
  for (int i = 0; i < 40; ++i) prompt += "Please type the name the game file should carry. ";
  WhenBoxShows act([](FrmMsg& box) {
    const double promptBottom = box.lbl_Prompt->Top() + box.lbl_Prompt->Height();
    EXPECT_GT(box.lbl_Prompt->Height(), 2000) << "the prompt wraps to many lines";
    EXPECT_GE(box.FraInput->Top(), promptBottom);
    EXPECT_LE(box.FraInput->Top() + box.FraInput->Height(), box.Height());
    ClickOn(box.No_Button);
  });
  EXPECT_EQ(cls.InputBoxXP(prompt, "", 3, 1500, 1500, kFalse, nullptr, 0), "");
  EXPECT_TRUE(act.Acted());
}

TEST(InputBox, OkHandsBackTheTypedTextAndEnterDoesNotClose) {
  ClsMain cls;
  WhenBoxShows act([](FrmMsg& box) {
    EXPECT_TRUE(box.TxtInput->text().isEmpty());
    QTest::keyClicks(box.TxtInput, "Ada");
    QTest::keyClick(box.TxtInput, Qt::Key_Return);
    QTest::keyClick(box.TxtInput, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
    ClickOn(box.Ok);
  });
  EXPECT_EQ(AskName(cls), "Ada");
  EXPECT_EQ(MsgBox.ButtonSet, 2);
}

struct CancelCase {
  const char* name;
  QWidget* (*piece)(FrmMsg&);  // null: closed without a button
  const char* typed;
};

class InputBoxWithoutAnswer : public ::testing::TestWithParam<CancelCase> {};

TEST_P(InputBoxWithoutAnswer, HandsBackTheEmptyText) {
  const CancelCase& c = GetParam();
  MsgBox.InputResult = "left over";
  ClsMain cls;
  WhenBoxShows act([&c](FrmMsg& box) {
    QTest::keyClicks(box.TxtInput, c.typed);
    if (c.piece) {
      ClickOn(c.piece(box));
    } else {
      box.close();
    }
  });
  EXPECT_EQ(AskName(cls), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, InputBoxWithoutAnswer,
    ::testing::Values(
        CancelCase{"Cancel", [](FrmMsg& b) -> QWidget* { return b.No_Button; }, "Ada"},
        CancelCase{"CloseButton", [](FrmMsg& b) -> QWidget* { return b.CloseButton; }, "Ada"},
        CancelCase{"OkWithEmptyField", [](FrmMsg& b) -> QWidget* { return b.Ok; }, ""},
        CancelCase{"SystemClose", nullptr, "Ada"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
