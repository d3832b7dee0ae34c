// SPDX-License-Identifier: GPL-3.0-or-later
// The review of the game's record: the engine analyses each of its
// positions in turn, the start first, in the background ("analyze"), and
// the review of the moves (their classes, losses and accuracies, each
// side's summary) grows with every position analysed. While it runs, the
// control offers only the steps through the game; Cancel ends it at once
// ("stop"). A review read from a game's annotations is taken as finished.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/analysis_listener.h"
#include "game/coach_window.h"
#include "game/reviewed_record.h"
#include "review/game_review.h"

namespace corvane::game {

class GameControl;

// How long the engine looks at each position, and on how many threads.
struct ReviewBudget {
  int milliseconds = 300;
  int threads = 1;
};

class ReviewSession final : public AnalysisListener {
 public:
  ReviewSession(GameControl& control, CoachWindow& window) : control_(control), window_(window) {}
  ReviewSession(const ReviewSession&) = delete;
  ReviewSession& operator=(const ReviewSession&) = delete;

  // Starts the review of the game's record; false, changing nothing, when
  // it has no move to review or the engine cannot analyse now.
  bool start(const ReviewBudget& budget);
  // Ends a review that runs, keeping what it has found; "stop" to the engine.
  void cancel();
  bool running() const { return running_; }

  // A finished review of the game's record, read from its annotations.
  void take_finished(review::GameReview review);
  // The record changed: the review found belongs to it no longer.
  void forget();
  // Whether the review found (or being found) is of this record.
  bool has_review() const { return !review_.moves.empty() || running_; }

  const review::GameReview& review() const { return review_; }
  const ReviewedRecord& record() const { return record_; }
  // Of position index (the start 0) as far as it is reviewed: White's
  // evaluation, and the engine's best line from it (SAN); none, or empty,
  // when it is not known. A review read from annotations knows the best
  // lines of the positions before its marked moves only.
  std::optional<review::Evaluation> evaluation_at(int index) const;
  std::vector<std::string> best_line_at(int index) const;
  // The half-moves reviewed of all, and about the seconds left.
  int moves_done() const;
  int moves_total() const { return static_cast<int>(record_.moves.size()); }
  int seconds_left() const;

  void take_line(const AnalysisLine& line) override;
  void take_done(const AnalysisDone& done) override;

 private:
  // Analyses the positions with no legal move at once, and asks the engine
  // for the next one with moves; the end when none is left.
  void ask_next();
  void keep_analysis(const review::PositionAnalysis& analysis);
  void end();

  GameControl& control_;
  CoachWindow& window_;
  ReviewBudget budget_;
  ReviewedRecord record_;
  std::vector<review::PositionAnalysis> analyses_;
  // The best line of the deepest iteration yet of the position analysed.
  std::vector<AnalysisLine> best_;
  bool running_ = false;
  review::GameReview review_;
};

}  // namespace corvane::game
