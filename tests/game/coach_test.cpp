// SPDX-License-Identifier: GPL-3.0-or-later
// The engine as a coach, with the engine's lines scripted: the review of a
// game position by position, its Cancel, the live analysis of the position
// shown and the exercise over the user's mistakes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/coach_window.h"
#include "game/live_analysis.h"
#include "game/mistake_exercise.h"
#include "game/move_commit.h"
#include "game/navigation.h"
#include "game/review_session.h"
#include "notation/checked_move.h"
#include "notation/position_text.h"
#include "tests/game/game_fixture.h"
#include "tests/game/scholars_mate_review.h"

using namespace corvane;
using namespace corvane::game;

namespace {

// Plays the engine's side of a conversation by hand and checks what the coach features send and
// show. A test starts a review, live analysis or exercise, takes the queued commands, feeds
// scripted output lines to control(), and then looks at what this window was last told. Taking the
// queue empties it, so leftovers from the moves played must be taken before the commands under
// test are compared. Reports of progress are kept in full, the other displays only in their latest
// state.
class RecordingCoachWindow final : public CoachWindow {
 public:
  struct Progress {
    int done, total, seconds_left;
    // Lets a whole report be compared with one expected value.
    bool operator==(const Progress&) const = default;
  };
  std::vector<Progress> progress;
  review::GameReview review;
  bool review_running = false;
  int reviews_shown = 0;
  std::vector<AnalysisLine> lines;
  bool analysis_running = false;
  ExerciseStep step;
  bool exercise_ended = false;

  void show_review_progress(int done, int total, int seconds_left) override {
    progress.push_back({done, total, seconds_left});
  }
  void show_review(const review::GameReview& shown, bool running) override {
    review = shown;
    review_running = running;
    ++reviews_shown;
  }
  void show_analysis(const std::vector<AnalysisLine>& shown, bool running) override {
    lines = shown;
    analysis_running = running;
  }
  void show_exercise(const ExerciseStep& shown, bool ended) override {
    step = shown;
    exercise_ended = ended;
  }
};

const std::string kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Joins the game fixture to a review that reports to the recording window. Tests speak for the
// engine through answer, or line by line where they need to look in between.
class CoachTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    // The coach features need an engine, and here only its presence is pretended; nothing answers
    // unless a test does.
    engine().set_library_found(true);
  }

  // Feeds one position's analysis to its closing line, on which a running review goes on to the
  // next position within the same call.
  void answer(const ScriptedAnswer& a) {
    for (const std::string& line : a.lines()) control().handle_engine_output(line);
  }
  // The review of kScholarsMate, run to its end with the scripted answers.
  void review_the_mate() {
    play_moves(control(), kScholarsMate);
    // Drops what playing the moves queued, so that later checks see only the coach's commands.
    take_queued(engine());
    ASSERT_TRUE(review.start({300, 4}));
    for (const ScriptedAnswer& a : kScholarsMateAnswers) answer(a);
  }

  RecordingCoachWindow coach;
  // Declared after coach, to which it holds a reference, and so destroyed before it.
  ReviewSession review{control(), coach};
};

