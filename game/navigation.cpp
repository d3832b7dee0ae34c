#include "game/navigation.h"

#include <string>

#include "game/game_control.h"
#include "game/game_record.h"
#include "game/game_state.h"
#include "game/game_window.h"
#include "game/recorded_move.h"
#include "notation/position_text.h"

namespace {

// Set while run_move_command runs; the animation and redraws process window
// messages, which may call it again.
bool move_command_running = false;

void rebuild() {
  Game.CurrentPosition = replay_to_ply(Game.PlyIndex, true, false);
  Game.mfx = 0;
  Game.mfy = 0;
  Game.LastMoveMarkX = 0;
  Window().RedrawBoard();
}

// The first half-move of a game whose record begins with Black's move.
int16_t first_ply() { return half_move_text(1) == "-" ? 1 : 0; }

}  // namespace

BoardPosition replay_to_ply(int target_ply, bool stop_engine, bool step_only) {
  BoardPosition p{};
  MoveRec m{};
  if (!step_only) {
    corvane::notation::read_fen(Game.GameStartFen, p);
    p.blackToMove = kFalse;  // the record always begins with White's column
    std::string cell;
    for (int i = 1; i <= target_ply; ++i) {
      cell = half_move_text(i);
      if (corvane::game::apply_recorded_move(p, cell, m)) p.blackToMove = Not(p.blackToMove);
    }
    Window().ShowLastMove(cell);
  } else {
    p = Game.CurrentPosition;
    const std::string cell = half_move_text(target_ply);
    Window().ShowLastMove(cell);
    if (corvane::game::apply_recorded_move(p, cell, m)) p.blackToMove = Not(p.blackToMove);
  }
  Game.LastReplayedMove = m;
  if (stop_engine) stop_engine_for_new_position();
  set_game_over(false);
  return p;
}

void run_move_command(int16_t command, bool silent) {
  if (move_command_running) return;
  move_command_running = true;

  if (command == kMoveNow) move_now();
  if (command == kStopThinking) stop_thinking();

  if (Game.PlyCount != 0) {
    switch (command) {
      case kBackToStart:
        Game.PlyIndex = first_ply();
        rebuild();
        break;
      case kBackOneMove:
        if (Game.PlyIndex > 0) {
          Game.PlyIndex -= 1;
          if (Game.PlyIndex == 0) Game.PlyIndex = first_ply();
          rebuild();
        }
        break;
      case kForwardOneMove:
        if (Game.PlyIndex < Game.PlyCount) {
          const int16_t next = Game.PlyIndex + 1;
          // Without silent, a result token closing the record is not stepped onto.
          if (!silent && next == Game.PlyCount && is_result_token(half_move_text(next))) break;
          Game.PlyIndex = next;
          Game.PreviousPosition = Game.CurrentPosition;
          Game.CurrentPosition = replay_to_ply(Game.PlyIndex, true, true);
          Window().ProcessPendingMessages();
          // Copies: handlers run during the animation may change the originals.
          const BoardPosition before = Game.PreviousPosition;
          const MoveRec move = Game.LastReplayedMove;
          Window().AnimateMove(before, move, kFalse);
          Window().RedrawBoard();
        }
        break;
      case kForwardToEnd:
        Game.PlyIndex = Game.PlyCount;
        if (is_result_token(half_move_text(Game.PlyIndex))) Game.PlyIndex -= 1;
        rebuild();
        break;
      default:
        break;
    }
  }

  move_command_running = false;
}
