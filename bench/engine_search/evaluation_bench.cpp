// SPDX-License-Identifier: GPL-3.0-or-later
// The search's speed with each evaluation: the benchmark positions searched
// to a fixed depth with one thread and a 16 MiB table, by the hand-written
// evaluation and by the network in turn (rounds times each, interleaved so
// that both see the same load), then nodes per second and the network's
// speed as a share of the hand-written evaluation's.
//
//   engine_evaluation_bench [depth=11] [rounds=2]

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/engine_search/bench_positions.h"
#include "engine/search/evaluate.h"
#include "engine/search/searcher.h"

namespace {

using namespace corvane::engine;

struct Run {
  unsigned long long nodes = 0;
  double seconds = 0;
  double nodes_per_second() const { return nodes / (seconds > 0 ? seconds : 1e-9); }
};

void search_all(Searcher& searcher, int depth, Run& run) {
  const auto start = std::chrono::steady_clock::now();
  for (const char* fen : kBenchPositions)
    run.nodes += search_bench_position(searcher, fen, depth).nodes;
  run.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int depth = argc > 1 ? std::atoi(argv[1]) : 11;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 2;
  Searcher searcher;
  searcher.set_threads(1);
  searcher.set_hash_mb(16);
  Run hand_written, network;
  for (int round = 0; round < rounds; ++round) {
    set_evaluation(Evaluation::kHandWritten);
    search_all(searcher, depth, hand_written);
    set_evaluation(Evaluation::kNetwork);
    search_all(searcher, depth, network);
  }
  std::printf("hand-written: %10llu nodes, %9.0f nodes/second\n", hand_written.nodes,
              hand_written.nodes_per_second());
  std::printf("network     : %10llu nodes, %9.0f nodes/second\n", network.nodes,
              network.nodes_per_second());
  std::printf("network speed / hand-written speed: %.3f\n",
              network.nodes_per_second() / hand_written.nodes_per_second());
  return 0;
}
