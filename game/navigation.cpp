#include "game/navigation.h"

#include <algorithm>
#include <string>

#include "game/game_control.h"
#include "game/game_record.h"
#include "game/game_state.h"
#include "game/game_window.h"
#include "game/recorded_move.h"
#include "notation/position_text.h"

namespace corvane::game {

namespace {

// Set while run_move_command runs; the animation and redraws process window
// messages, which may call it again.
bool move_command_running = false;

void rebuild() {
  current_game().position = replay_to_ply(current_game().shown_ply, true, false);
  current_game().selected_x = 0;
  current_game().selected_y = 0;
  current_game().last_move_mark_x = 0;
  game_window().redraw_board();
}

// The first half-move of a game whose record begins with Black's move.
int16_t first_ply() { return half_move_text(1) == "-" ? 1 : 0; }

}  // namespace

BoardPosition replay_to_ply(int target_ply, bool stop_engine, bool step_only) {
  BoardPosition p{};
  MoveRec m{};
  if (!step_only) {
    notation::read_fen(current_game().start_fen, p);
    p.set_black_to_move(false);  // the record always begins with White's column
    std::string cell;
    for (int i = 1; i <= target_ply; ++i) {
      cell = half_move_text(i);
      if (apply_recorded_move(p, cell, m)) p.flip_side_to_move();
    }
    game_window().show_last_move(cell);
  } else {
    p = current_game().position;
    const std::string cell = half_move_text(target_ply);
    game_window().show_last_move(cell);
    if (apply_recorded_move(p, cell, m)) p.flip_side_to_move();
  }
  current_game().last_replayed_move = m;
  if (stop_engine) stop_engine_for_new_position();
  set_game_over(false);
  return p;
}

void run_move_command(int16_t command, bool silent) {
  if (move_command_running) return;
  move_command_running = true;

  if (command == kMoveNow) move_now();
  if (command == kStopThinking) stop_thinking();

  if (current_game().stored_plies != 0) {
    switch (command) {
      case kBackToStart:
        current_game().shown_ply = first_ply();
        rebuild();
        break;
      case kBackOneMove:
        if (current_game().shown_ply > 0) {
          current_game().shown_ply -= 1;
          if (current_game().shown_ply == 0) current_game().shown_ply = first_ply();
          rebuild();
        }
        break;
      case kForwardOneMove:
        if (current_game().shown_ply < current_game().stored_plies) {
          const int16_t next = current_game().shown_ply + 1;
          // Without silent, a result token closing the record is not stepped onto.
          if (!silent && next == current_game().stored_plies &&
              is_result_token(half_move_text(next)))
            break;
          current_game().shown_ply = next;
          current_game().previous_position = current_game().position;
          current_game().position = replay_to_ply(current_game().shown_ply, true, true);
          game_window().process_pending_messages();
          // Copies: handlers run during the animation may change the originals.
          const BoardPosition before = current_game().previous_position;
          const MoveRec move = current_game().last_replayed_move;
          game_window().animate_move(before, move, false);
          game_window().redraw_board();
        }
        break;
      case kForwardToEnd:
        current_game().shown_ply = current_game().stored_plies;
        if (is_result_token(half_move_text(current_game().shown_ply)))
          current_game().shown_ply -= 1;
        rebuild();
        break;
      default:
        break;
    }
  }

  move_command_running = false;
}

void move_to_ply(int16_t ply) {
  if (move_command_running || current_game().stored_plies == 0) return;
  ply = std::clamp(ply, first_ply(), current_game().stored_plies);
  if (ply == current_game().stored_plies && ply > first_ply() &&
      is_result_token(half_move_text(ply)))
    --ply;
  if (ply == current_game().shown_ply) return;
  move_command_running = true;
  current_game().shown_ply = ply;
  rebuild();
  move_command_running = false;
}

}  // namespace corvane::game
