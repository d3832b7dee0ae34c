// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine is doing as far as the program's commands go, and every
// change of it in one place.
//
// The engine owes the program an answer while it searches for a move of its
// own and after it has been told "force": a move line, or "analyze
// complete" when it had none. The answer to a "force" sent for a new game
// or a new position is about a board no longer shown and is dropped; the
// states that wait for such an answer are the "dropping" ones.
#pragma once

namespace corvane::game {

enum class EngineState {
  kIdle,      // owes nothing: the user's commands are offered
  kThinking,  // searching for its move, after "go" or the user's move
  kStopping,  // told "force" by "Stop thinking": its answer is played
  // As kStopping, and a move asked for since then is owed after that answer.
  kStoppingThenThinking,
  kDropping,  // told "force" for a new game or position: its answer is dropped
  // As kDropping, and a move asked for since then is owed after that answer.
  kDroppingThenThinking,
  // The commands are back (the game ended) while an answer to drop is still due.
  kIdleDropping,
  // Searching for a move asked for while an answer to drop is still due
  // ahead of it; "force" has not been sent for this search.
  kThinkingDropping,
  // Analysing a position for the program ("analyze ..."): it owes no move,
  // the user's commands stay, and "stop" or any other line ends it.
  kAnalysing,
};

// What happens to the engine.
enum class EngineInput {
  kGo,               // "go" or the user's move was queued: a move of its own is owed
  kStop,             // "Stop thinking", a draw offer or a resignation
  kStopAndDrop,      // a new game or position: stop, and drop what it answers
  kAnalyzeComplete,  // it said "analyze complete"
  kMoveLine,         // it wrote a move line
  kCommandsBack,     // the program stops waiting: a game end, a refused move, start-up
  kAnalyze,          // "analyze ..." was queued
  kAnalysisDone,     // it said "analysis done" for the analysis asked for last
};

// The state after input.
EngineState next_engine_state(EngineState state, EngineInput input);

// Whether input in state sends "force": the first stop of a search.
bool sends_force(EngineState state, EngineInput input);

// The engine searches or has been told to stop, and its answer is awaited:
// the user's commands are locked and the input pump does not sleep.
bool is_thinking(EngineState state);
// "force" has been sent and its answer is still to come.
bool is_stopping(EngineState state);
// The next answer (a move line or "analyze complete") is to be dropped.
bool is_dropping(EngineState state);
// An analysis for the program runs; the engine owes no move.
bool is_analysing(EngineState state);

}  // namespace corvane::game
