// SPDX-License-Identifier: GPL-3.0-or-later
#include "games_view/new_game_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "box_driver.h"
#include "dialogs/skinned_button.h"

namespace {

using corvane::game::NewGameChoice;
using corvane::game::SideChoice;
using corvane::game::TimeControl;
using corvane::games_view::NewGameDialog;

// The captions count from 1 but the choice's level counts from 0, so level 6 is shown as "Level
// 7".
QStringList level_captions() {
  QStringList captions;
  for (int i = 1; i <= 10; ++i) captions << QString("Level %1").arg(i);
  return captions;
}

struct ChoiceCase {
  const char* name;
  NewGameChoice choice;
};

class NewGameDialogChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// The dialog opens at the choice it is given and, untouched, hands it back.
TEST_P(NewGameDialogChoiceTest, OpensAtTheChoiceGiven) {
  // The whole choice is compared, including the part not in use: a game against a level must still
  // hand back its opponent rating of 1500, and one against a rated opponent its level.
  NewGameDialog dialog(nullptr, GetParam().choice, level_captions());
  EXPECT_EQ(dialog.choice(), GetParam().choice);
}

// The clocks are in milliseconds, base time first and then the increment. 180'000 with 2'000 is
// one of the presets, while 420'000 with 3'000 (7 minutes and 3 s) is not, so the dialog has to
// carry it in the custom fields. An empty clock means untimed.
INSTANTIATE_TEST_SUITE_P(
    Choices, NewGameDialogChoiceTest,
    ::testing::Values(ChoiceCase{"WhiteAtALevelUntimed", {SideChoice::kWhite, false, 6, 1500, {}}},
                      ChoiceCase{"BlackAtTheLowestLevelBlitz",
                                 {SideChoice::kBlack, false, 0, 1500, TimeControl{180'000, 2'000}}},
                      ChoiceCase{"RandomAgainstARatedOpponent",
                                 {SideChoice::kRandom, true, 6, 1850, TimeControl{60'000, 0}}},
                      ChoiceCase{"CustomControl",
                                 {SideChoice::kWhite, true, 9, 2400, TimeControl{420'000, 3'000}}},
                      ChoiceCase{"CustomIncrementOnly",
                                 {SideChoice::kBlack, false, 3, 800, TimeControl{0, 30'000}}}),
    [](const auto& info) { return std::string(info.param.name); });

class NewGameDialogTest : public ::testing::Test {
 protected:
  // The tests judge closing by isVisible(), so the dialog has to be on screen first; each test
  // gets a new one opened at the default choice.
  void SetUp() override {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
  NewGameDialog dialog{nullptr, NewGameChoice{}, level_captions()};
};

TEST_F(NewGameDialogTest, OffersTheLevelsNoneThePresetsAndCustom) {
  ASSERT_EQ(dialog.level_box()->count(), 10);
  EXPECT_EQ(dialog.level_box()->itemText(6), "Level 7");
  // Row 0 is no clock, rows 1 to 6 are the presets and row 7 is the custom control.
  ASSERT_EQ(dialog.clock_box()->count(), 8);
  const std::vector<TimeControl> expected = {{},
                                             {60'000, 0},
                                             {180'000, 2'000},
                                             {300'000, 0},
                                             {600'000, 5'000},
                                             {900'000, 10'000},
                                             {1'800'000, 0}};
  // Each row must give its own clock, whatever the minutes and increment fields hold; those stay
  // disabled until the custom row is chosen.
  for (int row = 0; row < 7; ++row) {
    dialog.clock_box()->setCurrentIndex(row);
    EXPECT_EQ(dialog.choice().clock, expected[row]) << "row " << row;
    EXPECT_FALSE(dialog.minutes_box()->isEnabled());
  }
  dialog.clock_box()->setCurrentIndex(7);
  EXPECT_TRUE(dialog.minutes_box()->isEnabled());
  EXPECT_TRUE(dialog.increment_box()->isEnabled());
}

TEST_F(NewGameDialogTest, FieldsAreEnabledWithTheirChoice) {
  // The default choice plays against a level, so the rating field starts disabled and the click
  // has to swap the two.
  EXPECT_TRUE(dialog.level_box()->isEnabled());
  EXPECT_FALSE(dialog.rating_box()->isEnabled());
  dialog.rated_button()->click();
  EXPECT_FALSE(dialog.level_box()->isEnabled());
  EXPECT_TRUE(dialog.rating_box()->isEnabled());
  EXPECT_TRUE(dialog.choice().rated_opponent);
}

TEST_F(NewGameDialogTest, RatingsRunFrom800To2400InStepsOf50) {
  QSpinBox* rating = dialog.rating_box();
  EXPECT_EQ(rating->minimum(), 800);
  EXPECT_EQ(rating->maximum(), 2400);
  // The value is set first so that the step has a known start: one step from 1500 is 1550.
  rating->setValue(1500);
  rating->stepUp();
  EXPECT_EQ(dialog.choice().opponent_rating, 1550);
  // A typed rating between two steps counts as the nearer one.
  rating->setValue(1573);
  // 1573 is 23 above 1550 and 27 below 1600, so it goes down; 1577 has the distances reversed and
  // goes up. The rounding is checked on choice(), the value the caller gets.
  EXPECT_EQ(dialog.choice().opponent_rating, 1550);
  rating->setValue(1577);
  EXPECT_EQ(dialog.choice().opponent_rating, 1600);
}

TEST_F(NewGameDialogTest, OkIsRefusedForACustomControlWithoutTime) {
  // With the custom row chosen and both fields at zero the clock would have no time at all, the
  // one case here in which OK is disabled.
  dialog.clock_box()->setCurrentIndex(7);
  dialog.minutes_box()->setValue(0);
  dialog.increment_box()->setValue(0);
  EXPECT_FALSE(dialog.ok_button()->button_enabled());
  click_on(dialog.ok_button());
  EXPECT_TRUE(dialog.isVisible());
  // A dialog that was never closed also reports Rejected, so it is the visibility check above that
  // shows the click did nothing.
  EXPECT_EQ(dialog.result(), QDialog::Rejected);

  // An increment alone is enough: 0 minutes and 2 s give a clock of 0 and 2'000 ms.
  dialog.increment_box()->setValue(2);
  EXPECT_TRUE(dialog.ok_button()->button_enabled());
  click_on(dialog.ok_button());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.choice().clock, (TimeControl{0, 2'000}));
}

TEST_F(NewGameDialogTest, ReturnChoosesOkWhenItMayBeChosen) {
  dialog.clock_box()->setCurrentIndex(7);
  dialog.minutes_box()->setValue(0);
  dialog.increment_box()->setValue(0);
  // The key goes to the dialog itself, not to a button, and must obey the same refusal as a click
  // on OK.
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  // Row 1 is a preset with time of its own, so the zeros left in the custom fields no longer stand
  // in the way.
  dialog.clock_box()->setCurrentIndex(1);
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(NewGameDialogTest, CancelClosesWithoutAccepting) {
  click_on(dialog.cancel_button());
  EXPECT_FALSE(dialog.isVisible());
  // Rejected is also the result before any click; the hidden dialog is the sign that Cancel
  // worked.
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
