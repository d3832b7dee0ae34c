// SPDX-License-Identifier: GPL-3.0-or-later
// The engine as a coach in the window: the entries Review game and Learn
// from your mistakes (Game menu), Analyse position (Moves menu), the
// evaluation bar and the deeper review (Options menu, kept in the
// settings); the review's column under the move list, the evaluation bar
// at the list's left edge (beside the board) and the best move's arrow
// over the board. It runs the review, the live analysis and the exercise
// (game/review_session.h, live_analysis.h, mistake_exercise.h) and shows
// what they find; it follows the game at every redraw of the board.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/coach_window.h"
#include "game/command_state.h"
#include "game/live_analysis.h"
#include "game/mistake_exercise.h"
#include "game/review_session.h"

class QAction;
class QMenu;
class QWidget;

namespace corvane::review_view {
class EvaluationBar;
class MoveArrow;
class ReviewPanel;
}  // namespace corvane::review_view

namespace corvane::board_view {
class BoardView;
}
namespace corvane::game {
class GameControl;
}

namespace corvane::main_window {

class MoveListWindow;

class CoachPanel final : public QObject, public game::CoachWindow {
  Q_OBJECT

 public:
  // What of the main window the coach uses: the game, the menus it adds
  // its entries to (in the Game menu before quit, in the Options menu
  // before its last entry, Sound), the move list it adds its parts to, the board for the
  // arrow, and the step to a half-move as the move list asks for it.
  struct WindowParts {
    QWidget& window;
    game::GameControl& control;
    QMenu& game_menu;
    QAction& quit;
    QMenu& moves_menu;
    QMenu& options_menu;
    QAction& options_last;
    MoveListWindow& move_list;
    board_view::BoardView& board;
    std::function<void(int ply)> step_to_ply;
    // Shows the move list (and keeps that choice), where the coach's parts stand.
    std::function<void()> show_move_list;
  };
  explicit CoachPanel(WindowParts parts);
  ~CoachPanel() override;

  // The entry of a coach's command.
  QAction* action_of(game::GameCommand command) const;
  QAction* review_game_action() const { return review_game_action_; }
  QAction* learn_action() const { return learn_action_; }
  QAction* analyse_position_action() const { return analyse_position_action_; }
  // Options: the bar also during play (off unless chosen), and the
  // deeper review.
  QAction* evaluation_bar_action() const { return evaluation_bar_action_; }
  QAction* deep_review_action() const { return deep_review_action_; }

  review_view::ReviewPanel* panel() const { return panel_; }
  review_view::EvaluationBar* bar() const { return bar_; }
  review_view::MoveArrow* arrow() const { return arrow_; }
  const game::ReviewSession& review() const { return review_; }
  game::ReviewSession& review() { return review_; }
  game::LiveAnalysis& live_analysis() { return live_; }
  game::MistakeExercise& exercise() { return exercise_; }

  // What the user asks for.
  void review_game();
  void cancel_review();
  void analyse_position();
  void learn_from_mistakes();
  void show_evaluation_bar(bool shown);
  void choose_deep_review(bool deep);

  // After every redraw of the board: a record changed drops the review
  // found for the old one (a game whose annotations hold one shows it), a
  // live analysis of a position no longer shown stops, and the parts show
  // the position shown.
  void follow_game();
  // Shows the parts that have something to say now; also when the commands
  // offered change (a review may be offered when a game has ended).
  void update_visibility();

  // The review's budget: 300 ms a position (1 s deeper) on every core.
  game::ReviewBudget budget() const;
  static int threads();

  // game::CoachWindow
  void show_review_progress(int done, int total, int seconds_left) override;
  void show_review(const review::GameReview& review, bool running) override;
  void show_analysis(const std::vector<game::AnalysisLine>& lines, bool running) override;
  void show_exercise(const game::ExerciseStep& step, bool ended) override;

 private:
  void create_actions();
  void create_parts();
  // Whether the record differs from the one followed last, and the
  // record followed from now on.
  bool record_changed() const;
  void note_followed_record();
  // The review of the record from its annotations, when they hold one.
  void take_annotated_review();
  void write_annotations();
  void show_shown_position();
  // The evaluation bar during play: a short analysis of each new position.
  void analyse_for_bar();
  // Every analysis that runs is stopped before another starts.
  void stop_analyses();

  WindowParts window_;
  QAction* review_game_action_ = nullptr;
  QAction* learn_action_ = nullptr;
  QAction* analyse_position_action_ = nullptr;
  QAction* evaluation_bar_action_ = nullptr;
  QAction* deep_review_action_ = nullptr;
  review_view::ReviewPanel* panel_ = nullptr;
  review_view::EvaluationBar* bar_ = nullptr;
  review_view::MoveArrow* arrow_ = nullptr;

  // The bar's analyses report here, not to the lines panel.
  class BarWindow;
  std::unique_ptr<BarWindow> bar_window_;
  game::ReviewSession review_;
  game::LiveAnalysis live_;
  game::LiveAnalysis bar_analysis_;
  game::MistakeExercise exercise_;
  QTimer bar_timer_;
  std::string bar_position_;  // the position the bar's evaluation is of

  // The record's moves as last followed.
  std::vector<std::string> followed_moves_;
  std::string followed_start_;
  bool exercise_shown_ = false;
  // Learn from your mistakes was chosen before the game was reviewed: the
  // exercise starts once the review has ended.
  bool learn_after_review_ = false;
  bool lines_shown_ = false;
};

}  // namespace corvane::main_window
