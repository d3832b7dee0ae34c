// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/message_box.h"

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "box_driver.h"
#include "dialogs/message_window.h"
#include "dialogs/skin.h"

namespace {

using namespace corvane::dialogs;

// Opens message boxes through MessageBox and checks layout, title picture, caption, answers and
// nesting. show_message blocks in a modal loop, so a WhenBoxShows is built first and its callback
// does the looking and clicking from inside that loop. What is needed later is copied into locals
// there, because the window is unloaded when its box closes. The parameterised tests run one body
// over tables of closing pieces and icon kinds.
bool same_picture(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

// Fixes the title, the icon kind 2 and the lack of a caller's picture, leaving the button set to
// vary: 0 shows OK, 1 shows Yes and No, 2 adds Cancel.
int32_t show_box(MessageBox& box, int32_t buttons, const QString& text = "Draw!") {
  return box.show_message(text, "Corvane Chess", buttons, 2, false, nullptr, 0);
}

TEST(MessageBox, DrawMessageShowsTheWarningUnderTheApplicationTitleAndAnswersSix) {
  MessageBox box;
  QString prompt, caption;
  bool warning_icon = false;
  PressedButton pressed = PressedButton::kNone;
  WhenBoxShows act([&](MessageWindow& window) {
    prompt = box.prompt();
    caption = box.caption();
    warning_icon = same_picture(box.title_icon(), window.exclamation_icon);
    EXPECT_EQ(box.yes_caption_colour(), rgb(0, 0, 255));
    EXPECT_EQ(window.ok_caption->text(), "OK");
    click_on(window.ok_button);
    // The click has already been handled here, but the callback still runs inside the box's loop,
    // so the window can be asked which button closed it.
    pressed = window.pressed_button();
  });
  // The title is passed empty, and the caption checked below is the one filled in for it.
  EXPECT_EQ(box.show_message("Draw!", "", 0, 2, false, nullptr, 0), kAnsweredYes);
  EXPECT_TRUE(act.acted());
  // Two spaces are added to the text before it becomes the prompt.
  EXPECT_EQ(prompt, "Draw!  ");
  EXPECT_EQ(caption, "Corvane Chess");
  EXPECT_TRUE(warning_icon);
  EXPECT_EQ(pressed, PressedButton::kOk);
  EXPECT_FALSE(box.window_loaded()) << "the window is unloaded when its box closes";
}

TEST(MessageBox, OneLineBoxGeometry) {
  MessageBox box;
  WhenBoxShows act([](MessageWindow& window) {
    EXPECT_EQ(window.twips_width(), 2750);
    EXPECT_EQ(window.twips_height(), 1610);
    EXPECT_EQ(window.prompt->twips_height(), 195);
    // A single button is centred: (2750 - 1095) / 2 = 827.5.
    EXPECT_EQ(window.ok_button->twips_left(), 827.5);
    EXPECT_EQ(window.ok_button->twips_top(), 1045);
    EXPECT_EQ(window.ok_caption->twips_top(), 1100);
    EXPECT_DOUBLE_EQ(window.ok_caption->twips_left(),
                     (2750 - window.ok_caption->twips_width()) / 2);
    EXPECT_TRUE(window.close_button->isHidden());
    EXPECT_TRUE(window.no_button->isHidden());
    // At 15 twips a pixel the box is 183 by 107 whole pixels; the outline leaves out the top row,
    // so it starts at 1 and is 106 high.
    EXPECT_EQ(window.mask().boundingRect(), QRect(0, 1, 183, 106));
    click_on(window.ok_button);
  });
  EXPECT_EQ(show_box(box, 0), kAnsweredYes);
}

TEST(MessageBox, TwoButtonsShareTheSpareWidthInThirds) {
  MessageBox box;
  WhenBoxShows act([](MessageWindow& window) {
    // Two faces leave 2750 - 2190 = 560 twips, or about 186.67 for each gap: left of Yes, between
    // the buttons and right of No.
    const double gap = (2750 - 2 * 1095) / 3.0;
    EXPECT_EQ(window.twips_width(), 2750);
    EXPECT_DOUBLE_EQ(window.ok_button->twips_left(), gap);
    EXPECT_DOUBLE_EQ(window.no_button->twips_left(), 1095 + 2 * gap);
    EXPECT_EQ(window.no_button->twips_height(), 315) << "the second button has its face";
    EXPECT_EQ(window.ok_caption->text(), "Yes");
    EXPECT_DOUBLE_EQ(window.ok_caption->twips_left(), gap + 500);
    EXPECT_EQ(window.no_caption->text(), "No");
    EXPECT_DOUBLE_EQ(window.no_caption->twips_left(), window.no_button->twips_left() + 470);
    EXPECT_TRUE(window.close_button->isHidden());
    click_on(window.no_button);
  });
  EXPECT_EQ(show_box(box, 1), kAnsweredNo);
}

TEST(MessageBox, ThreeButtonsWidenTheBoxAndShareTheSpareWidthInQuarters) {
  MessageBox box;
  WhenBoxShows act([](MessageWindow& window) {
    // The 400 spare twips make four gaps of 100, so the faces start at 100, at 100 + 1095 + 100 =
    // 1295 and at 2490, and the last ends 100 short of the right edge.
    EXPECT_EQ(window.twips_width(), 3685) << "three faces of 1095 and 400";
    EXPECT_EQ(window.ok_button->twips_left(), 100);
    EXPECT_EQ(window.no_button->twips_left(), 1295);
    EXPECT_EQ(window.cancel_button->twips_left(), 2490);
    EXPECT_EQ(window.cancel_button->twips_top(), window.ok_button->twips_top());
    // The Yes caption starts 470 into its face here, against 500 in the two-button box.
    EXPECT_EQ(window.ok_caption->twips_left(), 570);
    EXPECT_EQ(window.cancel_caption->text(), "&Cancelar");
    EXPECT_EQ(window.cancel_caption->twips_left(), 2690);
    EXPECT_TRUE(window.cancel_caption->isVisible());
    EXPECT_TRUE(window.close_button->isVisible());
    click_on(window.cancel_button);
  });
  EXPECT_EQ(show_box(box, 2), kAnsweredCancel);
}

// The result is what the caller of show_message gets, while pressed is what the window itself
// recorded. They are checked apart because OK and Yes share one result but are recorded as
// different buttons.
struct AnswerCase {
  const char* name;
  int32_t buttons;
  QWidget* (*piece)(MessageWindow&);  // the piece clicked; null closes the window without a button
  int32_t result;
  PressedButton pressed;
};

// Named functions serve the pieces that several rows share, and turn the window's member into the
// plain QWidget* that the table expects.
QWidget* ok_piece(MessageWindow& window) { return window.ok_button; }
QWidget* no_piece(MessageWindow& window) { return window.no_button; }

class MessageBoxAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBoxAnswers, ClosingPieceGivesItsResult) {
  const AnswerCase& c = GetParam();
  MessageBox box;
  {
    // An earlier box answered No must not colour this one's answer.
    WhenBoxShows answer_no([](MessageWindow& window) { click_on(window.no_button); });
    ASSERT_EQ(show_box(box, 1), kAnsweredNo);
  }
  // The start value kNo is expected by the NoOfThree row alone, so in the other rows a callback
  // that did not run would show up as a wrong button.
  PressedButton pressed = PressedButton::kNo;
  WhenBoxShows act([&c, &pressed](MessageWindow& window) {
    if (c.piece) {
      click_on(c.piece(window));
    } else {
      window.close();
    }
    pressed = window.pressed_button();
  });
  EXPECT_EQ(show_box(box, c.buttons), c.result);
  EXPECT_EQ(pressed, c.pressed);
}

// The title bar's close button answers like Cancel, while closing the window itself presses no
// button and gives kClosedWithoutButton. A click on a caption counts as a click on its button.
INSTANTIATE_TEST_SUITE_P(
    Pieces, MessageBoxAnswers,
    ::testing::Values(
        AnswerCase{"Ok", 0, ok_piece, kAnsweredYes, PressedButton::kOk},
        AnswerCase{"OkCaption", 0, [](MessageWindow& w) -> QWidget* { return w.ok_caption; },
                   kAnsweredYes, PressedButton::kOk},
        AnswerCase{"Yes", 1, ok_piece, kAnsweredYes, PressedButton::kYes},
        AnswerCase{"YesOfThree", 2, ok_piece, kAnsweredYes, PressedButton::kYes},
        AnswerCase{"NoOfThree", 2, no_piece, kAnsweredNo, PressedButton::kNo},
        AnswerCase{"CloseButtonOfThree", 2,
                   [](MessageWindow& w) -> QWidget* { return w.close_button; }, kAnsweredCancel,
                   PressedButton::kCancel},
        AnswerCase{"SystemCloseOfOne", 0, nullptr, kClosedWithoutButton, PressedButton::kNone},
        AnswerCase{"SystemCloseOfTwo", 1, nullptr, kClosedWithoutButton, PressedButton::kNone}),
    [](const auto& info) { return info.param.name; });

// The three-button set is used so that a Cancel button is present for Escape to trigger by
// mistake. The window is then closed without a button, and the result shows that no key left an
// answer behind.
TEST(MessageBox, EnterAndEscapePressNoButton) {
  MessageBox box;
  WhenBoxShows act([](MessageWindow& window) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
      QTest::keyClick(window.windowHandle(), key);
      EXPECT_TRUE(window.isVisible()) << key;
    }
    window.close();
  });
  EXPECT_EQ(show_box(box, 2), kClosedWithoutButton);
}

