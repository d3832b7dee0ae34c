// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a game: for each half-move the evaluation after it, the
// engine's best move and line before it, its class, centipawn loss and
// accuracy; and for each side the counts of each class, the average
// centipawn loss and the accuracy.
#pragma once

#include <string>
#include <vector>

#include "review/evaluation.h"
#include "review/move_class.h"

namespace corvane::review {

// What the engine found in one position of the game.
struct PositionAnalysis {
  Evaluation evaluation;               // of the position with its best line, White's view
  std::vector<std::string> best_line;  // SAN from the position, the best move first; may be empty
  bool forced = false;                 // the side to move has one legal move only
};

struct ReviewedMove {
  std::string san;  // the move played
  bool white = true;
  Evaluation best;                     // before the move: the best move's
  Evaluation after;                    // after the move played
  std::vector<std::string> best_line;  // SAN from the position before the move
  bool forced = false;
  MoveClass move_class = MoveClass::kNone;
  int centipawn_loss = 0;
  double accuracy = 100;

  // The best move's SAN, or "" when the line is empty.
  std::string best_move() const { return best_line.empty() ? std::string() : best_line.front(); }
};

struct SideSummary {
  int moves = 0;
  int inaccuracies = 0;
  int mistakes = 0;
  int blunders = 0;
  double average_centipawn_loss = 0;  // 0 for a side that made no move
  double accuracy = 0;                // the game figure; 0 for a side that made no move
};

struct GameReview {
  std::vector<ReviewedMove> moves;
  SideSummary white;
  SideSummary black;
};

// The review of the half-moves moves (SAN) from their positions' analyses,
// the start position's first: positions[i] is the position before moves[i].
// Only the moves with an analysis of the positions before and after them are
// reviewed, so a review in progress reviews what has been analysed so far.
// A move that is the best line's first loses nothing: a search of the
// position after it that scores it lower is the search's noise, not the
// move's fault.
GameReview review_game(const std::vector<std::string>& moves,
                       const std::vector<PositionAnalysis>& positions, bool black_moves_first);

// Sets both sides' summaries from the review's moves (their classes and
// losses, and the evaluations for the accuracy), after its moves changed.
void summarise(GameReview& review);

}  // namespace corvane::review
