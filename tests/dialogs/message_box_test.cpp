#include "dialogs/message_box.h"

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "box_driver.h"
#include "dialogs/message_state.h"
#include "dialogs/message_window.h"
#include "dialogs/message_window_instance.h"
#include "dialogs/skin.h"

namespace {

bool SamePicture(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

int32_t ShowBox(ClsMain& cls, int32_t buttons, const QString& text = "Draw!") {
  return cls.MsgBoxXP(text, "Corvane Chess", buttons, 2, kFalse, nullptr, 0);
}

TEST(MessageBox, DrawMessageShowsTheWarningUnderTheApplicationTitleAndAnswersSix) {
  ClsMain cls;
  QString prompt, caption;
  bool warningIcon = false;
  WhenBoxShows act([&](FrmMsg& box) {
    prompt = cls.Prompt();
    caption = cls.Caption();
    warningIcon = SamePicture(cls.Title_Icon(), box.Icon_Exc);
    EXPECT_EQ(cls.Yes_Button_Caption_Color(), RGB(0, 0, 255));
    EXPECT_EQ(box.lbl_OK->Text(), "OK");
    ClickOn(box.Ok);
  });
  EXPECT_EQ(cls.MsgBoxXP("Draw!", "", 0, 2, kFalse, nullptr, 0), kMsgResultYes);
  EXPECT_TRUE(act.Acted());
  EXPECT_EQ(prompt, "Draw!  ");
  EXPECT_EQ(caption, "Corvane Chess");
  EXPECT_TRUE(warningIcon);
  EXPECT_EQ(MsgBox.PressedButton, kPressedOk);
  EXPECT_FALSE(MessageWindowLoaded()) << "the window is unloaded when its box closes";
}

TEST(MessageBox, OneLineBoxGeometry) {
  ClsMain cls;
  WhenBoxShows act([](FrmMsg& box) {
    EXPECT_EQ(box.Width(), 2750);
    EXPECT_EQ(box.Height(), 1610);
    EXPECT_EQ(box.lbl_Prompt->Height(), 195);
    EXPECT_EQ(box.Ok->Left(), 827.5);
    EXPECT_EQ(box.Ok->Top(), 1045);
    EXPECT_EQ(box.lbl_OK->Top(), 1100);
    EXPECT_DOUBLE_EQ(box.lbl_OK->Left(), (2750 - box.lbl_OK->Width()) / 2);
    EXPECT_TRUE(box.CloseButton->isHidden());
    EXPECT_TRUE(box.No_Button->isHidden());
    EXPECT_EQ(box.mask().boundingRect(), QRect(0, 1, 183, 106));
    ClickOn(box.Ok);
  });
  EXPECT_EQ(ShowBox(cls, 0), kMsgResultYes);
}

TEST(MessageBox, TwoButtonsShareTheSpareWidthInThirds) {
  ClsMain cls;
  WhenBoxShows act([](FrmMsg& box) {
    const double gap = (2750 - 2 * 1095) / 3.0;
    EXPECT_EQ(box.Width(), 2750);
    EXPECT_DOUBLE_EQ(box.Ok->Left(), gap);
    EXPECT_DOUBLE_EQ(box.No_Button->Left(), 1095 + 2 * gap);
    EXPECT_EQ(box.No_Button->Height(), 315) << "the second button has its face";
    EXPECT_EQ(box.lbl_OK->Text(), "Yes");
    EXPECT_DOUBLE_EQ(box.lbl_OK->Left(), gap + 500);
    EXPECT_EQ(box.lbl_No->Text(), "No");
    EXPECT_DOUBLE_EQ(box.lbl_No->Left(), box.No_Button->Left() + 470);
    EXPECT_TRUE(box.CloseButton->isHidden());
    ClickOn(box.No_Button);
  });
  EXPECT_EQ(ShowBox(cls, 1), kMsgResultNo);
}

TEST(MessageBox, ThreeButtonsWidenTheBoxAndShareTheSpareWidthInQuarters) {
  ClsMain cls;
  WhenBoxShows act([](FrmMsg& box) {
    EXPECT_EQ(box.Width(), 3685) << "three faces of 1095 and 400";
    EXPECT_EQ(box.Ok->Left(), 100);
    EXPECT_EQ(box.No_Button->Left(), 1295);
    EXPECT_EQ(box.Cancel_Button->Left(), 2490);
    EXPECT_EQ(box.Cancel_Button->Top(), box.Ok->Top());
    EXPECT_EQ(box.lbl_OK->Left(), 570);
    EXPECT_EQ(box.lbl_Cancel->Text(), "&Cancelar");
    EXPECT_EQ(box.lbl_Cancel->Left(), 2690);
    EXPECT_TRUE(box.lbl_Cancel->isVisible());
    EXPECT_TRUE(box.CloseButton->isVisible());
    ClickOn(box.Cancel_Button);
  });
  EXPECT_EQ(ShowBox(cls, 2), kMsgResultCancel);
}

struct AnswerCase {
  const char* name;
  int32_t buttons;
  QWidget* (*piece)(FrmMsg&);  // the piece clicked; null closes the window without a button
  int32_t result;
  uint8_t pressed;
};

QWidget* OkPiece(FrmMsg& box) { return box.Ok; }

class MessageBoxAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBoxAnswers, ClosingPieceGivesItsResult) {
  const AnswerCase& c = GetParam();
  // An earlier box answered No must not colour this one's answer.
  MsgBox.PressedButton = kPressedNo;
  ClsMain cls;
  WhenBoxShows act([&c](FrmMsg& box) {
    if (c.piece) {
      ClickOn(c.piece(box));
    } else {
      box.close();
    }
  });
  EXPECT_EQ(ShowBox(cls, c.buttons), c.result);
  EXPECT_EQ(MsgBox.PressedButton, c.pressed);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, MessageBoxAnswers,
    ::testing::Values(AnswerCase{"Ok", 0, OkPiece, kMsgResultYes, kPressedOk},
                      AnswerCase{"OkCaption", 0, [](FrmMsg& b) -> QWidget* { return b.lbl_OK; },
                                 kMsgResultYes, kPressedOk},
                      AnswerCase{"Yes", 1, OkPiece, kMsgResultYes, kPressedYes},
                      AnswerCase{"YesOfThree", 2, OkPiece, kMsgResultYes, kPressedYes},
                      AnswerCase{"NoOfThree", 2, [](FrmMsg& b) -> QWidget* { return b.No_Button; },
                                 kMsgResultNo, kPressedNo},
                      AnswerCase{"CloseButtonOfThree", 2,
                                 [](FrmMsg& b) -> QWidget* { return b.CloseButton; },
                                 kMsgResultCancel, kPressedCancel},
                      AnswerCase{"SystemCloseOfOne", 0, nullptr, kMsgResultNone, kPressedNone},
                      AnswerCase{"SystemCloseOfTwo", 1, nullptr, kMsgResultNone, kPressedNone}),
    [](const auto& info) { return info.param.name; });

TEST(MessageBox, EnterAndEscapePressNoButton) {
  ClsMain cls;
  WhenBoxShows act([](FrmMsg& box) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
      QTest::keyClick(box.windowHandle(), key);
      EXPECT_TRUE(box.isVisible()) << key;
    }
    box.close();
  });
  EXPECT_EQ(ShowBox(cls, 2), kMsgResultNone);
}

