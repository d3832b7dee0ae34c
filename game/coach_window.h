// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine as a coach asks of the window: the review's progress and
// its findings, the live analysis lines of the position shown, and the
// exercise over the user's mistakes. The main window implements it; tests
// use a recording stand-in. Like GameWindow, it asks the window nothing
// back.
#pragma once

#include <string>
#include <vector>

#include "game/engine_event.h"
#include "review/game_review.h"

namespace corvane::game {

// One step of the exercise, as the window shows it.
struct ExerciseStep {
  enum class Verdict { kNone, kGood, kWrong, kSolution, kFinished };
  std::string task;    // "Find a better move for White"
  std::string detail;  // "2 of 5: you played 17. Qxb7?"
  Verdict verdict = Verdict::kNone;
  std::string verdict_text;  // "Good move", "Try again", "Best was Nf3", the summary
  bool solution_offered = false;
  bool next_offered = false;
  // The best move's squares, while the solution is shown.
  std::vector<std::string> solution;  // SAN from the position, the best move first
};

class CoachWindow {
 public:
  virtual ~CoachWindow() = default;

  // A review runs: done of total half-moves reviewed, about seconds_left
  // to go (-1 while unknown).
  virtual void show_review_progress(int done, int total, int seconds_left) = 0;
  // The review as far as it goes (the whole of it once running is false),
  // with the evaluation of every position analysed so far; finished false
  // and running false: it was cancelled.
  virtual void show_review(const review::GameReview& review, bool running) = 0;
  // The live analysis of the position shown, best first; scores from the
  // side to move's view as the engine gives them. running false: it ended.
  virtual void show_analysis(const std::vector<AnalysisLine>& lines, bool running) = 0;
  // The exercise's step; ended true when the exercise is over or stopped.
  virtual void show_exercise(const ExerciseStep& step, bool ended) = 0;
};

// A window that shows nothing, until the real one is set.
class SilentCoachWindow final : public CoachWindow {
 public:
  void show_review_progress(int, int, int) override {}
  void show_review(const review::GameReview&, bool) override {}
  void show_analysis(const std::vector<AnalysisLine>&, bool) override {}
  void show_exercise(const ExerciseStep&, bool) override {}
};

}  // namespace corvane::game
