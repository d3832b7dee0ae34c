// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/game_review.h"

#include <algorithm>

#include "review/accuracy.h"
#include "review/winning_chance.h"

namespace corvane::review {
namespace {

// Judges each move by the evaluations of the positions before and after it, then totals the
// results for each side. review_game builds the list of moves and hands it to summarise, which
// feeds them through count. The totals come from that list alone, so summarise can run again on a
// changed one.
void count(SideSummary& side, const ReviewedMove& move) {
  ++side.moves;
  side.average_centipawn_loss += move.centipawn_loss;  // a sum until the end
  side.inaccuracies += move.move_class == MoveClass::kInaccuracy;
  side.mistakes += move.move_class == MoveClass::kMistake;
  side.blunders += move.move_class == MoveClass::kBlunder;
}

}  // namespace

GameReview review_game(const std::vector<std::string>& moves,
                       const std::vector<PositionAnalysis>& positions, bool black_moves_first) {
  GameReview review;
  // Move i needs positions i and i + 1, so 40 moves with 30 positions give 29 reviewed. The empty
  // check keeps size() - 1 from wrapping round.
  const size_t reviewed = positions.empty() ? 0 : std::min(moves.size(), positions.size() - 1);
  for (size_t i = 0; i < reviewed; ++i) {
    const PositionAnalysis& before = positions[i];
    ReviewedMove move;
    move.san = moves[i];
    // With Black first, i = 0 gives true != true, so the first move is Black's.
    move.white = (i % 2 == 0) != black_moves_first;
    move.best = before.evaluation;
    move.after = positions[i + 1].evaluation;
    move.best_line = before.best_line;
    move.forced = before.forced;
    // The engine's own choice loses nothing against itself, whatever the
    // search of the position after it says.
    const Evaluation& played = move.best_move() == move.san ? move.best : move.after;
    move.move_class = classify_move(move.best, played, move.white, move.forced);
    move.centipawn_loss = centipawn_loss(move.best, played, move.white);
    move.accuracy =
        move_accuracy(winning_chance(move.best, move.white), winning_chance(played, move.white));
    review.moves.push_back(std::move(move));
  }
  summarise(review);
  return review;
}

void summarise(GameReview& review) {
  // Clearing both sides first keeps a second call from adding to the old sums.
  review.white = {};
  review.black = {};
  if (review.moves.empty()) return;
  std::vector<double> white_chances;
  for (const ReviewedMove& move : review.moves) {
    count(move.white ? review.white : review.black, move);
    // The evaluation before each move, plus the last one after, gives one chance more than there
    // are moves, as game_accuracy expects.
    white_chances.push_back(winning_chance(move.best, true));
  }
  white_chances.push_back(winning_chance(review.moves.back().after, true));
  // Only the first move's colour is passed on; game_accuracy takes the sides to alternate from
  // there.
  const GameAccuracy accuracy = game_accuracy(white_chances, !review.moves.front().white);
  review.white.accuracy = accuracy.white;
  review.black.accuracy = accuracy.black;
  for (SideSummary* side : {&review.white, &review.black})
    if (side->moves > 0) side->average_centipawn_loss /= side->moves;
}

}  // namespace corvane::review
