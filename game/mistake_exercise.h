// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise over the user's own mistakes in a reviewed game: for each of
// the user's mistakes and blunders in turn, the board shows the position
// before it and asks for a better move. The move the user plays there is
// judged, not recorded: "Good move" when it gives up less winning chance
// against the engine's best than an inaccuracy would (the engine analyses
// the position after it), else "Try again"; after two tries the solution is
// offered. A summary closes it.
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

class MistakeExercise final : public AnalysisListener {
 public:
  // The tries after which the solution is offered.
  static constexpr int kTriesBeforeSolution = 2;
  // How long the engine judges a move tried.
  static constexpr int kJudgingMilliseconds = 500;

  MistakeExercise(GameControl& control, CoachWindow& window) : control_(control), window_(window) {}
  MistakeExercise(const MistakeExercise&) = delete;
  MistakeExercise& operator=(const MistakeExercise&) = delete;

  // Starts over the user's mistakes and blunders of review, a review of the
  // game's record; false when it has none.
  bool start(const review::GameReview& review, int threads);
  // Ends it and shows the game where it was.
  void stop();
  bool running() const { return running_; }
  // The user's move in the position shown; the move taker while it runs.
  bool try_move(const MoveRec& move);
  void show_solution();
  void next();

  // The moves of the review asked about, and the one asked about now.
  const std::vector<int>& exercises() const { return exercises_; }
  int current() const { return current_; }
  int found() const { return found_; }
  const ExerciseStep& step() const { return step_; }

  void take_line(const AnalysisLine& line) override;
  void take_done(const AnalysisDone& done) override;

 private:
  void ask();
  // The verdict on the move tried, the engine's evaluation after it given.
  void judge(const review::Evaluation& after);
  void show_position(int ply);
  void show_step() { window_.show_exercise(step_, !running_); }

  GameControl& control_;
  CoachWindow& window_;
  review::GameReview review_;
  ReviewedRecord record_;
  int threads_ = 1;
  std::vector<int> exercises_;  // indices of review_.moves
  int current_ = 0;
  int tries_ = 0;
  int found_ = 0;
  bool solved_ = false;  // the current one is found or its solution shown
  bool running_ = false;
  int shown_ply_before_ = 0;  // where the game stood before the exercise
  // The move tried, while the engine judges it.
  std::optional<ReviewedPosition> judged_;
  std::vector<AnalysisLine> judging_best_;
  ExerciseStep step_;
};

}  // namespace corvane::game
