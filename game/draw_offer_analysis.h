// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's evaluation of the position shown, for a draw offer: a short
// analysis (kDrawOfferAnalysisMs) whose best line's score is handed on
// when it ends. It is the PlaySession's evaluator (play_session.h).
#pragma once

#include <functional>
#include <optional>

#include "game/analysis_listener.h"

namespace corvane::game {

class GameControl;

inline constexpr int kDrawOfferAnalysisMs = 500;
// A mate's score in centipawns, beyond any evaluation.
inline constexpr int kMateScoreCp = 30'000;

class DrawOfferAnalysis final : public AnalysisListener {
 public:
  explicit DrawOfferAnalysis(GameControl& control) : control_(control) {}

  // Analyses the position shown and calls done with the best line's score
  // from the side to move's view; at once with none when the engine cannot
  // analyse now (it thinks, or another analysis runs) or the position has
  // no move.
  void evaluate(std::function<void(std::optional<int> score_cp)> done);

  void take_line(const AnalysisLine& line) override;
  void take_done(const AnalysisDone& done) override;

 private:
  GameControl& control_;
  std::function<void(std::optional<int>)> done_;
  std::optional<int> score_;
};

}  // namespace corvane::game
