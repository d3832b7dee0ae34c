#include "board_view/mouse_input.h"

#include <cmath>
#include <string>

#include "board_view/animation.h"
#include "board_view/ctrl_panel.h"
#include "board_view/geometry.h"
#include "board_view/renderer.h"
#include "board_view/status_line.h"
#include "core/command_queue.h"
#include "core/engine_library.h"
#include "core/game_control.h"
#include "core/game_record.h"
#include "core/game_state.h"
#include "core/move_commit.h"
#include "core/rules.h"
#include "notation/move_text.h"

Truth CommitBusy = kFalse;

namespace {

// Client pixels to board pixels, rounding toward minus infinity.
float ToBoardPixel(float clientPixel) { return std::floor(clientPixel / CtrlPanel.ZoomFactor); }

bool BelongsToComputer(uint8_t code) { return IsBlackPiece(code) == Game.UserPlaysWhite; }
bool ComputersTurn() { return Game.CurrentPosition.blackToMove == Game.UserPlaysWhite; }

// The last move's destination; for castling the king's square on the
// mover's back row.
void MarkLastMove(const MoveRec& move, const BoardPosition& before) {
  if (move.castle != 0) {
    Game.LastMoveMarkX = move.castle == 1 ? 7 : 3;
    Game.LastMoveMarkY = IsTrue(before.blackToMove) ? 1 : 8;
  } else {
    Game.LastMoveMarkX = move.toX;
    Game.LastMoveMarkY = move.toY;
  }
}

// Steps 19 to 31 for a move matched against the legal-move list.
void CommitUserMove(MoveRec move, int16_t mode) {
  GameState& g = Game;
  // 19.
  if (IsTrue(CommitBusy)) return;
  CommitBusy = kTrue;
  // 20. The promotion piece; a pawn as the choice is refused.
  const uint8_t piece = g.CurrentPosition.At(g.mfx, g.mfy);
  const bool blackMoves = IsTrue(g.CurrentPosition.blackToMove);
  const bool promotes = (blackMoves && piece == kBlackPawn && g.mfy == 7) ||
                        (!blackMoves && piece == kWhitePawn && g.mfy == 2);
  if (promotes) {
    if (g.ptp < kWhiteKnight || g.ptp > kWhiteQueen) {
      CommitBusy = kFalse;
      return;
    }
    move.promo = blackMoves ? static_cast<uint8_t>(g.ptp + 6) : g.ptp;
  }
  // 21-26.
  const std::string text = MoveToCoord(g.CurrentPosition, move);
  UpdateClock();
  if (IsTrue(g.SetboardPending)) {
    g.SetboardPending = kFalse;
    SendPosition(g.CurrentPosition);
  }
  QueueEngineCommand(CoordToSAN(g.CurrentPosition, text, g.CurrentPosition.blackToMove));
  ShowEngineThinking();
  CommitMove(text);
  // 27. The side to move flips at once, before the animation and the redraw
  // process window messages: a new game or a loaded one that runs inside
  // them must keep its own side to move. From here on the mover is
  // PreviousPosition's side.
  g.PreviousPosition = g.CurrentPosition;
  EngineLibrary::MakeMove(&g.CurrentPosition, &move);
  if (!IsTrue(result())) g.CurrentPosition.blackToMove = Not(g.CurrentPosition.blackToMove);
  const BoardPosition before = g.PreviousPosition;
  const int16_t plyAfterMove = g.PlyIndex;
  // 28-29. The selection already holds the origin, framed black; the
  // destination gets the white frame. The marks are set here rather than by
  // the animation, so that a game replaced meanwhile (a new game, a step
  // through the record) keeps its own.
  if (mode == 0) AnimateMove(before, move, kTrue);
  if (g.PlyIndex == plyAfterMove) MarkLastMove(move, before);
  // 30-31.
  RedrawBoard();
  CommitBusy = kFalse;
}

}  // namespace

void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) {
  X = ToBoardPixel(X);
  Y = ToBoardPixel(Y);
  // The press point is the drag loop's first pointer position.
  CtrlPanel.PointerX = X;
  CtrlPanel.PointerY = Y;
  if (Button == kRightButton) {
    if (IsTrue(BoardBorder(X, Y))) return;
    if (Game.mfx != 0) {
      CancelPieceSel();
      return;
    }
  }
  ClickOnBoard(Button, Shift, X, Y, 0);
}

void Form_MouseMove(int16_t /*Button*/, int16_t /*Shift*/, float X, float Y) {
  CtrlPanel.PointerX = ToBoardPixel(X);
  CtrlPanel.PointerY = ToBoardPixel(Y);
}

