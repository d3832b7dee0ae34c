// SPDX-License-Identifier: GPL-3.0-or-later
// The three rules exports as the program calls them: move lists of either
// side, the list's record forms (castling, en passant, promotion order),
// check detection, and what applying a move does to a record.
#include <gtest/gtest.h>

#include <cstring>

#include "core/engine_exports.h"
#include "tests/engine_rules/record_fixtures.h"

namespace corvane::engine {
namespace {

using testing::describe;
using testing::legal_moves;
using testing::list_has;
using testing::move_from_text;
using testing::record_from_fen;

// Pins down how the rules exports treat a board record. Positions are built from FEN, then moves
// are listed for a side, a king is tested for check, or one move is applied and the record
// compared with what it should have become. Two rules run through the tests: the side whose moves
// are listed comes from the argument and not from blackToMove, and applying a move leaves
// blackToMove alone. An illegal or malformed move must leave the record untouched.
constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST(GetMove, StartPositionGivesTwentyMovesToEitherSide) {
  const BoardPosition start = record_from_fen(kStart);
  // Sixteen pawn moves and four knight moves, the same for both sides.
  EXPECT_EQ(legal_moves(start, 0).count, 20);
  EXPECT_EQ(legal_moves(start, 1).count, 20);  // Black, asked out of turn
  EXPECT_TRUE(list_has(legal_moves(start, 1), move_from_text("e7e5")));
  EXPECT_TRUE(list_has(legal_moves(start, 0), move_from_text("g1f3")));
}

// White has 16 moves here (ten with the rook, five with the king, and castling) and Black five
// with the king, so a side read wrongly changes the count. 0x100 has a low byte of zero and
// therefore means White; -1 has 255 there and means Black.
TEST(GetMove, SideIsTheLowByteAnyNonZeroValueMeaningBlack) {
  const BoardPosition pos = record_from_fen("4k3/8/8/8/8/8/8/R3K3 w Q - 0 1");
  const int white_moves = legal_moves(pos, 0).count;
  EXPECT_EQ(legal_moves(pos, 0x100).count, white_moves);
  for (const int side : {1, 2, 255, -1}) EXPECT_EQ(legal_moves(pos, side).count, 5) << side;
}

TEST(GetMove, PromotionsAreListedInTheOrderThatMakesAQueenTheDefault) {
  const BoardPosition pos = record_from_fen("4k3/P7/8/8/8/8/7p/4K3 w - - 0 1");
  const MoveList white = legal_moves(pos, 0);
  const MoveList black = legal_moves(pos, 1);
  // Joins the promotion codes in list order, skipping moves whose promo is zero. Comparing the
  // joined text checks the order as well as the set: White's codes must rise and Black's must
  // fall.
  const auto promotions = [](const MoveList& list) {
    std::string order;
    for (int i = 0; i < list.count; ++i)
      if (list.moves[i].promo) order += std::to_string(list.moves[i].promo) + " ";
    return order;
  };
  EXPECT_EQ(promotions(white), "2 3 4 5 ");
  EXPECT_EQ(promotions(black), "11 10 9 8 ");
  EXPECT_TRUE(list_has(white, move_from_text("a7a8", 0, 5)));
  EXPECT_TRUE(list_has(black, move_from_text("h2h1", 0, 11)));
}

TEST(GetMove, EnPassantForTheSideAskedRightAfterTheDoubleStep) {
  // Black's d7-d5 applied to a copy whose side to move is not flipped, as
  // the move commit does before asking the opponent for its replies.
  BoardPosition pos = record_from_fen("4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1");
  const MoveRec double_step = move_from_text("d7d5");
  // Applying the move sets epFile to the file counted from one, so d gives 4, and leaves
  // blackToMove true. White's replies are then asked for on a record that still says Black is to
  // move.
  corvane_MakeMove(&pos, &double_step);
  ASSERT_EQ(pos.epFile, 4);
  ASSERT_EQ(pos.blackToMove, kTrue);
  const MoveList white = legal_moves(pos, 0);
  // The last two arguments name the pawn taken, not the target square: d5 is file 4 and the fourth
  // row counted from the top. In the mirrored case below, e4 is file 5 and row 5.
  EXPECT_TRUE(list_has(white, move_from_text("e5d6", 0, 0, 4, 4)));

  // And the other way round: Black takes onto rank 3 whatever blackToMove says.
  BoardPosition other = record_from_fen("4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1");
  const MoveRec white_step = move_from_text("e2e4");
  corvane_MakeMove(&other, &white_step);
  ASSERT_EQ(other.blackToMove, kFalse);
  EXPECT_TRUE(list_has(legal_moves(other, 1), move_from_text("d4e3", 0, 0, 5, 5)));
}

TEST(GetMove, NoEnPassantWhereItWouldExposeTheKing) {
  // The horizontal pin: both pawns leave the fifth rank at once.
  const BoardPosition pos = record_from_fen("4k3/8/8/K2pP2r/8/8/8/8 w - - 0 1", 4);
  EXPECT_FALSE(list_has(legal_moves(pos, 0), move_from_text("e5d6", 0, 0, 4, 4)));
  // The counterpart with the king off the fifth rank: it shows that the capture is missing above
  // because of the pin, not because the record was set up wrongly.
  const BoardPosition free_pos = record_from_fen("4k3/8/8/3pP3/8/8/7r/K7 w - - 0 1", 4);
  EXPECT_TRUE(list_has(legal_moves(free_pos, 0), move_from_text("e5d6", 0, 0, 4, 4)));
}

// In the rights byte, 1 is the king side, 2 the queen side and 3 both; a castling move carries 1
// or 2 for its side. The rights alone do not suffice: with 3 set but no rook on h1, only the queen
// side is listed. A rook on f2 attacks f1, which the king would cross, and so stops the king side
// only. One on b2 attacks b1, which only the rook crosses, and stops nothing.
TEST(GetMove, CastlingNeedsRightsKingAndRookAtHomeAndSafeSquares) {
  struct Case {
    const char* name;
    const char* fen;
    uint8_t castle_white;
    bool king_side, queen_side;
  };
  const Case cases[] = {
      {"both", "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", 3, true, true},
      {"rights alone", "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", 0, false, false},
      {"king side right only", "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", 1, true, false},
      {"rook gone", "r3k2r/8/8/8/8/8/8/R3K3 w - - 0 1", 3, false, true},
      {"king gone", "r3k2r/8/8/8/8/8/8/R2K3R w - - 0 1", 3, false, false},
      {"piece between", "r3k2r/8/8/8/8/8/8/RN2K1NR w - - 0 1", 3, false, false},
      {"through check", "r3k2r/8/8/8/8/8/5r2/R3K2R w - - 0 1", 3, false, true},
      {"b-file attacked is fine", "r3k2r/8/8/8/8/8/1r6/R3K2R w - - 0 1", 3, true, true},
      {"out of check", "r3k2r/8/8/8/8/8/4r3/R3K2R w - - 0 1", 3, false, false},
  };
  for (const Case& c : cases) {
    BoardPosition pos = record_from_fen(c.fen);
    // Overrides the rights taken from the FEN, so that a case can claim a right whose king or rook
    // is not at home.
    pos.castleWhite = c.castle_white;
    const MoveList list = legal_moves(pos, 0);
    EXPECT_EQ(list_has(list, move_from_text("e1g1", 1)), c.king_side) << c.name;
    EXPECT_EQ(list_has(list, move_from_text("e1c1", 2)), c.queen_side) << c.name;
  }
}

// Being attacked and having moves are checked together, because only the pair tells the endings
// apart: mate is attacked without moves, stalemate is not attacked without moves.
TEST(KingAttackedAndGetMove, CheckMateAndStalemate) {
  struct Case {
    const char* name;
    const char* fen;
    int side;  // as the program passes it: 0 White, -1 Black
    bool attacked;
    bool has_moves;
  };
  const Case cases[] = {
      {"start", kStart, 0, false, true},
      {"check", "4k3/8/8/8/8/8/4r3/4K3 w - - 0 1", 0, true, true},
      {"the checker's king is safe", "4k3/8/8/8/8/8/4r3/4K3 w - - 0 1", -1, false, true},
      {"mate", "7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", -1, true, false},
      {"stalemate", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", -1, false, false},
      {"knight check", "4k3/8/8/8/8/5n2/8/4K3 w - - 0 1", 0, true, true},
      {"pawn check", "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", 0, true, true},
  };
  for (const Case& c : cases) {
    const BoardPosition pos = record_from_fen(c.fen);
    // Only zero or non-zero counts in the result, so it is turned into a bool before the
    // comparison.
    EXPECT_EQ(corvane_KingAttacked(&pos, c.side) != 0, c.attacked) << c.name;
    EXPECT_EQ(legal_moves(pos, c.side ? 1 : 0).count > 0, c.has_moves) << c.name;
  }
}

// One move applied to a record: what must have changed, and that nothing
// else did (blackToMove in particular).
struct MakeCase {
  // Becomes the test's name in the suite below, so it must be unique there and hold only letters,
  // digits and underscores.
  const char* name;
  const char* fen;
  // Counted from one, with 0 for none; the FEN strings of the cases leave their own en passant
  // field at "-".
  uint8_t ep_file;  // of the position before the move
  MoveRec move;
  const char* after;  // FEN of the squares after, "" when nothing may change
  // Not read in the cases where the move is refused, since the test returns before comparing them.
  uint8_t ep_after, white_after, black_after;
};

class MakeMoveTest : public ::testing::TestWithParam<MakeCase> {};

TEST_P(MakeMoveTest, ChangesExactlyWhatTheMoveChanges) {
  const MakeCase& c = GetParam();
  BoardPosition pos = record_from_fen(c.fen, c.ep_file);
  const BoardPosition before = pos;
  corvane_MakeMove(&pos, &c.move);
  if (*c.after == '\0') {
    // Compares the whole record, so a refused move may not even clear epFile or a castling right.
    EXPECT_EQ(std::memcmp(&pos, &before, sizeof pos), 0) << describe(c.move);
    return;
  }
  // Only the squares of this record are used. Its side to move and rights may differ from the
  // result: after e2e4 the FEN says Black, while blackToMove must stay as it was.
  const BoardPosition expected = record_from_fen(c.after);
  EXPECT_EQ(std::memcmp(pos.squares, expected.squares, sizeof pos.squares), 0) << describe(c.move);
  EXPECT_EQ(pos.epFile, c.ep_after);
  EXPECT_EQ(pos.castleWhite, c.white_after);
  EXPECT_EQ(pos.castleBlack, c.black_after);
  EXPECT_EQ(pos.blackToMove, before.blackToMove);
}

// Builds a castling record without a destination. With from_y 8 the origin is e1, file 5 in the
// eighth row from the top; with 0 the origin stays empty too, and the row has to come from the
// side to move.
MoveRec castle(uint8_t side, uint8_t from_y) {
  MoveRec m{};
  m.castle = side;
  m.fromX = from_y ? 5 : 0;
  m.fromY = from_y;
  return m;
}

// Some results worth tracing: h1h5 takes White's rights from 3 to 2, while a1a8 costs each side
// its queen side and leaves 1 and 1. The e7e5 case moves a black pawn on a record with White to
// move, so the colour follows the piece on the origin square. A missing promotion piece is filled
// in as a queen, but a promo on an ordinary move, or one of the other colour, is refused. En
// passant needs both epFile and the right pawn fields: 5 and 4 instead of 4 and 4 is refused.
INSTANTIATE_TEST_SUITE_P(
    Records, MakeMoveTest,
    ::testing::Values(
        MakeCase{"DoubleStepSetsEpFile", kStart, 0, move_from_text("e2e4"),
                 "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", 5, 3, 3},
        MakeCase{"OtherMoveClearsEpFile",
                 "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", 5,
                 move_from_text("g8f6"),
                 "rnbqkb1r/pppppppp/5n2/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1", 0, 3, 3},
        MakeCase{"BlackMovesWhateverBlackToMoveSays", kStart, 0, move_from_text("e7e5"),
                 "rnbqkbnr/pppp1ppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 3, 3},
        MakeCase{"CastlingFromTextWithoutSquares", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 0,
                 castle(1, 8), "r3k2r/8/8/8/8/8/8/R4RK1 b kq - 0 1", 0, 0, 3},
        MakeCase{"CastlingRowFromTheSideToMove", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", 0,
                 castle(2, 0), "2kr3r/8/8/8/8/8/8/R3K2R w KQ - 0 1", 0, 3, 0},
        MakeCase{"CastlingWithBothSquares", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 0,
                 move_from_text("e1c1", 2), "r3k2r/8/8/8/8/8/8/2KR3R b kq - 0 1", 0, 0, 3},
        MakeCase{"CastlingThroughCheckIsRefused", "r3k2r/8/8/8/8/8/5r2/R3K2R w KQkq - 0 1", 0,
                 castle(1, 8), "", 0, 0, 0},
        MakeCase{"CastlingWithoutTheRightIsRefused", "r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", 0,
                 castle(1, 8), "", 0, 0, 0},
        MakeCase{"KingTwoStepsWithoutCastleByteIsRefused", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
                 0, move_from_text("e1g1"), "", 0, 0, 0},
        MakeCase{"RookMoveLosesItsSide", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 0,
                 move_from_text("h1h5"), "r3k2r/8/8/7R/8/8/8/R3K3 b Qkq - 0 1", 0, 2, 3},
        MakeCase{"RookTakenLosesItsSide", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 0,
                 move_from_text("a1a8"), "R3k2r/8/8/8/8/8/8/4K2R b Kk - 0 1", 0, 1, 1},
        MakeCase{"EnPassantRemovesThePawnBeside", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", 4,
                 move_from_text("e5d6", 0, 0, 4, 4), "4k3/8/3P4/8/8/8/8/4K3 b - - 0 1", 0, 0, 0},
        MakeCase{"EnPassantWithWrongPawnFieldsIsRefused", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", 4,
                 move_from_text("e5d6", 0, 0, 5, 4), "", 0, 0, 0},
        MakeCase{"EnPassantWithoutTheEpFileIsRefused", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", 0,
                 move_from_text("e5d6", 0, 0, 4, 4), "", 0, 0, 0},
        MakeCase{"PromotionWithoutPieceMakesAQueen", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", 0,
                 move_from_text("a7a8"), "Q3k3/8/8/8/8/8/8/4K3 b - - 0 1", 0, 0, 0},
        MakeCase{"PromotionToAKnight", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", 0,
                 move_from_text("a7a8", 0, 2), "N3k3/8/8/8/8/8/8/4K3 b - - 0 1", 0, 0, 0},
        MakeCase{"BlackPromotionCapturing", "4k3/8/8/8/8/8/p7/1R2K3 b - - 0 1", 0,
                 move_from_text("a2b1", 0, 10), "4k3/8/8/8/8/8/8/1r2K3 w - - 0 1", 0, 0, 0},
        MakeCase{"PromotionToTheOtherColoursPieceIsRefused", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", 0,
                 move_from_text("a7a8", 0, 11), "", 0, 0, 0},
        MakeCase{"PromoOnAnOrdinaryMoveIsRefused", kStart, 0, move_from_text("e2e4", 0, 5), "", 0,
                 0, 0},
        MakeCase{"PinnedPieceIsRefused", "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", 0,
                 move_from_text("e2c3"), "", 0, 0, 0},
        MakeCase{"MoveIntoCheckIsRefused", "4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", 0,
                 move_from_text("e1e2"), "", 0, 0, 0},
        MakeCase{"IgnoringCheckIsRefused", "4k3/4r3/8/8/8/8/8/R3K3 w - - 0 1", 0,
                 move_from_text("a1a2"), "", 0, 0, 0},
        MakeCase{"EmptyOriginIsRefused", kStart, 0, move_from_text("e4e5"), "", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane::engine
