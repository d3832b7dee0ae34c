// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: the engine is asked for the best move of the user's side in
// the position shown, and the board marks it without playing it. The
// engine searches at the level's time and answers "Hint: <SAN>", or
// "Error: ..." when it has no move to give or is busy thinking. Free
// functions over the control; EngineReactions hands them the answers.
#pragma once

#include "game/engine_event.h"
#include "game/game_control.h"

namespace corvane::game {

// Queues "hint", preceded by the position when the engine must be told it
// again. Refused, queuing nothing, while the engine thinks, on the
// computer's turn, without the engine library, and while an earlier hint is
// still unanswered (the engine answers each once). Returns whether the hint
// was asked for.
bool request_hint(GameControl& control);

// The hint is marked on the board when the position is still the one asked
// about and the move is legal there.
void show_hint(GameControl& control, const HintAnswer& hint);

// The box says why there is no hint.
void show_hint_refusal(GameControl& control, const HintRefused& refusal);

}  // namespace corvane::game
