// SPDX-License-Identifier: GPL-3.0-or-later
// Position behaviour beyond the move counts: FEN in and out, what
// do_move keeps incrementally (keys, checks), hash-move validation, the
// generator's stages, draws and the static exchange evaluation.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>

#include "engine/rules/movegen.h"
#include "engine/rules/position.h"
#include "engine/rules/uci_move.h"

namespace corvane::engine {
namespace {

TEST(PositionFen, RoundTripsPositionsWithRightsAndEnPassant) {
  for (const char* fen : {
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
           "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
           "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
           "4k3/8/8/8/8/8/8/4K2R b K - 12 40",
       }) {
    Position pos;
    StateInfo st;
    ASSERT_TRUE(pos.set_fen(fen, st)) << fen;
    EXPECT_EQ(pos.fen(), fen);
  }
}

TEST(PositionFen, DropsRightsAndEnPassantThatCannotApply) {
  Position pos;
  StateInfo st;
  // No rook on h1, no pawn that could take on e3.
  ASSERT_TRUE(pos.set_fen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBN1 b KQkq e3 0 1", st));
  EXPECT_EQ(pos.fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBN1 b Qkq - 0 1");
  ASSERT_TRUE(pos.set_fen("4k3/8/8/8/8/8/8/R3K2R w KQkq - 0 1", st));
  EXPECT_EQ(pos.castling_rights(), kWhiteCastling);
}

TEST(PositionFen, RefusesMalformedOrUnusableTextAndKeepsThePosition) {
  Position pos;
  StateInfo st, tried;
  ASSERT_TRUE(pos.set_fen(Position::kStartFen, st));
  for (const char* bad : {
           "",
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",          // no side to move
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq -",  // bad side
           "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w - -",     // nine files
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w - -",              // seven ranks
           "rnbqkbnr/ppppXppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - -",     // unknown letter
           "rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - -",     // no black king
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBKKBNR w - -",     // two white kings
           "rnbqkbnP/pppppppp/8/8/8/8/PPPPPPP1/RNBQKBNR w - -",     // pawn on the last rank
           "QQQQkQQQ/8/8/8/8/8/QQQQQQQQ/4K3 w - - 0 1",             // unreachable material
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9", // bad square
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1",
       }) {
    EXPECT_FALSE(pos.set_fen(bad, tried)) << bad;
    EXPECT_EQ(pos.fen(), std::string(Position::kStartFen)) << bad;
  }
}

// Plays seeded random games and checks, at every node, what do_move keeps
// incrementally against what a fresh setup computes, and the move
// predicates against the generator.
class RandomGames : public ::testing::Test {
 protected:
  template <class Check>
  static void play(int games, int plies, Check check) {
    std::mt19937 rng(20240611);
    for (int g = 0; g < games; ++g) {
      Position pos;
      std::deque<StateInfo> states(1);
      ASSERT_TRUE(pos.set_fen(Position::kStartFen, states.back()));
      for (int ply = 0; ply < plies; ++ply) {
        const MoveList<kLegal> moves(pos);
        if (moves.size() == 0) break;
        check(pos);
        const Move m = moves.begin()[rng() % moves.size()].move;
        states.emplace_back();
        pos.do_move(m, states.back());
      }
    }
  }
};

TEST_F(RandomGames, IncrementalKeysEqualFreshKeys) {
  play(40, 120, [](Position& pos) {
    Position fresh;
    StateInfo st;
    ASSERT_TRUE(fresh.set_fen(pos.fen(), st)) << pos.fen();
    EXPECT_EQ(pos.key(), fresh.key()) << pos.fen();
    EXPECT_EQ(pos.pawn_key(), fresh.pawn_key()) << pos.fen();
    EXPECT_EQ(pos.checkers(), fresh.checkers()) << pos.fen();
  });
}

TEST_F(RandomGames, GivesCheckAgreesWithTheMoveMade) {
  play(30, 100, [](Position& pos) {
    for (const ExtMove& e : MoveList<kLegal>(pos)) {
      const bool predicted = pos.gives_check(e.move);
      const Key key_before = pos.key();
      StateInfo st;
      pos.do_move(e.move, st);
      EXPECT_EQ(pos.in_check(), predicted) << pos.fen() << " after " << move_to_uci(e.move);
      pos.undo_move(e.move);
      EXPECT_EQ(pos.key(), key_before);
    }
  });
}

TEST_F(RandomGames, HashMoveValidationAcceptsExactlyTheLegalMoves) {
  play(20, 80, [](Position& pos) {
    const MoveList<kLegal> legal(pos);
    for (int from = 0; from < 64; ++from)
      for (int to = 0; to < 64; ++to) {
        const Move m(static_cast<Square>(from), static_cast<Square>(to));
        EXPECT_EQ(pseudo_legal(pos, m) && pos.legal(m), legal.contains(m))
            << pos.fen() << " " << move_to_uci(m);
      }
    for (const ExtMove& e : legal) EXPECT_TRUE(pseudo_legal(pos, e.move) && pos.legal(e.move));
  });
}

TEST_F(RandomGames, CapturesAndQuietsSplitTheLegalMoves) {
  play(30, 100, [](Position& pos) {
    const MoveList<kLegal> legal(pos);
    const MoveList<kCaptures> captures(pos);
    const MoveList<kQuiets> quiets(pos);
    EXPECT_EQ(captures.size() + quiets.size(), legal.size()) << pos.fen();
    EXPECT_EQ(count_legal_moves(pos), legal.size()) << pos.fen();
    for (const ExtMove& e : captures) {
      EXPECT_TRUE(legal.contains(e.move));
      EXPECT_TRUE(pos.capture(e.move) || e.move.promotion_type() == kQueen) << pos.fen();
    }
    for (const ExtMove& e : quiets) {
      EXPECT_TRUE(legal.contains(e.move));
      EXPECT_FALSE(captures.contains(e.move));
    }
  });
}

TEST_F(RandomGames, CapturedTypeNamesThePieceTheMoveRemoves) {
  // En passant included: the history tables are written and read under it.
  play(30, 120, [](Position& pos) {
    for (const ExtMove& e : MoveList<kLegal>(pos)) {
      const PieceType predicted = pos.captured_type(e.move);
      StateInfo st;
      pos.do_move(e.move, st);
      EXPECT_EQ(predicted, type_of(pos.captured_piece()))
          << pos.fen() << " " << move_to_uci(e.move);
      pos.undo_move(e.move);
    }
  });
}

// Plays a line of coordinate moves on top of pos, keeping the states.
void play_line(Position& pos, std::deque<StateInfo>& states, std::initializer_list<const char*> line) {
  for (const char* text : line) {
    const Move m = move_from_uci(pos, text);
    ASSERT_TRUE(m) << text;
    states.emplace_back();
    pos.do_move(m, states.back());
  }
}

TEST(PositionDraws, RepetitionInsideTheSearchAndThreefoldOverTheGame) {
  Position pos;
  std::deque<StateInfo> states(1);
  ASSERT_TRUE(pos.set_fen(Position::kStartFen, states.back()));
  play_line(pos, states, {"g1f3", "g8f6", "f3g1", "f6g8"});
  // Seen 4 plies ago: a draw for a search whose root is further back.
  EXPECT_TRUE(is_draw(pos, 5));
  EXPECT_FALSE(is_draw(pos, 4));
  play_line(pos, states, {"g1f3", "g8f6", "f3g1", "f6g8"});
  // The third occurrence is a draw wherever the root is.
  EXPECT_TRUE(is_draw(pos, 0));
  // A pawn move makes the earlier positions unreachable.
  play_line(pos, states, {"e2e4"});
  EXPECT_FALSE(is_draw(pos, 100));
}

TEST(PositionNullMove, PassesTheTurnAndClearsEnPassant) {
  Position pos;
  StateInfo st, null_st;
  ASSERT_TRUE(pos.set_fen("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", st));
  const Key key = pos.key();
  pos.do_null_move(null_st);
  EXPECT_EQ(pos.side_to_move(), kBlack);
  EXPECT_EQ(pos.ep_square(), kNoSquare);
  Position fresh;
  StateInfo fresh_st;
  ASSERT_TRUE(fresh.set_fen("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3", fresh_st));
  EXPECT_EQ(pos.key(), fresh.key());
  pos.undo_null_move();
  EXPECT_EQ(pos.key(), key);
  EXPECT_EQ(pos.ep_square(), kF6);
}

TEST(PositionDraws, FiftyMovesUnlessMated) {
  Position pos;
  StateInfo st;
  ASSERT_TRUE(pos.set_fen("7k/8/6K1/8/8/8/8/6Q1 w - - 100 80", st));
  EXPECT_TRUE(is_draw(pos, 0));
  ASSERT_TRUE(pos.set_fen("7k/6Q1/6K1/8/8/8/8/8 b - - 100 80", st));
  EXPECT_FALSE(is_draw(pos, 0));
  ASSERT_TRUE(pos.set_fen("7k/8/6K1/8/8/8/8/6Q1 w - - 99 80", st));
  EXPECT_FALSE(is_draw(pos, 0));
}

TEST(PositionDraws, InsufficientMaterial) {
  struct Case {
    const char* fen;
    bool insufficient;
  };
  for (const Case& c : {
           Case{"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},
           Case{"4k3/8/8/8/8/8/8/4KN2 w - - 0 1", true},
           Case{"4k3/8/8/8/8/8/8/2B1KB2 w - - 0 1", false},  // bishops on both colours
           Case{"4k3/8/8/8/8/8/8/3BKB2 w - - 0 1", true},   // both on light squares
           Case{"4k3/8/8/8/8/8/8/4KNN1 w - - 0 1", false},
           Case{"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", false},
       }) {
    Position pos;
    StateInfo st;
    ASSERT_TRUE(pos.set_fen(c.fen, st));
    EXPECT_EQ(pos.is_insufficient_material(), c.insufficient) << c.fen;
  }
}

TEST(PositionSee, ExchangesOnOneSquare) {
  struct Case {
    const char* fen;
    const char* move;
    int value;  // the exchange's result for the mover
  };
  for (const Case& c : {
           Case{"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", 100},           // free pawn
           Case{"4k3/8/2p5/3p4/8/8/3R4/4K3 w - - 0 1", "d2d5", -400},        // defended pawn
           Case{"4k3/8/2p5/3p4/8/3R4/3R4/4K3 w - - 0 1", "d3d5", -300},      // rook behind
           Case{"4k3/8/5n2/8/3P4/8/8/4K3 w - - 0 1", "d4d5", -100},          // push into attack
           Case{"3rk3/8/8/3n4/8/8/3R4/3RK3 w - - 0 1", "d2d5", 320},         // x-rays on both sides
       }) {
    Position pos;
    StateInfo st;
    ASSERT_TRUE(pos.set_fen(c.fen, st));
    const Move m = move_from_uci(pos, c.move);
    ASSERT_TRUE(m) << c.move;
    EXPECT_TRUE(pos.see_ge(m, c.value)) << c.fen;
    EXPECT_FALSE(pos.see_ge(m, c.value + 1)) << c.fen;
  }
}

}  // namespace
}  // namespace corvane::engine
