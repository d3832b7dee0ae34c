// SPDX-License-Identifier: GPL-3.0-or-later
// What the moving pictures and the mouse input ask of the board view: its
// orientation, a redraw from the game's state, presenting the frame
// composed so far, and the user's choice of a promotion piece.
#pragma once

#include <cstdint>

#include "board_view/promotion_chooser.h"
#include "core/records.h"

namespace corvane::board_view {

class BoardScreen {
 public:
  virtual ~BoardScreen() = default;

  virtual bool flipped() const = 0;
  // Composes and presents the frame of the game's current position.
  virtual void redraw() = 0;
  // Stretches the presented frame onto the window at the zoom, refreshes
  // the window and processes pending window messages.
  virtual void present_frame() = 0;
  // Opens the promotion chooser over the destination of move, a pawn's
  // move to the last rank by black or white, with the kind preselected.
  // It closes unanswered when the game's position changes meanwhile.
  virtual void choose_promotion(const MoveRec& move, bool black, uint8_t preselected,
                                PromotionChooser::Answer answer) = 0;
};

}  // namespace corvane::board_view
