// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_view/evaluation_bar.h"

#include <gtest/gtest.h>

#include <QTest>

#include "review_view/review_colours.h"
#include "review_view/score_text.h"

namespace corvane::review_view {
namespace {

// Checks what the evaluation bar works out and paints, and how scores are written as text. The
// fixture shows a bar 200 pixels high before each test, so one per cent is two pixels. pixel()
// grabs the widget afresh, so it sees the latest values without waiting for a repaint.
class EvaluationBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bar.resize(EvaluationBar::kWidth, 200);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  }
  QColor pixel(int y) { return bar.grab().toImage().pixelColor(3, y); }

  EvaluationBar bar;
};

TEST_F(EvaluationBarTest, TheLightPartIsWhitesChanceOfTheHeight) {
  struct Case {
    const char* name;
    std::optional<double> chance;
    int height;
  };
  for (const Case& c :
       {Case{"even", 50.0, 100}, Case{"White winning", 80.0, 160}, Case{"Black mates", 0.0, 0},
        Case{"White mates", 100.0, 200}, Case{"unknown shows even", std::nullopt, 100}}) {
    bar.set_evaluation(c.chance, "");
    EXPECT_EQ(bar.white_height(), c.height) << c.name;
  }
}

TEST_F(EvaluationBarTest, WhitesShareStandsAtWhitesEndOfTheBoard) {
  bar.set_evaluation(80.0, "+2.1");
  // White's 80 per cent is 160 of 200 rows: rows 40 to 199 with White at the bottom, rows 0 to 159
  // once the bar is turned.
  EXPECT_EQ(pixel(60), kWhiteShare);
  EXPECT_EQ(pixel(30), kBlackShare);
  bar.set_white_at_bottom(false);
  EXPECT_EQ(pixel(140), kWhiteShare);
  EXPECT_EQ(pixel(170), kBlackShare);
}

TEST(ScoreText, PawnsWithASignAndMatesWithTheirMover) {
  struct Case {
    Score score;
    int decimals;
    const char* text;
  };
  // Values are hundredths of a pawn: at one decimal -4 rounds to zero and must lose its sign, and
  // 149 rounds up to +1.5.
  for (const Case& c :
       {Case{{false, 0}, 2, "0.00"}, Case{{false, 35}, 2, "+0.35"}, Case{{false, -20}, 2, "-0.20"},
        Case{{false, 1234}, 2, "+12.34"}, Case{{false, -4}, 1, "0.0"},
        Case{{false, 149}, 1, "+1.5"}, Case{{true, 3}, 2, "#3"}, Case{{true, -2}, 1, "#-2"}})
    EXPECT_EQ(score_text(c.score, c.decimals).toStdString(), c.text)
        << c.score.mate << " " << c.score.value;
}

}  // namespace
}  // namespace corvane::review_view
