// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping through the game: the board shows the position after the first
// shown_ply half-moves of the record, rebuilt by replaying the record.
#include <algorithm>
#include <string>

#include "game/game_control.h"

namespace corvane::game {

void GameControl::rebuild() {
  game_.position = replay_to_ply(game_.shown_ply, true, false);
  window_->clear_board_marks(false);
  window_->redraw_board();
}

BoardPosition GameControl::replay_to_ply(int target_ply, bool stop_engine, bool step_only) {
  const Game::Replay replay = game_.replay(target_ply, step_only);
  show_last_move(replay.last_cell);
  game_.last_replayed_move = replay.move;
  if (stop_engine) stop_engine_for_new_position();
  game_.over = false;
  return replay.position;
}

void GameControl::run_move_command(GameCommand command, bool silent) {
  if (move_command_running_) return;
  move_command_running_ = true;

  if (command == GameCommand::kMoveNow) move_now();
  if (command == GameCommand::kStopThinking) stop_thinking();

  if (game_.stored_plies != 0) {
    switch (command) {
      case GameCommand::kBackToStart:
        game_.shown_ply = game_.first_shown_ply();
        rebuild();
        break;
      case GameCommand::kBackOneMove:
        if (game_.shown_ply > 0) {
          game_.shown_ply -= 1;
          if (game_.shown_ply == 0) game_.shown_ply = game_.first_shown_ply();
          rebuild();
        }
        break;
      case GameCommand::kForwardOneMove:
        if (game_.shown_ply < game_.stored_plies) {
          const int next = game_.shown_ply + 1;
          // Without silent, a result token closing the record is not stepped onto.
          if (!silent && next == game_.stored_plies && is_result_token(game_.half_move_text(next)))
            break;
          game_.shown_ply = next;
          game_.previous_position = game_.position;
          game_.position = replay_to_ply(game_.shown_ply, true, true);
          window_->process_pending_messages();
          // Copies: handlers run during the animation may change the originals.
          const BoardPosition before = game_.previous_position;
          const MoveRec move = game_.last_replayed_move;
          window_->animate_move(before, move, false);
          window_->redraw_board();
        }
        break;
      case GameCommand::kForwardToEnd:
        show_record_end();
        break;
      default:
        break;
    }
  }

  move_command_running_ = false;
}

void GameControl::show_record_end() {
  game_.shown_ply = game_.last_shown_ply();
  rebuild();
}

void GameControl::move_to_ply(int ply) {
  if (move_command_running_ || game_.stored_plies == 0) return;
  ply = std::clamp(ply, game_.first_shown_ply(), game_.last_shown_ply());
  if (ply == game_.shown_ply) return;
  move_command_running_ = true;
  game_.shown_ply = ply;
  rebuild();
  move_command_running_ = false;
}

}  // namespace corvane::game
