// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/position_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "test_positions.h"

using namespace corvane::notation;

namespace {

// Checks how read_fen fills a BoardPosition and how write_fen turns one back into text. The
// reading tests first fill the record with a known byte, so they can tell what was written from
// what was left alone; the writing tests set the fields directly. Squares are addressed as (x, y),
// with x counting files from a and y counting ranks down from the eighth, so (1, 1) is a8 and (8,
// 8) is h1. Two tests join both directions and expect the start text or the record to come back
// unchanged.
constexpr std::string_view kEmptyBoard = "8/8/8/8/8/8/8/8";

// A record with bytes after it, to see that nothing is written past its end.
#pragma pack(push, 1)
struct GuardedPosition {
  // Byte packing leaves no padding after the record, so a write one byte too far lands in the
  // first guard byte.
  BoardPosition position;
  uint8_t after[16];
};
#pragma pack(pop)

GuardedPosition Filled(uint8_t byte) {
  GuardedPosition guarded;
  std::memset(&guarded, byte, sizeof guarded);
  return guarded;
}

// The bytes of squares (x, 0) and (0, y) are not squares and stay as they were.
void ExpectNonSquaresKept(const GuardedPosition& guarded, uint8_t byte) {
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(guarded.position.squares[i], byte) << i;
  for (int y = 1; y <= 8; ++y) EXPECT_EQ(guarded.position.squares[9 * y], byte) << 9 * y;
  for (uint8_t b : guarded.after) EXPECT_EQ(b, byte);
}

TEST(PositionText, StandardStartReadsAndWritesBack) {
  GuardedPosition guarded = Filled(0);
  read_fen(kStartFen, guarded.position);
  const BoardPosition& p = guarded.position;
  EXPECT_EQ(p.at(1, 1), kBlackRook);
  EXPECT_EQ(p.at(4, 1), kBlackQueen);
  EXPECT_EQ(p.at(5, 1), kBlackKing);
  EXPECT_EQ(p.at(8, 2), kBlackPawn);
  EXPECT_EQ(p.at(1, 7), kWhitePawn);
  EXPECT_EQ(p.at(2, 8), kWhiteKnight);
  EXPECT_EQ(p.at(5, 8), kWhiteKing);
  for (int y = 3; y <= 6; ++y)
    for (int x = 1; x <= 8; ++x) EXPECT_EQ(p.at(x, y), kEmpty);
  EXPECT_EQ(p.epFile, 0);
  // King side counts 1 and queen side 2, so 3 stands for both.
  EXPECT_EQ(p.castleWhite, 3);
  EXPECT_EQ(p.castleBlack, 3);
  EXPECT_EQ(p.blackToMove, kFalse);
  ExpectNonSquaresKept(guarded, 0);
  EXPECT_EQ(write_fen(p), kStartFen);
}

struct FieldCase {
  const char* name;
  std::string fieldsAfterBoard;  // everything after the board field's blank
  Truth blackToMove;
  // epFile runs from 1 for the a-file to 8 for the h-file, with 0 for none.
  uint8_t castleWhite, castleBlack, epFile;
};

TEST(PositionText, ReadsTheFieldsAfterTheBoard) {
  // Only a lower-case "w" gives White the move; "W" or no side field at all gives Black. The order
  // of the castling letters matters: "KQ" gives 3 but "QK" only 1. For en passant the letter alone
  // sets the file, so "e3" gives 5, and a letter that is no file gives 0.
  const FieldCase cases[] = {
      {"all rights", " w KQkq - 0 1", kFalse, 3, 3, 0},
      {"upper-case W is black", " W KQkq - 0 1", kTrue, 3, 3, 0},
      {"K, k, q", " b Kkq - 0 1", kTrue, 1, 3, 0},
      {"no rights", " w - - 0 1", kFalse, 0, 0, 0},
      {"Q then K is king side only", " w QK - 0 1", kFalse, 1, 0, 0},
      {"queen sides only", " b Qq - 0 1", kTrue, 2, 2, 0},
      {"en passant e3", " b KQkq e3 0 1", kTrue, 3, 3, 5},
      {"en passant without clocks", " w Qk d6", kFalse, 2, 1, 4},
      {"en passant field not a file", " w - z6 0 1", kFalse, 0, 0, 0},
      {"a seventh field is ignored", " w k a6 0 1 h3", kFalse, 0, 1, 1},
      {"board field only", "", kTrue, 0, 0, 0},
      {"side only", " w", kFalse, 0, 0, 0},
      {"no blank after the castling field", " w KQkq", kFalse, 3, 3, 0},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // 0x55 is not expected in any field below, so a field that read_fen failed to set cannot pass
    // by chance, not even where 0 is expected.
    GuardedPosition guarded = Filled(0x55);
    read_fen(std::string(kEmptyBoard) + c.fieldsAfterBoard, guarded.position);
    EXPECT_EQ(guarded.position.blackToMove, c.blackToMove);
    EXPECT_EQ(guarded.position.castleWhite, c.castleWhite);
    EXPECT_EQ(guarded.position.castleBlack, c.castleBlack);
    EXPECT_EQ(guarded.position.epFile, c.epFile);
    ExpectNonSquaresKept(guarded, 0x55);
  }
}

struct BoardCase {
  const char* name;
  const char* text;
  const char* rank8;  // a8..h8 as letters, '.' for empty, '#' for untouched
  const char* rank1;
};

std::string RankOf(const BoardPosition& p, int y) {
  std::string rank;
  for (int x = 1; x <= 8; ++x) {
    const uint8_t code = p.at(x, y);
    // Codes 1 to 16 index the letters from 0. The fill byte 0x55 is 85, beyond the last letter, so
    // an untouched square shows as '#'.
    rank += code == 0 ? '.' : code <= 16 ? "PNBRQKpnbrqkVvDd"[code - 1] : '#';
  }
  return rank;
}

TEST(PositionText, BoardFieldIsFilledByTheSquareCounterAlone) {
  // In "r90k" the 9 and the 0 fill nothing, so two pieces and seven runs of eight make 58 squares
  // and the last six keep the fill byte. In "6K8" the king takes the 63rd square, and the run
  // after it may fill only the one that is left.
  const BoardCase cases[] = {
      {"digit, pawn, digit", "3p4/8/8/8/8/8/8/8 w", "...p....", "........"},
      {"9 and 0 count for nothing", "r90k/8/8/8/8/8/8/8 w", "rk......", "..######"},
      {"separators are not needed", "rnbqkbnrpppppppp8888PPPPPPPPRNBQKBNR w", "rnbqkbnr",
       "RNBQKBNR"},
      {"ranks are not measured", "rnb/qkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w", "rnbqkbnr",
       "RNBQKBNR"},
      {"a short text leaves the rest", "k", "k#######", "########"},
      {"the sixteen letters", "PNBRQKpn/brqkVvDd/8/8/8/8/8/8 w", "PNBRQKpn", "........"},
      {"a run past h1 stops at h1", "8/8/8/8/8/8/8/6K8 w", "........", "......K."},
      {"other characters are passed over", "8/8/8/8/8/8/8/7x\xCB\x9Dk w", "........", ".......k"},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(c.name);
    GuardedPosition guarded = Filled(0x55);
    read_fen(c.text, guarded.position);
    EXPECT_EQ(RankOf(guarded.position, 1), c.rank8);
    EXPECT_EQ(RankOf(guarded.position, 8), c.rank1);
    ExpectNonSquaresKept(guarded, 0x55);
  }
}

TEST(PositionText, SideToMoveFollowsTheScanStopWhenTheBoardEndsEarly) {
  // The 64th square is filled by the "K", so the scan stops at the "w" and
  // the side character is the blank after it.
  BoardPosition p{};
  read_fen("8/8/8/8/8/8/8/7Kw KQkq", p);
  // A blank is not a lower-case "w", so Black is to move although the text contains one.
  EXPECT_EQ(p.blackToMove, kTrue);
}

struct WriteCase {
  const char* name;
  Truth blackToMove;
  uint8_t castleWhite, castleBlack, epFile;
  const char* fields;  // what follows the board field
};

TEST(PositionText, WritesTheFieldsAfterTheBoard) {
  // The en-passant rank is not stored but follows from the side to move: file 4 is written as d3
  // with Black to move and as d6 with White.
  const WriteCase cases[] = {
      {"white to move, black queen side only", kFalse, 0, 2, 0, " w q - 0 1"},
      {"no rights at all", kFalse, 0, 0, 0, " w - - 0 1"},
      {"white king side only", kTrue, 1, 0, 0, " b K - 0 1"},
      {"both sides, queen and king", kFalse, 2, 1, 0, " w Qk - 0 1"},
      {"black to move, en passant d3", kTrue, 3, 3, 4, " b KQkq d3 0 1"},
      {"white to move, en passant d6", kFalse, 3, 3, 4, " w KQkq d6 0 1"},
      {"any non-zero side is black", 1, 0, 0, 8, " b - h3 0 1"},
      {"rights out of range leave a hyphen", kFalse, 7, 9, 0, " w - - 0 1"},
      {"en-passant file out of range", kFalse, 0, 0, 9, " w - - 0 1"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the four fields change from case to case, so the board part stays the same. The writer
    // does not check them against the board: d3 is written although no pawn stands on d4.
    BoardPosition p = PositionFromFen(kStartFen);
    p.blackToMove = c.blackToMove;
    p.castleWhite = c.castleWhite;
    p.castleBlack = c.castleBlack;
    p.epFile = c.epFile;
    EXPECT_EQ(write_fen(p), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR" + std::string(c.fields));
  }
}

TEST(PositionText, WritesEveryCodeWithItsLetterAndCountsEmptyRuns) {
  BoardPosition p{};
  // Spreads the codes over the top two ranks, eight to a rank: code 8 goes to (8, 1) and code 9 to
  // (1, 2).
  for (int code = 1; code <= 16; ++code) p.set((code - 1) % 8 + 1, (code - 1) / 8 + 1, code);
  p.set(3, 4, kWhiteKing);
  p.set(8, 8, 200);  // no letter: written as an empty square
  EXPECT_EQ(write_fen(p), "PNBRQKpn/brqkVvDd/8/2K5/8/8/8/8 w - - 0 1");
  BoardPosition back{};
  read_fen(write_fen(p), back);
  // Code 200 was written as an empty square and so reads back as one. The original has to be
  // brought in line before the comparison.
  p.set(8, 8, kEmpty);
  // The comparison takes in the bytes that are not squares too. It holds because both records
  // started zeroed and read_fen leaves those bytes alone.
  EXPECT_EQ(std::memcmp(&back, &p, sizeof p), 0);
}

}  // namespace
