// SPDX-License-Identifier: GPL-3.0-or-later
// One line of the engine's text protocol, read into a command. Reading is
// separate from acting on it so that every form of every line is checked in
// one place, from strings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::engine {

enum class CommandKind {
  kNew,
  kForce,
  kGo,
  kSync,
  kSetboard,  // text: the FEN; moves: those after "moves", to be played from it
  kWhite,
  kBlack,
  kMoveNumber,  // first: the ply
  kSkill,       // first: percent 1..100; second: tenths 1..36000, or -1 to keep
  kRating,      // first: the rating 800..2400, or 0 for off
  kPonder,      // first: 1 on, 0 off
  kThreads,     // first: 1..64
  kHash,        // first: MiB
  kPawnHash,    // first: MiB
  kComputer,
  kHint,
  kEvaluation,  // first: 1 the network, 0 the hand-written evaluation
  kClock,       // first: White's time, second: Black's, third: the increment (ms)
  kMove,        // text: the move as sent
  kAnalyze,     // text: the FEN; moves: played from it; analysis: the rest
  kStop,        // ends an analysis
  kUnknown,     // unknown or malformed: changes nothing
};

// What "analyze" asks for besides its position; 0 where it asks nothing.
struct AnalysisRequest {
  static constexpr int kMaxDepth = 99;
  int lines = 1;    // the best moves given a line each, from 1 to 8
  int depth = 0;    // the last iteration, at most kMaxDepth
  int time_ms = 0;  // at most a day
  int threads = 0;  // at most 64, for this analysis only
  bool operator==(const AnalysisRequest&) const = default;
};

struct Command {
  CommandKind kind = CommandKind::kUnknown;
  int first = 0;
  int second = 0;
  std::string text;
  std::vector<std::string> moves;
  AnalysisRequest analysis = {};
  int third = 0;
};

// Surrounding blanks are ignored. A line is a move when it is made only of
// the characters moves are written with; such a line cannot hold any of the
// phrases the window program looks for, so it may be echoed back.
Command parse_command(std::string_view line);

}  // namespace corvane::engine
