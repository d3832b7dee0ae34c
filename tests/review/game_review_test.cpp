// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a game from its positions' analyses: each move's class,
// loss, accuracy and best line, the sides' summaries, a game that Black
// begins, and a review in progress.
#include "review/game_review.h"

#include <gtest/gtest.h>

#include "review/accuracy.h"
#include "review/winning_chance.h"

namespace corvane::review {
namespace {

PositionAnalysis At(Evaluation evaluation, std::vector<std::string> line = {},
                    bool forced = false) {
  return {evaluation, std::move(line), forced};
}
Evaluation Cp(int centipawns) { return Evaluation::of_centipawns(centipawns); }

// Seven half-moves: White's inaccuracy, Black's mistake, White's blunder, a
// forced reply of Black's that loses much but is not marked (its search gave
// no line), and White walking into a mate.
class GameReviewTest : public ::testing::Test {
 protected:
  const std::vector<std::string> moves_ = {"e4", "e5", "Nf3", "Nc6", "Bc4", "Ke7", "Qh5"};
  const std::vector<PositionAnalysis> positions_ = {
      At(Cp(20), {"e4", "e5"}), At(Cp(20), {"e5"}),
      At(Cp(20), {"d4"}),       At(Cp(-100), {"d5", "exd5"}),
      At(Cp(150), {"d4"}),      At(Cp(-400), {}, true),
      At(Cp(500), {"Nc3"}),     At(Evaluation::of_mate(2, false)),
  };
};

TEST_F(GameReviewTest, JudgesEachMove) {
  const GameReview review = review_game(moves_, positions_, false);
  ASSERT_EQ(review.moves.size(), 7u);
  const struct {
    MoveClass move_class;
    int loss;
  } expected[] = {
      {MoveClass::kNone, 0},       {MoveClass::kNone, 0},      {MoveClass::kInaccuracy, 120},
      {MoveClass::kMistake, 250},  {MoveClass::kBlunder, 550}, {MoveClass::kNone, 900},
      {MoveClass::kBlunder, 1000},
  };
  for (size_t i = 0; i < review.moves.size(); ++i) {
    const ReviewedMove& move = review.moves[i];
    EXPECT_EQ(move.san, moves_[i]);
    EXPECT_EQ(move.white, i % 2 == 0) << i;
    EXPECT_EQ(move.best, positions_[i].evaluation) << i;
    EXPECT_EQ(move.after, positions_[i + 1].evaluation) << i;
    EXPECT_EQ(move.best_line, positions_[i].best_line) << i;
    EXPECT_EQ(move.move_class, expected[i].move_class) << i;
    EXPECT_EQ(move.centipawn_loss, expected[i].loss) << i;
  }
  EXPECT_EQ(review.moves[3].best_move(), "d5");
  EXPECT_EQ(review.moves[6].best_move(), "Nc3");
  EXPECT_EQ(ReviewedMove{}.best_move(), "");
  EXPECT_TRUE(review.moves[5].forced);
  EXPECT_NEAR(review.moves[2].accuracy, move_accuracy(winning_chance(20), winning_chance(-100)),
              1e-9);
  EXPECT_DOUBLE_EQ(review.moves[0].accuracy, 100);
  // Black's from Black's view: its chance fell as White's rose.
  EXPECT_NEAR(review.moves[3].accuracy,
              move_accuracy(100 - winning_chance(-100), 100 - winning_chance(150)), 1e-9);
}

TEST_F(GameReviewTest, SummarisesEachSide) {
  const GameReview review = review_game(moves_, positions_, false);
  EXPECT_EQ(review.white.moves, 4);
  EXPECT_EQ(review.white.inaccuracies, 1);
  EXPECT_EQ(review.white.mistakes, 0);
  EXPECT_EQ(review.white.blunders, 2);
  EXPECT_DOUBLE_EQ(review.white.average_centipawn_loss, (0 + 120 + 550 + 1000) / 4.0);
  EXPECT_EQ(review.black.moves, 3);
  EXPECT_EQ(review.black.inaccuracies, 0);
  EXPECT_EQ(review.black.mistakes, 1);
  EXPECT_EQ(review.black.blunders, 0);
  EXPECT_DOUBLE_EQ(review.black.average_centipawn_loss, (0 + 250 + 900) / 3.0);

  std::vector<double> chances;
  for (const PositionAnalysis& position : positions_)
    chances.push_back(winning_chance(position.evaluation, true));
  const GameAccuracy accuracy = game_accuracy(chances, false);
  EXPECT_DOUBLE_EQ(review.white.accuracy, accuracy.white);
  EXPECT_DOUBLE_EQ(review.black.accuracy, accuracy.black);
  EXPECT_LT(review.white.accuracy, review.black.accuracy);
}

TEST_F(GameReviewTest, BlackMovingFirstTakesTheFirstMove) {
  const std::vector<std::string> moves = {"Ke7", "Qh5"};
  const GameReview review = review_game(moves, {positions_[5], positions_[6], positions_[7]}, true);
  ASSERT_EQ(review.moves.size(), 2u);
  EXPECT_FALSE(review.moves[0].white);
  EXPECT_TRUE(review.moves[1].white);
  EXPECT_EQ(review.moves[0].move_class, MoveClass::kNone);  // forced
  EXPECT_EQ(review.moves[1].move_class, MoveClass::kBlunder);
  EXPECT_EQ(review.black.moves, 1);
  EXPECT_EQ(review.white.blunders, 1);
}

TEST_F(GameReviewTest, ReviewsOnlyWhatHasBeenAnalysed) {
  const std::vector<PositionAnalysis> three(positions_.begin(), positions_.begin() + 4);
  const GameReview review = review_game(moves_, three, false);
  ASSERT_EQ(review.moves.size(), 3u);
  EXPECT_EQ(review.white.moves, 2);
  EXPECT_EQ(review.white.inaccuracies, 1);
  EXPECT_EQ(review.black.moves, 1);

  const GameReview none = review_game(moves_, {positions_[0]}, false);
  EXPECT_TRUE(none.moves.empty());
  EXPECT_EQ(none.white.moves, 0);
  EXPECT_DOUBLE_EQ(none.white.average_centipawn_loss, 0);
  EXPECT_TRUE(review_game(moves_, {}, false).moves.empty());
  // More analyses than moves: the moves there are.
  EXPECT_EQ(review_game({"e4"}, positions_, false).moves.size(), 1u);
}

// The search after the engine's own choice may score it lower than the
// search before it did; the move is still not marked.
TEST_F(GameReviewTest, TheEnginesOwnChoiceLosesNothing) {
  std::vector<PositionAnalysis> positions = positions_;
  positions[4].best_line = {"Bc4", "Nf6"};  // Bc4 drops 44.8 points by the search after it
  const GameReview review = review_game(moves_, positions, false);
  EXPECT_EQ(review.moves[4].move_class, MoveClass::kNone);
  EXPECT_EQ(review.moves[4].centipawn_loss, 0);
  EXPECT_DOUBLE_EQ(review.moves[4].accuracy, 100);
  EXPECT_EQ(review.moves[4].after, positions[5].evaluation);  // the graph keeps the search's
  EXPECT_EQ(review.white.blunders, 1);
}

TEST_F(GameReviewTest, SummariseFollowsChangedClasses) {
  GameReview review = review_game(moves_, positions_, false);
  review.moves[4].move_class = MoveClass::kMistake;
  summarise(review);
  EXPECT_EQ(review.white.blunders, 1);
  EXPECT_EQ(review.white.mistakes, 1);
  EXPECT_EQ(review.black.mistakes, 1);
}

}  // namespace
}  // namespace corvane::review
