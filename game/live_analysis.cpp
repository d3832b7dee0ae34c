// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/live_analysis.h"

#include <algorithm>

#include "game/game_control.h"

namespace corvane::game {

// Runs one analysis at a time and passes its lines to the window as they arrive. Starting
// registers this object as the control's listener; stopping and the engine's own finish both go
// through end(), which leaves the last lines on show.
bool LiveAnalysis::start(int threads, int lines, int milliseconds) {
  if (running_ || !control_.engine().may_analyze()) return false;
  ReviewedPosition position = shown_position(control_.game());
  if (position.legal_moves == 0) return false;
  position_ = std::move(position);
  lines_.clear();
  line_count_ = std::clamp(lines, 1, kLines);
  running_ = true;
  // Registered before the engine is asked, since lines without a listener are dropped.
  control_.set_analysis_listener(this);
  control_.engine().analyze({position_.engine_text, line_count_, milliseconds, threads});
  window_.show_analysis(lines_, true);
  return true;
}

void LiveAnalysis::stop() {
  if (!running_) return;
  control_.engine().stop_analysis();
  end();
}

void LiveAnalysis::take_line(const AnalysisLine& line) {
  if (!running_ || line.line < 1 || line.line > line_count_) return;
  // The first line of an iteration begins its set; the others follow it.
  if (line.line == 1) lines_.clear();
  if (line.line != static_cast<int>(lines_.size()) + 1) return;
  lines_.push_back(line);
  window_.show_analysis(lines_, true);
}

void LiveAnalysis::take_done(const AnalysisDone&) {
  if (running_) end();
}

void LiveAnalysis::end() {
  running_ = false;
  // Another listener registered in the meantime keeps its place.
  if (control_.analysis_listener() == this) control_.set_analysis_listener(nullptr);
  window_.show_analysis(lines_, false);
}

}  // namespace corvane::game
