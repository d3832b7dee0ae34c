// What the moving pictures and the mouse input ask of the board view: its
// orientation, a redraw from the game's state, and presenting the frame
// composed so far.
#pragma once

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
};

}  // namespace corvane::board_view
