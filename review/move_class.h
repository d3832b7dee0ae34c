// SPDX-License-Identifier: GPL-3.0-or-later
// How bad a move was: inaccuracy, mistake or blunder by the winning chance
// it gave up against the engine's best move, and its centipawn loss.
#pragma once

#include <string_view>

#include "review/evaluation.h"

namespace corvane::review {

enum class MoveClass { kNone, kInaccuracy, kMistake, kBlunder };

// The least drop of the mover's winning chance (0..100) of each class.
inline constexpr double kInaccuracyDrop = 10;
inline constexpr double kMistakeDrop = 20;
inline constexpr double kBlunderDrop = 30;

// The class of a drop of winning chance: at least kBlunderDrop a blunder,
// and so on down.
MoveClass class_of_drop(double drop);

// The class of a move from the evaluation before it (the best move's) and
// after the move played, both from White's view; white_moved says whose
// move it was. A forced move (the only legal one) is never marked.
MoveClass classify_move(const Evaluation& best, const Evaluation& played, bool white_moved,
                        bool forced);

// The centipawns the move gave up against the best move, from the mover's
// view, both evaluations ceiled (a mate counts as kCentipawnCeiling): 0 to
// kCentipawnCeiling.
int centipawn_loss(const Evaluation& best, const Evaluation& played, bool white_moved);

// The NAG the class is written with ($6 "?!", $2 "?", $4 "??"); 0 for none.
int nag_of(MoveClass move_class);
// The class a NAG stands for; kNone for every other NAG.
MoveClass class_of_nag(int nag);
// "?!", "?", "??" or "".
std::string_view glyph_of(MoveClass move_class);

}  // namespace corvane::review
