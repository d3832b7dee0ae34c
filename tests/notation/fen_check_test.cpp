// SPDX-License-Identifier: GPL-3.0-or-later
// Position text from outside the program: what passes, how it is written
// anew, and why the rest is refused.
#include "notation/fen_check.h"

#include <gtest/gtest.h>

#include "test_positions.h"

namespace corvane::notation {
namespace {

// Runs check_fen over a table of position texts, one generated test per row. An accepted row must
// come back as a CheckedFen whose text equals the expected one in full, which shows how the check
// normalises counters, castling rights and the en passant square. A refused row must come back as
// a string, and only a telling part of that reason is compared. The row's name becomes part of the
// test name.
struct FenCase {
  const char* name;
  const char* text;
  const char* expected;  // the text written anew, or part of the reason
  bool accepted;
};

// The first base sets up the engine library, the second supplies GetParam(), which TEST_P needs.
class FenCheck : public WithEngineLibrary, public ::testing::WithParamInterface<FenCase> {};

TEST_P(FenCheck, AcceptsOrRefuses) {
  const FenCase& c = GetParam();
  const auto checked = check_fen(c.text);
  if (c.accepted) {
    // The ASSERT stops the test before std::get could throw on the wrong alternative. The message
    // is evaluated only on failure, when the reason is what the variant holds.
    ASSERT_TRUE(std::holds_alternative<CheckedFen>(checked)) << std::get<std::string>(checked);
    EXPECT_EQ(std::get<CheckedFen>(checked).fen, c.expected);
  } else {
    ASSERT_TRUE(std::holds_alternative<std::string>(checked)) << std::get<CheckedFen>(checked).fen;
    // A part of the reason is enough, so its wording can change around that part. An empty
    // expected text would match any reason.
    EXPECT_NE(std::get<std::string>(checked).find(c.expected), std::string::npos)
        << std::get<std::string>(checked);
  }
}

// Row names must be unique and made of letters and digits, since gtest builds test names from
// them. Three queens beside eight pawns are refused: two would have to be promoted pawns, yet no
// pawn is gone. With rooks only on a8 and h1, KQkq shrinks to Kq. The rook on e1 attacks the king
// on e8 while White is to move, hence "in check". The control byte's literal is split because the
// 2 after it would otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, FenCheck,
    ::testing::Values(
        FenCase{"StandardStart", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true},
        FenCase{"CountersKept", "4k3/8/8/8/8/8/8/4K3 b - - 37 112",
                "4k3/8/8/8/8/8/8/4K3 b - - 37 112", true},
        FenCase{"CountersMissing", "  4k3/8/8/8/8/8/8/4K3 w - -  ", "4k3/8/8/8/8/8/8/4K3 w - - 0 1",
                true},
        FenCase{"MoveNumberZeroReadsAsOne", "4k3/8/8/8/8/8/8/4K3 w - - 0 0",
                "4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},
        FenCase{"RightsInAnyOrderWrittenKQkq", "r3k2r/8/8/8/8/8/8/R3K2R w qkQK - 0 1",
                "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", true},
        FenCase{"RightsWithoutTheRookDropped", "r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1",
                "r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1", true},
        FenCase{"EnPassantAfterADoubleStep",
                "rnbqkbnr/pppp1ppp/8/8/3Pp3/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 3",
                "rnbqkbnr/pppp1ppp/8/8/3Pp3/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 3", true},
        FenCase{"EnPassantWithoutThePawnDropped", "4k3/8/8/8/8/8/8/4K3 w - e6 0 1",
                "4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},
        FenCase{"TooFewFields", "4k3/8/8/8/8/8/8/4K3 w -", "four fields", false},
        FenCase{"TooManyFields", "4k3/8/8/8/8/8/8/4K3 w - - 0 1 x", "more than six", false},
        FenCase{"NineSquaresOnARank", "4k3/8/8/8/8/8/8/4K3P w - - 0 1", "rank 1", false},
        FenCase{"SevenSquaresOnARank", "4k3/7/8/8/8/8/8/4K3 w - - 0 1", "rank 7", false},
        FenCase{"NineRanks", "4k3/8/8/8/8/8/8/8/4K3 w - - 0 1", "more than 8 ranks", false},
        FenCase{"SevenRanks", "4k3/8/8/8/8/8/4K3 w - - 0 1", "7 ranks", false},
        FenCase{"APieceTheEngineDoesNotPlay", "4k3/8/8/8/8/8/8/3VK3 w - - 0 1", "'V'", false},
        FenCase{"NoWhiteKing", "4k3/8/8/8/8/8/8/8 w - - 0 1", "White does not have", false},
        FenCase{"TwoBlackKings", "4k2k/8/8/8/8/8/8/4K3 w - - 0 1", "Black does not have", false},
        FenCase{"PawnOnTheLastRank", "4k2P/8/8/8/8/8/8/4K3 w - - 0 1", "pawn stands", false},
        FenCase{"NinePawns", "4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1", "more pieces", false},
        FenCase{"TenQueensWithPawns", "4k3/8/8/8/8/QQQ5/PPPPPPPP/4K3 w - - 0 1", "more pieces",
                false},
        FenCase{"SideNeitherWNorB", "4k3/8/8/8/8/8/8/4K3 W - - 0 1", "side to move", false},
        FenCase{"CastlingLetterUnknown", "4k3/8/8/8/8/8/8/4K3 w A - 0 1", "castling", false},
        FenCase{"CastlingRightTwice", "r3k2r/8/8/8/8/8/8/R3K2R w KK - 0 1", "twice", false},
        FenCase{"EnPassantOnTheWrongRank", "4k3/8/8/8/8/8/8/4K3 w - e3 0 1", "rank 6", false},
        FenCase{"ClockNotANumber", "4k3/8/8/8/8/8/8/4K3 w - - x 1", "half-move clock", false},
        FenCase{"NegativeMoveNumber", "4k3/8/8/8/8/8/8/4K3 w - - 0 -3", "move number", false},
        FenCase{"SideNotToMoveInCheck", "4k3/8/8/8/8/8/8/4R1K1 w - - 0 1", "in check", false},
        FenCase{"ControlByte",
                "4k3/8/8/8/8/8/8/4K\x01"
                "2 w - - 0 1",
                "no piece letter", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane::notation
