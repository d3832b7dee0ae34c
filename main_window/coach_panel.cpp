// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/coach_panel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>
#include <variant>

#include "board_view/board_view.h"
#include "dialogs/skinned_button.h"
#include "game/game_control.h"
#include "game/pgn_record.h"
#include "main_window/move_list_window.h"
#include "notation/checked_move.h"
#include "notation/fen_check.h"
#include "platform/program_title.h"
#include "platform/settings_store.h"
#include "review/review_annotations.h"
#include "review/winning_chance.h"
#include "review_view/analysis_lines.h"
#include "review_view/evaluation_bar.h"
#include "review_view/evaluation_graph.h"
#include "review_view/learn_panel.h"
#include "review_view/move_arrow.h"
#include "review_view/review_panel.h"
#include "review_view/review_progress.h"
#include "review_view/review_summary.h"
#include "review_view/score_text.h"

namespace corvane::main_window {

namespace {

// Runs the engine's jobs for the coach and turns what they find into marks, graph, lines, note,
// bar and arrow. Starting a review, a live analysis or an exercise first stops the live and the
// bar's analysis; the sessions then report back through the show_ methods, which fill the panel
// and renew its visibility. follow_game compares the record with the moves noted last and drops
// results that no longer fit. show_shown_position picks one best line for the position on the
// board, so that note and arrow agree.
constexpr const char* kSection = "Settings";
constexpr const char* kBarKey = "EvaluationBar";
constexpr const char* kDeepKey = "DeepReview";
constexpr int kReviewMilliseconds = 300, kDeepReviewMilliseconds = 1000;
// The bar during play looks at each new position this long.
constexpr int kBarMilliseconds = 400;

review_view::MoveMark mark_of(review::MoveClass move_class) {
  switch (move_class) {
    case review::MoveClass::kInaccuracy:
      return review_view::MoveMark::kInaccuracy;
    case review::MoveClass::kMistake:
      return review_view::MoveMark::kMistake;
    case review::MoveClass::kBlunder:
      return review_view::MoveMark::kBlunder;
    case review::MoveClass::kNone:
      break;
  }
  return review_view::MoveMark::kNone;
}

// The sign of a mate tells who mates: White in 3 gives 3, Black in 3 gives -3. Centipawns pass
// unchanged.
review_view::Score score_of(const review::Evaluation& evaluation) {
  if (evaluation.mate)
    return {true, evaluation.white_mates ? evaluation.mate_moves : -evaluation.mate_moves};
  return {false, evaluation.centipawns};
}

// The line is scored for the side to move, so white_to_move must be that of the position analysed,
// which need not be the one on the board by the time the result arrives.
review::Evaluation evaluation_of(const game::AnalysisLine& line, bool white_to_move) {
  return review::Evaluation::of_side_to_move(line.mate, line.score, white_to_move);
}

// White's winning chance, a mate at the edge of the scale.
double white_chance_of(const review::Evaluation& evaluation) {
  // A mate is answered before winning_chance is asked, so it gives exactly 100 or 0.
  if (evaluation.mate) return evaluation.white_mates ? 100 : 0;
  return review::winning_chance(evaluation, true);
}

int first_move_number(const std::string& start_fen) {
  const auto checked = notation::check_fen(start_fen);
  const auto* fen = std::get_if<notation::CheckedFen>(&checked);
  // A start position that fails the check counts its moves from 1.
  return fen ? fen->fullmove_number : 1;
}

// "12. Nf3 Nc6 13. Bb5" from the position after the record's first ply
// half-moves (the record always begins with White's column), at most
// longest half-moves of it.
QString numbered_line(const std::vector<std::string>& moves, int first_number, int ply,
                      size_t longest = 10) {
  QString text;
  // An even ply means White is to move. With first_number 12 and ply 3, Black is to move and the
  // number is 12 + 3 / 2 = 13, so Nc6 and Bb5 become "13... Nc6 14. Bb5".
  bool white = ply % 2 == 0;
  int number = first_number + ply / 2;
  for (size_t i = 0; i < moves.size() && i < longest; ++i) {
    if (!text.isEmpty()) text += ' ';
    if (white)
      text += QString::number(number) + ". ";
    else if (i == 0)
      text += QString::number(number) + "... ";
    text += QString::fromStdString(moves[i]);
    // The number rises after Black's half-move, so White's next move opens a new one.
    if (!white) ++number;
    white = !white;
  }
  return text;
}

}  // namespace

// The bar's own analyses: their best line is the bar's evaluation.
class CoachPanel::BarWindow final : public game::CoachWindow {
 public:
  explicit BarWindow(CoachPanel& panel) : panel_(panel) {}
  void show_review_progress(int, int, int) override {}
  void show_review(const review::GameReview&, bool) override {}
  void show_exercise(const game::ExerciseStep&, bool) override {}
  void show_analysis(const std::vector<game::AnalysisLine>& lines, bool) override {
    // A report without lines leaves the last evaluation on the bar.
    if (lines.empty()) return;
    const bool white = panel_.bar_analysis_.position().white_to_move;
    const review::Evaluation evaluation = evaluation_of(lines.front(), white);
    panel_.bar_->set_evaluation(white_chance_of(evaluation),
                                review_view::score_text(score_of(evaluation), 1));
  }

