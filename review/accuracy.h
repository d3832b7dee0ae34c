// SPDX-License-Identifier: GPL-3.0-or-later
// Accuracy, 0 to 100, by lichess's published formulas: of one move from
// the mover's winning chances before and after it, and of a side's moves
// in a game as the mean of their volatility-weighted mean and their
// harmonic mean.
#pragma once

#include <vector>

namespace corvane::review {

// 103.1668 * exp(-0.04354 * (before - after)) - 3.1669 held within 0..100;
// 100 when the move loses nothing. Winning chances from the mover's view.
double move_accuracy(double win_before, double win_after);

struct GameAccuracy {
  double white = 0;  // 0 for a side that made no move
  double black = 0;
};

// The accuracies of both sides from White's winning chance in each
// position of the game, the start first (one more than the half-moves).
// Each move weighs the standard deviation of the winning chances in a
// window of positions around it (the window a tenth of the game, 2 to 8
// positions; the weight held within 0.5..12), so moves in sharp phases
// count more.
GameAccuracy game_accuracy(const std::vector<double>& white_win_chances, bool black_moves_first);

}  // namespace corvane::review
