// SPDX-License-Identifier: GPL-3.0-or-later
// A UCI engine run as a child process for the review bench: options set at
// start, one position searched at a time, its last score and line read.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace corvane::review_bench {

// What the engine said last before its best move: the score from the side
// to move's view and the line, in UCI's coordinate moves.
struct UciAnalysis {
  bool mate = false;
  int value = 0;
  std::vector<std::string> line;
};

class UciEngine {
 public:
  // Starts program and sets each option; throws std::runtime_error when it
  // does not answer "uciok" and "readyok".
  UciEngine(const std::string& program,
            const std::vector<std::pair<std::string, std::string>>& options);
  ~UciEngine();
  UciEngine(const UciEngine&) = delete;
  UciEngine& operator=(const UciEngine&) = delete;

  // Searches the position ("fen ..." or "startpos ...") with the go
  // command's arguments ("depth 18", "movetime 100").
  UciAnalysis analyse(const std::string& position, const std::string& go);

 private:
  void send(const std::string& line);
  // The next line the engine writes; throws when it has ended.
  std::string read_line();
  void wait_for(const std::string& first_word);

  pid_t pid_ = -1;
  FILE* to_engine_ = nullptr;
  FILE* from_engine_ = nullptr;
};

}  // namespace corvane::review_bench
