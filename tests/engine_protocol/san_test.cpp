// SPDX-License-Identifier: GPL-3.0-or-later
// SAN as the engine writes its moves and reads the opponent's.
#include "engine/protocol/san.h"

#include <gtest/gtest.h>

#include "engine/rules/uci_move.h"

namespace corvane::engine {
namespace {

// Checks algebraic move text in both directions on small positions where the right answer can be
// seen on the board. The writing suite turns a UCI move into a Move on the position and compares
// the text made from it; the reading suite goes from text to a Move and then back to UCI. Both
// draw on the FEN constants below, and each case sets up its own Position, so no state passes from
// one case to the next.
constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* kKnightsToD7 = "rn2k3/8/5n2/8/8/8/8/4K3 b - - 0 1";
constexpr const char* kRooksOnAFile = "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1";
constexpr const char* kRooksOnEighth = "3r3r/8/k7/8/8/8/8/4K3 b - - 0 1";
// The queens on e4, h4 and h1 can each take the rook on e1. The one on h4 shares its rank with e4
// and its file with h1, so neither file nor rank alone tells it apart.
constexpr const char* kThreeQueens = "8/8/1k6/8/4Q2Q/8/8/K3r2Q w - - 0 1";
constexpr const char* kCastling = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
constexpr const char* kEnPassant = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1";
constexpr const char* kPromotion = "3r1k2/4P3/8/8/8/8/8/4K3 w - - 0 1";
constexpr const char* kFoolsMate = "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2";
// The bishop on d4 pins the b2 knight to the king on a1, so of the two knights that reach d3 only
// the one on f4 may go there.
constexpr const char* kPinnedRival = "4k3/8/8/8/3b1N2/8/1N6/K7 w - - 0 1";

struct SanCase {
  const char* fen;
  const char* uci;
  const char* san;
};

class WriteSanTest : public testing::TestWithParam<SanCase> {};

TEST_P(WriteSanTest, WritesMove) {
  const SanCase& c = GetParam();
  StateInfo st;
  Position pos;
  ASSERT_TRUE(pos.set_fen(c.fen, st));
  const Move m = move_from_uci(pos, c.uci);
  ASSERT_TRUE(m) << c.uci;
  // Kept to prove that writing a move leaves the position as it was.
  const std::string before = pos.fen();
  EXPECT_EQ(move_to_san(pos, m), c.san);
  EXPECT_EQ(pos.fen(), before);
}

// The origin is given by file where that is enough (Rdf8 with rooks on d8 and h8), by rank where
// the file is shared (R1a3 with rooks on a1 and a5), and by both where neither will do (Qh4xe1).
INSTANTIATE_TEST_SUITE_P(
    Moves, WriteSanTest,
    testing::Values(SanCase{kStart, "e2e4", "e4"}, SanCase{kStart, "g1f3", "Nf3"},
                    SanCase{kKnightsToD7, "b8d7", "Nbd7"}, SanCase{kKnightsToD7, "f6d7", "Nfd7"},
                    SanCase{kRooksOnAFile, "a1a3", "R1a3"}, SanCase{kRooksOnAFile, "a5a3", "R5a3"},
                    SanCase{kRooksOnEighth, "d8f8", "Rdf8"},
                    SanCase{kThreeQueens, "h4e1", "Qh4xe1"}, SanCase{kThreeQueens, "e4e1", "Qexe1"},
                    SanCase{kThreeQueens, "h1e1", "Q1xe1"}, SanCase{kCastling, "e1g1", "O-O"},
                    SanCase{kCastling, "e1c1", "O-O-O"}, SanCase{kEnPassant, "e5d6", "exd6"},
                    SanCase{kPromotion, "e7e8q", "e8=Q+"}, SanCase{kPromotion, "e7d8n", "exd8=N"},
                    SanCase{kPromotion, "e7d8q", "exd8=Q+"}, SanCase{kFoolsMate, "d8h4", "Qh4#"},
                    // A pinned piece that cannot make the move is no rival.
                    SanCase{kPinnedRival, "f4d3", "Nd3"}));

struct ReadCase {
  const char* fen;
  const char* text;
  const char* uci;  // "" when no move may be found
};

class ReadSanTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadSanTest, ReadsMove) {
  const ReadCase& c = GetParam();
  StateInfo st;
  Position pos;
  ASSERT_TRUE(pos.set_fen(c.fen, st));
  const Move m = move_from_san(pos, c.text);
  // A null move is turned into text first, so one comparison catches both a move that was missed
  // and a move found where none may be.
  EXPECT_EQ(m ? move_to_uci(m) : "", c.uci) << c.text;
}

// Reading is more lenient than writing: an untrue check sign (Nf3+), a missing capture sign
// (Qh4e1) and a promotion without its piece (e8, read as a queen) are all taken. Legality is not
// relaxed: Kg1 does not stand for castling, and Nbd3 names the pinned knight.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadSanTest,
    testing::Values(ReadCase{kStart, "e4", "e2e4"}, ReadCase{kStart, "e3", "e2e3"},
                    ReadCase{kStart, "e2e4", "e2e4"}, ReadCase{kStart, "e2-e4", "e2e4"},
                    ReadCase{kStart, "Nf3", "g1f3"}, ReadCase{kStart, "Nf3+", "g1f3"},
                    ReadCase{kStart, "Nf3!?", "g1f3"}, ReadCase{kStart, "Ng1f3", "g1f3"},
                    ReadCase{kKnightsToD7, "Nbd7", "b8d7"}, ReadCase{kKnightsToD7, "N8d7", "b8d7"},
                    ReadCase{kKnightsToD7, "Nfd7", "f6d7"}, ReadCase{kRooksOnAFile, "R1a3", "a1a3"},
                    ReadCase{kThreeQueens, "Qh4xe1", "h4e1"},
                    ReadCase{kThreeQueens, "Qh4e1", "h4e1"}, ReadCase{kCastling, "O-O", "e1g1"},
                    ReadCase{kCastling, "0-0", "e1g1"}, ReadCase{kCastling, "o-o", "e1g1"},
                    ReadCase{kCastling, "O-O+", "e1g1"}, ReadCase{kCastling, "e1g1", "e1g1"},
                    ReadCase{kCastling, "O-O-O", "e1c1"}, ReadCase{kCastling, "e1c1", "e1c1"},
                    ReadCase{kEnPassant, "exd6", "e5d6"}, ReadCase{kEnPassant, "e5d6", "e5d6"},
                    ReadCase{kPromotion, "e8=Q", "e7e8q"}, ReadCase{kPromotion, "e8Q", "e7e8q"},
                    ReadCase{kPromotion, "e8=Q+", "e7e8q"}, ReadCase{kPromotion, "e7e8q", "e7e8q"},
                    ReadCase{kPromotion, "e8=N", "e7e8n"}, ReadCase{kPromotion, "exd8=R", "e7d8r"},
                    ReadCase{kPromotion, "e8", "e7e8q"}, ReadCase{kFoolsMate, "Qh4#", "d8h4"},
                    // Not legal, ambiguous or not a move at all.
                    ReadCase{kStart, "e5", ""}, ReadCase{kStart, "Ke2", ""},
                    ReadCase{kStart, "e2e5", ""}, ReadCase{kKnightsToD7, "Nd7", ""},
                    ReadCase{kCastling, "Kg1", ""}, ReadCase{kPromotion, "e8=K", ""},
                    ReadCase{kPinnedRival, "Nbd3", ""}, ReadCase{kStart, "", ""},
                    ReadCase{kStart, "+", ""}, ReadCase{kStart, "Nf3f3", ""},
                    ReadCase{kStart, "O-O", ""}));

}  // namespace
}  // namespace corvane::engine