 private:
  CoachPanel& panel_;
};

// The order of the members matters: window_ comes first because the sessions take its control, and
// bar_window_ comes before bar_analysis_, which gets a reference to it. The other three sessions
// report to the panel itself.
CoachPanel::CoachPanel(WindowParts parts)
    : QObject(&parts.window),
      window_(std::move(parts)),
      bar_window_(std::make_unique<BarWindow>(*this)),
      review_(window_.control, *this),
      live_(window_.control, *this),
      bar_analysis_(window_.control, *bar_window_),
      exercise_(window_.control, *this) {
  // create_parts ends in update_visibility, which reads the actions, so they are made first.
  // show_evaluation_bar needs both, and starts the timer if the stored choice is on.
  create_actions();
  create_parts();
  // The bar polls: a new position waits up to 200 ms for its analysis, and a tick with nothing to
  // do returns early.
  bar_timer_.setInterval(200);
  connect(&bar_timer_, &QTimer::timeout, this, &CoachPanel::analyse_for_bar);
  show_evaluation_bar(evaluation_bar_action_->isChecked());
}

// Defined here, where BarWindow is a complete type, as the unique_ptr needs to delete it.
CoachPanel::~CoachPanel() = default;

void CoachPanel::create_actions() {
  review_game_action_ = new QAction("Review game", this);
  review_game_action_->setToolTip("The engine analyses every move of the game and marks mistakes");
  learn_action_ = new QAction("Learn from your mistakes", this);
  analyse_position_action_ = new QAction("Analyse position", this);
  connect(review_game_action_, &QAction::triggered, this, &CoachPanel::review_game);
  connect(learn_action_, &QAction::triggered, this, &CoachPanel::learn_from_mistakes);
  connect(analyse_position_action_, &QAction::triggered, this, &CoachPanel::analyse_position);

  evaluation_bar_action_ = new QAction("Evaluation bar", this);
  evaluation_bar_action_->setCheckable(true);
  evaluation_bar_action_->setChecked(
      platform::read_setting(platform::kProgramTitle, kSection, kBarKey, "0") == "1");
  evaluation_bar_action_->setToolTip("The evaluation beside the board also during play");
  // triggered comes from the user's click and not from setChecked, so show_evaluation_bar can set
  // the check mark without being called again.
  connect(evaluation_bar_action_, &QAction::triggered, this, &CoachPanel::show_evaluation_bar);
  deep_review_action_ = new QAction("Deeper review", this);
  deep_review_action_->setCheckable(true);
  deep_review_action_->setChecked(
      platform::read_setting(platform::kProgramTitle, kSection, kDeepKey, "0") == "1");
  deep_review_action_->setToolTip("A second a move instead of 0.3 seconds");
  connect(deep_review_action_, &QAction::triggered, this, &CoachPanel::choose_deep_review);

  // After the menus' own entries: the Game menu's before its closing Quit.
  QMenu& game_menu = window_.game_menu;
  const QList<QAction*> entries = game_menu.actions();
  const int quit = static_cast<int>(entries.indexOf(&window_.quit));
  // With Quit at index 7 the new entries go in before entry 6, so whatever stands directly above
  // Quit stays there. With Quit first or absent, the index is 0 or -1 and Quit itself is the
  // anchor, so no entry before the list's start is read.
  QAction* before = quit > 0 ? entries[quit - 1] : &window_.quit;
  QAction* separator = new QAction(this);
  separator->setSeparator(true);
  game_menu.insertActions(before, {separator, review_game_action_, learn_action_});
  window_.moves_menu.addSeparator();
  window_.moves_menu.addAction(analyse_position_action_);
  window_.options_menu.insertActions(&window_.options_last,
                                     {evaluation_bar_action_, deep_review_action_});
}

void CoachPanel::create_parts() {
  MoveListWindow& list = window_.move_list;
  bar_ = new review_view::EvaluationBar(&list);
  panel_ = new review_view::ReviewPanel(&list);
  list.add_review_parts(*bar_, *panel_);
  arrow_ = new review_view::MoveArrow(window_.board);
  // The graph counts positions of the reviewed record while the window steps by half-moves, so the
  // index is converted first.
  connect(panel_->graph(), &review_view::EvaluationGraph::ply_clicked, this,
          [this](int index) { window_.step_to_ply(review_.record().ply_of_position(index)); });
  connect(panel_->progress(), &review_view::ReviewProgress::cancel_requested, this,
          &CoachPanel::cancel_review);
  connect(panel_->review_button(), &dialogs::SkinnedButton::clicked, this,
          &CoachPanel::review_game);
  review_view::LearnPanel* learn = panel_->learn();
  connect(learn, &review_view::LearnPanel::solution_requested, this,
          [this] { exercise_.show_solution(); });
  connect(learn, &review_view::LearnPanel::next_requested, this, [this] { exercise_.next(); });
  // exercise_shown_ is cleared here and not when an exercise ends, so its last verdict stays on
  // show until the user stops it.
  connect(learn, &review_view::LearnPanel::stop_requested, this, [this] {
    exercise_.stop();
    exercise_shown_ = false;
    update_visibility();
  });
  update_visibility();
}

// Gives null for a command that is not one of the coach's three.
QAction* CoachPanel::action_of(game::GameCommand command) const {
  switch (command) {
    case game::GameCommand::kReviewGame:
      return review_game_action_;
    case game::GameCommand::kAnalysePosition:
      return analyse_position_action_;
    case game::GameCommand::kLearnFromMistakes:
      return learn_action_;
    default:
      return nullptr;
  }
}

int CoachPanel::threads() {
  // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1 thread. 8
  // stays 8, and 96 becomes 64.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 64);
}

game::ReviewBudget CoachPanel::budget() const {
  return {deep_review_action_->isChecked() ? kDeepReviewMilliseconds : kReviewMilliseconds,
          threads()};
}

void CoachPanel::review_game() {
  stop_analyses();
  lines_shown_ = false;
  // Noted before the start, so that the next follow_game finds the record unchanged and does not
  // forget the review just begun.
  note_followed_record();
  if (!review_.start(budget())) return;
  if (!window_.move_list.wanted()) window_.show_move_list();
  update_visibility();
}

void CoachPanel::cancel_review() { review_.cancel(); }

void CoachPanel::analyse_position() {
  stop_analyses();
  // If the start is refused, lines_shown_ keeps its value and the move list is not opened.
  if (live_.start(threads())) {
    lines_shown_ = true;
    if (!window_.move_list.wanted()) window_.show_move_list();
  }
  update_visibility();
}

void CoachPanel::learn_from_mistakes() {
  stop_analyses();
  // A review already under way is left to finish; this call starts no exercise beside it.
  if (review_.running()) return;
  // A game not yet reviewed is reviewed first.
  if (!review_.has_review()) {
    // The flag is set before the review starts, so that show_review finds it at the end and calls
    // this method again. If no review is running after the call, the flag is withdrawn and the
    // method goes on with what review_ holds, which may be no moves.
    learn_after_review_ = true;
    review_game();
    if (review_.running()) return;
    learn_after_review_ = false;
  }
  exercise_shown_ = true;
  // When the exercise has nothing to ask, a step made by hand goes the same way as a real one, so
  // that the panel still tells the user why: either no move was reviewed or none of the user's was
  // a mistake.
  if (!exercise_.start(review_.review(), threads())) {
    game::ExerciseStep none;
    none.task = "Learn from your mistakes";
    none.verdict = game::ExerciseStep::Verdict::kFinished;
    none.verdict_text = review_.review().moves.empty() ? "There is no move to learn from"
                                                       : "No mistake of yours to learn from";
    show_exercise(none, true);
  }
  update_visibility();
}

// Covers the live analysis and the bar's; a running review or exercise is not stopped here.
void CoachPanel::stop_analyses() {
  live_.stop();
  bar_analysis_.stop();
}

void CoachPanel::show_evaluation_bar(bool shown) {
  evaluation_bar_action_->setChecked(shown);
  platform::write_setting(platform::kProgramTitle, kSection, kBarKey, shown ? "1" : "0");
  if (shown)
    bar_timer_.start();
  else {
    bar_timer_.stop();
    bar_analysis_.stop();
  }
  // Forgetting the position makes the next tick analyse it again, even if the board has not
  // changed since the bar was last on.
  bar_position_.clear();
  update_visibility();
  show_shown_position();
}

// budget() reads this check mark when a review starts, so the choice counts from the next review.
void CoachPanel::choose_deep_review(bool deep) {
  deep_review_action_->setChecked(deep);
  platform::write_setting(platform::kProgramTitle, kSection, kDeepKey, deep ? "1" : "0");
}

void CoachPanel::analyse_for_bar() {
  game::GameControl& control = window_.control;
  // The bar gives way to every other job, and its own analysis is not restarted while it runs.
  if (review_.running() || live_.running() || exercise_.running() || bar_analysis_.running())
    return;
  // With a review at hand the bar takes its evaluation from there, in show_shown_position.
  if (review_.has_review() || !control.engine().may_analyze() || control.engine().analysing())
    return;
  const std::string position = game::shown_position(control.game()).engine_text;
  if (position == bar_position_) return;
  // Noted before the start, so that a position the engine refuses is not tried again at each tick.
  // The bar is cleared then, as its old evaluation belongs to another position.
  bar_position_ = position;
  if (!bar_analysis_.start(threads(), 1, kBarMilliseconds)) bar_->clear();
}

// The count is compared before the texts, which keeps the index ply - 1 inside followed_moves_.
// The texts are needed too: a move taken back and replaced by another leaves the count the same.
bool CoachPanel::record_changed() const {
  const game::Game& game = window_.control.game();
  if (game.start_fen != followed_start_) return true;
  const int plies = game.stored_plies;
  if (plies != static_cast<int>(followed_moves_.size())) return true;
  for (int ply = 1; ply <= plies; ++ply)
    if (game.half_move_text(ply) != followed_moves_[ply - 1]) return true;
  return false;
}

void CoachPanel::note_followed_record() {
  const game::Game& game = window_.control.game();
  followed_start_ = game.start_fen;
  followed_moves_.clear();
  for (int ply = 1; ply <= game.stored_plies; ++ply)
    followed_moves_.push_back(game.half_move_text(ply));
}

void CoachPanel::follow_game() {
  game::Game& game = window_.control.game();
  if (record_changed()) {
    // The annotations of moves still in the record stay theirs.
    const game::ReviewedRecord& old_record = review_.record();
    const game::ReviewedRecord now = game::reviewed_record(game);
    // Counts the moves both records share from the start. Old e4 e5 Nf3 against new e4 c5 gives 1,
    // so annotations beyond the first are cut. Records that begin at different plies share none.
    size_t kept = 0;
    while (kept < now.moves.size() && kept < old_record.moves.size() &&
           now.moves[kept] == old_record.moves[kept] && now.first_ply == old_record.first_ply)
      ++kept;
    // Without a review nothing is cut, so annotations that came with a game remain for
    // take_annotated_review.
    if (review_.has_review() && game.pgn_annotations.size() > kept)
      game.pgn_annotations.resize(kept);
    note_followed_record();
    // A running exercise draws its mistakes from the review, so the review is kept until a later
    // change of the record.
    if (!exercise_.running()) {
      // Forgotten first, because take_annotated_review returns early when the annotations hold no
      // review, and the old one would otherwise stay.
      review_.forget();
      take_annotated_review();
    }
  }
  if (live_.running() && game::shown_position(game).engine_text != live_.position().engine_text)
    live_.stop();
  // A stopped analysis keeps its lines on show as long as its position is on the board. Stepping
  // away stops a running one just above and hides its lines here in the same call.
  if (lines_shown_ && !live_.running() &&
      game::shown_position(game).engine_text != live_.position().engine_text) {
    lines_shown_ = false;
  }
  update_visibility();
  show_shown_position();
}

void CoachPanel::take_annotated_review() {
  game::Game copy = window_.control.game();
  if (copy.pgn_annotations.empty()) return;
  // The PGN is made up to the shown position, so the copy is moved to the end to take in the whole
  // record. The user's own place in the game does not change.
  copy.shown_ply = copy.last_shown_ply();
  const auto pgn = game::pgn_game_of_record(copy, game::pgn_date_today());
  if (!pgn) return;
  if (auto annotated = review::review_of_annotations(*pgn))
    review_.take_finished(std::move(*annotated));
}

void CoachPanel::write_annotations() {
  game::Game& game = window_.control.game();
  // Works on a copy set to its last ply, so that later moves are annotated even when an earlier
  // position is shown. Only the annotations and the start evaluation go back into the game.
  game::Game copy = game;
  copy.shown_ply = copy.last_shown_ply();
  auto pgn = game::pgn_game_of_record(copy, game::pgn_date_today());
  if (!pgn) return;
  review::annotate_game(review_.review(), *pgn);
  game.pgn_annotations = pgn->annotations;
  game.pgn_start_eval = pgn->start_eval;
}

void CoachPanel::show_review_progress(int done, int total, int seconds_left) {
  panel_->progress()->set_progress(done, total, seconds_left);
  update_visibility();
}

void CoachPanel::show_review(const review::GameReview& review, bool running) {
  const game::ReviewedRecord& record = review_.record();
  // One point for each position, where position 0 stands before the first move. moves[0] leads to
  // position 1, so its mark goes on points[1], hence index - 1 below.
  std::vector<review_view::GraphPoint> points(record.positions.size());
  for (size_t index = 0; index < points.size(); ++index) {
    // A position not yet evaluated keeps its point's default, so the graph can be drawn while the
    // review runs.
    if (const auto evaluation = review_.evaluation_at(static_cast<int>(index)))
      points[index].white_chance = white_chance_of(*evaluation);
    if (index >= 1 && index - 1 < review.moves.size())
      points[index].mark = mark_of(review.moves[index - 1].move_class);
  }
  panel_->graph()->set_points(std::move(points));
  // The move list counts from White's first column. A record starting with Black has first_ply 2
  // and gets one empty mark in front, so the first reviewed move's mark lands on Black's move.
  // first_ply must be at least 1.
  std::vector<review_view::MoveMark> marks(record.first_ply - 1, review_view::MoveMark::kNone);
  for (const review::ReviewedMove& move : review.moves) marks.push_back(mark_of(move.move_class));
  // Without reviewed moves the list gets an empty vector, not the padding alone, which takes old
  // marks away.
  window_.move_list.set_marks(review.moves.empty() ? std::vector<review_view::MoveMark>() : marks);
  auto figures = [](const review::SideSummary& side) {
    return review_view::SideFigures{side.inaccuracies, side.mistakes, side.blunders,
                                    static_cast<int>(std::lround(side.average_centipawn_loss)),
                                    static_cast<int>(std::lround(side.accuracy))};
  };
  panel_->summary()->set_figures(figures(review.white), figures(review.black));
  // A finished review is written once into the game's annotations, beside
  // the clocks a timed game keeps there.
  const auto& annotations = window_.control.game().pgn_annotations;
  // The size is tested first, since the range given to all_of would otherwise run past the end of
  // the annotations.
  const bool written =
      annotations.size() >= review.moves.size() &&
      std::all_of(annotations.begin(), annotations.begin() + review.moves.size(),
                  [](const auto& annotation) { return annotation.eval.has_value(); });
  // A review cut short has fewer moves than moves_total and is not written. Annotations that
  // already hold an evaluation for each move are left as they are.
  if (!running && !review.moves.empty() &&
      static_cast<int>(review.moves.size()) == review_.moves_total() && !written)
    write_annotations();
  update_visibility();
  show_shown_position();
  // The running test comes first, so reports during the review leave the flag set; the last one
  // clears it even if there are no moves. The timer of 0 ms puts the exercise off to the event
  // loop, after the session's call to this method has returned.
  if (!running && std::exchange(learn_after_review_, false) && !review.moves.empty())
    QTimer::singleShot(0, this, &CoachPanel::learn_from_mistakes);
}

void CoachPanel::show_analysis(const std::vector<game::AnalysisLine>& lines, bool running) {
  const game::Game& game = window_.control.game();
  // The side to move comes from the analysed position, because the scores are relative to it.
  const bool white = live_.position().white_to_move;
  std::vector<review_view::LineRow> rows;
  int depth = 0;
  for (const game::AnalysisLine& line : lines) {
    // The heading names the deepest line. Depth 0, as with no lines yet, reads as still analysing.
    depth = std::max(depth, line.depth);
    rows.push_back({review_view::score_text(score_of(evaluation_of(line, white))),
                    numbered_line(line.moves, first_move_number(game.start_fen), game.shown_ply)});
  }
  review_view::AnalysisLines& panel = *panel_->lines();
  panel.set_heading(depth == 0 ? QStringLiteral("Analysing...")
                    : running  ? QStringLiteral("Depth %1").arg(depth)
                               : QStringLiteral("Depth %1, stopped").arg(depth));
  panel.set_rows(std::move(rows));
  update_visibility();
  show_shown_position();
}

void CoachPanel::show_exercise(const game::ExerciseStep& step, bool) {
  review_view::LearnPanel& learn = *panel_->learn();
  learn.set_task(QString::fromStdString(step.task), QString::fromStdString(step.detail));
  using V = game::ExerciseStep::Verdict;
  // Every verdict besides good, wrong and none, such as kFinished, is shown in the manner of a
  // solution.
  const review_view::Verdict verdict = step.verdict == V::kGood    ? review_view::Verdict::kGood
                                       : step.verdict == V::kWrong ? review_view::Verdict::kWrong
                                       : step.verdict == V::kNone  ? review_view::Verdict::kNone
                                                                  : review_view::Verdict::kSolution;
  learn.set_verdict(verdict, QString::fromStdString(step.verdict_text));
  learn.offer_solution(step.solution_offered);
  learn.offer_next(step.next_offered);
  update_visibility();
  show_shown_position();
}

void CoachPanel::update_visibility() {
  const bool reviewed = review_.has_review();
  panel_->graph()->setVisible(reviewed);
  panel_->note()->setVisible(reviewed && !panel_->note()->text().isEmpty());
  // The totals wait for the end of the review, while the graph may already grow.
  panel_->summary()->setVisible(reviewed && !review_.running());
  panel_->progress()->setVisible(review_.running());
  // Depends on lines_shown_ and not on live_.running(), so the lines outlast a stopped analysis.
  panel_->lines()->setVisible(lines_shown_);
  panel_->learn()->setVisible(exercise_shown_);
  bar_->setVisible(reviewed || evaluation_bar_action_->isChecked());
  // A game that has ended offers its review beside its result.
  const bool offer_review = !reviewed && window_.control.game().over &&
                            review_game_action_->isEnabled() &&
                            window_.control.game().stored_plies > 0;
  panel_->review_button()->setVisible(offer_review);
  panel_->setVisible(reviewed || lines_shown_ || exercise_shown_ || offer_review);
}

void CoachPanel::show_shown_position() {
  const game::GameControl& control = window_.control;
  const game::Game& game = control.game();
  const game::ReviewedRecord& record = review_.record();
  // The index is negative for a ply outside the reviewed record, so it is tested before it is used
  // on positions.
  const int index = record.position_of_ply(game.shown_ply);
  const int first_number = first_move_number(game.start_fen);
  panel_->graph()->set_shown_ply(review_.has_review() ? index : -1);

  // The best line: the exercise's solution, the live analysis's, or the
  // review's of the position shown.
  std::vector<std::string> best;
  // Must be the position the best line starts from, since the line's first move is read on it for
  // the arrow.
  const BoardPosition* board = nullptr;
  QString note;
  // The exercise comes first, so that the review's note and arrow cannot give the answer away.
  // While its step has no solution, best stays empty and no arrow is drawn.
  if (exercise_.running()) {
    best = exercise_.step().solution;
    board = &game.position;
  } else if (lines_shown_ && !live_.lines().empty()) {
    best = live_.lines().front().moves;
    board = &live_.position().board;
  } else if (review_.has_review() && index >= 0) {
    best = review_.best_line_at(index);
    board = &record.positions[index].board;
    const review::GameReview& review = review_.review();
    if (index >= 1 && index - 1 < static_cast<int>(review.moves.size())) {
      // The move that led to the position shown. It is numbered from the position before it, index
      // - 1, whereas the refutation starts from the shown one and is numbered from shown_ply.
      const review::ReviewedMove& move = review.moves[index - 1];
      if (move.move_class != review::MoveClass::kNone) {
        note = QStringLiteral("<b>%1%2</b> Best was <b>%3</b> (%4)")
                   .arg(numbered_line({move.san}, first_number, record.ply_of_position(index - 1)))
                   .arg(QString::fromStdString(std::string(review::glyph_of(move.move_class))))
                   .arg(QString::fromStdString(move.best_move()))
                   .arg(review_view::score_text(score_of(move.best)));
        // After a marked move, the best line of the position shown is the opponent's answer to it;
        // the better move itself comes from move.best_move().
        if (!best.empty())
          note += "<br>Refutation: " + numbered_line(best, first_number, game.shown_ply);
      }
    }
    if (note.isEmpty() && !best.empty())
      note = "Best line: " + numbered_line(best, first_number, game.shown_ply);
    if (const auto evaluation = review_.evaluation_at(index))
      bar_->set_evaluation(white_chance_of(*evaluation),
                           review_view::score_text(score_of(*evaluation), 1));
  }
  panel_->note()->setText(note);
  // Set again here because update_visibility, usually called just before, judged by the previous
  // note's text.
  panel_->note()->setVisible(review_.has_review() && !note.isEmpty());

  // Stays empty when there is no line or its first move is not legal on the board, and an empty
  // value takes the old arrow away.
  std::optional<MoveRec> arrow;
  if (board && !best.empty()) {
    if (const auto move =
            notation::legal_move_of_text(*board, best.front(), notation::Ambiguity::kFirstRival))
      arrow = *move;
  }
  arrow_->set_move(arrow);
  bar_->set_white_at_bottom(!window_.board.flipped());
  // With neither a review nor the bar's own analyses to feed it, the bar would keep an old
  // evaluation.
  if (!review_.has_review() && !evaluation_bar_action_->isChecked()) bar_->clear();
}

}  // namespace corvane::main_window
