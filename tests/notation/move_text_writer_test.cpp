// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "notation/move_text.h"
#include "test_positions.h"

using namespace corvane::notation;

namespace {

// Positions the cases below share.
constexpr std::string_view kPawnTakesPawn = "k7/8/8/3p4/4P3/8/8/K7 w - - 0 1";
// Black's pawn on d5 has just made a double step over d6, so e5xd6 captures a pawn that does not
// stand on the target square.
constexpr std::string_view kWhiteEnPassant = "k7/8/8/3pP3/8/8/8/K7 w - d6 0 1";
// The mirror case: White's pawn on e4 has passed over e3, and Black's pawn on d4 takes there.
constexpr std::string_view kBlackEnPassant = "k7/8/8/8/3pP3/8/8/K7 b - e3 0 1";
// The pawn on e7 can go straight to e8 or take the rook on d8, so one position serves both kinds
// of promotion.
constexpr std::string_view kWhitePromotes = "3r3k/4P3/8/8/8/8/8/K7 w - - 0 1";
constexpr std::string_view kBlackPromotes = "k7/8/8/8/8/8/4p3/K7 b - - 0 1";
// Only the side to move differs from kStartFen, which is what sends castling to the black king's
// row.
constexpr std::string_view kStartBlackToMove =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1";

// The eight numbers of a record are from-file, from-row, to-file, to-row, castling, promotion
// piece, and the file and row of a pawn taken en passant. Rows count from the top, so e2 is 5, 7.
// In e5xd6 the last pair is 4, 4: the pawn taken stands on d5, not on d6.
struct ToCoordCase {
  const char* name;
  std::string_view fen;
  MoveRec move;
  const char* coord;
};

// The separator is x when the to-square is occupied or the record names an en passant pawn.
// Castling is told by the fifth number alone, so the squares beside it may be filled or zero.
// Records that name no move on the board, such as a result marker or file 9, give empty text. A
// promotion code that has no letter loses only its ending: the squares are still written.
TEST(MoveToCoord, WritesBothSquaresWithSeparatorAndPromotion) {
  const ToCoordCase cases[] = {
      {"pawn push", kStartFen, {5, 7, 5, 5, 0, 0, 0, 0}, "e2-e4"},
      {"knight move", kStartFen, {7, 8, 6, 6, 0, 0, 0, 0}, "g1-f3"},
      {"capture", kPawnTakesPawn, {5, 5, 4, 4, 0, 0, 0, 0}, "e4xd5"},
      {"en passant onto an empty square", kWhiteEnPassant, {5, 4, 4, 3, 0, 0, 4, 4}, "e5xd6"},
      {"white promotion", kWhitePromotes, {5, 2, 5, 1, 0, kWhiteQueen, 0, 0}, "e7-e8=Q"},
      {"promotion by capture", kWhitePromotes, {5, 2, 4, 1, 0, kWhiteQueen, 0, 0}, "e7xd8=Q"},
      {"black promotion in upper case",
       kBlackPromotes,
       {5, 7, 5, 8, 0, kBlackKnight, 0, 0},
       "e2-e1=N"},
      {"king side castling", kStartFen, {5, 8, 7, 8, 1, 0, 0, 0}, "o-o"},
      {"queen side castling without squares", kStartFen, {5, 8, 0, 0, 2, 0, 0, 0}, "o-o-o"},
      {"unknown castle value", kStartFen, {5, 8, 7, 8, 3, 0, 0, 0}, ""},
      {"all-zero record", kStartFen, {0, 0, 0, 0, 0, 0, 0, 0}, ""},
      {"result marker", kStartFen, {0, 0, 0, 0, 0, 250, 0, 0}, ""},
      {"to-square off the board", kStartFen, {5, 7, 9, 5, 0, 0, 0, 0}, ""},
      {"promotion code without a letter", kWhitePromotes, {5, 2, 5, 1, 0, 14, 0, 0}, "e7-e8"},
  };
  for (const ToCoordCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The writer gets the position as well as the record, since the record alone does not say
    // whether the to-square is occupied.
    EXPECT_EQ(move_to_coord(PositionFromFen(c.fen), c.move), c.coord);
  }
}

// The reverse of ToCoordCase, with the text as input and the full record expected.
struct ToMoveCase {
  const char* name;
  std::string_view fen;
  const char* coord;
  MoveRec move;
};

// Text is read from left to right, and a bad character ends the reading with the numbers found so
// far: "e2-z4" keeps 5, 7 and "e9-e4" keeps only the file 5. A to-square that is missing
// altogether reads as a1 instead. The side to move, not the rank, gives the promotion piece its
// colour: "e7-e8=Q" yields 5 for White and 11 for Black. A missing, unknown or lower-case letter
// leaves that number at 0.
TEST(CoordToMove, ReadsSquaresCastlingEnPassantAndPromotion) {
  const ToMoveCase cases[] = {
      {"pawn push", kStartFen, "e2-e4", {5, 7, 5, 5, 0, 0, 0, 0}},
      {"capture of a piece", kPawnTakesPawn, "e4xd5", {5, 5, 4, 4, 0, 0, 0, 0}},
      {"white en passant", kWhiteEnPassant, "e5xd6", {5, 4, 4, 3, 0, 0, 4, 4}},
      {"black en passant", kBlackEnPassant, "d4xe3", {4, 5, 5, 6, 0, 0, 5, 5}},
      {"o-o for white", kStartFen, "o-o", {5, 8, 0, 0, 1, 0, 0, 0}},
      {"0-0 for white", kStartFen, "0-0", {5, 8, 0, 0, 1, 0, 0, 0}},
      {"o-o for black", kStartBlackToMove, "o-o", {5, 1, 0, 0, 1, 0, 0, 0}},
      {"o-o-o for white", kStartFen, "o-o-o", {5, 8, 0, 0, 2, 0, 0, 0}},
      {"0-0-0 for black", kStartBlackToMove, "0-0-0", {5, 1, 0, 0, 2, 0, 0, 0}},
      {"upper-case O-O is no castling", kStartFen, "O-O", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"white promotes to queen", kWhitePromotes, "e7-e8=Q", {5, 2, 5, 1, 0, 5, 0, 0}},
      {"black to move promotes to black queen",
       kBlackPromotes,
       "e7-e8=Q",
       {5, 2, 5, 1, 0, 11, 0, 0}},
      {"black knight", kBlackPromotes, "e2-e1=N", {5, 7, 5, 8, 0, 8, 0, 0}},
      {"empty text reads a1-a1", kStartFen, "", {1, 8, 1, 8, 0, 0, 0, 0}},
      {"missing to-square reads a1", kStartFen, "e2", {5, 7, 1, 8, 0, 0, 0, 0}},
      {"bad to-file stops the reading", kStartFen, "e2-z4", {5, 7, 0, 0, 0, 0, 0, 0}},
      {"rank 9 stops the reading", kStartFen, "e9-e4", {5, 0, 0, 0, 0, 0, 0, 0}},
      {"promotion letter missing", kWhitePromotes, "e7-e8=", {5, 2, 5, 1, 0, 0, 0, 0}},
      {"promotion letter unknown", kBlackPromotes, "e2-e1=X", {5, 7, 5, 8, 0, 0, 0, 0}},
      {"promotion letter in lower case", kWhitePromotes, "e7-e8=q", {5, 2, 5, 1, 0, 0, 0, 0}},
  };
  for (const ToMoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole record is compared, so a number that should have stayed zero counts as much as the
    // squares.
    EXPECT_EQ(coord_to_move(PositionFromFen(c.fen), c.coord), c.move);
  }
}

// coord is a std::string because one case builds it from kDrawToken, which is not a plain literal.
struct SanCase {
  const char* name;
  std::string_view fen;
  std::string coord;
  const char* san;
};

// These tests run with the engine library, unlike the two above: whether a second piece counts as
// a rival depends on its legal moves.
class CoordToSanTest : public WithEngineLibrary {};

// A rival is another piece of the same kind that can legally reach the target. The file is added
// if it tells them apart, else the rank, else both. With queens on e4, h4 and h1 going to e1, the
// one on h4 shares its file with h1 and its rank with e4, so it needs both: Qh4e1. The one on h1
// shares only its file, so the rank is enough: Q1e1. A knight on f3 pinned by the bishop on d5 is
// no rival, so b1-d2 is plain Nd2.
TEST_F(CoordToSanTest, WritesShortAlgebraicNotation) {
  const SanCase cases[] = {
      {"knight", kStartFen, "g1-f3", "Nf3"},
      {"pawn push", kStartFen, "e2-e4", "e4"},
      {"black knight in upper case", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
       "g8-f6", "Nf6"},
      {"pawn capture", kPawnTakesPawn, "e4xd5", "exd5"},
      {"en passant", kWhiteEnPassant, "e5xd6", "exd6"},
      {"promotion by capture", kWhitePromotes, "e7xd8=Q", "exd8=Q"},
      {"promotion to knight", kWhitePromotes, "e7-e8=N", "e8=N"},
      {"king capture", "k7/8/8/8/8/8/4p3/4K3 w - - 0 1", "e1xe2", "Kxe2"},
      {"king move", "k7/8/8/8/8/8/4p3/4K3 w - - 0 1", "e1-f2", "Kf2"},
      {"knights by file", "rn2k3/8/5n2/8/8/8/8/4K3 b - - 0 1", "b8-d7", "Nbd7"},
      {"the other knight", "rn2k3/8/5n2/8/8/8/8/4K3 b - - 0 1", "f6-d7", "Nfd7"},
      {"knight without rival", "rn2k3/8/5n2/8/8/8/8/4K3 b - - 0 1", "f6-e4", "Ne4"},
      {"rooks on one file", "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1-a3", "R1a3"},
      {"the upper rook", "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a5-a3", "R5a3"},
      {"rook without rival", "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1-d1", "Rd1"},
      {"rooks on one rank", "4k3/8/8/8/8/8/K7/3R3R w - - 0 1", "d1-f1", "Rdf1"},
      {"three queens, both flags", "K7/8/k7/8/4Q2Q/8/8/7Q w - - 0 1", "h4-e1", "Qh4e1"},
      {"three queens, same rank", "K7/8/k7/8/4Q2Q/8/8/7Q w - - 0 1", "e4-e1", "Qee1"},
      {"three queens, same file", "K7/8/k7/8/4Q2Q/8/8/7Q w - - 0 1", "h1-e1", "Q1e1"},
      {"three queens capturing", "K7/8/k7/8/4Q2Q/8/8/4r2Q w - - 0 1", "h4xe1", "Qh4xe1"},
      {"pinned knight is no rival", "4k3/8/8/3b4/8/5N2/8/1N5K w - - 0 1", "b1-d2", "Nd2"},
      {"the same knights unpinned", "4k3/8/8/8/8/5N2/8/1N5K w - - 0 1", "b1-d2", "Nbd2"},
  };
  for (const SanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BoardPosition p = PositionFromFen(c.fen);
    // The side is taken from the position, so the Black cases need nothing beyond their FEN.
    EXPECT_EQ(coord_to_san(p, c.coord, p.black_to_move()), c.san);
  }
}

// Text that cannot be turned into a move comes back unchanged instead of empty, so a caller cannot
// tell a failure from the result alone. That covers an empty from-square, a promotion without its
// letter and a piece that has no letter. Castling changes by one form per call: 0-0 gives o-o, and
// o-o gives O-O.
TEST_F(CoordToSanTest, PassesTokensCastlingAndUnreadableTextThrough) {
  const SanCase cases[] = {
      {"white wins", kStartFen, "1-0", "1-0"},
      {"black wins", kStartFen, "0-1", "0-1"},
      {"draw", kStartFen, "1/2-1/2", "1/2-1/2"},
      {"short draw", kStartFen, "1/2", "1/2"},
      {"draw token", kStartFen, std::string(kDrawToken), "\xCB\x9D-\xCB\x9D"},
      {"unfinished", kStartFen, "*", "*"},
      {"no result", kStartFen, "-", "-"},
      {"zero castling", kStartFen, "0-0", "o-o"},
      {"zero long castling", kStartFen, "0-0-0", "o-o-o"},
      {"castling", kStartFen, "o-o", "O-O"},
      {"long castling", kStartFen, "o-o-o", "O-O-O"},
      {"upper-case castling is unreadable", kStartFen, "O-O", "O-O"},
      {"not coordinate text", kStartFen, "xyz", "xyz"},
      {"empty from-square", kStartFen, "e3-e4", "e3-e4"},
      {"promotion without letter", kWhitePromotes, "e7-e8=", "e7-e8="},
      {"piece code without a letter", "8/8/8/8/8/8/4V3/K6k w - - 0 1", "e2-e4", "e2-e4"},
  };
  for (const SanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BoardPosition p = PositionFromFen(c.fen);
    EXPECT_EQ(coord_to_san(p, c.coord, p.black_to_move()), c.san);
  }
}

}  // namespace
