// SPDX-License-Identifier: GPL-3.0-or-later
// The positions the search benchmarks search: openings, middlegames and
// endings, some with checks, promotions and castling to come; and the one
// way both benchmarks search each of them.
#pragma once

#include <cstdint>

#include "engine/search/searcher.h"

namespace corvane::engine {

inline const char* const kBenchPositions[] = {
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

struct BenchSearch {
  uint64_t nodes = 0;
  Move best;
};

// A benchmark position searched from a new game to depth, on the
// searcher's threads and table.
inline BenchSearch search_bench_position(Searcher& searcher, const char* fen, int depth) {
  searcher.new_game();
  SearchLimits limits;
  limits.depth = depth;
  BenchSearch result;
  searcher.start(
      fen, {}, limits, [&result](const SearchInfo& info) { result.nodes = info.nodes; },
      [&result](Move best, Move) { result.best = best; });
  searcher.wait();
  return result;
}

}  // namespace corvane::engine
