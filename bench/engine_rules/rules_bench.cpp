// SPDX-License-Identifier: GPL-3.0-or-later
// Rules speed, printed as ratios against Stockfish's "go perft" measured
// in the same run on the same positions (single thread, both counting the
// last ply in bulk):
//   1. internal perft (bar: ratio at least 1),
//   2. perft through the three rules exports the way the program plays a
//      move: copy the record, apply, flip the side (bar: at least 0.25),
//   3. the time of one corvane_GetMove call on a middlegame position.
// Each figure is the best of three runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "bench/engine_rules/stockfish_process.h"
#include "core/engine_exports.h"
#include "engine/exports/board_conversion.h"
#include "engine/rules/perft.h"
#include "engine/rules/position.h"
#include "tools/perft/export_perft.h"

using namespace corvane::engine;

namespace {

struct BenchPosition {
  const char* name;
  const char* fen;
  int depth, export_depth;
};

constexpr BenchPosition kPositions[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6, 6},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5, 5},
    {"position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 7, 6},
    {"position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 6, 5},
};

constexpr const char* kMiddlegame =
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";

double best_seconds(int runs, const std::function<void()>& run) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

double best_stockfish(corvane::bench::StockfishProcess& sf, const char* fen, int depth,
                      uint64_t& nodes) {
  double best = 1e30;
  for (int i = 0; i < 3; ++i) {
    const auto result = sf.perft(fen, depth);
    nodes = result.nodes;
    best = std::min(best, result.seconds);
  }
  return best;
}

}  // namespace

int main() {
  auto sf = corvane::bench::StockfishProcess::start();
  if (!sf) std::printf("stockfish not available: printing our own figures only\n");

  std::printf("%-10s %-9s %11s %9s %9s %9s %7s\n", "position", "kind", "nodes", "ours s", "sf s",
              "Mnps", "ratio");
  for (const BenchPosition& p : kPositions) {
    Position pos;
    StateInfo st;
    pos.set_fen(p.fen, st);
    const BoardPosition record = record_from_position(pos);

    for (const bool through_exports : {false, true}) {
      const int depth = through_exports ? p.export_depth : p.depth;
      uint64_t nodes = 0;
      const double ours = best_seconds(3, [&] {
        nodes = through_exports ? corvane::tools::export_perft(record, depth) : perft(pos, depth);
      });
      uint64_t sf_nodes = 0;
      const double theirs = sf ? best_stockfish(*sf, p.fen, depth, sf_nodes) : 0;
      std::printf("%-10s %-9s %11llu %9.3f %9.3f %9.1f", p.name,
                  through_exports ? "exports" : "internal", (unsigned long long)nodes, ours, theirs,
                  nodes / ours / 1e6);
      if (sf)
        std::printf(" %7.3f%s", theirs / ours, sf_nodes == nodes ? "" : "  NODE COUNTS DIFFER");
      std::printf("  (d%d)\n", depth);
    }
  }

  Position pos;
  StateInfo st;
  pos.set_fen(kMiddlegame, st);
  const BoardPosition record = record_from_position(pos);
  constexpr int kCalls = 1000000;
  int total = 0;
  const double seconds = best_seconds(3, [&] {
    for (int i = 0; i < kCalls; ++i) {
      MoveList list{};
      corvane_GetMove(&record, 0, &list);
      total += list.count;
    }
  });
  std::printf("corvane_GetMove on a middlegame position (%d moves): %.1f ns per call\n",
              total / (3 * kCalls), seconds / kCalls * 1e9);
  return 0;
}
