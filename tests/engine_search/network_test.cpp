// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation network: the two kernel forms agree, the sums kept move
// by move equal those computed from the board, the file form round-trips,
// and the evaluation setting chooses it.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/nnue/evaluate_network.h"
#include "engine/nnue/network_file.h"
#include "engine/rules/position.h"
#include "engine/rules/uci_move.h"
#include "engine/search/evaluate.h"
#include "tests/engine_search/mirror_fen.h"

namespace corvane::engine::nnue {
namespace {

// Weights large enough that sums fall below zero and above the clip.
std::unique_ptr<Network> random_network(uint64_t seed) {
  auto net = std::make_unique<Network>();
  // A fixed seed gives the same weights on every run, so a failure can be repeated.
  std::mt19937_64 rng(seed);
  std::uniform_int_distribution<int> feature(-200, 200), output(-64, 64);
  for (auto& row : net->feature_weights)
    for (int16_t& w : row) w = int16_t(feature(rng));
  for (int16_t& b : net->feature_bias) b = int16_t(feature(rng));
  for (int16_t& w : net->output_weights) w = int16_t(output(rng));
  net->output_bias = 12345;
  return net;
}

// Each trial feeds the same random rows to both forms, first through add_sub and then through
// output, and wants exact equality. Without AVX2 there is no second form to compare, so the test
// is skipped.
TEST(NetworkKernelsTest, Avx2FormGivesThePortableFormsIntegers) {
  const Kernels* avx2 = avx2_kernels();
  if (!avx2) GTEST_SKIP() << "no AVX2 on this processor";
  const Kernels& portable = portable_kernels();
  std::mt19937_64 rng(7);
  // A count of 0 is drawn too, which covers empty add and sub lists; 32 is the most the pointer
  // arrays below can hold.
  std::uniform_int_distribution<int> any(-32768, 32767), count(0, 32);
  std::vector<std::vector<int16_t>> rows(64, std::vector<int16_t>(kWidth));
  for (auto& row : rows)
    for (int16_t& v : row) v = int16_t(any(rng));  // sums wrap, as int16 must
  for (int trial = 0; trial < 50; ++trial) {
    const int16_t* add[32];
    const int16_t* sub[32];
    const int adds = count(rng), subs = count(rng);
    // Rows are drawn with repeats, so one row may be added twice, or both added and subtracted.
    // Entries past the count stay unset and must not be read.
    for (int i = 0; i < adds; ++i) add[i] = rows[rng() % rows.size()].data();
    for (int i = 0; i < subs; ++i) sub[i] = rows[rng() % rows.size()].data();
    const int16_t* in = rows[trial].data();
    std::vector<int16_t> a(kWidth), b(kWidth);
    portable.add_sub(a.data(), in, add, adds, sub, subs);
    avx2->add_sub(b.data(), in, add, adds, sub, subs);
    ASSERT_EQ(a, b) << "trial " << trial;
    const int16_t* weights = rows[(trial + 1) % rows.size()].data();
    std::vector<int16_t> output_weights(2 * kWidth);
    // The remainder keeps its sign, so weights lie within -127 to 127: -300 becomes -44. One row
    // of kWidth values fills both halves.
    for (int i = 0; i < 2 * kWidth; ++i) output_weights[i] = int16_t(weights[i % kWidth] % 128);
    ASSERT_EQ(portable.output(a.data(), in, output_weights.data()),
              avx2->output(a.data(), in, output_weights.data()))
        << "trial " << trial;
  }
}

struct MoveLine {
  const char* name;
  const char* fen;
  std::vector<const char*> moves;  // "0000" is a null move
};

// These lines favour moves that change more than one piece's square: castling moves two pieces, en
// passant takes a pawn that is not on the target square, and a promotion changes the piece's kind.
// Both colours castle, take en passant and promote, and each of the four promotion pieces occurs.
const MoveLine kLines[] = {
    {"captures_and_castling",
     "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
     {"e1g1", "e8c8", "d5e6", "d7e6", "e5f7", "h3g2", "a1b1", "g2f1q", "g1f1"}},
    {"en_passant",
     "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
     {"e5f6", "g8f6", "d2d4", "c7c5", "d4c5", "d5d4", "c2c4", "d4c3"}},
    {"promotions_with_and_without_capture",
     "1r2k3/P1P5/8/8/8/8/5p1p/K5N1 w - - 0 1",
     {"a7b8q", "e8d7", "c7c8n", "h2g1r", "a1a2", "f2f1b"}},
    {"null_moves_between",
     "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
     {"e2e4", "0000", "d2d4", "d7d5", "e4d5", "0000", "b1c3", "d8d5", "c3d5"}},
};

// GoogleTest finds this by argument-dependent lookup and prints the line's name for the parameter,
// so it has to stay in MoveLine's namespace.
void PrintTo(const MoveLine& line, std::ostream* os) { *os << line.name; }

class AccumulatorLineTest : public testing::TestWithParam<MoveLine> {
 protected:
  void SetUp() override { net_ = random_network(3); }

