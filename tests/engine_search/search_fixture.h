// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one search to its end and collects what it reported.
#pragma once

#include <string>
#include <vector>

#include "engine/rules/uci_move.h"
#include "engine/search/searcher.h"

namespace corvane::engine::testing {

struct SearchResult {
  Move best;
  Move ponder;
  int done_calls = 0;
  std::vector<SearchInfo> infos;
  Value score() const { return infos.empty() ? kValueNone : infos.back().score; }
  uint64_t nodes() const { return infos.empty() ? 0 : infos.back().nodes; }
};

// Starts a search on searcher and waits for it. result must outlive the search.
inline void start_search(Searcher& searcher, const std::string& fen, const std::vector<Move>& moves,
                         const SearchLimits& limits, SearchResult& result) {
  searcher.start(fen, moves, limits, [&result](const SearchInfo& i) { result.infos.push_back(i); },
                 [&result](Move best, Move ponder) {
                   result.best = best;
                   result.ponder = ponder;
                   ++result.done_calls;
                 });
}

inline SearchResult search_to_depth(Searcher& searcher, const std::string& fen, int depth,
                                    const std::vector<Move>& moves = {}) {
  SearchResult result;
  SearchLimits limits;
  limits.depth = depth;
  start_search(searcher, fen, moves, limits, result);
  searcher.wait();
  return result;
}

}  // namespace corvane::engine::testing
