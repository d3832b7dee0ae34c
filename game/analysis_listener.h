// SPDX-License-Identifier: GPL-3.0-or-later
// Whoever asked for the analysis running (the review of a game, the live
// analysis of the position shown, the exercise over the user's mistakes)
// takes its lines and its end through this interface; the control holds
// the one that listens now.
#pragma once

#include "game/engine_event.h"

namespace corvane::game {

class AnalysisListener {
 public:
  virtual ~AnalysisListener() = default;
  virtual void take_line(const AnalysisLine& line) = 0;
  // The engine is idle again when this is called.
  virtual void take_done(const AnalysisDone& done) = 0;
};

}  // namespace corvane::game
