// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader from a move text to a legal move: strict for text from
// outside, or taking an ambiguous piece move as its first rival, the way
// the game record and the game file have always been read.
#include "notation/checked_move.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "notation/move_text.h"
#include "test_positions.h"

using namespace corvane::notation;

namespace {

// After 1. Nf3 Nf6 2. Nc3 Nc6 3. Nb5 a6: the knights on b5 and f3 both reach d4.
constexpr std::string_view kTwoKnightsReachD4 =
    "r1bqkb1r/1ppppppp/p1n2n2/1N6/8/5N2/PPPPPPPP/R1BQKB1R w KQkq - 0 4";

// The coordinate text of the legal move read, or "none".
std::string Read(std::string_view fen, std::string_view text, Ambiguity ambiguity) {
  const BoardPosition position = PositionFromFen(fen);
  const std::optional<MoveRec> move = legal_move_of_text(position, text, ambiguity);
  return move ? move_to_coord(position, *move) : "none";
}

using LegalMoveOfText = WithEngineLibrary;

TEST_F(LegalMoveOfText, AmbiguousPieceMoveIsRefusedOrTakesTheFirstRival) {
  EXPECT_EQ(Read(kTwoKnightsReachD4, "Nd4", Ambiguity::kRefused), "none");
  // The first rival is the move the move text reader names.
  const BoardPosition position = PositionFromFen(kTwoKnightsReachD4);
  const std::string first_rival = read_move_text(position, "Nd4", false).coord;
  ASSERT_TRUE(first_rival == "b5-d4" || first_rival == "f3-d4") << first_rival;
  EXPECT_EQ(Read(kTwoKnightsReachD4, "Nd4", Ambiguity::kFirstRival), first_rival);
  EXPECT_EQ(Read(kTwoKnightsReachD4, "Nd4+", Ambiguity::kFirstRival), first_rival);
}

TEST_F(LegalMoveOfText, BothWaysAgreeOnEverythingElse) {
  struct Case {
    const char* name;
    std::string_view fen;
    const char* text;
    const char* coord;
  } cases[] = {
      {"rivals told apart by file", kTwoKnightsReachD4, "Nbd4", "b5-d4"},
      {"rivals told apart by the other file", kTwoKnightsReachD4, "Nfd4", "f3-d4"},
      {"one knight can go", kTwoKnightsReachD4, "Nxc7+", "b5xc7"},
      {"pawn push", kTwoKnightsReachD4, "e4", "e2-e4"},
      {"illegal king move", kTwoKnightsReachD4, "Ke3", "none"},
      {"pawn capture of nothing", kTwoKnightsReachD4, "exd3", "none"},
      {"result token", kTwoKnightsReachD4, "1-0", "none"},
      {"annotations only", kTwoKnightsReachD4, "!?", "none"},
      // Unreadable, though the rewritten text would read as e2-e4.
      {"coordinates with a capture sign", kStartFen, "e2xe4", "none"},
      {"empty", kStartFen, "", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.fen, c.text, Ambiguity::kRefused), c.coord);
    EXPECT_EQ(Read(c.fen, c.text, Ambiguity::kFirstRival), c.coord);
  }
}

}  // namespace
