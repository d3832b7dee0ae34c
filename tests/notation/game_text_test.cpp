// SPDX-License-Identifier: GPL-3.0-or-later
// A game given as text: a position text alone or a PGN game.
#include "notation/game_text.h"

#include <gtest/gtest.h>

#include "test_positions.h"

namespace corvane::notation {
namespace {

// Checks how read_game_text sorts its input: a position text alone gives a game without moves and
// with the result "*", and other text goes through the PGN reader. Both ways answer with a
// PgnReadResult, which holds a PgnGame or a PgnFault.
class GameText : public WithEngineLibrary {};

TEST_F(GameText, PositionTextStartsAGameWithoutMoves) {
  // The blanks and line ends around the position are dropped, so start_fen compares equal to the
  // bare text.
  const PgnReadResult read = read_game_text("\n  r3k2r/8/8/8/8/8/8/R3K2R b kq - 3 20\r\n");
  ASSERT_TRUE(std::holds_alternative<PgnGame>(read)) << std::get<PgnFault>(read).message();
  const PgnGame& game = std::get<PgnGame>(read);
  EXPECT_EQ(game.start_fen, "r3k2r/8/8/8/8/8/8/R3K2R b kq - 3 20");
  EXPECT_TRUE(game.moves.empty());
  EXPECT_EQ(game.result, "*");
}

TEST_F(GameText, RefusedPositionTextNamesItsLine) {
  const PgnReadResult read = read_game_text("\n\nrnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1");
  ASSERT_TRUE(std::holds_alternative<PgnFault>(read));
  // Two line ends come before the text, which has only seven ranks.
  EXPECT_EQ(std::get<PgnFault>(read).line, 3);
  EXPECT_NE(std::get<PgnFault>(read).reason.find("the position text: "), std::string::npos);
}

TEST_F(GameText, AnythingElseIsReadAsPgn) {
  const PgnReadResult moves = read_game_text("1. e4 e5 2. Nf3");
  ASSERT_TRUE(std::holds_alternative<PgnGame>(moves));
  EXPECT_EQ(std::get<PgnGame>(moves).moves, (std::vector<std::string>{"e4", "e5", "Nf3"}));

  // A result token alone is a complete game.
  const PgnReadResult draw = read_game_text("1/2-1/2");
  ASSERT_TRUE(std::holds_alternative<PgnGame>(draw));
  EXPECT_EQ(std::get<PgnGame>(draw).result, "1/2-1/2");

  const PgnReadResult words = read_game_text("not a game\nat all");
  ASSERT_TRUE(std::holds_alternative<PgnFault>(words));
  // The first word is taken for a move.
  EXPECT_EQ(std::get<PgnFault>(words).message(), "Line 1: illegal move not");
}

}  // namespace
}  // namespace corvane::notation