// Sets 0 to 2 are laid out, but for 3 the window keeps its 2750 by 1610 size even though the
// prompt outgrows its 195 twips. OK still works and gives the usual answer.
TEST(MessageBox, ButtonSetAboveTwoShowsTheDesignedWindowUnarranged) {
  MessageBox box;
  const QString long_text =
      QString("A prompt long enough to need several lines in the box. ").repeated(4);
  WhenBoxShows act([](MessageWindow& window) {
    EXPECT_EQ(window.twips_width(), 2750);
    EXPECT_EQ(window.twips_height(), 1610);
    EXPECT_GT(window.prompt->twips_height(), 195) << "the prompt is long";
    EXPECT_TRUE(window.mask().isEmpty()) << "the outline is not cut";
    EXPECT_TRUE(window.no_button->isHidden());
    EXPECT_TRUE(window.cancel_button->isHidden());
    click_on(window.ok_button);
  });
  EXPECT_EQ(show_box(box, 3, long_text), kAnsweredYes);
}

struct IconCase {
  const char* name;
  int32_t icon_kind;
  bool own_picture;
  const char* expected;  // skin picture name; "own" for the caller's, "" for none
};

// Each row opens a one-button box and compares the title picture seen inside it with the skin
// picture named, the caller's own or none.
class TitlePicture : public ::testing::TestWithParam<IconCase> {};

