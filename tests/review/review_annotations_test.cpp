// SPDX-License-Identifier: GPL-3.0-or-later
// The review kept with its game as PGN annotations: written, read back as
// the same review, and the evaluations' forms between the two layers.
#include "review/review_annotations.h"

#include <gtest/gtest.h>

#include "core/engine_library.h"
#include "notation/pgn_reader.h"
#include "notation/pgn_writer.h"

namespace corvane::review {
namespace {

using notation::PgnEval;
using notation::PgnGame;

// Follows a review into a game's annotations, out as PGN text and back into a review. The fixture
// reviews a short game and annotates it once per test, and the tests then inspect the annotations,
// read the written text back, or alter a copy before rebuilding the review. The first test covers
// the conversion of single evaluations that this path depends on.
TEST(ReviewAnnotations, EvaluationsConvertBothWays) {
  // Mate in 0 appears for both sides because zero has no sign: only the separate flag can tell who
  // has been mated.
  const Evaluation cases[] = {
      Evaluation::of_centipawns(35), Evaluation::of_centipawns(-250), Evaluation::of_mate(3, true),
      Evaluation::of_mate(3, false), Evaluation::of_mate(0, true),    Evaluation::of_mate(0, false),
  };
  for (const Evaluation& e : cases) EXPECT_EQ(evaluation_of(pgn_eval_of(e)), e);
  // The value stays positive when Black mates; the side is carried by black_mates and not by a
  // minus sign.
  EXPECT_EQ(pgn_eval_of(Evaluation::of_mate(3, false)),
            (PgnEval{.mate = true, .value = 3, .black_mates = true}));
}

class ReviewAnnotationsOfAGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core::engine_library::available()) << core::engine_library::library_path();
    game_.moves = {"e4", "e5", "Nf3", "Nc6", "Bc4", "Nd4", "Nxe5"};
    // One annotation for each move, sized before the clock and comment below are stored by index.
    game_.annotations.resize(game_.moves.size());
    // The engine chose none of the moves played: the file keeps the best
    // lines of marked moves only, so the losses of the others follow from
    // the evaluations alone.
    game_.annotations[1].clock_ms = 295'000;  // the clocks and comments stay
    game_.annotations[4].comment = "natural";
    const auto at = [](int cp, std::vector<std::string> line) {
      PositionAnalysis position;
      position.evaluation = Evaluation::of_centipawns(cp);
      position.best_line = std::move(line);
      return position;
    };
    // Eight positions for seven moves: entry i is the position before move i, and entry i + 1 the
    // one after it. The last move therefore goes from 50 to -350.
    const std::vector<PositionAnalysis> positions = {
        at(25, {"d4"}),  at(30, {"c5"}),        at(35, {"Nc3"}), at(30, {"Nf6"}),
        at(40, {"Bb5"}), at(45, {"Nf6", "d3"}), at(50, {"O-O"}), at(-350, {}),
    };
    review_ = review_game(game_.moves, positions, false);
    // Annotating comes after the clock and comment are set, so the tests can see that they survive
    // it.
    annotate_game(review_, game_);
  }

  PgnGame game_;
  GameReview review_;
};

TEST_F(ReviewAnnotationsOfAGame, MarksTheMovesWithNagsAndBestLines) {
  ASSERT_EQ(review_.moves[6].move_class, MoveClass::kBlunder);
  // Each move carries the evaluation after it, which leaves the one before the first move to be
  // kept on the game itself.
  EXPECT_EQ(game_.start_eval, (PgnEval{.value = 25}));
  // The loop stops short of the last move, the only one that is marked.
  for (size_t i = 0; i + 1 < game_.annotations.size(); ++i) {
    EXPECT_EQ(game_.annotations[i].nag, 0) << i;
    EXPECT_TRUE(game_.annotations[i].variation.empty()) << i;
  }
  EXPECT_EQ(game_.annotations[6].nag, notation::kNagBlunder);
  EXPECT_EQ(game_.annotations[6].variation, (std::vector<std::string>{"O-O"}));
  EXPECT_EQ(game_.annotations[6].eval, (PgnEval{.value = -350}));
  EXPECT_EQ(game_.annotations[1].clock_ms, 295'000);
  EXPECT_EQ(game_.annotations[4].comment, "natural");
  const std::string text = notation::pgn_text(game_);
  // The seventh half-move is White's fourth move, and -350 centipawns are written as -3.50 pawns.
  // The variation repeats the number 4 because it replaces the move played.
  EXPECT_NE(text.find("4. Nxe5 $4 { [%eval -3.50] } ( 4. O-O ) *"), std::string::npos) << text;
}

TEST_F(ReviewAnnotationsOfAGame, ReadsBackTheSameReview) {
  const notation::PgnReadResult read = notation::read_pgn(notation::pgn_text(game_));
  ASSERT_TRUE(std::holds_alternative<PgnGame>(read));
  const std::optional<GameReview> again = review_of_annotations(std::get<PgnGame>(read));
  ASSERT_TRUE(again);
  ASSERT_EQ(again->moves.size(), review_.moves.size());
  for (size_t i = 0; i < review_.moves.size(); ++i) {
    EXPECT_EQ(again->moves[i].san, review_.moves[i].san);
    EXPECT_EQ(again->moves[i].best, review_.moves[i].best) << i;
    EXPECT_EQ(again->moves[i].after, review_.moves[i].after) << i;
    EXPECT_EQ(again->moves[i].move_class, review_.moves[i].move_class) << i;
    EXPECT_EQ(again->moves[i].centipawn_loss, review_.moves[i].centipawn_loss) << i;
  }
  // Only this move's best line is compared, as the text holds no line for the unmarked moves.
  EXPECT_EQ(again->moves[6].best_line, review_.moves[6].best_line);
  EXPECT_EQ(again->white.blunders, 1);
  EXPECT_DOUBLE_EQ(again->white.accuracy, review_.white.accuracy);
  EXPECT_DOUBLE_EQ(again->black.average_centipawn_loss, review_.black.average_centipawn_loss);
}

TEST_F(ReviewAnnotationsOfAGame, StoredClassesStandAndMissingEvaluationsGiveNoReview) {
  PgnGame game = game_;
  // The evaluations stay as they were, so the classes expected below can come only from the NAGs:
  // move 6 still falls from 50 to -350, and move 2 only from 35 to 30.
  game.annotations[6].nag = 0;  // a forced move, say: not marked though its drop is large
  game.annotations[2].nag = notation::kNagDubious;
  const std::optional<GameReview> review = review_of_annotations(game);
  ASSERT_TRUE(review);
  EXPECT_EQ(review->moves[6].move_class, MoveClass::kNone);
  EXPECT_EQ(review->moves[2].move_class, MoveClass::kInaccuracy);
  EXPECT_EQ(review->white.blunders, 0);
  EXPECT_EQ(review->white.inaccuracies, 1);

  // A move's starting evaluation is the one stored with the move before it, or the start
  // evaluation for the first. One missing link leaves a move without its pair, and the whole
  // review is withheld rather than a part of it returned.
  PgnGame without_start = game_;
  without_start.start_eval.reset();
  EXPECT_FALSE(review_of_annotations(without_start));
  PgnGame with_a_gap = game_;
  with_a_gap.annotations[3].eval.reset();
  EXPECT_FALSE(review_of_annotations(with_a_gap));
  PgnGame plain;
  plain.moves = {"e4"};
  EXPECT_FALSE(review_of_annotations(plain));
}

}  // namespace
}  // namespace corvane::review
