// SPDX-License-Identifier: GPL-3.0-or-later
// The start position's record, byte for byte, as the program builds it from
// its position text and hands it to the engine library.
#include <gtest/gtest.h>

#include "notation/position_text.h"

using namespace corvane::notation;

namespace {

TEST(StartPosition, RecordBytes) {
  BoardPosition p{};
  read_fen(kStandardStartFen, p);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&p);
  EXPECT_EQ(bytes[1 + 9 * 1], kBlackRook);   // a8
  EXPECT_EQ(bytes[5 + 9 * 1], kBlackKing);   // e8
  EXPECT_EQ(bytes[4 + 9 * 8], kWhiteQueen);  // d1
  EXPECT_EQ(bytes[5 + 9 * 8], kWhiteKing);   // e1
  for (int x = 1; x <= 8; ++x) {
    EXPECT_EQ(p.at(x, 2), kBlackPawn);
    EXPECT_EQ(p.at(x, 7), kWhitePawn);
    for (int y = 3; y <= 6; ++y) EXPECT_EQ(p.at(x, y), kEmpty);
  }
  // The 17 bytes that are not squares, and the state bytes.
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(bytes[i], 0) << i;
  for (int i = 9; i <= 72; i += 9) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(p.epFile, 0);
  EXPECT_EQ(p.castleWhite, 3);
  EXPECT_EQ(p.castleBlack, 3);
  EXPECT_EQ(p.blackToMove, 0);
  EXPECT_EQ(bytes[84] | bytes[85], 0);
}

}  // namespace