TEST_F(CoachTest, AReviewAnalysesEveryPositionInTurnAndMarksTheBlunder) {
  play_moves(control(), kScholarsMate);
  take_queued(engine());
  ASSERT_TRUE(review.start({300, 4}));
  EXPECT_TRUE(control().reviewing());
  EXPECT_EQ(take_queued(engine()),
            std::vector<std::string>{"analyze lines 1 time 300 threads 4 fen " + kStart});
  // Seven moves make eight positions, but the last is mate and is not analysed, which leaves
  // seven. At 300 ms each they take 2.1 seconds, told as 3.
  EXPECT_EQ(coach.progress.back(), (RecordingCoachWindow::Progress{0, 7, 3}));

  // Each position is told with the moves that led to it.
  std::string moves;
  for (int i = 0; i < 7; ++i) {
    if (i > 0) {
      // Builds the command's tail as the game grows: " moves e4" for position 1, " moves e4 e5"
      // for position 2. Position 0 has no tail, and its command was already taken above.
      moves += (i == 1 ? " moves " : " ") + kScholarsMate[i - 1];
      EXPECT_EQ(
          take_queued(engine()),
          std::vector<std::string>{"analyze lines 1 time 300 threads 4 fen " + kStart + moves})
          << i;
    }
    // A shallower line of the same position is replaced by the deeper.
    control().handle_engine_output("info depth 2 line 1 score cp 999 nodes 50 time 3 pv a3");
    answer(kScholarsMateAnswers[i]);
  }
  // The mate position needs no engine, and the review ends with it.
  EXPECT_TRUE(queued(engine()).empty());
  EXPECT_FALSE(review.running());
  EXPECT_FALSE(control().reviewing());
  EXPECT_FALSE(coach.review_running);
  // Progress is told as an analysis begins, so the last report is 6 of 7, with one analysis of 300
  // ms rounded up to a second.
  EXPECT_EQ(coach.progress.back(), (RecordingCoachWindow::Progress{6, 7, 1}));

  ASSERT_EQ(coach.review.moves.size(), 7u);
  // Move i leads from position i to position i + 1. The blunder at 5 is Black's third move, Nf6,
  // which allows the mate.
  for (size_t i = 0; i < 7; ++i)
    EXPECT_EQ(coach.review.moves[i].move_class,
              i == 5 ? review::MoveClass::kBlunder : review::MoveClass::kNone)
        << kScholarsMate[i];
  EXPECT_EQ(coach.review.moves[5].best_line, (std::vector<std::string>{"g6", "Qf3"}));
  EXPECT_EQ(coach.review.black.blunders, 1);
  EXPECT_EQ(coach.review.white.blunders + coach.review.white.mistakes, 0);
  // Position 7 is the mate on the board: its evaluation comes from the rules, as mate in 0 for
  // White, without an answer from the engine.
  EXPECT_EQ(review.evaluation_at(7), review::Evaluation::of_mate(0, true));
  EXPECT_EQ(review.best_line_at(6), std::vector<std::string>{"Qxf7#"}) << "the refutation";
}

TEST_F(CoachTest, WhileAReviewRunsTheStepsWorkAndPlayIsLocked) {
  play_moves(control(), kScholarsMate);
  take_queued(engine());
  ASSERT_TRUE(review.start({300, 4}));
  take_queued(engine());
  EXPECT_FALSE(window.commands.offers(GameCommand::kMoveNow));
  EXPECT_FALSE(window.commands.offers(GameCommand::kHint));
  EXPECT_FALSE(window.commands.offers(GameCommand::kReviewGame));
  EXPECT_TRUE(window.commands.offers(GameCommand::kBackOneMove));
  EXPECT_FALSE(control().takes_board_moves());

  // Going back changes only the position shown; the review keeps its own place, as the next answer
  // proves.
  run_move_command(control(), GameCommand::kBackToStart, false);
  EXPECT_EQ(game().shown_ply, 0);
  EXPECT_TRUE(queued(engine()).empty()) << "a step tells the analysing engine nothing";
  // Closes the first position's analysis, upon which the command for the second is queued.
  answer(kScholarsMateAnswers[0]);
  EXPECT_EQ(queued(engine()).size(), 1u) << "the review goes on";
  EXPECT_FALSE(review.start({300, 4})) << "one review at a time";
}

TEST_F(CoachTest, CancelStopsTheEngineOnceAndKeepsWhatWasFound) {
  play_moves(control(), kScholarsMate);
  take_queued(engine());
  ASSERT_TRUE(review.start({300, 4}));
  answer(kScholarsMateAnswers[0]);
  answer(kScholarsMateAnswers[1]);
  take_queued(engine());
  review.cancel();
  // The second call finds no review running, so a single "stop" is queued.
  review.cancel();
  EXPECT_EQ(take_queued(engine()), std::vector<std::string>{"stop"});
  EXPECT_FALSE(review.running());
  EXPECT_FALSE(control().reviewing());
  EXPECT_TRUE(window.commands.offers(GameCommand::kMoveNow));
  // Judging a move takes the evaluations before and after it: with positions 0 and 1 answered,
  // only the first move has both.
  EXPECT_EQ(coach.review.moves.size(), 1u) << "e4, between two positions analysed";
  EXPECT_FALSE(coach.review_running);

  // The engine closes the analysis it was stopped in; nothing follows.
  answer(kScholarsMateAnswers[2]);
  EXPECT_TRUE(queued(engine()).empty());
  EXPECT_EQ(engine().state(), EngineState::kIdle);
  EXPECT_EQ(coach.review.moves.size(), 1u);
}

