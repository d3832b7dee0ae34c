// The hint: the engine is asked for the best move of the user's side in the
// position shown, and the board marks it without playing it. The engine
// searches at the level's time and answers "Hint: <SAN>", or "Error: ..."
// when it has no move to give or is busy thinking.
#pragma once

#include <string_view>

namespace corvane::game {

// Queues "hint", preceded by the position when the engine must be told it
// again. Refused, queuing nothing, while the engine thinks, on the
// computer's turn, without the engine library, and while an earlier hint
// is still unanswered (the engine answers each once). Returns whether the
// hint was asked for.
bool request_hint();

// Takes the engine's answer to the hint asked for: "Hint: <SAN>" is marked
// on the board when the position is still the one asked about and the move
// is legal there; "Error: no move to hint" and "Error: busy thinking" are
// shown in a message. Returns whether line was such an answer; other lines
// are left to the output handler.
bool take_hint_answer(std::string_view line);

}  // namespace corvane::game
