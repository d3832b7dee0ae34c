// SPDX-License-Identifier: GPL-3.0-or-later
// Perft counts of the standard positions, each chosen for a rule that is
// easy to get wrong: castling through and out of check, en passant with
// the horizontal pin, promotions with capture, discovered checks.
#include <gtest/gtest.h>

#include "engine/rules/perft.h"
#include "engine/rules/position.h"

namespace corvane::engine {
namespace {

struct PerftCase {
  const char* name;
  const char* fen;
  int depth;
  uint64_t nodes;
};

class PerftTest : public ::testing::TestWithParam<PerftCase> {};

TEST_P(PerftTest, MatchesPublishedCount) {
  const PerftCase& c = GetParam();
  Position pos;
  StateInfo st;
  ASSERT_TRUE(pos.set_fen(c.fen, st));
  const std::string fen_before = pos.fen();
  const Key key_before = pos.key();
  EXPECT_EQ(perft(pos, c.depth), c.nodes);
  // Walking the tree must leave the position as it found it.
  EXPECT_EQ(pos.fen(), fen_before);
  EXPECT_EQ(pos.key(), key_before);
}

INSTANTIATE_TEST_SUITE_P(
    StandardPositions, PerftTest,
    ::testing::Values(
        PerftCase{"Start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609},
        PerftCase{"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                  4, 4085603},
        PerftCase{"EnPassantPins", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6, 11030083},
        PerftCase{"Promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 5,
                  15833292},
        PerftCase{"PromotionsMirrored",
                  "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 5, 15833292},
        PerftCase{"DiscoveredChecks", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4,
                  2103487},
        PerftCase{"Middlegame",
                  "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4,
                  3894594}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PerftDivide, SplitsTheTotalByRootMove) {
  Position pos;
  StateInfo st;
  ASSERT_TRUE(pos.set_fen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", st));
  const auto split = perft_divide(pos, 3);
  EXPECT_EQ(split.size(), 48u);
  uint64_t total = 0;
  for (const DivideEntry& e : split) total += e.nodes;
  EXPECT_EQ(total, 97862u);
}

}  // namespace
}  // namespace corvane::engine