TEST_P(TitlePicture, ChosenByKindOrGivenByTheCaller) {
  const IconCase& c = GetParam();
  QPixmap own(24, 24);
  own.fill(Qt::magenta);
  QPixmap shown;
  MessageBox box;
  WhenBoxShows act([&](MessageWindow& window) {
    shown = box.title_icon();
    click_on(window.ok_button);
  });
  box.show_message("x", "", 0, c.icon_kind, c.own_picture, c.own_picture ? &own : nullptr, 0);
  const QString expected = c.expected;
  if (expected.isEmpty()) {
    EXPECT_TRUE(shown.isNull());
  } else {
    EXPECT_TRUE(same_picture(shown, expected == "own" ? own : skin::picture(expected)));
  }
}

// The last row passes kind 2 together with the caller's flag and expects the caller's picture, so
// the flag wins over the kind. Kind 7 matches no listed picture and leaves the built-in title
// icon.
INSTANTIATE_TEST_SUITE_P(Kinds, TitlePicture,
                         ::testing::Values(IconCase{"None", 0, false, ""},
                                           IconCase{"Critical", 1, false, "icon_critical"},
                                           IconCase{"Exclamation", 2, false, "icon_exclamation"},
                                           IconCase{"Information", 3, false, "icon_information"},
                                           IconCase{"Question", 4, false, "icon_question"},
                                           IconCase{"OtherKeepsBuiltIn", 7, false, "title_icon"},
                                           IconCase{"CallersPicture", 2, true, "own"}),
                         [](const auto& info) { return info.param.name; });

