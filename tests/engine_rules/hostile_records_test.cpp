// SPDX-License-Identifier: GPL-3.0-or-later
// Records as a corrupt game file or a careless reader can produce them.
// None may crash, touch memory outside the records or change a position;
// this program runs under AddressSanitizer and UBSan.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "core/engine_exports.h"
#include "tests/engine_rules/record_fixtures.h"

namespace corvane::engine {
namespace {

using testing::legal_moves;
using testing::move_from_text;
using testing::record_from_fen;

// Feeds malformed positions, moves and null pointers to corvane_MakeMove, corvane_GetMove and
// corvane_KingAttacked and checks that nothing is damaged. The table tests start from a legal
// opening record, spoil one aspect of it and pass the result through expect_harmless, which works
// on guarded copies. The last test does the same with seeded random data, where a move may really
// be applied, so it checks the mover's king instead of demanding an unchanged board. Coordinates
// are 1-based with row 1 at Black's back rank, so e2 is file 5, row 7.
constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Nonzero, so that a stray write of zeros into a guard zone shows up.
constexpr uint8_t kGuard = 0xA5;

// A record between two guard zones that must still hold kGuard afterwards.
template <class T>
struct Guarded {
  // The zones lie in the same object as the value because AddressSanitizer by default guards whole
  // objects, not the borders between members. An overrun of up to 32 bytes on either side lands
  // here. Only writes leave a trace; intact() cannot notice a stray read.
  uint8_t before[32];
  T value;
  uint8_t after[32];

