// SPDX-License-Identifier: GPL-3.0-or-later
// The live analysis of the position shown, any position, a set-up or pasted
// one too: the engine's three best lines, each iteration's replacing the
// last as it deepens, until it is stopped. Any move or command stops it;
// the window stops it when the board shows another position.
#pragma once

#include <string>
#include <vector>

#include "game/analysis_listener.h"
#include "game/coach_window.h"
#include "game/reviewed_record.h"

namespace corvane::game {

class GameControl;

class LiveAnalysis final : public AnalysisListener {
 public:
  static constexpr int kLines = 3;

  LiveAnalysis(GameControl& control, CoachWindow& window) : control_(control), window_(window) {}
  LiveAnalysis(const LiveAnalysis&) = delete;
  LiveAnalysis& operator=(const LiveAnalysis&) = delete;

  // Analyses the position shown on threads, its best lines (at most
  // kLines) for milliseconds (0: until stopped); false when the engine
  // cannot analyse now or the side to move has no legal move.
  bool start(int threads, int lines = kLines, int milliseconds = 0);
  // "stop"; the lines found stay shown.
  void stop();
  bool running() const { return running_; }
  // The position analysed, as the engine was told it.
  const ReviewedPosition& position() const { return position_; }
  const std::vector<AnalysisLine>& lines() const { return lines_; }

  void take_line(const AnalysisLine& line) override;
  void take_done(const AnalysisDone& done) override;

 private:
  void end();

  GameControl& control_;
  CoachWindow& window_;
  ReviewedPosition position_;
  std::vector<AnalysisLine> lines_;
  int line_count_ = kLines;
  bool running_ = false;
};

}  // namespace corvane::game