TEST(MessageBox, CallersPictureFlagWithoutAPictureLeavesTheTitleImageEmpty) {
  // Starts as a real 1 by 1 picture, so the null check below can pass only if the callback
  // replaced it. The flag also keeps kind 2 from supplying the exclamation icon.
  QPixmap shown(1, 1);
  MessageBox box;
  WhenBoxShows act([&](MessageWindow& window) {
    shown = box.title_icon();
    click_on(window.ok_button);
  });
  box.show_message("x", "", 0, 2, true, nullptr, 0);
  EXPECT_TRUE(shown.isNull());
}

TEST(MessageBox, ByteSizedPropertiesRejectValuesOutside0To255) {
  MessageBox box;
  EXPECT_THROW(box.set_button_set(256), std::out_of_range);
  EXPECT_THROW(box.set_icon_kind(-1), std::out_of_range);
  // No WhenBoxShows is set up here, so show_message has to throw before it opens a window; a modal
  // box would wait with nothing to close it.
  EXPECT_THROW(show_box(box, 300), std::out_of_range);
  // The setter checks the byte range and not whether a button set of that number exists.
  box.set_button_set(255);
  EXPECT_EQ(box.button_set(), 255);
}

// Writing through either name must be readable through the other, so each direction is tried with
// a different colour.
TEST(MessageBox, YesAndOkCaptionColoursAreOneProperty) {
  MessageBox box;
  box.set_ok_caption_colour(rgb(1, 2, 3));
  EXPECT_EQ(box.yes_caption_colour(), rgb(1, 2, 3));
  box.set_yes_caption_colour(rgb(4, 5, 6));
  EXPECT_EQ(box.ok_caption_colour(), rgb(4, 5, 6));
}

// A second box is opened while the first is still up, and both must have the owner as parent; the
// inner one is not made a child of the outer window.
TEST(MessageBox, EveryWindowIsKeptAboveTheOwner) {
  QWidget owner;
  MessageBox box(&owner);
  QWidget* outer_parent = nullptr;
  QWidget* inner_parent = nullptr;
  WhenBoxShows outer_act([&](MessageWindow& outer) {
    outer_parent = outer.parentWidget();
    // The inner driver is built inside the outer callback, after the outer one has stopped
    // polling, so that each acts on its own window.
    WhenBoxShows inner_act([&](MessageWindow& inner) {
      inner_parent = inner.parentWidget();
      click_on(inner.ok_button);
    });
    // This call blocks until the inner box closes, and only then is the outer OK clicked.
    show_box(box, 0, "Inner");
    click_on(outer.ok_button);
  });
  show_box(box, 0, "Outer");
  EXPECT_EQ(outer_parent, &owner);
  EXPECT_EQ(inner_parent, &owner);
}

// One MessageBox object is entered twice, so whatever belongs to a single box must not be shared
// between the two. The inner box has a different text, button set and answer, and any leak would
// alter the outer prompt, result or recorded button.
TEST(MessageBox, BoxOpenedFromWithinABoxGetsItsOwnWindow) {
  MessageBox box;
  int32_t inner = -1;
  QString outer_prompt_after;
  PressedButton outer_pressed = PressedButton::kNone;
  WhenBoxShows outer_act([&](MessageWindow& outer) {
    WhenBoxShows inner_act([](MessageWindow& window) { click_on(window.no_button); });
    inner = show_box(box, 1, "Inner");
    // Read after the inner box has closed, to show that its text did not replace the outer prompt.
    outer_prompt_after = outer.prompt->text();
    click_on(outer.ok_button);
    outer_pressed = outer.pressed_button();
  });
  EXPECT_EQ(show_box(box, 0, "Outer"), kAnsweredYes);
  EXPECT_EQ(inner, kAnsweredNo);
  EXPECT_EQ(outer_prompt_after, "Outer  ");
  EXPECT_EQ(outer_pressed, PressedButton::kOk) << "the outer box keeps its one-button set";
}

}  // namespace
