// SPDX-License-Identifier: GPL-3.0-or-later
// What a line of the engine's output says, as typed events: the engine
// player turns protocol text into these, and EngineReactions
// (engine_reactions.h) reacts to them without reading protocol text itself.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/records.h"

namespace corvane::game {

// "Hint: <SAN>", the answer to the hint asked for in asked_for.
struct HintAnswer {
  BoardPosition asked_for{};
  std::string san;
};

// The engine gives no hint: "Error: no move to hint" or "Error: busy thinking".
struct HintRefused {
  enum class Reason { kNoMove, kBusy };
  Reason reason = Reason::kNoMove;
};

// "analyze complete": the engine's answer to "force" when it had no move,
// or to "go" when the game is over.
struct AnalyzeComplete {};

// "I offer a draw" or "resigns}".
struct DrawOfferOrResignation {};

// The game-end reports: "claim a draw", "stalemate", "White mates", "Black mates".
struct GameEndReport {
  enum class Kind { kDrawClaimed, kStalemate, kWhiteMates, kBlackMates };
  Kind kind = Kind::kDrawClaimed;
};

// The engine did not take what it was told: "Illegal move: ..." for a move,
// or "Error: illegal position" / "Error: illegal move after the position"
// right after a line that told it the position.
struct EngineRefusal {
  bool of_position = false;
};

// "White(N): <SAN> " or "Black(N): <SAN> ": the number between the
// brackets and the move text, "" when none can be cut out of the line.
struct EngineMoveLine {
  long number = 0;
  std::string text;
};

// "info depth D line K score cp X|mate M nodes N time MS pv SAN ...": one of
// the best lines of the analysis asked for last, after an iteration.
struct AnalysisLine {
  int depth = 0;
  int line = 1;  // from 1, the best first
  bool mate = false;
  // The side to move's view: centipawns, or the moves to a mate (negative,
  // or 0, when the side to move is mated).
  int score = 0;
  long nodes = 0;
  long milliseconds = 0;
  std::vector<std::string> moves;  // SAN, "+" and "#" as the engine writes them
};

// "analysis done bestmove SAN", or "analysis done" without a legal move:
// the analysis asked for last has ended.
struct AnalysisDone {
  std::string best_move;  // "" when the position has no legal move
};

using EngineEvent =
    std::variant<HintAnswer, HintRefused, AnalyzeComplete, DrawOfferOrResignation, GameEndReport,
                 EngineRefusal, EngineMoveLine, AnalysisLine, AnalysisDone>;

}  // namespace corvane::game
