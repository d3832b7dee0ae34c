// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/command_state.h"

namespace corvane::game {

CommandState commands_offered(EngineState state, bool reviewing) {
  CommandState commands;
  if (!is_thinking(state) && reviewing) {
    for (GameCommand command : {GameCommand::kBackToStart, GameCommand::kBackOneMove,
                                GameCommand::kForwardOneMove, GameCommand::kForwardToEnd})
      commands.offer(command);
  } else if (!is_thinking(state)) {
    for (GameCommand command : kGameCommands)
      commands.offer(command, command != GameCommand::kStopThinking);
  } else if (!is_stopping(state) || state == EngineState::kStoppingThenThinking ||
             state == EngineState::kDroppingThenThinking) {
    // A move asked for after a "force" can be stopped only once that
    // "force" is answered; the entry is offered meanwhile and does nothing
    // until then.
    commands.offer(GameCommand::kStopThinking);
  }
  return commands;
}

}  // namespace corvane::game
