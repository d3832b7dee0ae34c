// SPDX-License-Identifier: GPL-3.0-or-later
// The program's reactions to the engine's output, as the engine player
// reads it into events (engine_event.h): the hint's answer or refusal, the
// end of a game, a draw offer or resignation, the answer to "force", a line
// or position the engine refused, and the engine's move. Every event is
// dispatched in handle_engine_output, to the react_to overload of its type.
#pragma once

#include <string_view>

#include "game/engine_event.h"
#include "game/game_control.h"

namespace corvane::game {

// Shown when the engine refuses the position it is told, so that it
// cannot play on from the board.
inline constexpr const char* kPositionRefusedMessage =
    "The engine cannot take the position on the board, so it cannot play on from it. "
    "Step back to an earlier move or start a new game.";

class EngineReactions {
 public:
  explicit EngineReactions(GameControl& control) : control_(control) {}

  // Reacts to the events of one line of engine output, in the order the
  // engine player reads them (EnginePlayer::read_output). The engine's move
  // is played only when its number is the one due and it is a legal move
  // of the position and the record has room for it; any other move line is
  // dropped, the commands return to idle and the position is marked for
  // re-sending.
  void handle_engine_output(std::string_view line);

 private:
  void react_to(const HintAnswer& hint);
  void react_to(const HintRefused& refusal);
  void react_to(const AnalyzeComplete&);
  // The engine is stopped, and it does not go on with the game.
  void react_to(const DrawOfferOrResignation&);
  // The game over, the commands idle, then "Draw!", "Stalemate!" or "Checkmate!".
  void react_to(const GameEndReport& report);
  // The engine's board is not the one shown. It is stopped, told the
  // position before it plays again, and for a refused position the user
  // is told.
  void react_to(const EngineRefusal& refusal);
  void react_to(const EngineMoveLine& line);
  // Handed to the analysis listener; the end also brings the engine back
  // to idle.
  void react_to(const AnalysisLine& line);
  void react_to(const AnalysisDone& done);
  // A move line that cannot be played: the engine has moved on its own
  // board all the same, so it must be told the position again, and its
  // turn is over.
  void refuse_engine_move();

  GameControl& control_;
};

// The handler a GameControl is built with: EngineReactions over control
// reacts to line.
void react_to_engine_output(GameControl& control, std::string_view line);

}  // namespace corvane::game
