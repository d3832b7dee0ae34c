// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/draw_offer_analysis.h"

#include <utility>

#include "game/game_control.h"
#include "game/reviewed_record.h"

namespace corvane::game {

// Runs a short one-line analysis and hands its score to a callback. evaluate() makes this object
// the control's listener, take_line() keeps the latest score of the best line, and take_done()
// gives up listening and calls back. A set done_ marks an evaluation as running.
void DrawOfferAnalysis::evaluate(std::function<void(std::optional<int> score_cp)> done) {
  EnginePlayer& engine = control_.engine();
  const ReviewedPosition position = shown_position(control_.game());
  if (done_ || control_.analysis_listener() || !engine.may_analyze() || position.legal_moves == 0) {
    done(std::nullopt);
    return;
  }
  done_ = std::move(done);
  score_.reset();
  control_.set_analysis_listener(this);
  engine.analyze({position.engine_text, 1, kDrawOfferAnalysisMs, 0});
}

void DrawOfferAnalysis::take_line(const AnalysisLine& line) {
  if (!done_ || line.line != 1) return;
  // A mate for the side to move counts as won, a mate against it as lost.
  score_ = line.mate ? (line.score > 0 ? kMateScoreCp : -kMateScoreCp) : line.score;
}

void DrawOfferAnalysis::take_done(const AnalysisDone&) {
  if (control_.analysis_listener() == this) control_.set_analysis_listener(nullptr);
  // done_ is emptied before the call, so the callback may itself start another evaluation.
  if (auto done = std::exchange(done_, nullptr)) done(score_);
}

}  // namespace corvane::game
