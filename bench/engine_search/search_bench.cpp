// SPDX-License-Identifier: GPL-3.0-or-later
// Searches a fixed set of positions to a fixed depth with one thread and a
// 16 MiB table, then prints the total node count and the speed. The node
// count changes exactly when the search or the evaluation changes, so a
// commit that changes either states the new count.
//
//   engine_search_bench [depth=12] [handwritten|network]   (default: the
//   engine's default evaluation)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/engine_search/bench_positions.h"
#include "engine/rules/uci_move.h"
#include "engine/search/evaluate.h"
#include "engine/search/searcher.h"

int main(int argc, char** argv) {
  using namespace corvane::engine;
  const int depth = argc > 1 ? std::atoi(argv[1]) : 12;
  if (argc > 2)
    set_evaluation(std::string(argv[2]) == "handwritten" ? Evaluation::kHandWritten
                                                         : Evaluation::kNetwork);

  Searcher searcher;
  searcher.set_threads(1);
  searcher.set_hash_mb(16);
  uint64_t total_nodes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const char* fen : kBenchPositions) {
    const BenchSearch searched = search_bench_position(searcher, fen, depth);
    total_nodes += searched.nodes;
    std::printf("%-72s %-6s %12llu\n", fen, move_to_uci(searched.best).c_str(),
                static_cast<unsigned long long>(searched.nodes));
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("Nodes searched: %llu\n", static_cast<unsigned long long>(total_nodes));
  std::printf("Nodes/second  : %.0f\n", total_nodes / std::max(seconds, 1e-9));
  return 0;
}
