// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/move_class.h"

#include <algorithm>

#include "notation/pgn_game.h"
#include "review/winning_chance.h"

namespace corvane::review {

// Judges a move by the drop in the mover's winning chance and puts the verdict into the forms
// other code needs. The highest threshold is tested first, so a drop of 25 passes by blunder and
// stops at mistake. The centipawn loss is a separate figure with no say in the class.
MoveClass class_of_drop(double drop) {
  if (drop >= kBlunderDrop) return MoveClass::kBlunder;
  if (drop >= kMistakeDrop) return MoveClass::kMistake;
  if (drop >= kInaccuracyDrop) return MoveClass::kInaccuracy;
  return MoveClass::kNone;
}

MoveClass classify_move(const Evaluation& best, const Evaluation& played, bool white_moved,
                        bool forced) {
  if (forced) return MoveClass::kNone;
  return class_of_drop(winning_chance(best, white_moved) - winning_chance(played, white_moved));
}

// Both scores are White's view, so Black's loss is the difference negated: best -50 and played 120
// give -170, hence 170. A move that scores better than the best one clamps to 0.
int centipawn_loss(const Evaluation& best, const Evaluation& played, bool white_moved) {
  const int loss = best.ceiled_centipawns() - played.ceiled_centipawns();
  return std::clamp(white_moved ? loss : -loss, 0, kCentipawnCeiling);
}

int nag_of(MoveClass move_class) {
  switch (move_class) {
    case MoveClass::kInaccuracy:
      return notation::kNagDubious;
    case MoveClass::kMistake:
      return notation::kNagMistake;
    case MoveClass::kBlunder:
      return notation::kNagBlunder;
    case MoveClass::kNone:
      break;
  }
  return 0;
}

MoveClass class_of_nag(int nag) {
  // Looking the number up through nag_of keeps both directions in step; a new class must join this
  // list as well.
  for (const MoveClass move_class :
       {MoveClass::kInaccuracy, MoveClass::kMistake, MoveClass::kBlunder})
    if (nag_of(move_class) == nag) return move_class;
  return MoveClass::kNone;
}

std::string_view glyph_of(MoveClass move_class) {
  switch (move_class) {
    case MoveClass::kInaccuracy:
      return "?!";
    case MoveClass::kMistake:
      return "?";
    case MoveClass::kBlunder:
      return "??";
    case MoveClass::kNone:
      break;
  }
  return "";
}

}  // namespace corvane::review
