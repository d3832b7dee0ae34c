// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/review_annotations.h"

namespace corvane::review {

// Carries a review into a game's PGN annotations and rebuilds it from them. Reading turns the
// annotations back into position analyses, lets review_game work out the moves, and then lays the
// stored classes over the result.
notation::PgnEval pgn_eval_of(const Evaluation& evaluation) {
  if (!evaluation.mate) return {.mate = false, .value = evaluation.centipawns};
  return {.mate = true, .value = evaluation.mate_moves, .black_mates = !evaluation.white_mates};
}

Evaluation evaluation_of(const notation::PgnEval& eval) {
  if (!eval.mate) return Evaluation::of_centipawns(eval.value);
  return Evaluation::of_mate(eval.value, !eval.black_mates);
}

void annotate_game(const GameReview& review, notation::PgnGame& game) {
  game.annotations.resize(game.moves.size());
  if (!review.moves.empty()) game.start_eval = pgn_eval_of(review.moves.front().best);
  // Both bounds matter: a review in progress can hold fewer moves than the game.
  for (size_t i = 0; i < review.moves.size() && i < game.annotations.size(); ++i) {
    const ReviewedMove& move = review.moves[i];
    notation::PgnMoveAnnotation& annotation = game.annotations[i];
    annotation.eval = pgn_eval_of(move.after);
    annotation.nag = nag_of(move.move_class);
    annotation.variation.clear();
    if (move.move_class != MoveClass::kNone) annotation.variation = move.best_line;
  }
}

std::optional<GameReview> review_of_annotations(const notation::PgnGame& game) {
  if (!game.start_eval || game.moves.empty() || game.annotations.size() != game.moves.size())
    return std::nullopt;
  std::vector<PositionAnalysis> positions(1);
  positions[0].evaluation = evaluation_of(*game.start_eval);
  for (size_t i = 0; i < game.moves.size(); ++i) {
    const notation::PgnMoveAnnotation& annotation = game.annotations[i];
    if (!annotation.eval) return std::nullopt;
    // The variation starts before move i, so it belongs to positions[i], while the evaluation
    // belongs to the position appended next; n moves end with n + 1 positions.
    positions[i].best_line = annotation.variation;
    positions.emplace_back().evaluation = evaluation_of(*annotation.eval);
  }
  // A FEN's side to move stands between spaces; without " b " White is taken to move first.
  const bool black_first = game.start_fen.find(" b ") != std::string::npos;
  GameReview review = review_game(game.moves, positions, black_first);
  for (size_t i = 0; i < review.moves.size(); ++i)
    review.moves[i].move_class = class_of_nag(game.annotations[i].nag);
  // The summaries count classes, so they are set again after the loop has replaced them.
  summarise(review);
  return review;
}

}  // namespace corvane::review