void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
  X = ToBoardPixel(X);
  Y = ToBoardPixel(Y);
  // Every release ends a drag, also one whose selection was cleared
  // meanwhile (a navigation command during the drag clears it).
  CtrlPanel.OldX = 0;
  CtrlPanel.OldY = 0;
  Game.pieceMov = 0;
  if (Game.mfx == 0) return;
  ClickOnBoard(Button, Shift, X, Y, 1);
}

void ClickOnBoard(int16_t Button, int16_t Shift, float& X, float& Y, int16_t mode) {
  GameState& g = Game;
  ControlPanel& panel = CtrlPanel;
  // 1. Both markers hidden: the game ended by mate.
  if ((!TurnMarkerShown(0) && !TurnMarkerShown(1)) || ComputersTurn()) return;
  // 2.
  const float x0 = X, y0 = Y;
  // 3.
  if (Button == kRightButton) {
    g.pieceMov = 0;
    g.mfx = 0;
    g.mfy = 0;
    RedrawBoard();
    return;
  }
  // 4.
  if (IsTrue(result())) return;
  // 5.
  const QPoint square = SquareAtPixel(X, Y);
  const int x = square.x(), y = square.y();
  X = static_cast<float>(x);
  Y = static_cast<float>(y);
  if (IsTrue(IsOffBoard(x, y))) return;
  // 6-8.
  const uint8_t target = g.CurrentPosition.At(x, y);
  const uint8_t selected = g.CurrentPosition.At(g.mfx, g.mfy);
  const bool valid = g.mfx != 0 && g.mfy != 0 && selected != 0;
  if (target == 0 && !(valid && IsBlackPiece(selected) == g.CurrentPosition.blackToMove)) return;
  if (!valid && BelongsToComputer(target)) return;
  // 9. A release ends only a press that started on the selected square.
  if (g.mfx != 0 && mode == 1) {
    if (panel.LastCX != g.mfx || panel.LastCY != g.mfy) return;
    if (BelongsToComputer(selected)) return;
  }
  // 10.
  panel.LastCX = static_cast<int16_t>(x);
  panel.LastCY = static_cast<int16_t>(y);
  // 13. Pressing another own piece, or the selected one, selects it.
  const bool reselect =
      g.mfx != 0 && target != 0 &&
      ((x == g.mfx && y == g.mfy) || (mode == 0 && IsWhitePiece(target) == g.UserPlaysWhite));
  // 11.
  if (g.mfx == 0 || reselect) {
    g.pieceMov = 0;
    g.mfx = static_cast<int16_t>(x);
    g.mfy = static_cast<int16_t>(y);
    if (!ComputersTurn() && !IsTrue(g.EngineThinking) && mode == 0) {
      g.pieceMov = target;
      MovePiece(Button, Shift, x0, y0);
    }
    RedrawBoard();
    return;
  }
  // 14.
  g.pieceMov = 0;
  MoveRec move{};
  move.fromX = static_cast<uint8_t>(g.mfx);
  move.fromY = static_cast<uint8_t>(g.mfy);
  move.toX = static_cast<uint8_t>(x);
  move.toY = static_cast<uint8_t>(y);
  // 15. Castling by moving the king two files; the rows are not examined.
  const BoardPosition& pos = g.CurrentPosition;
  const bool blackMoves = IsTrue(pos.blackToMove);
  const bool whiteKing = selected == kWhiteKing && !blackMoves;
  const bool blackKing = selected == kBlackKing && blackMoves;
  const uint8_t rights = whiteKing ? pos.castleWhite : blackKing ? pos.castleBlack : 0;
  if ((whiteKing || blackKing) && g.mfx == 5) {
    if (x == 7 && (rights == 1 || rights == 3)) move.castle = 1;
    if (x == 3 && (rights == 2 || rights == 3)) move.castle = 2;
  }
  // 16-17.
  const MoveList list = GetLegalMoves(pos, pos.blackToMove);
  if (IsTrue(g.EngineThinking)) return;
  // 18. The list's entry replaces the record, with its en-passant fields
  // and castling squares.
  bool matched = false;
  for (int i = 0; i < list.count && !matched; ++i) {
    const MoveRec& entry = list.moves[i];
    matched = move.castle == 0 ? entry.fromX == move.fromX && entry.fromY == move.fromY &&
                                     entry.toX == move.toX && entry.toY == move.toY
                               : entry.castle == move.castle;
    if (matched) move = entry;
  }
  if (!matched) return;
  CommitUserMove(move, mode);
}

void CancelPieceSel() {
  Game.pieceMov = 0;
  Game.mfx = 0;
  Game.mfy = 0;
  RedrawBoard();
}
