// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Pins down the small rules that the shared records rest on: which byte codes are pieces, which
// squares exist, how truth values negate, and how a game result is kept as a move record. The
// helpers are called directly, without a game or an engine, and where the layout matters the whole
// record is compared as bytes.
TEST(Records, PredicatesUseByteArithmetic) {
  EXPECT_FALSE(is_white_piece(0));
  EXPECT_FALSE(is_black_piece(0));
  for (int code = 1; code <= 6; ++code) EXPECT_TRUE(is_white_piece(code)) << code;
  for (int code = 7; code <= 12; ++code) EXPECT_TRUE(is_black_piece(code)) << code;
  for (int code = 13; code <= 255; ++code) {
    EXPECT_FALSE(is_white_piece(code)) << code;
    EXPECT_FALSE(is_black_piece(code)) << code;
  }
}

TEST(Records, EvenAndOffBoard) {
  EXPECT_TRUE(is_even(0));
  EXPECT_TRUE(is_even(-2));
  EXPECT_FALSE(is_even(-1));
  EXPECT_FALSE(is_even(7));
  EXPECT_TRUE(is_off_board(0, 1));
  EXPECT_TRUE(is_off_board(9, 1));
  EXPECT_TRUE(is_off_board(1, 0));
  EXPECT_TRUE(is_off_board(8, 9));
  EXPECT_FALSE(is_off_board(1, 8));
}

TEST(Records, TruthNegationFlipsAllBits) {
  EXPECT_EQ(Not(kTrue), kFalse);
  EXPECT_EQ(Not(kFalse), kTrue);
  // Flipping the bits of 1 gives -2, which is still not zero, so a value other than kTrue and
  // kFalse remains true after negation.
  EXPECT_EQ(Not(1), static_cast<Truth>(-2));  // not a boolean negation
}

TEST(Records, CheckedSquareAccessIgnoresOffBoard) {
  BoardPosition p{};
  // One coordinate outside 1 to 8 is enough for set to drop the write, and the byte comparison
  // below covers the whole record, not just its squares.
  p.set(0, 5, 9);
  p.set(9, 9, 9);
  p.set(3, 0, 9);
  uint8_t zeros[sizeof(BoardPosition)] = {};
  EXPECT_EQ(std::memcmp(&p, zeros, sizeof p), 0);
  p.set(5, 8, kWhiteKing);
  // The index is x + 9 * y, here 77; row 0 and column 0 exist in the array but hold no squares.
  EXPECT_EQ(p.squares[5 + 9 * 8], kWhiteKing);
  EXPECT_EQ(p.at(5, 8), kWhiteKing);
  // Unchecked, this would be index 86, beyond the last square at 80.
  EXPECT_EQ(p.at(5, 9), 0);
}

struct TokenCase {
  const char* text;
  bool isToken;
  uint8_t markerPromo;
};

TEST(Records, ResultTokensAndMarkers) {
  // Must outlive the table, which keeps a pointer to its characters.
  const std::string draw(kDrawToken);
  const TokenCase cases[] = {
      {"1-0", true, 250},
      {"0-1", true, 251},
      {"1/2-1/2", true, 251},
      {"1/2", true, 251},
      {draw.c_str(), true, 251},
      {"-", true, 252},
      {"*", true, 253},
      {"1-0 ", false, 0},
      {"e4", false, 0},
      {"", false, 0},
      {"O-O", false, 0},
      {"\xC2\xBD-\xC2\xBD", false, 0},  // the vulgar fraction is not the token
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_result_token(c.text), c.isToken) << c.text;
    MoveRec m = result_marker(c.text);
    EXPECT_EQ(m.promo, c.markerPromo) << c.text;
    EXPECT_EQ(m.fromX | m.fromY | m.toX | m.toY | m.castle | m.epX | m.epY, 0) << c.text;
  }
  // Draws and Black's wins share the value 251, so the marker alone cannot tell them apart.
  const MoveRec half = result_marker("1/2"), blackWins = result_marker("0-1");
  EXPECT_EQ(std::memcmp(&half, &blackWins, sizeof half), 0);
}

}  // namespace
