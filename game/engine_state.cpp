// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/engine_state.h"

namespace corvane::game {

namespace {

using S = EngineState;

// The answer to drop has come; what was asked for after it is still owed.
EngineState after_dropped_answer(EngineState state) {
  switch (state) {
    case S::kDroppingThenThinking:
    case S::kThinkingDropping:
      return S::kThinking;
    default:
      return S::kIdle;
  }
}

}  // namespace

bool is_thinking(EngineState state) {
  return state != S::kIdle && state != S::kIdleDropping && state != S::kAnalysing;
}

bool is_stopping(EngineState state) {
  return state == S::kStopping || state == S::kStoppingThenThinking || state == S::kDropping ||
         state == S::kDroppingThenThinking;
}

bool is_dropping(EngineState state) {
  return state == S::kDropping || state == S::kDroppingThenThinking || state == S::kIdleDropping ||
         state == S::kThinkingDropping;
}

bool is_analysing(EngineState state) { return state == S::kAnalysing; }

bool sends_force(EngineState state, EngineInput input) {
  const bool stops = input == EngineInput::kStop || input == EngineInput::kStopAndDrop;
  return stops && is_thinking(state) && !is_stopping(state);
}

EngineState next_engine_state(EngineState state, EngineInput input) {
  switch (input) {
    case EngineInput::kGo:
      // The engine ends an analysis before it takes the next line.
      if (state == S::kIdle || state == S::kAnalysing) return S::kThinking;
      if (state == S::kStopping) return S::kStoppingThenThinking;
      if (state == S::kDropping) return S::kDroppingThenThinking;
      if (state == S::kIdleDropping) return S::kThinkingDropping;
      return state;  // a move is owed already
    case EngineInput::kStop:
      if (state == S::kThinking) return S::kStopping;
      if (state == S::kThinkingDropping) return S::kDropping;
      return state;  // not searching, or told to stop already
    case EngineInput::kStopAndDrop:
      if (state == S::kThinking || state == S::kStopping || state == S::kThinkingDropping)
        return S::kDropping;
      if (state == S::kStoppingThenThinking) return S::kDroppingThenThinking;
      return state;
    case EngineInput::kAnalyzeComplete:
      if (state == S::kAnalysing) return state;  // no answer is owed
      return is_dropping(state) ? after_dropped_answer(state) : S::kIdle;
    case EngineInput::kMoveLine:
      if (is_dropping(state)) return after_dropped_answer(state);
      // A move line answers any "force" sent before it; the move is played
      // and the commands come back once it is shown.
      return state == S::kStopping || state == S::kStoppingThenThinking ? S::kThinking : state;
    case EngineInput::kCommandsBack:
      if (state == S::kAnalysing) return state;  // the commands are there already
      return is_dropping(state) ? S::kIdleDropping : S::kIdle;
    case EngineInput::kAnalyze:
      return state == S::kIdle ? S::kAnalysing : state;
    case EngineInput::kAnalysisDone:
      return state == S::kAnalysing ? S::kIdle : state;
  }
  return state;
}

}  // namespace corvane::game
