// SPDX-License-Identifier: GPL-3.0-or-later
// The review in the window, the engine's lines scripted: the marks in the
// move list, the graph, the figures and the progress with its Cancel, a
// click on the graph, the arrow and the bar, the entries offered, and the
// review kept in a PGN file and read back.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialogs/skinned_button.h"
#include "game/game_control.h"
#include "game/pgn_game_file.h"
#include "main_window/coach_panel.h"
#include "main_window/move_list_window.h"
#include "review_view/analysis_lines.h"
#include "review_view/evaluation_bar.h"
#include "review_view/evaluation_graph.h"
#include "review_view/move_arrow.h"
#include "review_view/move_mark.h"
#include "review_view/review_panel.h"
#include "review_view/review_progress.h"
#include "review_view/review_summary.h"
#include "tests/dialogs/box_driver.h"
#include "tests/game/game_fixture.h"
#include "tests/game/scholars_mate_review.h"
#include "tests/main_window/window_fixture.h"

namespace {

using corvane::main_window::CoachPanel;
using corvane::review_view::mark_colour;
using corvane::review_view::MoveMark;

// Plays short games into a real main window, hands the control the lines an engine would send, and
// checks what the coach panel, the board and the move list make of them. Commands for the engine
// collect in a queue that the tests read and empty, so a test drops the earlier ones before it
// checks what its own step sent. Some tests go through review_the_mate(); others spell out its
// steps, because they look at the state between two answers. Half-moves count from 1, positions
// from 0, the start position.
class ReviewWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    start_window();
    engine().set_library_found(true);
  }
  CoachPanel& coach() { return *window_->coach_panel(); }
  // Two half-moves share a row, White's in column 1 and Black's in column 2: half-move 6 is at row
  // (6 - 1) / 2 = 2, column 2 - 0 = 2, and half-move 7 at row 3, column 2 - 1 = 1.
  QTableWidgetItem* cell(int ply) {
    return window_->move_list_window()->table()->item((ply - 1) / 2, 2 - ply % 2);
  }
  std::string text(int ply) { return cell(ply)->text().toStdString(); }
  void answer(size_t position) {
    for (const std::string& line : kScholarsMateAnswers[position].lines())
      control().handle_engine_output(line);
  }
  // The queue is emptied between the moves and the review, so what it holds afterwards comes from
  // the review. With the last answer in, the review is complete and play is unlocked again.
  void review_the_mate() {
    play_moves(control(), kScholarsMate);
    take_queued(engine());
    coach().review_game_action()->trigger();
    for (size_t i = 0; i < kScholarsMateAnswers.size(); ++i) answer(i);
  }
};

TEST_F(ReviewWindowTest, MarksFollowTheirMovesInTheirColours) {
  play_moves(control(), {"e4", "e5", "Nf3", "Nc6"});
  // Taken before the marks are set, to show that an unmarked move keeps its brush and that
  // clearing the marks gives a blunder's back.
  const QBrush plain = cell(1)->foreground();
  window_->move_list_window()->set_marks(
      {MoveMark::kNone, MoveMark::kInaccuracy, MoveMark::kMistake, MoveMark::kBlunder});
  EXPECT_EQ(text(1), "e4");
  EXPECT_EQ(text(2), "e5?!");
  EXPECT_EQ(text(3), "Nf3?");
  EXPECT_EQ(text(4), "Nc6??");
  EXPECT_EQ(cell(1)->foreground(), plain);
  EXPECT_EQ(cell(3)->foreground().color(), mark_colour(MoveMark::kMistake));
  EXPECT_EQ(cell(4)->foreground().color(), mark_colour(MoveMark::kBlunder));

  window_->move_list_window()->set_marks({});
  EXPECT_EQ(text(2), "e5");
  EXPECT_EQ(cell(4)->foreground(), plain);
}

