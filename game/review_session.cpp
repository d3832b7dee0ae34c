// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/review_session.h"

#include <algorithm>

#include "game/game_control.h"
#include "review/evaluation.h"

namespace corvane::game {

namespace {

// A position without a legal move needs no engine: mate or stalemate.
review::PositionAnalysis analysis_without_moves(const ReviewedPosition& position) {
  // The board alone decides the evaluation here: no legal move while in check is mate, entered as
  // a mate at distance 0 against the side to move, and no legal move without check is stalemate,
  // level at 0 centipawns. best_line stays empty, as there is no move to name.
  review::PositionAnalysis analysis;
  analysis.evaluation = position.in_check
                            ? review::Evaluation::of_side_to_move(true, 0, position.white_to_move)
                            : review::Evaluation::of_centipawns(0);
  return analysis;
}

}  // namespace

bool ReviewSession::start(const ReviewBudget& budget) {
  if (running_ || !control_.engine().may_analyze()) return false;
  // The new record is built in a local first, so a record without moves is refused while the
  // review found earlier still stands.
  ReviewedRecord record = reviewed_record(control_.game());
  if (record.moves.empty()) return false;
  record_ = std::move(record);
  budget_ = budget;
  analyses_.clear();
  review_ = {};
  running_ = true;
  // The listener is set before ask_next sends the first request, because the answers come back
  // only through take_line and take_done.
  control_.set_analysis_listener(this);
  control_.set_reviewing(true);
  window_.show_review_progress(0, moves_total(), seconds_left());
  ask_next();
  return true;
}

// The size of analyses_ is also the index of the position whose turn it is: with 3 analyses kept,
// positions[3] is next. At most one request goes out per call, and take_done calls again once its
// answer is kept.
void ReviewSession::ask_next() {
  const int count = static_cast<int>(record_.positions.size());
  while (static_cast<int>(analyses_.size()) < count) {
    const ReviewedPosition& position = record_.positions[analyses_.size()];
    if (position.legal_moves > 0) {
      // best_ serves one position at a time; without this, a position whose analysis brings no
      // line would inherit the line of the one before.
      best_.clear();
      control_.engine().analyze({position.engine_text, 1, budget_.milliseconds, budget_.threads});
      return;
    }
    keep_analysis(analysis_without_moves(position));
  }
  end();
}

void ReviewSession::take_line(const AnalysisLine& line) {
  if (!running_ || line.line != 1) return;
  // A later line replaces the earlier one, so take_done finds the last one received.
  best_ = {line};
}

void ReviewSession::take_done(const AnalysisDone& done) {
  // Answers that arrive after end() are dropped here, and the size check keeps the index below
  // within positions.
  if (!running_ || analyses_.size() >= record_.positions.size()) return;
  const ReviewedPosition& position = record_.positions[analyses_.size()];
  review::PositionAnalysis analysis;
  analysis.forced = position.legal_moves == 1;
  if (!best_.empty()) {
    const AnalysisLine& best = best_.front();
    analysis.evaluation =
        review::Evaluation::of_side_to_move(best.mate, best.score, position.white_to_move);
    analysis.best_line = best.moves;
  }
  // An analysis ended before its first iteration still names its move.
  if (analysis.best_line.empty() && !done.best_move.empty()) analysis.best_line = {done.best_move};
  keep_analysis(analysis);
  window_.show_review_progress(moves_done(), moves_total(), seconds_left());
  ask_next();
}

void ReviewSession::keep_analysis(const review::PositionAnalysis& analysis) {
  analyses_.push_back(analysis);
  // The review is rebuilt from all analyses so far. A move needs the positions before and after
  // it, so the window gets nothing until the second analysis is kept.
  review_ = review::review_game(record_.moves, analyses_, record_.black_moves_first);
  if (analyses_.size() >= 2) window_.show_review(review_, true);
}

void ReviewSession::cancel() {
  if (!running_) return;
  // The engine is told to stop before end() clears running_; a line or result that still comes in
  // is then ignored.
  control_.engine().stop_analysis();
  end();
}

void ReviewSession::end() {
  running_ = false;
  // The listener is cleared only if it is still this session, so one set by someone else in the
  // meantime stays.
  if (control_.analysis_listener() == this) control_.set_analysis_listener(nullptr);
  control_.set_reviewing(false);
  window_.show_review(review_, false);
}

void ReviewSession::take_finished(review::GameReview review) {
  // Cancelling comes first because end() shows review_, which must still be the one that was
  // running.
  if (running_) cancel();
  record_ = reviewed_record(control_.game());
  review_ = std::move(review);
  analyses_.clear();
  window_.show_review(review_, false);
}

void ReviewSession::forget() {
  if (running_) cancel();
  record_ = {};
  analyses_.clear();
  review_ = {};
  window_.show_review(review_, false);
}

std::optional<review::Evaluation> ReviewSession::evaluation_at(int index) const {
  const int reviewed = static_cast<int>(review_.moves.size());
  if (index < 0 || reviewed == 0 || index > reviewed) return std::nullopt;
  // n reviewed moves cover n + 1 positions: the start takes the evaluation before the first move,
  // position i the one after move i - 1. With 3 moves, index 3 answers and index 4 gives none.
  return index == 0 ? review_.moves.front().best : review_.moves[index - 1].after;
}

std::vector<std::string> ReviewSession::best_line_at(int index) const {
  if (index >= 0 && index < static_cast<int>(review_.moves.size()))
    return review_.moves[index].best_line;
  // A position that has no reviewed move from it yet, such as the last one analysed, falls back on
  // its own analysis.
  if (index >= 0 && index < static_cast<int>(analyses_.size())) return analyses_[index].best_line;
  return {};
}

int ReviewSession::moves_done() const {
  // The first analysis completes no move, so 5 analyses make 4 moves; max keeps an empty list at 0
  // instead of -1.
  return std::max(0, static_cast<int>(analyses_.size()) - 1);
}

int ReviewSession::seconds_left() const {
  const long left =
      static_cast<long>(record_.positions.size()) - static_cast<long>(analyses_.size());
  // Rounded up to whole seconds: 5 positions at 300 ms are 1500 ms, shown as 2, and none left
  // gives 0.
  return static_cast<int>((left * budget_.milliseconds + 999) / 1000);
}

}  // namespace corvane::game
