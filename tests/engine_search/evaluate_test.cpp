// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/evaluate.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/rules/position.h"
#include "engine/search/eval_params.h"
#include "tests/engine_search/mirror_fen.h"

namespace corvane::engine {
namespace {

// Checks the hand-written evaluation by properties instead of fixed scores. These positions, some
// with Black to move, feed two tests: one compares each with its colour mirror, the other rebuilds
// the value from the trace. A separate parameterised test ranks pairs of positions in which one
// should clearly score higher.
const char* const kPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "2r3k1/pp3ppp/2n1b3/q2p4/3P4/P1N1PN2/1P3PPP/R2Q2K1 b - - 0 18",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/5k2/8/2Pp4/8/8/3K4/8 w - d6 0 1",
    "4rrk1/pp1n3p/3q2pQ/2p1pb2/2PP4/2P3N1/P2B2PP/4RRK1 b - - 7 19",
    "8/8/4b3/8/2B5/3k4/8/4K3 w - - 0 1",
};

// The value is seen from the side to move, which the mirror swaps together with the pieces, so
// both calls must agree exactly, without a change of sign. A term that favours one colour breaks
// this.
TEST(EvaluateTest, ColourMirrorGivesTheSameValueForTheSideToMove) {
  PawnTable pawns(1);
  for (const char* fen : kPositions) {
    Position pos, mirrored;
    StateInfo a, b;
    ASSERT_TRUE(pos.set_fen(fen, a)) << fen;
    const std::string other = mirror_fen(fen);
    ASSERT_TRUE(mirrored.set_fen(other, b)) << other;
    EXPECT_EQ(evaluate_hand_written(pos, pawns), evaluate_hand_written(mirrored, pawns))
        << fen << " / " << other;
  }
}

TEST(EvaluateTest, TraceModelsTheValue) {
  // The tuner fits weights to the trace: linear terms and each attacker's
  // king danger features; together they must give the engine's value.
  PawnTable pawns(1);
  for (const char* fen : kPositions) {
    Position pos;
    StateInfo si;
    ASSERT_TRUE(pos.set_fen(fen, si));
    eval::EvalTrace trace;
    const Value white_view = evaluate_with_trace(pos, trace);
    double mg = 0, eg = 0;
    for (int i = 0; i < eval::kParamCount; ++i) {
      mg += trace.coefficient[i] * eval::kWeights[i].mg;
      eg += trace.coefficient[i] * eval::kWeights[i].eg;
    }
    // Danger is scored per colour and subtracted, Black from White, to match the white view of the
    // linear sums.
    const Score danger =
        eval::danger_score(trace.danger[kWhite]) - eval::danger_score(trace.danger[kBlack]);
    mg += danger.mg;
    eg += danger.eg;
    // Blends mg and eg by phase; scale, in 64ths, weakens only the endgame part. With mg 40, eg
    // 20, phase at half of kMaxPhase and scale 32, the result is 20 + 5 = 25.
    const double model =
        (mg * trace.phase + eg * (eval::kMaxPhase - trace.phase) * trace.scale / 64.0) /
        eval::kMaxPhase;
    // The model keeps fractions, so one unit of tolerance leaves room for rounding in the engine's
    // value.
    EXPECT_NEAR(model, white_view, 1.0) << fen;
    const Value stm_view = evaluate_hand_written(pos, pawns);
    // The trace reports White's view, so the ordinary value is negated when Black is to move. The
    // match is exact, which ties the traced path to the one used without a trace.
    EXPECT_EQ(pos.side_to_move() == kWhite ? stm_view : -stm_view, white_view) << fen;
  }
}

// White must be to move in both positions: with Black to move the values would change sign and the
// comparison would turn round.
struct EvalOrderCase {
  const char* name;
  const char* better;  // both from White's side, White to move
  const char* worse;
};

class EvaluateOrderTest : public ::testing::TestWithParam<EvalOrderCase> {};

TEST_P(EvaluateOrderTest, PrefersTheBetterPosition) {
  PawnTable pawns(1);
  Position a, b;
  StateInfo sa, sb;
  ASSERT_TRUE(a.set_fen(GetParam().better, sa));
  ASSERT_TRUE(b.set_fen(GetParam().worse, sb));
  // Strictly greater, so a term that has no effect on the pair fails as well.
  EXPECT_GT(evaluate_hand_written(a, pawns), evaluate_hand_written(b, pawns));
}

// Each pair isolates one idea. In FifthAttackerOfTheKing only a knight differs, on e5 or b1, with
// equal material; in BareMinorCannotWin a single pawn must outscore a lone knight. The names
// become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Pairs, EvaluateOrderTest,
    ::testing::Values(EvalOrderCase{"ExtraKnight", "4k3/pppppppp/8/8/8/8/PPPPPPPP/1N2K3 w - - 0 1",
                                    "4k3/pppppppp/8/8/8/8/PPPPPPPP/4K3 w - - 0 1"},
                      EvalOrderCase{"AdvancedPassedPawn", "4k3/8/2P5/8/8/8/8/4K3 w - - 0 1",
                                    "4k3/8/8/8/8/8/2P5/4K3 w - - 0 1"},
                      EvalOrderCase{"KingBehindItsPawns", "qr4k1/5ppp/8/8/8/8/5PPP/QR4K1 w - - 0 1",
                                    "qr4k1/5ppp/8/8/8/6K1/5PPP/QR6 w - - 0 1"},
                      // Four pieces attack the castled king; a fifth joins, or stays at home.
                      EvalOrderCase{"FifthAttackerOfTheKing",
                                    "r1b2rk1/pp3ppp/2n5/4N1NQ/8/3B4/PPP2PPP/R3R1K1 w - - 0 1",
                                    "r1b2rk1/pp3ppp/2n5/6NQ/8/3B4/PPP2PPP/RN2R1K1 w - - 0 1"},
                      EvalOrderCase{"BareMinorCannotWin", "4k3/8/8/8/8/8/P7/4K3 w - - 0 1",
                                    "4k3/8/8/8/8/8/8/1N2K3 w - - 0 1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane::engine