TEST_F(ReviewWindowTest, TheEntriesStandAfterTheMenusOwnAndFollowTheCommands) {
  const QList<QAction*> game_entries = window_->game_menu()->actions();
  // The review entry stands three places before Quit: with Quit at index 10 it is at 7, since 7 +
  // 2 equals 10 - 1.
  EXPECT_EQ(game_entries.indexOf(coach().review_game_action()) + 2,
            game_entries.indexOf(window_->quit_action()) - 1);
  EXPECT_EQ(window_->moves_menu()->actions().back(), coach().analyse_position_action());
  EXPECT_EQ(window_->action_of(corvane::game::GameCommand::kReviewGame),
            coach().review_game_action());
  EXPECT_FALSE(coach().evaluation_bar_action()->isChecked()) << "off unless chosen";

  window_->move_now_action()->trigger();
  ASSERT_TRUE(engine().thinking());
  EXPECT_FALSE(coach().review_game_action()->isEnabled()) << "not while the engine thinks";
  EXPECT_FALSE(coach().analyse_position_action()->isEnabled());
}

TEST_F(ReviewWindowTest, AReviewShowsItsProgressThenGraphMarksAndFigures) {
  play_moves(control(), kScholarsMate);
  take_queued(engine());
  coach().review_game_action()->trigger();
  corvane::review_view::ReviewPanel& panel = *coach().panel();
  EXPECT_TRUE(panel.progress()->isVisible());
  EXPECT_FALSE(window_->move_now_action()->isEnabled()) << "play is locked";
  EXPECT_FALSE(window_->hint_action()->isEnabled());
  EXPECT_TRUE(window_->back_one_move_action()->isEnabled()) << "the steps are not";
  // Three answers cover the start position and the positions after half-moves 1 and 2, so the
  // count reads 2 of 7: the start position is no move.
  for (size_t i = 0; i < 3; ++i) answer(i);
  EXPECT_EQ(panel.progress()->text()->text(), "Reviewing: 2 of 7, 2 s left");
  for (size_t i = 3; i < kScholarsMateAnswers.size(); ++i) answer(i);

  EXPECT_FALSE(panel.progress()->isVisible());
  EXPECT_TRUE(window_->move_now_action()->isEnabled());
  EXPECT_TRUE(panel.graph()->isVisible());
  EXPECT_TRUE(coach().bar()->isVisible());
  const auto& points = panel.graph()->points();
  // Seven half-moves give eight points: index 0 is the start position and points[n] the one after
  // half-move n. The ASSERT guards the indexing below.
  ASSERT_EQ(points.size(), 8u);
  for (const auto& point : points) EXPECT_TRUE(point.white_chance.has_value());
  EXPECT_EQ(points[6].mark, MoveMark::kBlunder);
  EXPECT_EQ(*points[7].white_chance, 100) << "mate at the edge";
  EXPECT_EQ(text(6), "Nf6??");
  EXPECT_EQ(text(5), "Bc4");
  EXPECT_EQ(panel.summary()->cell(2, 3)->text(), "1") << "Black's blunder";
  EXPECT_EQ(panel.summary()->cell(1, 3)->text(), "0");
  EXPECT_EQ(panel.graph()->shown_ply(), 7);
}

TEST_F(ReviewWindowTest, AClickOnTheGraphStepsAndTheShownMoveIsExplained) {
  review_the_mate();
  corvane::review_view::EvaluationGraph& graph = *coach().panel()->graph();
  // The x comes from the graph itself, so the click meets the point of half-move 6 whatever width
  // the layout gives the graph.
  QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(graph.x_of(6), graph.height() / 2));
  EXPECT_EQ(game().shown_ply, 6);
  EXPECT_EQ(graph.shown_ply(), 6);
  EXPECT_EQ(window_->move_list_window()->highlighted_ply(), 6);
  const QString note = coach().panel()->note()->text();
  EXPECT_TRUE(note.contains("Best was <b>g6</b>")) << note.toStdString();
  EXPECT_TRUE(note.contains("Refutation: 4. Qxf7#")) << note.toStdString();
  // The arrow shows the engine's best move in the position shown: Qxf7#.
  const auto& arrow = coach().arrow()->move();
  ASSERT_TRUE(arrow.has_value());
  // Files count from 1 at a, so 8 to 6 is h to f, the queen's capture on f7.
  EXPECT_EQ(arrow->fromX, 8);
  EXPECT_EQ(arrow->toX, 6);
  EXPECT_GT(coach().bar()->white_chance().value_or(0), 90);
}

