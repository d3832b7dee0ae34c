#include "game/navigation.h"

#include <string>

#include "game/game_control.h"
#include "game/game_record.h"
#include "game/game_state.h"
#include "game/game_window.h"
#include "game/recorded_move.h"
#include "notation/position_text.h"

namespace {

// Set while MoveTAB runs; the animation and redraws process window messages,
// which may call MoveTAB again.
Truth moveTabRunning = kFalse;

void Rebuild() {
  Game.CurrentPosition = ReplayToPly(Game.PlyIndex, true, false);
  Game.mfx = 0;
  Game.mfy = 0;
  Game.LastMoveMarkX = 0;
  Window().RedrawBoard();
}

// The first half-move of a game whose record begins with Black's move.
int16_t FirstPly() { return GetMove(1) == "-" ? 1 : 0; }

}  // namespace

BoardPosition ReplayToPly(int targetPly, bool stopEngine, bool stepOnly) {
  BoardPosition p{};
  MoveRec m{};
  if (!stepOnly) {
    corvane::notation::read_fen(Game.GameStartFen, p);
    p.blackToMove = kFalse;  // the record always begins with White's column
    std::string cell;
    for (int i = 1; i <= targetPly; ++i) {
      cell = GetMove(i);
      if (corvane::game::apply_recorded_move(p, cell, m)) p.blackToMove = Not(p.blackToMove);
    }
    Window().ShowLastMove(cell);
  } else {
    p = Game.CurrentPosition;
    const std::string cell = GetMove(targetPly);
    Window().ShowLastMove(cell);
    if (corvane::game::apply_recorded_move(p, cell, m)) p.blackToMove = Not(p.blackToMove);
  }
  Game.LastReplayedMove = m;
  if (stopEngine) StopEngineForSetup();
  result(kFalse);
  return p;
}

void MoveTAB(int16_t bindex, Truth silent) {
  if (IsTrue(moveTabRunning)) return;
  moveTabRunning = kTrue;

  if (bindex == 5) ComputerMove();
  if (bindex == 6) ForceEngine();

  if (Game.PlyCount != 0) {
    switch (bindex) {
      case 1:
        Game.PlyIndex = FirstPly();
        Rebuild();
        break;
      case 2:
        if (Game.PlyIndex > 0) {
          Game.PlyIndex -= 1;
          if (Game.PlyIndex == 0) Game.PlyIndex = FirstPly();
          Rebuild();
        }
        break;
      case 3:
        if (Game.PlyIndex < Game.PlyCount) {
          const int16_t next = Game.PlyIndex + 1;
          // Without silent, a result token closing the record is not stepped onto.
          if (!IsTrue(silent) && next == Game.PlyCount && is_result_token(GetMove(next))) break;
          Game.PlyIndex = next;
          Game.PreviousPosition = Game.CurrentPosition;
          Game.CurrentPosition = ReplayToPly(Game.PlyIndex, true, true);
          Window().ProcessPendingMessages();
          // Copies: handlers run during the animation may change the originals.
          const BoardPosition before = Game.PreviousPosition;
          const MoveRec move = Game.LastReplayedMove;
          Window().AnimateMove(before, move, kFalse);
          Window().RedrawBoard();
        }
        break;
      case 4:
        Game.PlyIndex = Game.PlyCount;
        if (is_result_token(GetMove(Game.PlyIndex))) Game.PlyIndex -= 1;
        Rebuild();
        break;
      default:
        break;
    }
  }

  moveTabRunning = kFalse;
}