TEST(MessageBox, ButtonSetAboveTwoShowsTheDesignedWindowUnarranged) {
  ClsMain cls;
  const QString longText =
      QString("A prompt long enough to need several lines in the box. ").repeated(4);
  WhenBoxShows act([](FrmMsg& box) {
    EXPECT_EQ(box.Width(), 2750);
    EXPECT_EQ(box.Height(), 1610);
    EXPECT_GT(box.lbl_Prompt->Height(), 195) << "the prompt is long";
    EXPECT_TRUE(box.mask().isEmpty()) << "the outline is not cut";
    EXPECT_TRUE(box.No_Button->isHidden());
    EXPECT_TRUE(box.Cancel_Button->isHidden());
    ClickOn(box.Ok);
  });
  EXPECT_EQ(ShowBox(cls, 3, longText), kMsgResultYes);
}

struct IconCase {
  const char* name;
  int32_t msgIcon;
  bool ownPicture;
  const char* expected;  // skin picture name; "own" for the caller's, "" for none
};

class TitlePicture : public ::testing::TestWithParam<IconCase> {};

TEST_P(TitlePicture, ChosenByKindOrGivenByTheCaller) {
  const IconCase& c = GetParam();
  QPixmap own(24, 24);
  own.fill(Qt::magenta);
  QPixmap shown;
  ClsMain cls;
  WhenBoxShows act([&](FrmMsg& box) {
    shown = cls.Title_Icon();
    ClickOn(box.Ok);
  });
  cls.MsgBoxXP("x", "", 0, c.msgIcon, ToTruth(c.ownPicture), c.ownPicture ? &own : nullptr, 0);
  const QString expected = c.expected;
  if (expected.isEmpty()) {
    EXPECT_TRUE(shown.isNull());
  } else {
    EXPECT_TRUE(SamePicture(shown, expected == "own" ? own : Skin::Picture(expected)));
  }
}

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
  QPixmap shown(1, 1);
  ClsMain cls;
  WhenBoxShows act([&](FrmMsg& box) {
    shown = cls.Title_Icon();
    ClickOn(box.Ok);
  });
  cls.MsgBoxXP("x", "", 0, 2, kTrue, nullptr, 0);
  EXPECT_TRUE(shown.isNull());
}

TEST(MessageBox, ByteSizedPropertiesRejectValuesOutside0To255) {
  ClsMain cls;
  EXPECT_THROW(cls.Buttons(256), std::out_of_range);
  EXPECT_THROW(cls.Icon(-1), std::out_of_range);
  EXPECT_THROW(ShowBox(cls, 300), std::out_of_range);
  cls.Buttons(255);
  EXPECT_EQ(cls.Buttons(), 255);
  UnloadMessageWindow(MessageWindow());
}

TEST(MessageBox, YesAndOkCaptionColoursAreOneProperty) {
  ClsMain cls;
  cls.Ok_Button_Caption_Color(RGB(1, 2, 3));
  EXPECT_EQ(cls.Yes_Button_Caption_Color(), RGB(1, 2, 3));
  cls.Yes_Button_Caption_Color(RGB(4, 5, 6));
  EXPECT_EQ(cls.Ok_Button_Caption_Color(), RGB(4, 5, 6));
  UnloadMessageWindow(MessageWindow());
}

TEST(MessageBox, BoxOpenedFromWithinABoxGetsItsOwnWindow) {
  ClsMain cls;
  int32_t inner = -1;
  QString outerPromptAfter;
  WhenBoxShows outerAct([&](FrmMsg& outer) {
    WhenBoxShows innerAct([](FrmMsg& box) { ClickOn(box.No_Button); });
    inner = ShowBox(cls, 1, "Inner");
    outerPromptAfter = outer.lbl_Prompt->Text();
    ClickOn(outer.Ok);
  });
  EXPECT_EQ(ShowBox(cls, 0, "Outer"), kMsgResultYes);
  EXPECT_EQ(inner, kMsgResultNo);
  EXPECT_EQ(outerPromptAfter, "Outer  ");
  EXPECT_EQ(MsgBox.PressedButton, kPressedOk);
}

}  // namespace
