// SPDX-License-Identifier: GPL-3.0-or-later
// game_review: how long the engine takes to analyse every position of an
// 80-half-move game (81, the last one with them), one "analyze" line after the other as the window
// program sends them when it reviews a game, at a fixed budget a position;
// with the depth each analysis reached and the longest wait between two
// polls of the input callback meanwhile.
//
//   game_review [--lib PATH] [--budget "time 350 threads 15"] [--lines 1]
//
// The engine's own thread count stays 1: the budget's "threads" word is
// the analysis's own.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine_exports.h"
#include "library_symbol.h"

namespace {

using Clock = std::chrono::steady_clock;

// A game of 80 half-moves between two weakened engines: openings,
// middlegame tactics and a rook ending.
constexpr const char* kGame =
    "e2e4 e7e5 g1f3 b8c6 b1c3 f8d6 d2d4 g8f6 d4d5 c6b8 a2a3 e8g8 f1e2 a7a6 g2g4 f6e8 h2h3 c7c6 "
    "g4g5 d6c7 d1d3 d7d6 c1e3 b7b5 d5c6 c8e6 g5g6 f7g6 f3g5 e6c4 d3d1 c4e2 e1e2 e8f6 c3d5 f6e4 "
    "g5e4 b8c6 c2c3 h7h6 d1d3 c6e7 d5e7 d8e7 d3d5 g8h7 a1g1 a8d8 g1g3 c7b8 h1g1 e7f7 g1d1 f7c7 "
    "d5e6 c7c4 e6c4 b5c4 d1d5 b8c7 e4d2 f8f5 g3f3 d8f8 a3a4 f5f3 d2f3 f8f5 d5d1 f5h5 h3h4 h7g8 "
    "b2b4 c4b3 c3c4 b3b2 d1b1 d6d5 b1b2 e5e4";
constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

double ms_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Review {
  void (*get_txt)(char*) = nullptr;
  void (*receive_txt)(const char*) = nullptr;
  std::vector<std::string> lines;  // one analyze line a position
  size_t next = 0;
  bool analysing = false;
  int last_depth = 0;
  std::vector<int> depths;
  std::vector<double> position_ms;
  Clock::time_point started, position_started, last_return;
  double longest_gap_ms = 0;
  int gaps_over_10_ms = 0;
  bool first_poll = true;
} review;

void finish() {
  const Review& r = review;
  const double total_ms = ms_between(r.started, Clock::now());
  std::vector<int> depths = r.depths;
  std::sort(depths.begin(), depths.end());
  std::vector<double> times = r.position_ms;
  std::sort(times.begin(), times.end());
  std::printf("positions        : %zu\n", depths.size());
  std::printf("total            : %.2f s\n", total_ms / 1000);
  std::printf("per position     : median %.0f ms, longest %.0f ms\n", times[times.size() / 2],
              times.back());
  std::printf("depth reached    : least %d, median %d, most %d\n", depths.front(),
              depths[depths.size() / 2], depths.back());
  std::printf("longest poll gap : %.1f ms (%d gaps over 10 ms)\n", r.longest_gap_ms,
              r.gaps_over_10_ms);
  std::fflush(stdout);
  _exit(0);
}

void on_input(int32_t wait_flag) {
  Review& r = review;
  const Clock::time_point now = Clock::now();
  if (!r.first_poll && r.analysing) {
    const double gap = ms_between(r.last_return, now);
    r.longest_gap_ms = std::max(r.longest_gap_ms, gap);
    r.gaps_over_10_ms += gap > 10;
  }
  r.first_poll = false;
  if (!r.analysing) {
    if (r.next == r.lines.size()) finish();
    if (r.next == 0) r.started = now;
    r.position_started = now;
    r.analysing = true;
    r.last_depth = 0;
    r.receive_txt(r.lines[r.next++].c_str());
  } else if ((wait_flag & 0xFFFF) != 0) {
    std::fprintf(stderr, "the engine went idle during an analysis\n");
    _exit(1);
  }
  r.last_return = Clock::now();
}

void on_output(int32_t length) {
  Review& r = review;
  std::string buffer(size_t(length) + 1, ' ');
  r.get_txt(buffer.data());
  buffer.resize(size_t(length));
  int depth = 0;
  if (std::sscanf(buffer.c_str(), "info depth %d", &depth) == 1) {
    r.last_depth = std::max(r.last_depth, depth);
  } else if (buffer.rfind("analysis done", 0) == 0) {
    r.depths.push_back(r.last_depth);
    r.position_ms.push_back(ms_between(r.position_started, Clock::now()));
    r.analysing = false;
  } else {
    std::fprintf(stderr, "unexpected line: %s\n", buffer.c_str());
    _exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string library =
      (std::filesystem::path(argv[0]).parent_path() / kEngineLibraryFile).string();
  std::string budget = "time 350 threads 15";
  int lines = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--lib")) library = argv[i + 1];
    if (!std::strcmp(argv[i], "--budget")) budget = argv[i + 1];
    if (!std::strcmp(argv[i], "--lines")) lines = std::max(1, std::atoi(argv[i + 1]));
  }
  std::vector<std::string> moves;
  std::istringstream in(kGame);
  for (std::string m; in >> m;) moves.push_back(m);
  // The position before each half-move and the last one, as the review
  // steps through them: 81.
  std::string played;
  for (size_t i = 0; i <= moves.size(); ++i) {
    review.lines.push_back("analyze lines " + std::to_string(lines) + " " + budget + " fen " +
                           kStartFen + (played.empty() ? "" : " moves" + played));
    if (i < moves.size()) played += " " + moves[i];
  }
  std::printf("budget           : analyze lines %d %s\n", lines, budget.c_str());
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  review.get_txt = library_symbol<void (*)(char*)>(handle, "corvane_GetTxt");
  review.receive_txt = library_symbol<void (*)(const char*)>(handle, "corvane_ReceiveTxt");
  library_symbol<void (*)(InputCallback, OutputCallback)>(handle, "corvane_EngineStart")(
      &on_input, &on_output);
  return 3;
}
