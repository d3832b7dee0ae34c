// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules.h"

#include <gtest/gtest.h>

#include "core/engine_library.h"
#include "test_positions.h"

using namespace corvane::core;

namespace {

// Checks legal_moves and king_in_check on fixed positions, with the side asked about passed in
// each call. Tests on this fixture stop in the inherited SetUp when the engine library is
// unavailable. The last test is a plain TEST because it wants the opposite, and points the library
// path at a file that does not exist.
class RulesTest : public WithEngineLibrary {};

TEST_F(RulesTest, StartPositionHasTwentyMovesForEitherSide) {
  const BoardPosition start = PositionFromFen(kStartFen);
  EXPECT_EQ(legal_moves(start, kFalse).count, 20);
  EXPECT_EQ(legal_moves(start, kTrue).count, 20);  // asked out of turn
}

TEST_F(RulesTest, KingInCheckNamesTheAttackedSideOnly) {
  struct Case {
    const char* name;
    std::string_view fen;
    bool whiteInCheck, blackInCheck;
  };
  const Case cases[] = {
      {"black checked by the queen",
       "rnbqkbnr/ppppp1pp/5p2/7Q/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 1 2", false, true},
      {"white checked by a knight", "4k3/8/8/8/8/3n4/8/4K3 w - - 0 1", true, false},
      {"both kings attacked", "4k3/8/8/8/4R3/8/8/4K2r w - - 0 1", true, true},
      {"quiet start", kStartFen, false, false},
  };
  // Both sides are asked about in each position, so an answer taken from the side to move alone
  // would fail.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BoardPosition p = PositionFromFen(c.fen);
    EXPECT_EQ(king_in_check(p, kFalse), c.whiteInCheck);
    EXPECT_EQ(king_in_check(p, kTrue), c.blackInCheck);
  }
}

TEST_F(RulesTest, NoLegalMoveInCheckmateOrStalemate) {
  const BoardPosition mate =
      PositionFromFen("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3");
  EXPECT_EQ(legal_moves(mate, kFalse).count, 0);
  EXPECT_TRUE(king_in_check(mate, kFalse));
  // The queen on f7 covers g8, g7 and h7 but not h8, so Black has no move and no check.
  const BoardPosition stalemate = PositionFromFen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
  EXPECT_EQ(legal_moves(stalemate, kTrue).count, 0);
  EXPECT_FALSE(king_in_check(stalemate, kTrue));
}

TEST(RulesWithoutLibrary, EmptyListAndNoCheck) {
  engine_library::use_library_file_for_testing("/nonexistent/libCorvaneChess.so");
  const BoardPosition checked =
      PositionFromFen("rnbqkbnr/ppppp1pp/5p2/7Q/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 1 2");
  // Black could answer this check with g6, so an empty list here comes from the absent library and
  // not from the position.
  EXPECT_EQ(legal_moves(checked, kTrue).count, 0);
  EXPECT_EQ(king_in_check(checked, kTrue), kFalse);
  engine_library::use_library_file_for_testing("");
}

}  // namespace
