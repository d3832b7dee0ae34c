#include <gtest/gtest.h>

#include <cstring>

#include "core/records.h"

namespace {

TEST(Records, PredicatesUseByteArithmetic) {
  EXPECT_FALSE(IsWhitePiece(0));
  EXPECT_FALSE(IsBlackPiece(0));
  for (int code = 1; code <= 6; ++code) EXPECT_EQ(IsWhitePiece(code), kTrue) << code;
  for (int code = 7; code <= 12; ++code) EXPECT_EQ(IsBlackPiece(code), kTrue) << code;
  for (int code = 13; code <= 255; ++code) {
    EXPECT_FALSE(IsWhitePiece(code)) << code;
    EXPECT_FALSE(IsBlackPiece(code)) << code;
  }
}

TEST(Records, EvenAndOffBoard) {
  EXPECT_EQ(IsEven(0), kTrue);
  EXPECT_EQ(IsEven(-2), kTrue);
  EXPECT_EQ(IsEven(-1), kFalse);
  EXPECT_EQ(IsEven(7), kFalse);
  EXPECT_EQ(IsOffBoard(0, 1), kTrue);
  EXPECT_EQ(IsOffBoard(9, 1), kTrue);
  EXPECT_EQ(IsOffBoard(1, 0), kTrue);
  EXPECT_EQ(IsOffBoard(8, 9), kTrue);
  EXPECT_EQ(IsOffBoard(1, 8), kFalse);
}

TEST(Records, TruthNegationFlipsAllBits) {
  EXPECT_EQ(Not(kTrue), kFalse);
  EXPECT_EQ(Not(kFalse), kTrue);
  EXPECT_EQ(Not(1), static_cast<Truth>(-2));  // not a boolean negation
}

TEST(Records, CheckedSquareAccessIgnoresOffBoard) {
  BoardPosition p{};
  p.Set(0, 5, 9);
  p.Set(9, 9, 9);
  p.Set(3, 0, 9);
  uint8_t zeros[sizeof(BoardPosition)] = {};
  EXPECT_EQ(std::memcmp(&p, zeros, sizeof p), 0);
  p.Set(5, 8, kWhiteKing);
  EXPECT_EQ(p.squares[5 + 9 * 8], kWhiteKing);
  EXPECT_EQ(p.At(5, 8), kWhiteKing);
  EXPECT_EQ(p.At(5, 9), 0);
}

struct TokenCase {
  const char* text;
  bool isToken;
  uint8_t markerPromo;
};

TEST(Records, ResultTokensAndMarkers) {
  const std::string draw(kDrawToken);
  const TokenCase cases[] = {
      {"1-0", true, 250},  {"0-1", true, 251}, {"1/2-1/2", true, 251}, {"1/2", true, 251},
      {draw.c_str(), true, 251}, {"-", true, 252}, {"*", true, 253},
      {"1-0 ", false, 0}, {"e4", false, 0}, {"", false, 0}, {"O-O", false, 0},
      {"\xC2\xBD-\xC2\xBD", false, 0},  // the vulgar fraction is not the token
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsResultToken(c.text), c.isToken) << c.text;
    MoveRec m = ResultMarker(c.text);
    EXPECT_EQ(m.promo, c.markerPromo) << c.text;
    EXPECT_EQ(m.fromX | m.fromY | m.toX | m.toY | m.castle | m.epX | m.epY, 0) << c.text;
  }
  const MoveRec half = ResultMarker("1/2"), blackWins = ResultMarker("0-1");
  EXPECT_EQ(std::memcmp(&half, &blackWins, sizeof half), 0);
}

}  // namespace
