// SPDX-License-Identifier: GPL-3.0-or-later
// The game's commands by name, and which of them may be chosen now. The
// game hands the window a CommandState; the window maps each command to
// its own menu entries and toolbar buttons, wherever they stand.
#pragma once

#include <array>
#include <bitset>

#include "game/engine_state.h"

namespace corvane::game {

enum class GameCommand {
  kBackToStart,
  kBackOneMove,
  kForwardOneMove,
  kForwardToEnd,
  kMoveNow,
  kStopThinking,
  kHint,
  // The engine as a coach: the review of the game, the live analysis of the
  // position shown, the exercise over the user's mistakes.
  kReviewGame,
  kAnalysePosition,
  kLearnFromMistakes,
};

inline constexpr std::array<GameCommand, 10> kGameCommands = {GameCommand::kBackToStart,
                                                              GameCommand::kBackOneMove,
                                                              GameCommand::kForwardOneMove,
                                                              GameCommand::kForwardToEnd,
                                                              GameCommand::kMoveNow,
                                                              GameCommand::kStopThinking,
                                                              GameCommand::kHint,
                                                              GameCommand::kReviewGame,
                                                              GameCommand::kAnalysePosition,
                                                              GameCommand::kLearnFromMistakes};

class CommandState {
 public:
  bool offers(GameCommand command) const { return offered_[index(command)]; }
  CommandState& offer(GameCommand command, bool offered = true) {
    offered_[index(command)] = offered;
    return *this;
  }
  friend bool operator==(const CommandState&, const CommandState&) = default;

 private:
  static size_t index(GameCommand command) { return static_cast<size_t>(command); }

  std::bitset<kGameCommands.size()> offered_;
};

// The commands offered while the engine is in state: when it owes nothing,
// the steps through the game, "Move now", the hint and the coach's
// commands; while it thinks on a move or owes one after its answer to
// "force", "Stop thinking" alone; once told to stop, none. While a review
// runs (reviewing), the steps through the game alone.
CommandState commands_offered(EngineState state, bool reviewing = false);

}  // namespace corvane::game