// A set-up position with Black to move: the record begins with White's
// missing move, which the review leaves out; the positions are the
// set-up's with the moves played from it.
TEST_F(CoachTest, AGameFromASetUpPositionWithBlackToMove) {
  const std::string fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 40";
  // The placeholder takes half-move 1, so that Black's first real move is half-move 2 and the
  // numbering stays even for Black.
  fill_record(game(), {"-"});
  game().start_fen = fen;
  game().shown_ply = 1;
  // Replaying needs start_fen, so this comes after it is set; the position must match shown_ply
  // before more moves are played on top.
  game().position = game().replay(1, false).position;
  play_moves(control(), {"Kd7", "e4"});
  take_queued(engine());
  ASSERT_TRUE(review.start({100, 2}));
  EXPECT_EQ(review.record().first_ply, 2);
  EXPECT_EQ(review.record().moves, (std::vector<std::string>{"Kd7", "e4"}));
  const auto first = take_queued(engine());
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NE(first[0].find("fen 4k3/8/8/8/8/8/4P3/4K3 b - - 0 40"), std::string::npos) << first[0];
  control().handle_engine_output("info depth 5 line 1 score cp -100 nodes 5 time 1 pv Kd7");
  control().handle_engine_output("analysis done bestmove Kd7");
  const auto second = take_queued(engine());
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NE(second[0].find(" moves Kd7"), std::string::npos) << second[0];
  // Position 0 is half-move 1 here, so a position's half-move is its index plus first_ply minus 1:
  // 1 + 2 - 1 = 2. The other way, half-move 3 is position 2.
  EXPECT_EQ(review.record().ply_of_position(1), 2) << "the position after Kd7 is half-move 2";
  EXPECT_EQ(review.record().position_of_ply(3), 2);
  // Position 0 has been analysed by now, but its evaluation is held back until the position after
  // Kd7 has one too.
  EXPECT_EQ(review.evaluation_at(0), std::nullopt) << "Kd7 is not reviewed before its after";
  control().handle_engine_output("info depth 5 line 1 score cp 100 nodes 5 time 1 pv e4");
  control().handle_engine_output("analysis done bestmove e4");
  // The engine scores for the side to move, while the review keeps White's view: -100 with Black
  // to move becomes +100.
  EXPECT_EQ(review.evaluation_at(0), review::Evaluation::of_centipawns(100))
      << "Black to move at -1.00 is White's +1.00";
}

TEST_F(CoachTest, NothingToReviewOrNoEngineStartsNothing) {
  EXPECT_FALSE(review.start({300, 4})) << "no move";
  play_moves(control(), {"e4"});
  engine_thinks(control());
  take_queued(engine());
  // There is a move to review this time, so the refusal comes from the engine being busy, and its
  // search is not interrupted.
  EXPECT_FALSE(review.start({300, 4})) << "the engine thinks on its move";
  EXPECT_TRUE(queued(engine()).empty());
  EXPECT_FALSE(control().reviewing());
}