  // The sums of pos's current ply against those from its board alone.
  void expect_fresh_sums(const Position& pos, const std::string& where) {
    // The reference sums use the portable kernels and the kept ones the best available, so a
    // difference between kernels would show here as well as a wrong update. A failed ASSERT leaves
    // only this helper, not the test that called it.
    AccumulatorSlot fresh;
    refresh_accumulator(pos, *net_, portable_kernels(), fresh);
    const AccumulatorSlot& kept = update_accumulator(pos, *net_, best_kernels());
    for (const Color c : {kWhite, kBlack})
      ASSERT_EQ(std::vector<int16_t>(kept.values[c], kept.values[c] + kWidth),
                std::vector<int16_t>(fresh.values[c], fresh.values[c] + kWidth))
          << where << (c == kWhite ? ", White's side" : ", Black's side");
  }

  std::unique_ptr<Network> net_;
};

// Plays a line forward, checking the sums at intervals, then takes it back and checks at every
// ply. With an interval of 2, the nine-move castling line is checked after moves 2, 4, 6, 8 and,
// as the last, 9.
TEST_P(AccumulatorLineTest, SumsKeptMoveByMoveEqualSumsFromTheBoard) {
  const MoveLine& line = GetParam();
  for (const int evaluate_every : {1, 2, 100}) {  // 100: the long replay ends in a refresh
    // A deque leaves its existing elements in place as it grows and shrinks at the back, so the
    // states handed to earlier moves stay valid. A vector could move them.
    std::deque<StateInfo> states(1);
    Position pos;
    ASSERT_TRUE(pos.set_fen(line.fen, states.back()));
    std::vector<Move> made;
    expect_fresh_sums(pos, "the start");
    for (size_t i = 0; i < line.moves.size(); ++i) {
      const std::string text = line.moves[i];
      states.emplace_back();
      if (text == "0000") {
        pos.do_null_move(states.back());
        // The null move is recorded as well, so that the way back knows which kind of undo each
        // ply needs.
        made.push_back(Move::null());
      } else {
        const Move m = move_from_uci(pos, text);
        ASSERT_TRUE(m) << text << " in " << pos.fen();
        pos.do_move(m, states.back());
        made.push_back(m);
      }
      if ((i + 1) % evaluate_every == 0 || i + 1 == line.moves.size())
        expect_fresh_sums(pos, "after " + text);
    }
    // Back up the line: each earlier ply's sums are still its own.
    while (!made.empty()) {
      // The move is undone before its state is popped, so that state is still alive during the
      // undo. Plies skipped on the way up get their first check here.
      const Move m = made.back();
      made.pop_back();
      if (m == Move::null())
        pos.undo_null_move();
      else
        pos.undo_move(m);
      states.pop_back();
      expect_fresh_sums(pos, "back at " + pos.fen());
    }
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique,
// which a new entry in kLines has to respect.
INSTANTIATE_TEST_SUITE_P(Lines, AccumulatorLineTest, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

// The weights are random and have no symmetry of their own, so equal values must come from how the
// evaluation treats the side to move and its opponent.
TEST(NetworkEvaluationTest, ColourMirrorGivesTheSameValueForTheSideToMove) {
  const auto net = random_network(5);
  for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                          "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
                          "4rrk1/pp1n3p/3q2pQ/2p1pb2/2PP4/2P3N1/P2B2PP/4RRK1 b - - 7 19"}) {
    Position pos, mirrored;
    StateInfo a, b;
    ASSERT_TRUE(pos.set_fen(fen, a));
    ASSERT_TRUE(mirrored.set_fen(mirror_fen(fen), b));
    EXPECT_EQ(evaluate_network(pos, *net, best_kernels()),
              evaluate_network(mirrored, *net, best_kernels()))
        << fen;
  }
}

TEST(NetworkFileTest, WrittenNetworkReadsBackTheSame) {
  const auto net = random_network(9);
  const std::vector<uint8_t> bytes = write_network(*net);
  ASSERT_EQ(bytes.size(), kNetworkFileSize);
  auto back = std::make_unique<Network>();
  ASSERT_TRUE(read_network(bytes, *back));
  // Equal bytes alone would miss a field that the writer leaves out, so the bias and one weight
  // are also compared with the original network.
  EXPECT_EQ(write_network(*back), bytes);
  EXPECT_EQ(back->output_bias, net->output_bias);
  EXPECT_EQ(back->feature_weights[767][255], net->feature_weights[767][255]);
}

TEST(NetworkFileTest, RefusesBytesOfAnotherShapeOrTag) {
  const auto net = random_network(9);
  const std::vector<uint8_t> good = write_network(*net);
  std::vector<uint8_t> short_by_one(good.begin(), good.end() - 1);
  std::vector<uint8_t> other_tag = good;
  other_tag[0] = 'X';
  std::vector<uint8_t> other_width = good;
  other_width[4] = 128;
  auto target = std::make_unique<Network>();
  // This differs from the 12345 that random_network sets, so a refused read that had already
  // stored the bias would be noticed at the end.
  target->output_bias = -1;
  for (const auto* bytes : {&short_by_one, &other_tag, &other_width})
    EXPECT_FALSE(read_network(*bytes, *target));
  EXPECT_EQ(target->output_bias, -1);
}

// The setting is shared by the whole process, so the test starts by requiring the default and puts
// it back before its last check. Between the two set_evaluation calls stands only an EXPECT, which
// does not return early, so a mismatch there cannot leave the network chosen for later tests.
TEST(EvaluationSettingTest, ChoosesBetweenHandWrittenAndNetwork) {
  ASSERT_EQ(evaluation(), Evaluation::kHandWritten);  // the default
  PawnTable pawns(1);
  StateInfo st;
  Position pos;
  ASSERT_TRUE(pos.set_fen("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", st));
  const Value hand_written = evaluate_hand_written(pos, pawns);
  ASSERT_NE(hand_written, evaluate_network(pos));  // else the test could not tell them apart
  EXPECT_EQ(evaluate(pos, pawns), hand_written);
  set_evaluation(Evaluation::kNetwork);
  EXPECT_EQ(evaluate(pos, pawns), evaluate_network(pos));
  set_evaluation(Evaluation::kHandWritten);
  EXPECT_EQ(evaluate(pos, pawns), hand_written);
}

// Evaluates with the built-in network, as no other is passed. Black's queen is missing and White
// is to move, so the second value must be positive for the side to move. The bounds are loose,
// leaving room for a change of weights.
TEST(EmbeddedNetworkTest, ValuesTheStartNearEvenAndAQueenUpAsWinning) {
  StateInfo a, b;
  Position start, queen_up;
  ASSERT_TRUE(start.set_fen(Position::kStartFen, a));
  ASSERT_TRUE(queen_up.set_fen("rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", b));
  EXPECT_LT(std::abs(evaluate_network(start)), 80);
  EXPECT_GT(evaluate_network(queen_up), 500);
}

}  // namespace
}  // namespace corvane::engine::nnue
