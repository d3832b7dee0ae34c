// SPDX-License-Identifier: GPL-3.0-or-later
// A small game to review with the engine's answers scripted: White mates
// after Black's blunder 3... Nf6??, which 3... g6 would have avoided.
#pragma once

#include <string>
#include <vector>

inline const std::vector<std::string> kScholarsMate = {"e4",  "e5",  "Qh5",  "Nc6",
                                                       "Bc4", "Nf6", "Qxf7#"};

// The engine's answer in each position before a move of kScholarsMate: its
// score from the side to move's view ("cp 30", "mate 1") and its best line.
struct ScriptedAnswer {
  std::string score;
  std::string line;
  // "info depth D line 1 score ... pv ..." and "analysis done bestmove ...".
  std::vector<std::string> lines(int depth = 12) const {
    return {"info depth " + std::to_string(depth) + " line 1 score " + score +
                " nodes 5000 time 290 pv " + line,
            "analysis done bestmove " + line.substr(0, line.find(' '))};
  }
};
inline const std::vector<ScriptedAnswer> kScholarsMateAnswers = {
    {"cp 30", "e4 e5"},  {"cp -30", "e5 Nf3"}, {"cp 30", "Nf3 Nc6"}, {"cp 0", "Nc6 Bc4"},
    {"cp 20", "Bc4 g6"}, {"cp -20", "g6 Qf3"}, {"mate 1", "Qxf7#"},
};
