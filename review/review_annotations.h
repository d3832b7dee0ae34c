// SPDX-License-Identifier: GPL-3.0-or-later
// A review kept with its game as PGN annotations: each move's evaluation
// after it ("[%eval ...]"), its class as a NAG, the best line as the
// variation of a marked move, the start position's evaluation before the
// first move; and the review read back from them.
#pragma once

#include <optional>

#include "notation/pgn_game.h"
#include "review/game_review.h"

namespace corvane::review {

notation::PgnEval pgn_eval_of(const Evaluation& evaluation);
Evaluation evaluation_of(const notation::PgnEval& eval);

// Writes the review into game's annotations (one for each move; those past
// the review's moves are left as they are), keeping their clocks and
// comments. A move's NAG and variation are the review's: none for a move
// not marked.
void annotate_game(const GameReview& review, notation::PgnGame& game);

// The review the annotations hold, when the start position and every move
// have an evaluation. The classes are the moves' NAGs (the file does not
// say which moves were forced); the losses and accuracies follow from the
// evaluations, and a marked move's best line is its variation. A move not
// marked has no best line in the file, so one that was the engine's own
// choice may show a small loss that the review had not.
std::optional<GameReview> review_of_annotations(const notation::PgnGame& game);

}  // namespace corvane::review
