// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_view/evaluation_graph.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "review_view/review_colours.h"

namespace corvane::review_view {
namespace {

// Checks the evaluation graph's mapping between plies, chances and pixels, the clicks it reports
// and the colours it paints. flat_points() gives a level curve without marks, which some tests
// then change at chosen plies. The colour tests find their places with x_of() and y_of() and not
// with fixed numbers, so they rest on the mapping that the first tests check.
std::vector<GraphPoint> flat_points(int count, double chance) {
  return std::vector<GraphPoint>(count, GraphPoint{chance, MoveMark::kNone});
}

class EvaluationGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graph.resize(170, 72);
    graph.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
  }
  QColor pixel(int x, int y) { return graph.grab().toImage().pixelColor(x, y); }

  EvaluationGraph graph;
};

TEST_F(EvaluationGraphTest, WhiteAheadIsUpAndTheEvenLineIsInTheMiddle) {
  graph.set_points(flat_points(5, 50));
  const int top = graph.y_of(100), middle = graph.y_of(50), bottom = graph.y_of(0);
  EXPECT_LT(top, middle);
  EXPECT_LT(middle, bottom);
  // Rows are whole pixels, so the middle may be off by one from rounding.
  EXPECT_LE(std::abs((top + bottom) / 2 - middle), 1);
  EXPECT_EQ(graph.y_of(150), top) << "a chance beyond the scale stays at its edge";
  EXPECT_EQ(graph.y_of(-5), bottom);
  EXPECT_GE(top, 0);
  EXPECT_LT(bottom, graph.height());
}

TEST_F(EvaluationGraphTest, EveryPointIsFoundAgainUnderItsOwnX) {
  struct Case {
    const char* name;
    int points;
  };
  // One point leaves no gap to divide the width by, and 81 points on 170 pixels stand only about
  // two pixels apart, so the rounding in x_of() and ply_at() has to agree.
  for (const Case& c : {Case{"start position only", 1}, Case{"one move", 2}, Case{"short game", 21},
                        Case{"eighty half-moves", 81}}) {
    graph.set_points(flat_points(c.points, 50));
    for (int ply = 0; ply < c.points; ++ply)
      EXPECT_EQ(graph.ply_at(graph.x_of(ply)), ply) << c.name << " ply " << ply;
    EXPECT_EQ(graph.ply_at(-100), 0) << c.name;
    EXPECT_EQ(graph.ply_at(10000), c.points - 1) << c.name;
  }
  graph.set_points({});
  EXPECT_EQ(graph.ply_at(50), -1);
}

TEST_F(EvaluationGraphTest, TheFirstAndLastPositionsSpanTheWidth) {
  graph.set_points(flat_points(41, 50));
  EXPECT_LT(graph.x_of(0), 8);
  EXPECT_GT(graph.x_of(40), graph.width() - 8);
  EXPECT_LT(graph.x_of(20), graph.x_of(21));
}

TEST_F(EvaluationGraphTest, ClickAndDragAskForEachHalfMoveUnderThePointerOnce) {
  graph.set_points(flat_points(11, 50));
  QSignalSpy asked(&graph, &EvaluationGraph::ply_clicked);
  const int y = graph.height() / 2;
  QTest::mousePress(&graph, Qt::LeftButton, {}, QPoint(graph.x_of(3), y));
  // Eleven points on 170 pixels are at least 15 pixels apart, so one pixel further is still ply 3
  // and brings no second signal. The jump to ply 7 then reports 7 alone, not the plies passed
  // over.
  QTest::mouseMove(&graph, QPoint(graph.x_of(3) + 1, y));
  QTest::mouseMove(&graph, QPoint(graph.x_of(7), y));
  QTest::mouseRelease(&graph, Qt::LeftButton, {}, QPoint(graph.x_of(7), y));
  ASSERT_EQ(asked.count(), 2);
  EXPECT_EQ(asked[0][0].toInt(), 3);
  EXPECT_EQ(asked[1][0].toInt(), 7);
  EXPECT_EQ(graph.shown_ply(), -1) << "the step asked for moves the mark, not the click";

  // The drag already asked for ply 7, so the last ply asked for must not outlive its drag.
  QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(graph.x_of(7), y));
  EXPECT_EQ(asked.count(), 3) << "a new click asks again for the same half-move";
  QTest::mouseClick(&graph, Qt::RightButton, {}, QPoint(graph.x_of(2), y));
  EXPECT_EQ(asked.count(), 3);
}

TEST_F(EvaluationGraphTest, AClickOnAnEmptyGraphAsksForNothing) {
  QSignalSpy asked(&graph, &EvaluationGraph::ply_clicked);
  QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(40, 30));
  EXPECT_EQ(asked.count(), 0);
}

TEST_F(EvaluationGraphTest, WhitesShareIsLightUnderTheCurveAndDarkAboveIt) {
  // White winning in the first half, Black in the second.
  std::vector<GraphPoint> points = flat_points(21, 90);
  for (int ply = 11; ply < 21; ++ply) points[ply].white_chance = 10;
  graph.set_points(points);
  const int early = graph.x_of(4), late = graph.x_of(16);
  // In the first half the curve runs at 90: 70 lies under it, 97 above it. In the second it runs
  // at 10, where 30 is above and 3 under.
  EXPECT_EQ(pixel(early, graph.y_of(70)), kWhiteShare);
  EXPECT_EQ(pixel(early, graph.y_of(97)), kBlackShare);
  EXPECT_EQ(pixel(late, graph.y_of(30)), kBlackShare);
  EXPECT_EQ(pixel(late, graph.y_of(3)), kWhiteShare);
}

TEST_F(EvaluationGraphTest, PositionsNotYetAnalysedAreLeftUnfilled) {
  std::vector<GraphPoint> points = flat_points(21, 80);
  for (int ply = 10; ply < 21; ++ply) points[ply].white_chance.reset();
  graph.set_points(points);
  // At ply 5 the chance of 20 lies under the curve at 80 and is light. Without a value the same
  // height keeps the dark ground, which has the colour of Black's share.
  EXPECT_EQ(pixel(graph.x_of(5), graph.y_of(20)), kWhiteShare);
  EXPECT_EQ(pixel(graph.x_of(15), graph.y_of(20)), kBlackShare);
}

TEST_F(EvaluationGraphTest, MarkedMovesAreDotsInTheirColoursAndTheShownPlyALine) {
  std::vector<GraphPoint> points = flat_points(21, 50);
  points[4] = {75, MoveMark::kInaccuracy};
  points[9] = {30, MoveMark::kMistake};
  points[14] = {5, MoveMark::kBlunder};
  graph.set_points(points);
  // Ply 18 is clear of the dots, and the heights tested lie on both sides of the curve at 50, so
  // the line must cross the light and the dark part.
  graph.set_shown_ply(18);
  for (int ply : {4, 9, 14})
    EXPECT_EQ(pixel(graph.x_of(ply), graph.y_of(*points[ply].white_chance)),
              mark_colour(points[ply].mark))
        << "ply " << ply;
  EXPECT_EQ(pixel(graph.x_of(18), graph.y_of(80)), kShownPly);
  EXPECT_EQ(pixel(graph.x_of(18), graph.y_of(20)), kShownPly);
  graph.set_shown_ply(-1);
  EXPECT_NE(pixel(graph.x_of(18), graph.y_of(80)), kShownPly);
}

}  // namespace
}  // namespace corvane::review_view
