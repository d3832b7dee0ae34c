// SPDX-License-Identifier: GPL-3.0-or-later
// The game record's accessors and the move commit: cells, check and mate
// signs, and following versus cutting the record from an earlier position.
#include <gtest/gtest.h>

#include "game/game_control.h"
#include "game/move_commit.h"
#include "notation/position_text.h"
#include "tests/game/game_fixture.h"

using namespace corvane::game;
using namespace corvane::notation;

namespace {

using GameRecordTest = GameCoreTest;

// Checks how the record table maps half-moves to cells, and how commit_move extends, follows or
// cuts it. Half-move n lies in row (n + 1) / 2, with White in column 1, Black in column 2 and the
// move number in column 0; row 0 comes before the moves. The tests lay out a record, call one
// operation and compare the cells with shown_ply and stored_plies. The last tests cover the check
// sign of a move on the current board and the comparison of two moves.
TEST_F(GameRecordTest, HalfMovesMapToRowsAndColumns) {
  fill_record(game(), {"e4", "e5", "Nf3", "Nc6"});
  struct Case {
    int ply;
    const char* cell;
  };
  for (const Case& c :
       {Case{1, "e4"}, Case{2, "e5"}, Case{3, "Nf3"}, Case{4, "Nc6"}, Case{5, ""}, Case{6, ""}})
    EXPECT_EQ(game().half_move_text(c.ply), c.cell) << "half-move " << c.ply;
  EXPECT_EQ(game().record_cell(2, 0), "2.");
  // A row or column outside the table reads as empty text instead of failing.
  EXPECT_EQ(game().record_cell(-1, 1), "");
  EXPECT_EQ(game().record_cell(1, 3), "");

  game().clear_record();
  EXPECT_EQ(game().half_move_text(1), "");
  EXPECT_EQ(game().record.size(), 1u);
}

TEST_F(GameRecordTest, TableGrowsAndShrinksByRows) {
  fill_record(game(), {"e4"});
  // Labelling row 3 while only rows 0 and 1 exist has to create row 2 as well, hence four rows
  // with an empty label in between.
  game().set_record_row_label(3, "3.");
  ASSERT_EQ(game().record.size(), 4u);
  EXPECT_EQ(game().record_cell(1, 1), "e4") << "growing keeps cells";
  EXPECT_EQ(game().record_cell(2, 0), "");
  EXPECT_EQ(game().record_cell(3, 0), "3.");

  game().set_record_row_label(5, "5.");
  // The argument is the number of rows kept, row 0 included: 2 keeps row 0 and the first move
  // pair.
  game().truncate_record(2);
  EXPECT_EQ(game().record.size(), 2u);
  EXPECT_EQ(game().record_cell(1, 1), "e4");
  game().truncate_record(0);
  EXPECT_EQ(game().record.size(), 1u) << "row 0 always stays";
}

TEST_F(GameRecordTest, FirstMoveOpensRowOne) {
  commit_move(control(), "e2-e4");
  EXPECT_EQ(game().record_cell(1, 0), "1.");
  EXPECT_EQ(game().record_cell(1, 1), "e4");
  EXPECT_EQ(game().shown_ply, 1);
  EXPECT_EQ(game().stored_plies, 1);
  EXPECT_EQ(window.calls.back(), "show_last_move e4");
}

// A move played from an earlier position: the recorded one is followed and
// the rest of the record kept; any other move cuts the record after it.
struct BranchCase {
  const char* name;
  std::vector<std::string> record;
  int shownPly;
  const char* move;  // coordinate text
  std::vector<MoveRow> table;
  // Expected shown_ply and stored_plies. Following a move leaves the stored count at its old
  // total, while cutting makes both equal.
  int plyIndex, plyCount;
  friend void PrintTo(const BranchCase& c, std::ostream* os) { *os << c.name; }
};

class CommitFromEarlierPosition : public GameCoreTest,
                                  public ::testing::WithParamInterface<BranchCase> {};

TEST_P(CommitFromEarlierPosition, FollowsOrCutsTheRecord) {
  const BranchCase& c = GetParam();
  fill_record(game(), c.record);
  // Needs the filled record, because it replays those cells to reach the board on which the move
  // is played.
  show_ply(control(), c.shownPly);
  commit_move(control(), c.move);
  // The cases list rows from 1 on, so the empty row 0 is put in front before the tables are
  // compared.
  std::vector<MoveRow> expected{MoveRow{}};
  expected.insert(expected.end(), c.table.begin(), c.table.end());
  EXPECT_EQ(game().record, expected);
  EXPECT_EQ(game().shown_ply, c.plyIndex);
  EXPECT_EQ(game().stored_plies, c.plyCount);
}

// In WhiteCuts two half-moves are shown, so d2-d4 becomes half-move 3. The record holds Nf3 there,
// so Nf3, Nc6 and Bb5 go and both counts end at 3. WhiteFollows plays that same Nf3: shown_ply
// becomes 3 and the count stays 5. A result token matches no move, so the move played takes its
// cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommitFromEarlierPosition,
    ::testing::Values(
        BranchCase{"WhiteFollows",
                   {"e4", "e5", "Nf3", "Nc6", "Bb5"},
                   2,
                   "g1-f3",
                   {{"1.", "e4", "e5"}, {"2.", "Nf3", "Nc6"}, {"3.", "Bb5", ""}},
                   3,
                   5},
        BranchCase{"WhiteCuts",
                   {"e4", "e5", "Nf3", "Nc6", "Bb5"},
                   2,
                   "d2-d4",
                   {{"1.", "e4", "e5"}, {"2.", "d4", ""}},
                   3,
                   3},
        BranchCase{"BlackFollows",
                   {"e4", "e5", "Nf3", "Nc6"},
                   1,
                   "e7-e5",
                   {{"1.", "e4", "e5"}, {"2.", "Nf3", "Nc6"}},
                   2,
                   4},
        BranchCase{"BlackCuts", {"e4", "e5", "Nf3", "Nc6"}, 1, "d7-d5", {{"1.", "e4", "d5"}}, 2, 2},
        BranchCase{"CutsAtTheStart", {"e4", "e5", "Nf3"}, 0, "d2-d4", {{"1.", "d4", ""}}, 1, 1},
        BranchCase{"ResultTokenIsNeverFollowed",
                   {"e4", "e5", "1-0"},
                   2,
                   "g1-f3",
                   {{"1.", "e4", "e5"}, {"2.", "Nf3", ""}},
                   3,
                   3}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameRecordTest, FoolsMateIsRecordedWithItsSigns) {
  play_moves(control(), {"f3", "e5", "g4"});
  // Asked before the queen moves, since the sign is worked out for a move still to be made on the
  // current board. The SAN played next has no "#", so the sign in the cell comes from the board
  // too.
  EXPECT_EQ(game().move_check_sign("d8-h4"), "#");
  play_moves(control(), {"Qh4"});
  EXPECT_EQ(game().record_cell(2, 2), "Qh4#");
  EXPECT_EQ(window.calls.back(), "show_last_move Qh4#");
}

TEST_F(GameRecordTest, SuffixSeparatesCheckMateAndStalemate) {
  // White: king g6, queen f6; Black: king h8.
  read_fen("7k/8/5QK1/8/8/8/8/8 w - - 0 1", game().position);
  struct Case {
    const char* move;
    const char* suffix;
  };
  // On f8 the queen checks and covers g8 while the king covers g7 and h7: mate. From h6 she leaves
  // g8 free, so it is only check. On f7 she takes every square without giving check, and stalemate
  // has no sign. Text that already carries a sign, or is a result, gives none either.
  for (const Case& c : {Case{"f6-f8", "#"}, Case{"f6-h6", "+"}, Case{"f6-f7", ""},
                        Case{"f6-f5", ""}, Case{"f6-f8#", ""}, Case{"1-0", ""}})
    EXPECT_EQ(game().move_check_sign(c.move), c.suffix) << c.move;
}

TEST_F(GameRecordTest, CheckingCaptureWithAnEscapeGetsPlus) {
  play_moves(control(), {"e4", "e5", "Bc4", "Nc6"});
  EXPECT_EQ(game().move_check_sign("c4xf7"), "+");
}

TEST(SameMove, CastlingComparesByKindAndOtherMovesByEveryField) {
  const MoveRec castleFromText{5, 8, 0, 0, 1, 0, 0, 0};
  const MoveRec castleFromList{5, 8, 7, 8, 1, 0, 0, 0};
  const MoveRec queenSide{5, 8, 3, 8, 2, 0, 0, 0};
  const MoveRec kingStep{5, 8, 7, 8, 0, 0, 0, 0};
  const MoveRec push{5, 2, 5, 1, 0, 5, 0, 0};
  const MoveRec underPromotion{5, 2, 5, 1, 0, 2, 0, 0};
  const MoveRec capture{5, 4, 4, 3, 0, 0, 0, 0};
  const MoveRec enPassant{5, 4, 4, 3, 0, 0, 4, 4};
  // The text form of castling leaves the target square at 0, so only the castling kind, 1, can
  // match it with the list form. The king step has the same squares but kind 0, so it must differ.
  EXPECT_TRUE(same_move(castleFromText, castleFromList));
  EXPECT_FALSE(same_move(castleFromList, queenSide));
  EXPECT_FALSE(same_move(kingStep, castleFromList));
  EXPECT_FALSE(same_move(push, underPromotion));
  EXPECT_FALSE(same_move(capture, enPassant));
  EXPECT_TRUE(same_move(enPassant, enPassant));
}

}  // namespace
