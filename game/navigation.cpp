// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/navigation.h"

#include <algorithm>

namespace corvane::game {

namespace {

// Replays the record to the shown half-move, drops the board's selection
// and last-move mark, and redraws.
void rebuild(GameControl& control) {
  Game& game = control.game();
  // The caller sets shown_ply first; the board is derived from it and the record alone.
  game.position = replay_to_ply(control, game.shown_ply, true, false);
  control.window().clear_board_marks(false);
  control.window().redraw_board();
}

// Forward one half-move, with the move's slide.
void step_forward(GameControl& control, bool silent) {
  Game& game = control.game();
  if (game.shown_ply >= game.stored_plies) return;
  // If half-move 41 is a closing "1-0", a step from 40 goes nowhere without silent and reaches 41
  // with it.
  const int next = game.shown_ply + 1;
  // Without silent, a result token closing the record is not stepped onto.
  if (!silent && next == game.stored_plies && is_result_token(game.half_move_text(next))) return;
  game.shown_ply = next;
  // Saved before the replay overwrites the position, since the slide starts from this board.
  game.previous_position = game.position;
  game.position = replay_to_ply(control, game.shown_ply, true, true);
  GameWindow& window = control.window();
  window.process_pending_messages();
  // Copies: handlers run during the animation may change the originals.
  const BoardPosition before = game.previous_position;
  const MoveRec move = game.last_replayed_move;
  window.animate_move(before, move, false);
  window.redraw_board();
}

}  // namespace

BoardPosition replay_to_ply(GameControl& control, int target_ply, bool stop_engine,
                            bool step_only) {
  Game& game = control.game();
  const Game::Replay replay = game.replay(target_ply, step_only);
  control.show_last_move(replay.last_cell);
  game.last_replayed_move = replay.move;
  if (stop_engine) control.stop_engine_for_new_position();
  // Cleared for whatever half-move is replayed, the last one included, so a caller that needs the
  // end of the game reported must do so afterwards, as show_pgn_game does.
  game.over = false;
  control.play_hooks().position_replayed(target_ply);
  return replay.position;
}

void run_move_command(GameControl& control, GameCommand command, bool silent) {
  // The animation and redraws process window messages, which can bring another command in here
  // before this one is done.
  if (control.step_running()) return;
  control.set_step_running(true);

  // These two act even when the record is empty, and then fall to the switch's default.
  if (command == GameCommand::kMoveNow) control.move_now();
  if (command == GameCommand::kStopThinking) control.stop_thinking();

  Game& game = control.game();
  if (game.stored_plies != 0) {
    switch (command) {
      case GameCommand::kBackToStart:
        game.shown_ply = game.first_shown_ply();
        rebuild(control);
        break;
      case GameCommand::kBackOneMove:
        if (game.shown_ply > 0) {
          game.shown_ply -= 1;
          // Half-move 0 is replaced by the first one that may be shown, which keeps the board from
          // going back before White's missing first move.
          if (game.shown_ply == 0) game.shown_ply = game.first_shown_ply();
          rebuild(control);
        }
        break;
      case GameCommand::kForwardOneMove:
        step_forward(control, silent);
        break;
      case GameCommand::kForwardToEnd:
        show_record_end(control);
        break;
      default:
        break;
    }
  }

  // The branches above break and do not return, so the flag is cleared on each path that set it;
  // left set, it would block all later steps.
  control.set_step_running(false);
}

void show_record_end(GameControl& control) {
  Game& game = control.game();
  game.shown_ply = game.last_shown_ply();
  rebuild(control);
}

void move_to_ply(GameControl& control, int ply) {
  Game& game = control.game();
  if (control.step_running() || game.stored_plies == 0) return;
  // Clamped before the comparison: with a range of 0 to 40, a request for 55 becomes 40 and does
  // nothing if 40 is already shown.
  ply = std::clamp(ply, game.first_shown_ply(), game.last_shown_ply());
  if (ply == game.shown_ply) return;
  control.set_step_running(true);
  game.shown_ply = ply;
  rebuild(control);
  control.set_step_running(false);
}

}  // namespace corvane::game