TEST_F(ReviewWindowTest, AReviewShowsAHiddenMoveList) {
  window_->move_list_action()->trigger();
  ASSERT_FALSE(window_->move_list_window()->wanted());
  play_moves(control(), kScholarsMate);
  coach().review_game_action()->trigger();
  EXPECT_TRUE(window_->move_list_window()->wanted());
  EXPECT_TRUE(window_->move_list_action()->isChecked());
}

TEST_F(ReviewWindowTest, CancelEndsTheReviewAtOnce) {
  play_moves(control(), kScholarsMate);
  take_queued(engine());
  coach().review_game_action()->trigger();
  answer(0);
  // Drops what the review has asked so far, so that the check after the click can demand exactly
  // one command, the stop.
  take_queued(engine());
  click_on(coach().panel()->progress()->cancel_button());
  EXPECT_EQ(take_queued(engine()), std::vector<std::string>{"stop"});
  EXPECT_FALSE(coach().panel()->progress()->isVisible());
  EXPECT_TRUE(window_->move_now_action()->isEnabled());
  EXPECT_TRUE(coach().review_game_action()->isEnabled());
}

TEST_F(ReviewWindowTest, TheReviewIsSavedAsPgnAnnotationsAndReadBackWithoutTheEngine) {
  review_the_mate();
  const auto lines = corvane::game::pgn_file_lines(game());
  ASSERT_TRUE(lines.has_value());
  std::string pgn;
  for (const std::string& line : *lines) pgn += line + "\n";
  // The first evaluation stands before move 1 and belongs to the start position, the second to the
  // position after e4.
  EXPECT_NE(pgn.find("{ [%eval 0.30] } 1. e4 { [%eval 0.30] }"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("Nf6 $4"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("( 3... g6 4. Qf3 )"), std::string::npos) << "the best line as a variation";
  EXPECT_NE(pgn.find("Qxf7# { [%eval #0] }"), std::string::npos) << pgn;

  // The old control and window are gone after this, so the review shown below can come only from
  // the PGN text. The new engine player needs its library marked as found again, and its queue
  // emptied before the loading.
  restart();
  engine().set_library_found(true);
  take_queued(engine());
  ASSERT_FALSE(corvane::game::load_pgn_text(control(), pgn).has_value());
  // rfind() from position 0 matches only at the beginning of a line, so this demands that no line
  // starts with analyze: the loaded review must not be worked out anew.
  for (const std::string& line : queued(engine()))
    EXPECT_EQ(line.rfind("analyze", 0), std::string::npos) << line;
  EXPECT_TRUE(coach().panel()->graph()->isVisible());
  EXPECT_EQ(text(6), "Nf6??");
  EXPECT_EQ(coach().panel()->graph()->points().size(), 8u);
  EXPECT_EQ(coach().panel()->summary()->cell(2, 3)->text(), "1");
}

TEST_F(ReviewWindowTest, ATimedGamesClocksStayBesideTheReviewInItsPgn) {
  play_moves(control(), kScholarsMate);
  take_queued(engine());
  // A timed game keeps each move's clock in the game's annotations.
  game().pgn_annotations.resize(kScholarsMate.size());
  for (auto& annotation : game().pgn_annotations) annotation.clock_ms = 60'000;
  coach().review_game_action()->trigger();
  for (size_t i = 0; i < kScholarsMateAnswers.size(); ++i) answer(i);
  const auto lines = corvane::game::pgn_file_lines(game());
  ASSERT_TRUE(lines.has_value());
  std::string pgn;
  for (const std::string& line : *lines) pgn += line + "\n";
  // 60,000 ms is written as 0:01:00, after the evaluation and in the same comment.
  EXPECT_NE(pgn.find("1. e4 { [%eval 0.30] [%clk 0:01:00] }"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("Nf6 $4"), std::string::npos) << pgn;
}

TEST_F(ReviewWindowTest, ANewGameDropsTheReview) {
  review_the_mate();
  window_->new_game_as_white_action()->trigger();
  EXPECT_FALSE(coach().panel()->graph()->isVisible());
  EXPECT_FALSE(coach().bar()->isVisible());
  EXPECT_FALSE(coach().arrow()->isVisible());
}

TEST_F(ReviewWindowTest, AnalysePositionShowsTheBestLinesUntilTheBoardMovesOn) {
  play_moves(control(), {"e4", "e5"});
  take_queued(engine());
  coach().analyse_position_action()->trigger();
  const auto lines = take_queued(engine());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("analyze lines 3 threads ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(" moves e4 e5"), std::string::npos) << lines[0];
  // White is to move, so the scores keep their sign: 35 centipawns show as +0.35 and -20 as -0.20.
  // Two half-moves are played, so the line's numbering starts at 2.
  control().handle_engine_output("info depth 9 line 1 score cp 35 nodes 9 time 90 pv Nf3 Nc6 Bb5");
  control().handle_engine_output("info depth 9 line 2 score cp -20 nodes 9 time 90 pv Qh5 Nc6");
  corvane::review_view::AnalysisLines& shown = *coach().panel()->lines();
  EXPECT_TRUE(shown.isVisible());
  EXPECT_EQ(shown.heading(), "Depth 9");
  ASSERT_EQ(shown.rows().size(), 2u);
  EXPECT_EQ(shown.rows()[0].score, "+0.35");
  EXPECT_EQ(shown.rows()[0].moves, "2. Nf3 Nc6 3. Bb5");
  EXPECT_EQ(shown.rows()[1].score, "-0.20");
  EXPECT_TRUE(window_->move_now_action()->isEnabled()) << "any command may end it";

  window_->back_one_move_action()->trigger();
  // The end of the analysis was not reported, so it still runs, and stepping back has to stop it.
  EXPECT_EQ(take_queued(engine()), std::vector<std::string>{"stop"});
  EXPECT_FALSE(shown.isVisible()) << "the lines were of the position left";
}

TEST_F(ReviewWindowTest, TheBarDuringPlayOnlyWhenChosen) {
  play_moves(control(), {"e4"});
  take_queued(engine());
  // A request may come with a delay, so the test lets real time pass before it takes an empty
  // queue as proof.
  QTest::qWait(300);
  EXPECT_TRUE(queued(engine()).empty()) << "off at first: nothing analysed";
  EXPECT_FALSE(coach().bar()->isVisible());

  coach().evaluation_bar_action()->trigger();
  EXPECT_TRUE(coach().bar()->isVisible());
  // Polls for at most two seconds, as the request need not be there right after the trigger.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !queued(engine()).empty(); }, 2000));
  const auto lines = take_queued(engine());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("analyze lines 1 time 400 ", 0), 0u) << lines[0];
  // Black to move: -0.50 for Black is +0.50 for White.
  control().handle_engine_output("info depth 9 line 1 score cp -50 nodes 9 time 90 pv e5");
  control().handle_engine_output("analysis done bestmove e5");
  EXPECT_EQ(coach().bar()->score(), "+0.5");
  EXPECT_GT(coach().bar()->white_chance().value_or(0), 50);
  QTest::qWait(300);
  EXPECT_TRUE(queued(engine()).empty()) << "each position once";

  coach().evaluation_bar_action()->trigger();
  EXPECT_FALSE(coach().bar()->isVisible());
}

TEST_F(ReviewWindowTest, AGameThatHasEndedOffersItsReview) {
  EXPECT_FALSE(coach().panel()->review_button()->isVisible());
  play_moves(control(), {"e4", "e5", "Qh5", "Nc6", "Bc4", "Nf6"});
  take_queued(engine());
  EXPECT_FALSE(coach().panel()->review_button()->isVisible()) << "not while it goes on";
  play_moves(control(), {"Qxf7#"});
  // The test reports the mate itself, as no engine is running to do it, and looks for the offer
  // only once the game is over.
  control().report_checkmate();
  ASSERT_TRUE(game().over);
  ASSERT_TRUE(coach().panel()->review_button()->isVisible());
  click_on(coach().panel()->review_button());
  EXPECT_TRUE(coach().review().running());
  EXPECT_FALSE(coach().panel()->review_button()->isVisible());
}

}  // namespace
