// SPDX-License-Identifier: GPL-3.0-or-later
#include "games_view/games_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "box_driver.h"
#include "dialogs/skinned_button.h"
#include "games_view/import_choice_dialog.h"

namespace {

using corvane::games_view::GameRow;
using corvane::games_view::GamesWindow;
using corvane::games_view::ImportChoiceDialog;
using corvane::games_view::RatingPlot;
using corvane::games_view::RatingPoint;

// Noon is the default hour, so the day alone puts the games in order of time.
QDateTime at(int day, int hour = 12) { return QDateTime(QDate(2027, 1, day), QTime(hour, 0)); }

// Four games whose text order differs from their order by number or time.
std::vector<GameRow> four_games() {
  // The ids follow neither the dates nor any sorted column: by day, newest first, the games run 3,
  // 1, 4, 2. A mix-up of row and id therefore shows in the results.
  return {
      {1, at(3), "White", "Level 7", 2400, "5+0", "1-0 White wins on time", 9, 81.5},
      {2, at(1), "Black", "Rated opponent", 1550, "10+5", "0-1 Black mates", 34, std::nullopt},
      {3, at(4), "Black", "Rated opponent", 1600, "none", "1/2-1/2 Draw by agreement", 120, 64.0},
      {4, at(2), "White", "Level 2", 1420, "3+2", "0-1 White resigns", 10, 92.25},
  };
}

class GamesWindowTest : public ::testing::Test {
 protected:
  // The mouse tests need a window that is laid out and exposed before they work out click
  // positions. A failed ASSERT here also keeps the test body from running.
  void SetUp() override {
    window.show_games(four_games());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  // Reads through the table's own model, so the row counts in the order shown and not in the order
  // of four_games().
  QString cell(int row, int column) const {
    return window.table()->model()->index(row, column).data().toString();
  }
  GamesWindow window;
};

TEST_F(GamesWindowTest, ListsEachGameNewestFirst) {
  EXPECT_EQ(window.shown_ids(), (std::vector<int64_t>{3, 1, 4, 2}));
  EXPECT_EQ(cell(0, GamesWindow::kDate), "2027-01-04 12:00");
  EXPECT_EQ(cell(0, GamesWindow::kSide), "Black");
  EXPECT_EQ(cell(0, GamesWindow::kRating), "1600");
  EXPECT_EQ(cell(0, GamesWindow::kResult), "1/2-1/2 Draw by agreement");
  EXPECT_EQ(cell(0, GamesWindow::kMoves), "120");
  EXPECT_EQ(cell(0, GamesWindow::kAccuracy), "64.0 %");
  // Game 2, the oldest, has no accuracy and must show an empty cell, not a zero.
  EXPECT_EQ(cell(3, GamesWindow::kAccuracy), "") << "not reviewed";
}

// One sort with the ids it must give; the name becomes the last part of the test's name, so it may
// hold only letters, digits and underscores.
struct SortCase {
  const char* name;
  GamesWindow::Column column;
  Qt::SortOrder order;
  std::vector<int64_t> ids;
};

class GamesWindowSortTest : public GamesWindowTest,
                            public ::testing::WithParamInterface<SortCase> {};

// Numbers sort by value (9 before 10 before 120), time controls by their
// time, untimed first, and a game not reviewed below every accuracy.
TEST_P(GamesWindowSortTest, SortsByTheColumnsValue) {
  window.sort_by(GetParam().column, GetParam().order);
  EXPECT_EQ(window.shown_ids(), GetParam().ids);
}

// Sorting as text would fail here: the moves 9, 10, 34, 120 would run 10, 120, 34, 9, which is 4,
// 3, 2, 1 instead of 1, 4, 2, 3. Likewise "10+5" would come before "3+2", while by time the order
// is none, 3+2, 5+0, 10+5.
INSTANTIATE_TEST_SUITE_P(
    Columns, GamesWindowSortTest,
    ::testing::Values(
        SortCase{"DateOldestFirst", GamesWindow::kDate, Qt::AscendingOrder, {2, 4, 1, 3}},
        SortCase{"MovesByNumber", GamesWindow::kMoves, Qt::AscendingOrder, {1, 4, 2, 3}},
        SortCase{"RatingHighestFirst", GamesWindow::kRating, Qt::DescendingOrder, {1, 3, 2, 4}},
        SortCase{"TimeControlByTime", GamesWindow::kTimeControl, Qt::AscendingOrder, {3, 4, 1, 2}},
        SortCase{
            "AccuracyUnreviewedLast", GamesWindow::kAccuracy, Qt::DescendingOrder, {4, 1, 3, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FilterCase {
  const char* name;
  const char* text;
  std::vector<int64_t> ids;
};

class GamesWindowFilterTest : public GamesWindowTest,
                              public ::testing::WithParamInterface<FilterCase> {};

// Every word must be found in some cell of the row, whatever its case.
TEST_P(GamesWindowFilterTest, KeepsTheRowsWithEveryWord) {
  // The rows are read straight after the text is set, so the filter has to act at once and not
  // after a delay.
  window.filter_field()->setText(GetParam().text);
  EXPECT_EQ(window.shown_ids(), GetParam().ids);
}

// The expected ids also keep the newest-first order. For "black 10+5", games 2 and 3 both have
// Black, but only game 2 has that time control; no single cell holds both words.
INSTANTIATE_TEST_SUITE_P(Filters, GamesWindowFilterTest,
                         ::testing::Values(FilterCase{"Empty", "", {3, 1, 4, 2}},
                                           FilterCase{"OneWordAnyCase", "RATED", {3, 2}},
                                           FilterCase{"WordsInDifferentCells", "black 10+5", {2}},
                                           FilterCase{"ResultReason", "on time", {1}},
                                           FilterCase{"Date", "2027-01-02", {4}},
                                           FilterCase{"NoMatch", "stalemate", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamesWindowTest, DoubleClickAsksForThatGame) {
  QSignalSpy opened(&window, &GamesWindow::open_requested);
  // By moves the rows are games 1, 4, 2, 3, so row 2 is game 2. Taken from the newest-first order
  // it would be game 4, and from the order of the list game 3; only a lookup through the shown row
  // gives 2.
  window.sort_by(GamesWindow::kMoves, Qt::AscendingOrder);
  QTableView* table = window.table();
  const QRect row = table->visualRect(table->model()->index(2, GamesWindow::kOpponent));
  // A plain click comes first, as it does for a user; the two together must ask for the game just
  // once.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row.center());
  ASSERT_EQ(opened.count(), 1);
  EXPECT_EQ(opened.at(0).at(0).toLongLong(), 2);
}

TEST_F(GamesWindowTest, ExportAsksForTheSelectedGamesInTheirShownOrder) {
  QSignalSpy exported(&window, &GamesWindow::export_requested);
  EXPECT_FALSE(window.export_button()->button_enabled()) << "nothing selected";
  // The click on the disabled button must send nothing, not even an empty list.
  click_on(window.export_button());
  EXPECT_EQ(exported.count(), 0);
  // Selected as 2 then 3, but game 3 is the newer and stands higher, so the signal's list must
  // begin with it.
  window.select_ids({2, 3});
  ASSERT_TRUE(window.export_button()->button_enabled());
  click_on(window.export_button());
  ASSERT_EQ(exported.count(), 1);
  EXPECT_EQ(exported.at(0).at(0).value<QList<qint64>>(), (QList<qint64>{3, 2}));
}

TEST_F(GamesWindowTest, ANewListKeepsTheSelectionSortAndFilter) {
  window.sort_by(GamesWindow::kMoves, Qt::AscendingOrder);
  // The filter leaves games 1 and 4, the two played as White; game 4 is then in row 1.
  window.filter_field()->setText("white");
  window.select_ids({4});
  auto games = four_games();
  // Game 5 passes the filter, and its 3 moves put it before the 9 and 10 of games 1 and 4. Game 4
  // slips from row 1 to row 2, so the selection has to be kept by id and not by row.
  games.push_back({5, at(5), "White", "Level 1", 1220, "1+0", "*", 3, std::nullopt});
  window.show_games(games);
  EXPECT_EQ(window.shown_ids(), (std::vector<int64_t>{5, 1, 4}));
  EXPECT_EQ(window.selected_ids(), (std::vector<int64_t>{4}));
}

TEST_F(GamesWindowTest, ShowsTheRatingWithItsDeviation) {
  // Both numbers are rounded to the nearest whole, not cut off: 1523.4 gives 1523 and 84.6 gives
  // 85.
  window.show_rating(1523.4, 84.6, {{at(1), 1500, 200}, {at(2), 1523.4, 84.6}});
  EXPECT_EQ(window.rating_label()->text(), "Your rating: 1523 \u00b1 85");
  EXPECT_EQ(window.rating_plot()->points().size(), 2u);
}

TEST(RatingPlotTest, PlotsEachRatingByTimeWithinWholeHundreds) {
  RatingPlot plot;
  // position_of() works in widget coordinates, so the plot needs a definite size before places are
  // compared.
  plot.resize(400, 150);
  // Given out of order: the plot draws them by time.
  const std::vector<RatingPoint> points = {
      {at(3), 1620, 60}, {at(1), 1500, 150}, {at(2), 1560, 90}};
  // The range covers each rating with its deviation on both sides: the low ends are 1560, 1350 and
  // 1470, the high ends 1680, 1650 and 1650. So 1350 and 1680 decide, before the rounding to
  // hundreds.
  plot.show_points(points);
  EXPECT_EQ(plot.lowest_shown(), 1300);   // 1500 - 150, down to a hundred
  EXPECT_EQ(plot.highest_shown(), 1700);  // 1620 + 60, up to a hundred
  // Indexes 1, 2, 0 of the unsorted vector are days 1, 2 and 3. In the checks on y below, a
  // smaller value means higher up, as widget coordinates grow downwards.
  const QPointF first = plot.position_of(points[1]), middle = plot.position_of(points[2]),
                last = plot.position_of(points[0]);
  EXPECT_LT(first.x(), middle.x());
  EXPECT_LT(middle.x(), last.x());
  EXPECT_GT(first.y(), middle.y()) << "a higher rating stands higher";
  EXPECT_GT(middle.y(), last.y());
  // Height depends on the rating alone: the same rating on two days must lie on one level.
  EXPECT_NEAR(plot.position_of({at(3), 1300, 0}).y(), plot.position_of({at(1), 1300, 0}).y(), 1e-9);
  EXPECT_EQ(plot.points().front().when, at(1));
}

class ImportChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
  // The captions stand for the games of a file; chosen() answers with their places in this list,
  // counted from 0.
  ImportChoiceDialog dialog{nullptr, {"A - B, 1-0", "C - D, 0-1", "E - F, *"}};
};

TEST_F(ImportChoiceTest, AddAllTakesEveryGame) {
  click_on(dialog.add_all_button());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.chosen(), (std::vector<int>{0, 1, 2}));
}

TEST_F(ImportChoiceTest, AddTakesTheSelectedGamesInTheFilesOrder) {
  // Clearing first makes the test independent of whatever the dialog selects when it opens. The
  // items are then selected last one first, yet the answer must come back in ascending order.
  dialog.list()->clearSelection();
  dialog.list()->item(2)->setSelected(true);
  dialog.list()->item(0)->setSelected(true);
  click_on(dialog.add_button());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.chosen(), (std::vector<int>{0, 2}));
}

TEST_F(ImportChoiceTest, AddWithNothingSelectedKeepsTheDialogOpen) {
  dialog.list()->clearSelection();
  click_on(dialog.add_button());
  // Visibility is what counts here, since accepting with an empty choice would also leave chosen()
  // empty.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.chosen().empty());
}

}  // namespace
