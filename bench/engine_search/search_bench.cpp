// SPDX-License-Identifier: GPL-3.0-or-later
// Searches a fixed set of positions to a fixed depth with one thread and a
// 16 MiB table, then prints the total node count and the speed. The node
// count changes exactly when the search or the evaluation changes, so a
// commit that changes either states the new count.
//
//   engine_search_bench [depth]   (default 12)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/rules/uci_move.h"
#include "engine/search/searcher.h"

namespace {

const char* const kPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "2r3k1/pp3ppp/2n1b3/q2p4/3P4/P1N1PN2/1P3PPP/R2Q2K1 b - - 0 18",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r1bq1rk1/pp2nppp/2n1p3/3pP3/2pP4/P1P2N2/2P1BPPP/R1BQK2R w KQ - 0 9",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
    "r2q1rk1/ppp2ppp/2n1bn2/2b1p3/3pP3/3P1NPP/PPP1NPB1/R1BQ1RK1 b - - 0 9",
    "8/8/3k4/8/3K4/3P4/8/8 w - - 0 1",
    "4rrk1/pp1n3p/3q2pQ/2p1pb2/2PP4/2P3N1/P2B2PP/4RRK1 b - - 7 19",
};

}  // namespace

int main(int argc, char** argv) {
  using namespace corvane::engine;
  const int depth = argc > 1 ? std::atoi(argv[1]) : 12;

  Searcher searcher;
  searcher.set_threads(1);
  searcher.set_hash_mb(16);
  uint64_t total_nodes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const char* fen : kPositions) {
    searcher.new_game();
    SearchLimits limits;
    limits.depth = depth;
    uint64_t nodes = 0;
    Move best;
    searcher.start(
        fen, {}, limits, [&nodes](const SearchInfo& info) { nodes = info.nodes; },
        [&best](Move m, Move) { best = m; });
    searcher.wait();
    total_nodes += nodes;
    std::printf("%-72s %-6s %12llu\n", fen, move_to_uci(best).c_str(),
                static_cast<unsigned long long>(nodes));
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("Nodes searched: %llu\n", static_cast<unsigned long long>(total_nodes));
  std::printf("Nodes/second  : %.0f\n", total_nodes / std::max(seconds, 1e-9));
  return 0;
}