TEST_F(CoachTest, LiveAnalysisShowsTheBestLinesOfTheLatestIteration) {
  // A set-up position, not a game's.
  const std::string fen = "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1";
  game().start_fen = fen;
  // The position is set directly, without a move record, so the command has a fen and no moves.
  notation::read_fen(fen, game().position);
  LiveAnalysis live(control(), coach);
  ASSERT_TRUE(live.start(6));
  // Unlike a review's command this one has no time: the analysis goes on until it is stopped.
  EXPECT_EQ(take_queued(engine()),
            std::vector<std::string>{"analyze lines 3 threads 6 fen " + fen});
  for (const char* line : {"info depth 5 line 1 score mate 1 nodes 10 time 1 pv Ra8#",
                           "info depth 5 line 2 score cp 500 nodes 10 time 1 pv Rb1",
                           "info depth 6 line 1 score mate 1 nodes 20 time 2 pv Ra8#"})
    control().handle_engine_output(line);
  // The first line of depth 6 clears both lines of depth 5; showing them together would mix
  // results of two searches.
  ASSERT_EQ(coach.lines.size(), 1u) << "a new iteration replaces the last";
  EXPECT_EQ(coach.lines[0].depth, 6);
  control().handle_engine_output("info depth 6 line 3 score cp 1 nodes 20 time 2 pv h3");
  EXPECT_EQ(coach.lines.size(), 1u) << "a line without the one before it is not shown";
  control().handle_engine_output("info depth 6 line 2 score cp 480 nodes 20 time 2 pv Rc1");
  EXPECT_EQ(coach.lines.size(), 2u);
  EXPECT_TRUE(coach.analysis_running);

  live.stop();
  EXPECT_EQ(take_queued(engine()), std::vector<std::string>{"stop"});
  EXPECT_FALSE(coach.analysis_running);
  EXPECT_EQ(coach.lines.size(), 2u) << "the lines found stay";
  // The engine may still send lines before it obeys the stop, so output arriving late must not
  // alter the display.
  control().handle_engine_output("info depth 7 line 1 score cp 3 nodes 20 time 2 pv h3");
  EXPECT_EQ(coach.lines.size(), 2u) << "lines after the stop are not shown";
}

TEST_F(CoachTest, LiveAnalysisEndsWhenTheEngineClosesItForAMove) {
  play_moves(control(), {"e4"});
  take_queued(engine());
  LiveAnalysis live(control(), coach);
  ASSERT_TRUE(live.start(2));
  take_queued(engine());
  // The user's move: the engine closes the analysis first.
  control().handle_engine_output("analysis done bestmove e5");
  EXPECT_FALSE(live.running());
  EXPECT_EQ(control().analysis_listener(), nullptr);
}

class ExerciseTest : public CoachTest {
 protected:
  // The user's move in the position on the board, as the board plays it.
  bool play(const char* san) {
    // Text that is no legal move in the current position fails the test, so a false result in a
    // test that passes means the move was refused by the game.
    const auto move = notation::legal_move_of_text(game().position, san);
    EXPECT_TRUE(move.has_value()) << san;
    // The move goes the way a move on the board goes, where a running exercise can take it before
    // the game does.
    return move && play_user_move(control(), *move);
  }
};

TEST_F(ExerciseTest, TheBestMoveIsGoodAtOnceAndABadOneIsTriedAgain) {
  // Set before the exercise starts, as it picks out only the moves of the user's side.
  game().user_plays_white = false;
  review_the_mate();
  MistakeExercise exercise(control(), coach);
  ASSERT_TRUE(exercise.start(coach.review, 4));
  EXPECT_EQ(exercise.exercises(), std::vector<int>{5}) << "Black's blunder, the user's";
  EXPECT_EQ(game().shown_ply, 5) << "the position before it";
  EXPECT_EQ(coach.step.task, "Find a better move for Black");
  EXPECT_EQ(coach.step.detail, "1 of 1: you played 3... Nf6??");
  // Kept to show at the end that the moves tried did not enter the game's record.
  const int stored = game().stored_plies;
  take_queued(engine());

  // A bad move: the engine judges it, and it is taken back.
  ASSERT_TRUE(play("Nh6"));
  // The position after the tried move is sent, with the thread count given to start.
  EXPECT_EQ(take_queued(engine()),
            std::vector<std::string>{"analyze lines 1 time 500 threads 4 fen " + kStart +
                                     " moves e4 e5 Qh5 Nc6 Bc4 Nh6"});
  // Qxe5+ is legal for White in the position after Nh6, so it is refused only because a judgement
  // is pending.
  EXPECT_FALSE(play("Qxe5+")) << "no second move while the first is judged";
  // White is to move after Nh6, so 300 is +3.00 for White, far worse for Black than the +0.20 of
  // the best move.
  control().handle_engine_output("info depth 9 line 1 score cp 300 nodes 9 time 500 pv Qxe5+");
  control().handle_engine_output("analysis done bestmove Qxe5+");
  EXPECT_EQ(coach.step.verdict, ExerciseStep::Verdict::kWrong);
  EXPECT_EQ(coach.step.verdict_text, "Try again");
  EXPECT_FALSE(coach.step.solution_offered);
  EXPECT_EQ(game().position.black_to_move(), true) << "the position stands again";

  // The best move needs no engine.
  ASSERT_TRUE(play("g6"));
  // g6 is the first move of the best line the review stored, so it is accepted by comparison
  // alone.
  EXPECT_TRUE(queued(engine()).empty());
  EXPECT_EQ(coach.step.verdict, ExerciseStep::Verdict::kGood);
  EXPECT_TRUE(coach.step.next_offered);
  EXPECT_EQ(game().stored_plies, stored) << "a move tried is not recorded";

  // The only exercise is solved, so this ends the run: the position from before the exercise
  // returns and moves go to the game again.
  exercise.next();
  EXPECT_FALSE(exercise.running());
  EXPECT_TRUE(coach.exercise_ended);
  EXPECT_EQ(coach.step.verdict_text, "You found 1 of 1 better moves");
  EXPECT_EQ(game().shown_ply, 7) << "back where the game stood";
  EXPECT_FALSE(control().move_taker());
  EXPECT_TRUE(window.commands.offers(GameCommand::kMoveNow));
}

