// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>

#include "box_driver.h"
#include "dialogs/message_box.h"
#include "dialogs/message_window.h"

namespace {

using namespace corvane::dialogs;

// Opens the text-asking box and checks its layout, the typed text it returns and the ways of
// leaving it without an answer. Each test sets up a WhenBoxShows first, then makes the blocking
// call; the callback inspects the window, types and clicks, and the call's return value is
// compared afterwards. Positions given as 1500 twips come out as 100 pixels, at 15 twips a pixel.
QString ask_name(MessageBox& box) {
  return box.ask_for_text("Your name?", "", 3, 1500, 1500, false, nullptr, 0);
}

TEST(InputBox, ShortPromptLayout) {
  MessageBox box;
  WhenBoxShows act([](MessageWindow& window) {
    // A spare height of 500 is cut in thirds, one above OK and one between the buttons, so Cancel
    // starts at 450 + 166.67 + 315 + 166.67, about 1098.33.
    const double gap = 500 / 3.0;
    EXPECT_EQ(window.prompt->twips_width(), 4000) << "a short prompt is widened";
    EXPECT_EQ(window.twips_width(), 5395);
    EXPECT_EQ(window.twips_height(), 1620);
    EXPECT_EQ(window.geometry().topLeft(), QPoint(100, 100)) << "placed where asked";
    EXPECT_EQ(window.ok_button->twips_left(), 4200);
    EXPECT_DOUBLE_EQ(window.ok_button->twips_top(), 450 + gap);
    EXPECT_EQ(window.no_button->twips_left(), 4200);
    EXPECT_DOUBLE_EQ(window.no_button->twips_top(), 450 + gap + 315 + gap);
    EXPECT_EQ(window.no_caption->text(), "Cancel");
    EXPECT_EQ(window.ok_caption->text(), "OK");
    EXPECT_TRUE(window.close_button->isVisible());
    EXPECT_EQ(window.input_frame->twips_width(), 4040);
    EXPECT_EQ(window.input_frame->twips_height(), 295);
    EXPECT_EQ(window.input_frame->twips_top(), window.no_button->twips_top());
    EXPECT_EQ(window.input_field->twips_width(), 3890);
    // The horizontal lines end 20 right of the right-hand line.
    const FrameLines& lines = window.input_frame->lines();
    EXPECT_EQ(lines.top.x2, 4040 - 64);
    EXPECT_EQ(lines.right.x1, 4040 - 84);
    EXPECT_EQ(lines.bottom.y1, 275);
    EXPECT_EQ(lines.left.y2, 275);
    click_on(window.no_button);
  });
  EXPECT_EQ(ask_name(box), "");
}

// The wrapped height depends on the font, so the test compares positions instead of fixed numbers:
// the field must start at or below the prompt's end, and the window must grow enough to hold it.
TEST(InputBox, TheTextFieldStaysBelowALongPrompt) {
  MessageBox box;
  QString prompt;
  for (int i = 0; i < 40; ++i) prompt += "Please type the name the game file should carry. ";
  WhenBoxShows act([](MessageWindow& window) {
    const double prompt_bottom = window.prompt->twips_top() + window.prompt->twips_height();
    EXPECT_GT(window.prompt->twips_height(), 2000) << "the prompt wraps to many lines";
    EXPECT_GE(window.input_frame->twips_top(), prompt_bottom);
    EXPECT_LE(window.input_frame->twips_top() + window.input_frame->twips_height(),
              window.twips_height());
    click_on(window.no_button);
  });
  EXPECT_EQ(box.ask_for_text(prompt, "", 3, 1500, 1500, false, nullptr, 0), "");
  // Cancel's result is the empty text, so this check is what shows that the callback, with its
  // layout expectations, really ran.
  EXPECT_TRUE(act.acted());
}

// The arrangement is copied out inside the callback, while the window is certainly there. It
// starts at 0, so the final comparison with 2 would also fail if the callback had not run.
TEST(InputBox, OkHandsBackTheTypedTextAndEnterDoesNotClose) {
  MessageBox box;
  int arrangement = 0;
  WhenBoxShows act([&arrangement](MessageWindow& window) {
    EXPECT_TRUE(window.input_field->text().isEmpty());
    QTest::keyClicks(window.input_field, "Ada");
    QTest::keyClick(window.input_field, Qt::Key_Return);
    QTest::keyClick(window.input_field, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    arrangement = window.arrangement();
    click_on(window.ok_button);
  });
  EXPECT_EQ(ask_name(box), "Ada");
  EXPECT_EQ(arrangement, 2);
}

// A plain function pointer keeps the row simple; the lambdas in the table capture nothing and name
// QWidget* as their return type, which lets them convert to it.
struct CancelCase {
  const char* name;
  QWidget* (*piece)(MessageWindow&);  // null: closed without a button
  const char* typed;
};

class InputBoxWithoutAnswer : public ::testing::TestWithParam<CancelCase> {};

TEST_P(InputBoxWithoutAnswer, HandsBackTheEmptyText) {
  const CancelCase& c = GetParam();
  MessageBox box;
  {
    // An earlier box's answer must not be handed back again.
    WhenBoxShows answer([](MessageWindow& window) {
      QTest::keyClicks(window.input_field, "left over");
      click_on(window.ok_button);
    });
    // The assertion makes sure there really is an earlier answer that could leak into the second
    // box, which is asked through the same MessageBox.
    ASSERT_EQ(ask_name(box), "left over");
  }
  // Three rows type "Ada" and then leave without OK, so the text must be dropped; the OK row types
  // nothing and must give the same empty result.
  WhenBoxShows act([&c](MessageWindow& window) {
    QTest::keyClicks(window.input_field, c.typed);
    if (c.piece) {
      click_on(c.piece(window));
    } else {
      window.close();
    }
  });
  EXPECT_EQ(ask_name(box), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, InputBoxWithoutAnswer,
    ::testing::Values(
        CancelCase{"Cancel", [](MessageWindow& w) -> QWidget* { return w.no_button; }, "Ada"},
        CancelCase{"CloseButton", [](MessageWindow& w) -> QWidget* { return w.close_button; },
                   "Ada"},
        CancelCase{"OkWithEmptyField", [](MessageWindow& w) -> QWidget* { return w.ok_button; },
                   ""},
        CancelCase{"SystemClose", nullptr, "Ada"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
