// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/rules.h"
#include "notation/move_text.h"
#include "test_positions.h"

using namespace corvane::core;
using namespace corvane::notation;

namespace {

// Checks the way from move text to a move in two stages. read_move_text turns text in several
// dialects into coordinate text for a given position, and parse_move_text and parse_coord_move
// turn text into MoveRec records, with markers for game results. The table tests set up a position
// from a FEN and compare what comes back, the unreadable flag included. One test takes its
// expected move from the order of legal_moves instead of a fixed string, so it follows the move
// generator.
constexpr std::string_view kKnightTakesOnF3 =
    "rnbqkbnr/ppppp1pp/8/8/8/5p2/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// The rooks on d4 and h1 both reach d1 and differ in file and rank, so a hint of either kind
// singles one out.
constexpr std::string_view kTwoRooks = "k7/8/8/8/3R4/1K6/8/7R w - - 0 1";
// The queen on b2 reaches e5 along the diagonal over c3 and d4.
constexpr std::string_view kQueenTakes = "k7/8/8/4p3/8/8/1Q6/K7 w - - 0 1";
constexpr std::string_view kPawnOnE7 = "k7/4P3/8/8/8/8/8/K7 w - - 0 1";
constexpr std::string_view kPawnTakesPawn = "k7/8/8/3p4/4P3/8/8/K7 w - - 0 1";
constexpr std::string_view kBlackPawnTakes = "k7/8/8/3p4/4P3/8/8/K7 b - - 0 1";
// The pawn stands one step from e4, so "e4" must be read as e3-e4 and not as a double step from
// e2.
constexpr std::string_view kPawnOnE3 = "k7/8/8/8/8/4P3/8/K7 w - - 0 1";
// Neither e3 nor e2 holds a pawn, so "e4" has nothing to move.
constexpr std::string_view kNoEPawn = "k7/8/8/8/8/8/3P4/K7 w - - 0 1";

// An empty coord with unreadable false means that no move was found for the text, as for "Nf4"
// from the start position. With unreadable true, coord holds what is left of the text after the
// reader's rewriting: "Nz3" stays as it is, "e:d9" becomes "exd9" and "!" becomes empty.
struct ReadCase {
  const char* name;
  std::string_view fen;
  std::string text;
  std::string coord;
  bool unreadable = false;
};

class ReadMoveTextTest : public WithEngineLibrary {
 protected:
  void ExpectAll(std::initializer_list<ReadCase> cases) {
    for (const ReadCase& c : cases) {
      // The cases share the same EXPECT lines, so the trace is what names the failing one.
      SCOPED_TRACE(c.name);
      const BoardPosition p = PositionFromFen(c.fen);
      // The side comes from the position itself, so a case sets it through its FEN alone.
      const MoveTextReading reading = read_move_text(p, c.text, p.black_to_move());
      EXPECT_EQ(reading.coord, c.coord);
      EXPECT_EQ(reading.unreadable, c.unreadable);
    }
  }
};

// Letters of other dialects stand for the same pieces: Z is a knight, T a rook, D a queen and L a
// bishop. The board decides the separator in the answer, not the text: "Nxf3" onto an empty square
// gives g1-f3, and "Nf3" onto a pawn gives g1xf3. The literal with byte escapes is split before
// "d1" because d is a hex digit and would lengthen the escape.
TEST_F(ReadMoveTextTest, PieceMovesInEveryDialect) {
  ExpectAll({
      {"plain", kStartFen, "Nf3", "g1-f3"},
      {"check sign", kStartFen, "Nf3+", "g1-f3"},
      {"annotations", kStartFen, "Nf3!?", "g1-f3"},
      {"capture sign on an empty square", kStartFen, "Nxf3", "g1-f3"},
      {"Z for knight", kStartFen, "Zf3", "g1-f3"},
      {"colon as capture sign", kStartFen, "N:f3", "g1-f3"},
      {"from-square named", kStartFen, "Ng1f3", "g1-f3"},
      {"capture", kKnightTakesOnF3, "Nxf3", "g1xf3"},
      {"capture without its sign", kKnightTakesOnF3, "Nf3", "g1xf3"},
      {"both squares and a capture", kKnightTakesOnF3, "Ng1xf3", "g1xf3"},
      {"T and a file", kTwoRooks, "Tdd1", "d4-d1"},
      {"R and the other file", kTwoRooks, "Rhd1", "h1-d1"},
      {"T and a rank", kTwoRooks, "T1d1", "h1-d1"},
      {"R and the other rank", kTwoRooks, "R4d1", "d4-d1"},
      {"D for queen", kQueenTakes, "Dxe5", "b2xe5"},
      {"queen", kQueenTakes, "Qe5", "b2xe5"},
      {"L for bishop", "k7/8/8/8/8/8/8/K1B5 w - - 0 1", "Lf4", "c1-f4"},
      {"black knight", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "Nf6",
       "g8-f6"},
      {"no piece can go there", kStartFen, "Nf4", ""},
      {"hint matches no piece", kTwoRooks, "Tad1", ""},
      {"hint is neither file nor rank", kTwoRooks,
       "T\xCB\x9D"
       "d1",
       ""},
      {"wrong length", kStartFen, "Ng1-f3", ""},
  });
}

// A capture may name only its two files: "ed" finds e4xd5, and also the en passant capture e5xd6.
// "ef" is understood but fits no legal move, so it gives an empty coord. A push to the last rank
// without a letter comes back as e7-e8, with no piece chosen for the caller.
TEST_F(ReadMoveTextTest, PawnMovesAndPromotions) {
  ExpectAll({
      {"double step", kStartFen, "e4", "e2-e4"},
      {"single step", kStartFen, "e3", "e2-e3"},
      {"pawn nearest the target", kPawnOnE3, "e4", "e3-e4"},
      {"no pawn on the file behind", kNoEPawn, "e4", ""},
      {"black double step", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "e5",
       "e7-e5"},
      {"promotion without =", kPawnOnE7, "e8Q", "e7-e8=Q"},
      {"promotion", kPawnOnE7, "e8=Q", "e7-e8=Q"},
      {"D for queen", kPawnOnE7, "e8=D", "e7-e8=Q"},
      {"promotion with check", kPawnOnE7, "e8=Q+", "e7-e8=Q"},
      {"Z for knight", kPawnOnE7, "e8=Z", "e7-e8=N"},
      {"push to the last rank without letter", kPawnOnE7, "e8", "e7-e8"},
      {"capture", kPawnTakesPawn, "exd5", "e4xd5"},
      {"capture by files and target", kPawnTakesPawn, "ed5", "e4xd5"},
      {"colon capture", kPawnTakesPawn, "e:d5", "e4xd5"},
      {"capture by files only", kPawnTakesPawn, "ed", "e4xd5"},
      {"black capture", kBlackPawnTakes, "dxe4", "d5xe4"},
      {"black capture by files only", kBlackPawnTakes, "de", "d5xe4"},
      {"capture by files fitting no move", kPawnTakesPawn, "ef", ""},
      {"capture promotion", "3r3k/4P3/8/8/8/8/8/K7 w - - 0 1", "exd8=Q", "e7xd8=Q"},
      {"capture by files with letter", "3r3k/4P3/8/8/8/8/8/K7 w - - 0 1", "ed=N", "e7xd8=N"},
      {"capture by files, letter without =", "3r3k/4P3/8/8/8/8/8/K7 w - - 0 1", "edQ", "e7xd8=Q"},
      {"en passant", "k7/8/8/3pP3/8/8/8/K7 w - d6 0 1", "exd6", "e5xd6"},
      {"en passant by files only", "k7/8/8/3pP3/8/8/8/K7 w - d6 0 1", "ed", "e5xd6"},
  });
}

// The three spellings of castling all become o-o or o-o-o, and a trailing check or mate sign is
// dropped. Result tokens pass through unchanged. A target or origin outside ranks 1 to 8 makes a
// text unreadable: "exd1" is refused for White because the pawn would have to come from rank 0.
// The run of 100000 signs shows that length alone does no harm: it is stripped to nothing and
// reported like a single "!".
TEST_F(ReadMoveTextTest, CastlingResultsAndUnreadableText) {
  ExpectAll({
      {"zeros", kStartFen, "0-0", "o-o"},
      {"lower case", kStartFen, "o-o", "o-o"},
      {"upper case", kStartFen, "O-O", "o-o"},
      {"zeros with check", kStartFen, "0-0+", "o-o"},
      {"with mate", kStartFen, "O-O#", "o-o"},
      {"long zeros", kStartFen, "0-0-0", "o-o-o"},
      {"long upper case", kStartFen, "O-O-O", "o-o-o"},
      {"white wins", kStartFen, "1-0", "1-0"},
      {"black wins", kStartFen, "0-1", "0-1"},
      {"draw", kStartFen, "1/2-1/2", "1/2-1/2"},
      {"short draw", kStartFen, "1/2", "1/2"},
      {"draw token", kStartFen, std::string(kDrawToken), std::string(kDrawToken)},
      {"no result", kStartFen, "-", "-"},
      {"the asterisk is no result here", kStartFen, "*", ""},
      {"empty text", kStartFen, "", ""},
      {"move number in front", kStartFen, "1.e4", ""},
      {"annotation only", kStartFen, "!", "", true},
      {"annotations only", kStartFen, "+#!?", "", true},
      {"hyphens only", kStartFen, "--", "", true},
      {"piece to a square off the board", kStartFen, "Nz3", "Nz3", true},
      {"five characters off the board", kStartFen, "Ni9f3", "Ni9f3", true},
      {"push to rank 9", kStartFen, "e9", "e9", true},
      {"push to rank 0", kStartFen, "e0", "e0", true},
      {"capture to rank 9", kStartFen, "exd9", "exd9", true},
      {"capture from rank 0", kStartFen, "exd1", "exd1", true},
      {"capture too short", kStartFen, "ex", "ex", true},
      {"pawn capture from a non-file", kStartFen, "1xd5", "1xd5", 1},
      {"rewritten text is returned", kStartFen, "e:d9", "exd9", 1},
      {"letter alone", kStartFen, "Q", ""},
      {"over-long annotation run", kStartFen, std::string(100000, '!'), "", 1},
  });
}

// "ed" leaves the promotion piece open, so four legal moves fit. The reader must settle on the
// last of them for White and the first for Black, in the order in which legal_moves lists them.
TEST_F(ReadMoveTextTest, CaptureByFilesAmongPromotionsTakesLastForWhiteAndFirstForBlack) {
  struct Case {
    const char* name;
    std::string_view fen;
    const char* text;
  };
  const Case cases[] = {
      {"white", "3r3k/4P3/8/8/8/8/8/K7 w - - 0 1", "ed"},
      {"black", "k7/8/8/8/8/8/4p3/3R3K b - - 0 1", "ed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BoardPosition p = PositionFromFen(c.fen);
    // The same generator order is the measure here, so a change in that order changes the expected
    // piece along with it.
    const MoveList legal = legal_moves(p, p.black_to_move());
    std::vector<std::string> promotions;
    // toX 4 is the d file. The pawn can also promote by going straight ahead on the e file, and
    // the test on toX leaves those four moves out.
    for (int i = 0; i < legal.count; ++i)
      if (legal.moves[i].toX == 4 && legal.moves[i].promo != 0)
        promotions.push_back(move_to_coord(p, legal.moves[i]));
    // This must stop the test, since front() and back() on an empty list would be undefined.
    ASSERT_EQ(promotions.size(), 4u);
    const std::string expected = p.black_to_move() ? promotions.front() : promotions.back();
    EXPECT_EQ(read_move_text(p, c.text, p.black_to_move()).coord, expected);
    // If both ends were the same move, the check above could not tell the first from the last.
    EXPECT_NE(promotions.front(), promotions.back());
  }
}

// The record's first four numbers are the from-file, from-row, to-file and to-row. Files count
// from 1 for a, and rows count from the top, so a row is 9 minus the rank: g1 is 7, 8 and f3 is 6,
// 6.
struct ParseCase {
  const char* name;
  std::string text;
  MoveRec move;
};

// A result leaves the squares at zero and puts its marker in the sixth number, where a move has
// its promotion piece: 250 for "1-0" and 252 for "-". Castling gives the king's from-square and a
// 1 in the fifth number, with the to-square left at zero. Text that fits no move gives a1-a1, not
// an all-zero record, so a caller must test for equal squares.
TEST_F(ReadMoveTextTest, ParseSANMoveGivesRecordsAndResultMarkers) {
  const BoardPosition start = PositionFromFen(kStartFen);
  const ParseCase cases[] = {
      {"knight", "Nf3", {7, 8, 6, 6, 0, 0, 0, 0}},
      {"castling", "O-O", {5, 8, 0, 0, 1, 0, 0, 0}},
      {"white wins", "1-0", {0, 0, 0, 0, 0, 250, 0, 0}},
      {"short draw", "1/2", {0, 0, 0, 0, 0, 251, 0, 0}},
      {"draw token", std::string(kDrawToken), {0, 0, 0, 0, 0, 251, 0, 0}},
      {"no result", "-", {0, 0, 0, 0, 0, 252, 0, 0}},
      {"no move fits: a1-a1", "Nf4", {1, 8, 1, 8, 0, 0, 0, 0}},
      {"the asterisk fits no move", "*", {1, 8, 1, 8, 0, 0, 0, 0}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // kFalse says that Black is not to move, in agreement with the start position.
    EXPECT_EQ(parse_move_text(start, c.text, kFalse), c.move);
  }
}

// Runs without the engine library fixture. Two kinds of unusable text differ here: "*" gives an
// all-zero record, while empty text gives a1-a1.
TEST(ParseCoordMove, ReadsCoordinateTextAndResultTokens) {
  const BoardPosition start = PositionFromFen(kStartFen);
  const ParseCase cases[] = {
      {"move", "e2-e4", {5, 7, 5, 5, 0, 0, 0, 0}},
      {"castling", "o-o-o", {5, 8, 0, 0, 2, 0, 0, 0}},
      {"black wins", "0-1", {0, 0, 0, 0, 0, 251, 0, 0}},
      {"draw", "1/2-1/2", {0, 0, 0, 0, 0, 251, 0, 0}},
      {"the asterisk is not coordinate text", "*", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"empty text", "", {1, 8, 1, 8, 0, 0, 0, 0}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parse_coord_move(start, c.text), c.move);
  }
}

}  // namespace