TEST_F(ExerciseTest, TwoWrongTriesOfferTheSolution) {
  game().user_plays_white = false;
  review_the_mate();
  MistakeExercise exercise(control(), coach);
  ASSERT_TRUE(exercise.start(coach.review, 4));
  for (int tries = 1; tries <= 2; ++tries) {
    ASSERT_TRUE(play("Nh6"));
    // White is to move, so mate 3 is a forced mate against the user, wrong in both rounds.
    control().handle_engine_output("info depth 9 line 1 score mate 3 nodes 9 time 500 pv Qxf7+");
    control().handle_engine_output("analysis done bestmove Qxf7+");
    // The first wrong try only invites another; the second also offers the solution.
    EXPECT_EQ(coach.step.solution_offered, tries == 2) << tries;
  }
  exercise.next();
  EXPECT_TRUE(exercise.running()) << "no next before it is solved";
  // Shows the best line stored by the review and lets next go on, but the exercise does not count
  // as found, hence 0 of 1 at the end.
  exercise.show_solution();
  EXPECT_EQ(coach.step.verdict, ExerciseStep::Verdict::kSolution);
  EXPECT_EQ(coach.step.verdict_text, "Best was g6");
  EXPECT_EQ(coach.step.solution, (std::vector<std::string>{"g6", "Qf3"}));
  exercise.next();
  EXPECT_EQ(coach.step.verdict_text, "You found 0 of 1 better moves");
}

TEST_F(ExerciseTest, AMoveWithinAnInaccuracyOfTheBestIsGood) {
  game().user_plays_white = false;
  review_the_mate();
  MistakeExercise exercise(control(), coach);
  ASSERT_TRUE(exercise.start(coach.review, 4));
  // The best was +0.20 for White; Qe7 at +0.40 gives up about 4 points.
  ASSERT_TRUE(play("Qe7"));
  // Qe7 is not the stored best move, so the engine is asked. What counts is how much the move
  // loses: 0.20 of a pawn here, from +0.20 to +0.40 for White.
  control().handle_engine_output("info depth 9 line 1 score cp 40 nodes 9 time 500 pv Nf3");
  control().handle_engine_output("analysis done bestmove Nf3");
  EXPECT_EQ(coach.step.verdict, ExerciseStep::Verdict::kGood);
}

TEST_F(ExerciseTest, NoMistakeOfTheUsersNoExercise) {
  game().user_plays_white = true;  // the blunder was Black's
  review_the_mate();
  MistakeExercise exercise(control(), coach);
  EXPECT_FALSE(exercise.start(coach.review, 4));
  // A refused start must not leave the exercise holding the board, or the user's moves would no
  // longer reach the game.
  EXPECT_FALSE(control().move_taker());
}

}  // namespace
