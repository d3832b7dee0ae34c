// The Options entries that change how the board is shown, not the game:
// turning the board.
#include "board_view/board_view.h"
#include "game/game_state.h"
#include "main_window/main_window.h"

namespace corvane::main_window {

void MainWindow::flip_board() {
  // A drag belongs to the orientation it started in: the piece follows the
  // pointer over a copy of the old board.
  if (Game.pieceMov != 0) board_view_->mouse_input().cancel_selection();
  board_turned_ = !board_turned_;
  const QRect user_place = turn_markers_[0]->geometry();
  turn_markers_[0]->setGeometry(turn_markers_[1]->geometry());
  turn_markers_[1]->setGeometry(user_place);
  board_view_->flip();
}

}  // namespace corvane::main_window
