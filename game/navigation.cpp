// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping through the game: the board shows the position after the first
// shown_ply half-moves of the record, rebuilt by replaying the record.
#include <algorithm>
#include <string>

#include "game/game_control.h"
#include "game/recorded_move.h"
#include "notation/position_text.h"

namespace corvane::game {

namespace {

// The first half-move of a game whose record begins with Black's move.
int first_ply(const Game& game) { return game.half_move_text(1) == "-" ? 1 : 0; }

// The record's last half-move that is a position to show: a result token
// closing the record is not, unless it is the "-" of White's missing first
// move, after which the start position stands with Black to move.
int last_ply(const Game& game) {
  const int last = game.stored_plies;
  const bool closed = last > first_ply(game) && is_result_token(game.half_move_text(last));
  return closed ? last - 1 : last;
}

}  // namespace

void GameControl::rebuild() {
  game_.position = replay_to_ply(game_.shown_ply, true, false);
  window_->clear_board_marks(false);
  window_->redraw_board();
}

BoardPosition GameControl::replay_to_ply(int target_ply, bool stop_engine, bool step_only) {
  BoardPosition p{};
  MoveRec m{};
  if (!step_only) {
    notation::read_fen(game_.start_fen, p);
    p.set_black_to_move(false);  // the record always begins with White's column
    std::string cell;
    for (int i = 1; i <= target_ply; ++i) {
      cell = game_.half_move_text(i);
      if (apply_recorded_move(p, cell, m)) p.flip_side_to_move();
    }
    show_last_move(cell);
  } else {
    p = game_.position;
    const std::string cell = game_.half_move_text(target_ply);
    show_last_move(cell);
    if (apply_recorded_move(p, cell, m)) p.flip_side_to_move();
  }
  game_.last_replayed_move = m;
  if (stop_engine) stop_engine_for_new_position();
  game_.over = false;
  return p;
}

void GameControl::run_move_command(GameCommand command, bool silent) {
  if (move_command_running_) return;
  move_command_running_ = true;

  if (command == GameCommand::kMoveNow) move_now();
  if (command == GameCommand::kStopThinking) stop_thinking();

  if (game_.stored_plies != 0) {
    switch (command) {
      case GameCommand::kBackToStart:
        game_.shown_ply = first_ply(game_);
        rebuild();
        break;
      case GameCommand::kBackOneMove:
        if (game_.shown_ply > 0) {
          game_.shown_ply -= 1;
          if (game_.shown_ply == 0) game_.shown_ply = first_ply(game_);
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
  game_.shown_ply = last_ply(game_);
  rebuild();
}

void GameControl::move_to_ply(int ply) {
  if (move_command_running_ || game_.stored_plies == 0) return;
  ply = std::clamp(ply, first_ply(game_), last_ply(game_));
  if (ply == game_.shown_ply) return;
  move_command_running_ = true;
  game_.shown_ply = ply;
  rebuild();
  move_command_running_ = false;
}

}  // namespace corvane::game
