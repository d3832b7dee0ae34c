// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/mistake_exercise.h"

#include "core/rules.h"
#include "game/game_control.h"
#include "game/navigation.h"
#include "notation/move_text.h"
#include "review/move_class.h"
#include "review/winning_chance.h"

namespace corvane::game {

namespace {

// SAN without its check or mate sign, so that "Nf3" and "Nf3+" are one move.
std::string bare(std::string san) {
  while (!san.empty() && (san.back() == '+' || san.back() == '#')) san.pop_back();
  return san;
}

// "17. Qxb7" or "17... Qxb7".
std::string numbered(const review::ReviewedMove& move, int ply_of_move, int first_number) {
  // Both half-moves of a pair share a number: with first_number 1, half-moves 33 and 34 each give
  // 1 + 16 = 17, as the integer division drops the odd half.
  const int number = first_number + (ply_of_move - 1) / 2;
  return std::to_string(number) + (move.white ? ". " : "... ") + move.san;
}

}  // namespace

bool MistakeExercise::start(const review::GameReview& review, int threads) {
  // A running exercise is ended first, even when the new review turns out to have nothing to ask.
  // stop() puts the game back where it stood, so the half-move saved below is the user's own and
  // not one the old exercise was showing.
  if (running_) stop();
  const bool user_white = control_.game().user_plays_white;
  std::vector<int> exercises;
  for (int i = 0; i < static_cast<int>(review.moves.size()); ++i) {
    const review::ReviewedMove& move = review.moves[i];
    const bool bad = move.move_class == review::MoveClass::kMistake ||
                     move.move_class == review::MoveClass::kBlunder;
    // A move without a best line is passed over, because the solution is shown from that line.
    if (bad && move.white == user_white && !move.best_line.empty()) exercises.push_back(i);
  }
  if (exercises.empty()) return false;
  review_ = review;
  // The indices in exercises_ are used on both review_.moves and record_.positions, so the two
  // must describe the same game.
  record_ = reviewed_record(control_.game());
  threads_ = threads;
  exercises_ = std::move(exercises);
  current_ = 0;
  found_ = 0;
  running_ = true;
  // Saved before ask(), which overwrites shown_ply through show_position().
  shown_ply_before_ = control_.game().shown_ply;
  // From here play_user_move hands over the user's move, its promotion piece filled in, before
  // anything is recorded or sent to the engine. next() and stop() take the taker away again.
  control_.set_move_taker([this](const MoveRec& move) { return try_move(move); });
  control_.set_reviewing(true);
  ask();
  return true;
}

void MistakeExercise::ask() {
  const int index = exercises_[current_];
  const review::ReviewedMove& move = review_.moves[index];
  // The position at an index is the one before the move of that index, and index + 1 is the one
  // after it. That is why the move's own half-move number below comes from index + 1.
  show_position(record_.ply_of_position(index));
  tries_ = 0;
  solved_ = false;
  judged_.reset();
  step_ = {};
  step_.task = std::string("Find a better move for ") + (move.white ? "White" : "Black");
  step_.detail = std::to_string(current_ + 1) + " of " + std::to_string(exercises_.size()) +
                 ": you played " + numbered(move, record_.ply_of_position(index + 1), 1) +
                 std::string(review::glyph_of(move.move_class));
  show_step();
}

void MistakeExercise::show_position(int ply) {
  Game& game = control_.game();
  game.shown_ply = ply;
  // The replay also stops the engine, rewrites the status line and clears the game-over flag.
  game.position = replay_to_ply(control_, ply, true, false);
  control_.window().clear_board_marks(false);
  control_.window().redraw_board();
}

bool MistakeExercise::try_move(const MoveRec& move) {
  // One try at a time: a move made while the engine still judges the last one, or after the answer
  // is known, is refused, and play_user_move returns that false to its caller.
  if (!running_ || solved_ || judged_) return false;
  const ReviewedPosition& before = record_.positions[exercises_[current_]];
  const std::string coord = notation::move_to_coord(before.board, move);
  const std::string san = notation::coord_to_san(before.board, coord, !before.white_to_move);
  // The move is shown on the board, not recorded.
  Game& game = control_.game();
  // Kept as play_user_move keeps it, so that previous_position still has the mover's side once the
  // side to move flips.
  game.previous_position = game.position;
  core::make_move(game.position, move);
  game.position.flip_side_to_move();
  ReviewedPosition after;
  after.board = game.position;
  after.white_to_move = !before.white_to_move;
  // The first move after a position needs the word "moves" before it, later ones only a space: a
  // text ending in " moves e4 e5" becomes " moves e4 e5 Nf3".
  after.engine_text = before.engine_text +
                      (before.engine_text.find(" moves ") == std::string::npos ? " moves " : " ") +
                      san;
  after.legal_moves = core::legal_moves(after.board, !after.white_to_move).count;
  after.in_check = core::king_in_check(after.board, !after.white_to_move);
  const review::ReviewedMove& played = review_.moves[exercises_[current_]];
  // Cuts off the note of an earlier try before adding this one. On the first try find() returns
  // npos and substr keeps the whole text.
  step_.detail = step_.detail.substr(0, step_.detail.find(" - ")) + " - you tried " + san;
  // The review's best move needs no search: judged with the review's own evaluation, its drop is
  // zero.
  if (bare(san) == bare(played.best_move())) {
    judge(played.best);
    return true;
  }
  // The move ended the game, so it is judged without the engine: as a mate when the opponent is in
  // check, else as a stalemate worth 0 centipawns.
  if (after.legal_moves == 0) {
    judge(after.in_check ? review::Evaluation::of_mate(0, before.white_to_move)
                         : review::Evaluation::of_centipawns(0));
    return true;
  }
  // Set before the analysis starts, because take_line() and take_done() ignore the engine while it
  // is empty.
  judged_ = after;
  judging_best_.clear();
  step_.verdict = ExerciseStep::Verdict::kNone;
  step_.verdict_text = "Thinking...";
  show_step();
  control_.set_analysis_listener(this);
  control_.engine().analyze({after.engine_text, 1, kJudgingMilliseconds, threads_});
  return true;
}

void MistakeExercise::take_line(const AnalysisLine& line) {
  // Each report replaces the one before, so the last one received before the analysis ends is what
  // counts.
  if (judged_ && line.line == 1) judging_best_ = {line};
}

void MistakeExercise::take_done(const AnalysisDone&) {
  if (!judged_) return;
  // Copied because judged_ is emptied before the verdict, which lets try_move() accept the next
  // try.
  const ReviewedPosition after = *judged_;
  judged_.reset();
  // Withdrawn only while it is still this object, so that a listener set by someone else since
  // stays in place.
  if (control_.analysis_listener() == this) control_.set_analysis_listener(nullptr);
  if (!running_) return;
  review::Evaluation evaluation;
  // The engine scores for the side to move, which after the try is the user's opponent, so the
  // conversion is given that side.
  if (!judging_best_.empty())
    evaluation = review::Evaluation::of_side_to_move(
        judging_best_.front().mate, judging_best_.front().score, after.white_to_move);
  judge(evaluation);
}

void MistakeExercise::judge(const review::Evaluation& after) {
  const review::ReviewedMove& played = review_.moves[exercises_[current_]];
  const bool white = played.white;
  // Both chances are the mover's, so a positive drop is chance given away, and a try rated above
  // the review's best gives a negative drop and passes.
  const double drop =
      review::winning_chance(played.best, white) - review::winning_chance(after, white);
  if (drop < review::kInaccuracyDrop) {
    solved_ = true;
    ++found_;
    step_.verdict = ExerciseStep::Verdict::kGood;
    step_.verdict_text = "Good move";
    step_.solution_offered = false;
    step_.next_offered = true;
  } else {
    ++tries_;
    // The move tried goes back; the position stands again for the next try.
    show_position(record_.ply_of_position(exercises_[current_]));
    step_.verdict = ExerciseStep::Verdict::kWrong;
    step_.verdict_text = "Try again";
    // With a limit of 2, the first wrong try leaves the solution hidden and the second offers it.
    step_.solution_offered = tries_ >= kTriesBeforeSolution;
  }
  show_step();
}

void MistakeExercise::show_solution() {
  if (!running_ || solved_) return;
  const review::ReviewedMove& played = review_.moves[exercises_[current_]];
  // Marks the exercise as dealt with, which blocks further tries and lets next() through, but
  // found_ stays as it is. The number of tries is not checked here; it only decides whether the
  // solution is offered.
  solved_ = true;
  step_.verdict = ExerciseStep::Verdict::kSolution;
  step_.verdict_text = "Best was " + played.best_move();
  step_.solution = played.best_line;
  step_.solution_offered = false;
  step_.next_offered = true;
  show_step();
}

void MistakeExercise::next() {
  if (!running_ || !solved_) return;
  // After the last exercise current_ equals the size of exercises_, so it is no longer a valid
  // index.
  if (++current_ < static_cast<int>(exercises_.size())) return ask();
  step_ = {};
  step_.task = "Done";
  step_.verdict = ExerciseStep::Verdict::kFinished;
  step_.verdict_text = "You found " + std::to_string(found_) + " of " +
                       std::to_string(exercises_.size()) + " better moves";
  // Cleared before show_step(), which tells the window through this flag that the exercise is
  // over.
  running_ = false;
  control_.set_move_taker(nullptr);
  control_.set_reviewing(false);
  show_position(shown_ply_before_);
  show_step();
}

void MistakeExercise::stop() {
  if (!running_) return;
  // The engine is stopped only while a try is being judged, so this must come before judged_ is
  // reset.
  if (judged_) control_.engine().stop_analysis();
  if (control_.analysis_listener() == this) control_.set_analysis_listener(nullptr);
  judged_.reset();
  running_ = false;
  control_.set_move_taker(nullptr);
  control_.set_reviewing(false);
  show_position(shown_ply_before_);
  step_.verdict = ExerciseStep::Verdict::kNone;
  show_step();
}

}  // namespace corvane::game