  explicit Guarded(const T& v) : value(v) {
    std::memset(before, kGuard, sizeof before);
    std::memset(after, kGuard, sizeof after);
  }
  bool intact() const {
    for (int i = 0; i < 32; ++i)
      if (before[i] != kGuard || after[i] != kGuard) return false;
    return true;
  }
};

// Calls all three exports on the record and checks that the move changed
// nothing and no guard was hit.
void expect_harmless(const BoardPosition& record, const MoveRec& move, const char* what) {
  Guarded<BoardPosition> pos(record);
  Guarded<MoveRec> m(move);
  Guarded<MoveList> list(MoveList{});
  corvane_MakeMove(&pos.value, &m.value);
  // Compares with the caller's record, which the export never received; only the guarded copy was
  // handed over.
  EXPECT_EQ(std::memcmp(&pos.value, &record, sizeof record), 0) << what;
  corvane_GetMove(&pos.value, 0, &list.value);
  corvane_GetMove(&pos.value, 1, &list.value);
  // The side codes differ between exports: Black is 1 for corvane_GetMove but -1 for
  // corvane_KingAttacked.
  corvane_KingAttacked(&pos.value, 0);
  corvane_KingAttacked(&pos.value, -1);
  EXPECT_TRUE(pos.intact() && m.intact() && list.intact()) << what;
}

TEST(HostileMoves, LeaveThePositionUnchanged) {
  struct Case {
    const char* what;
    MoveRec move;
  };
  // The last table entry sets promo through the comma operator and then copies marker, giving a
  // record that is zero apart from promo 251.
  MoveRec marker{};
  const Case cases[] = {
      {"a1 to a1", move_from_text("a1a1")},
      {"all zero", MoveRec{}},
      {"zero origin", {0, 0, 5, 5, 0, 0, 0, 0}},
      {"zero destination", {5, 7, 0, 0, 0, 0, 0, 0}},
      {"off-board file", {9, 7, 5, 5, 0, 0, 0, 0}},
      {"off-board row", {5, 7, 5, 9, 0, 0, 0, 0}},
      {"bytes at their maximum", {255, 255, 255, 255, 0, 0, 0, 0}},
      {"result marker 250 on a legal move", move_from_text("e2e4", 0, 250)},
      {"result marker 251", move_from_text("e2e4", 0, 251)},
      {"result marker 252", move_from_text("e2e4", 0, 252)},
      {"result marker 253", move_from_text("e2e4", 0, 253)},
      {"castle 3", {5, 8, 7, 8, 3, 0, 0, 0}},
      {"castle 255", {5, 8, 0, 0, 255, 0, 0, 0}},
      {"castling with pieces between", {5, 8, 7, 8, 1, 0, 0, 0}},
      {"taken-pawn fields off the board", {5, 7, 5, 5, 0, 0, 9, 200}},
      {"taken-pawn fields on a pawn move", {5, 7, 5, 5, 0, 0, 5, 255}},
      {"piece jumping", move_from_text("a1a4")},
      {"promotion code off the table", move_from_text("e2e4", 0, 13)},
      {"result marker record", (marker.promo = 251, marker)},
  };
  const BoardPosition start = record_from_fen(kStart);
  for (const Case& c : cases) expect_harmless(start, c.move, c.what);
}

TEST(HostilePositions, UnusableBoardsGiveNoMovesAndNoCheck) {
  BoardPosition no_white_king = record_from_fen(kStart);
  // File 5, row 8 is e1, the white king's square.
  no_white_king.set(5, 8, kEmpty);
  BoardPosition two_black_kings = record_from_fen(kStart);
  // Replaces the queen on d8, so the second king stands beside the one on e8.
  two_black_kings.set(4, 1, kBlackKing);
  BoardPosition no_kings{};
  std::vector<std::pair<std::string, BoardPosition>> boards = {
      {"no white king", no_white_king}, {"two black kings", two_black_kings}, {"empty", no_kings}};
  // Codes 0 to 12 are the valid square contents. The counter is an int because a uint8_t would
  // wrap from 255 to 0 and never end the loop.
  for (int code = 13; code <= 255; ++code) {
    BoardPosition odd = record_from_fen(kStart);
    // This is e4, empty in the opening position, so the odd code is the board's only defect.
    odd.set(5, 5, uint8_t(code));
    boards.emplace_back("code " + std::to_string(code), odd);
  }
  for (const auto& [what, board] : boards) {
    EXPECT_EQ(legal_moves(board, 0).count, 0) << what;
    EXPECT_EQ(legal_moves(board, 1).count, 0) << what;
    EXPECT_EQ(corvane_KingAttacked(&board, 0), 0) << what;
    // e2e3 would be legal on an ordinary opening board, so an unchanged record shows that the
    // board itself was refused.
    expect_harmless(board, move_from_text("e2e3"), what.c_str());
  }
}

TEST(HostilePositions, BytesOutsideTheSquaresAndOddRightsAreHarmless) {
  BoardPosition pos = record_from_fen(kStart);
  // The 81 bytes form a 9 by 9 grid whose entries with a zero coordinate are no squares: 17 bytes,
  // leaving 64. This loop and the next fill those 17.
  for (int i = 0; i <= 8; ++i) pos.squares[i] = 0xFF;
  for (int y = 1; y <= 8; ++y) pos.squares[9 * y] = 0xFF;
  pos.castleWhite = pos.castleBlack = 255;
  pos.epFile = 200;
  // Sixteen pawn moves and four knight moves. Black gets 20 as well although White is to move, so
  // the side argument decides whose moves are listed.
  EXPECT_EQ(legal_moves(pos, 0).count, 20);
  EXPECT_EQ(legal_moves(pos, 1).count, 20);
  expect_harmless(pos, move_from_text("e1g1", 1), "castling through pieces");
}

TEST(HostilePositions, NullRecordsAreIgnored) {
  MoveList list{};
  // A nonzero count proves that the call clears the list even without a position.
  list.count = 7;
  corvane_GetMove(nullptr, 0, &list);
  EXPECT_EQ(list.count, 0);
  corvane_GetMove(nullptr, 0, nullptr);
  EXPECT_EQ(corvane_KingAttacked(nullptr, 0), 0);
  const MoveRec move = move_from_text("e2e4");
  corvane_MakeMove(nullptr, &move);
  BoardPosition pos = record_from_fen(kStart);
  corvane_MakeMove(&pos, nullptr);
}

// Random boards and random moves in bulk: no crash, no stray write, and a
// move that is applied leaves the mover's king safe.
TEST(HostileFuzz, RandomRecordsAreHandledSafely) {
  std::mt19937 rng(1234);
  // Yields 0 to bound - 1, so byte(255) never produces 255. The bound must be positive.
  const auto byte = [&](int bound) { return uint8_t(rng() % bound); };
  for (int round = 0; round < 20000; ++round) {
    Guarded<BoardPosition> pos(record_from_fen(kStart));
    // Mostly real pieces, sometimes any byte, on a board with both kings.
    for (int i = 0; i < 81; ++i) pos.value.squares[i] = byte(50) ? byte(13) : byte(255);
    // Empties about three squares in four, leaving room for sliding pieces and for moves that can
    // be applied.
    for (int y = 1; y <= 8; ++y)
      for (int x = 1; x <= 8; ++x)
        if (byte(4)) pos.value.set(x, y, kEmpty);
    // Kings go in after the clearing, which could otherwise remove them. Both draws may hit one
    // square, where the black king replaces the white one.
    pos.value.set(1 + byte(8), 1 + byte(8), kWhiteKing);
    pos.value.set(1 + byte(8), 1 + byte(8), kBlackKing);
    pos.value.epFile = byte(10);
    pos.value.castleWhite = byte(5);
    pos.value.castleBlack = byte(5);
    pos.value.blackToMove = byte(2) ? kTrue : kFalse;
    // Coordinates run from 0 to 9, one step off the board on each side. Castling is nonzero in 3
    // of 32 draws on average, and promo is zero at least half the time, so that plain moves stay
    // common.
    Guarded<MoveRec> move(MoveRec{byte(10), byte(10), byte(10), byte(10),
                                  uint8_t(byte(8) ? 0 : byte(4)), uint8_t(byte(2) ? 0 : byte(255)),
                                  byte(6), byte(6)});
    Guarded<MoveList> list(MoveList{});

    corvane_GetMove(&pos.value, byte(2), &list.value);
    ASSERT_LE(list.value.count, 255);
    // The move is made in place, so the mover's colour must be read from this copy; afterwards the
    // origin square no longer tells it.
    const BoardPosition before = pos.value;
    corvane_MakeMove(&pos.value, &move.value);
    // An unchanged record means the move was refused. Skipping it also keeps at() below from being
    // called with the coordinates of a refused move.
    if (std::memcmp(&before, &pos.value, sizeof before) != 0) {
      const MoveRec& m = move.value;
      // A castling record names its side by row: 1 is Black, 8 is White, and for other rows
      // blackToMove decides. Other moves take the colour of the piece on the origin square.
      const bool black = m.castle ? (m.fromY == 1 || (m.fromY != 8 && IsTrue(before.blackToMove)))
                                  : is_black_piece(before.at(m.fromX, m.fromY));
      EXPECT_EQ(corvane_KingAttacked(&pos.value, black ? -1 : 0), 0) << "round " << round;
    }
    ASSERT_TRUE(pos.intact() && move.intact() && list.intact()) << "round " << round;
  }
}

}  // namespace
}  // namespace corvane::engine
