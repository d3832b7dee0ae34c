#include "board_view/renderer.h"

#include <QString>

#include "board_view/board_canvas.h"
#include "board_view/ctrl_panel.h"
#include "board_view/geometry.h"
#include "board_view/status_line.h"
#include "core/game_state.h"
#include "platform/message_pump.h"
#include "platform/raster_ops.h"

using corvane::platform::RasterOp;
using corvane::platform::transfer_block;

namespace {

int Px(float value) { return static_cast<int>(value); }

void StampMark(int x, int y, RasterOp op) {
  const QPoint at = MarkOrigin(x, y);
  const int size = Px(Geometry.MarkSize);
  transfer_block(CtrlPanel.buf[0], at.x(), at.y(), size, size, CtrlPanel.pquad, 0, 0, op);
}

}  // namespace

void DrawPiece(QImage& dest, int code, int x, int y) {
  if (code < 0 || code >= static_cast<int>(PieceSpriteOrigin.size())) return;
  const QPoint cell = PieceSpriteOrigin[code];
  const int size = Px(Geometry.PieceSize);
  transfer_block(dest, x, y, size, size, CtrlPanel.o_ppic, cell.x(), cell.y(), RasterOp::kAnd);
  transfer_block(dest, x, y, size, size, CtrlPanel.m_ppic, cell.x(), cell.y(), RasterOp::kOr);
}

void PresentFrame() {
  if (BoardCanvas* canvas = Canvas()) {
    const QRect source(0, 0, Px(Geometry.BufferWidth), Px(Geometry.BufferHeight));
    const QRect target(0, 0, Zoomed(Geometry.BufferWidth, CtrlPanel.ZoomFactor),
                       Zoomed(Geometry.BufferHeight, CtrlPanel.ZoomFactor));
    canvas->Present(CtrlPanel.buf[3], source, target);
  }
  corvane::platform::process_pending_messages();
}

void RedrawBoard() { DrawBoard(Game.CurrentPosition); }

void DrawBoard(const BoardPosition& position) {
  ControlPanel& panel = CtrlPanel;
  // 1-2.
  const bool hide = Game.pieceMov != 0;
  CopyPicture(panel.buf[0], panel.buf[2]);
  // 3.
  DrawCheckMark();
  // 4. Merge-paint turns the stamp's black frame white and leaves the board
  // inside it untouched.
  if (Game.LastMoveMarkX > 0)
    StampMark(Game.LastMoveMarkX, Game.LastMoveMarkY, RasterOp::kMergePaint);
  // 5. Screen columns and rows; the square under each depends on the view.
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      const bool flipped = IsTrue(panel.BoardFlipped);
      const int x = flipped ? 9 - i : i, y = flipped ? 9 - j : j;
      const int code = position.At(x, y);
      if (code == 0 || (hide && x == Game.mfx && y == Game.mfy)) continue;
      DrawPiece(panel.buf[0], code, Px((i - 1) * Geometry.SquareSize + Geometry.PieceOffsetX - Geometry.PieceTrimX),
                Px((j - 1) * Geometry.SquareSize + Geometry.PieceOffsetY - Geometry.PieceTrimY));
    }
  }
  // 6. AND keeps the stamp's black frame over whatever lies beneath.
  if (Game.mfx != 0) StampMark(Game.mfx, Game.mfy, RasterOp::kAnd);
  // 7-9.
  transfer_block(panel.buf[3], 0, 0, Px(Geometry.BufferWidth), Px(Geometry.BufferHeight),
                 panel.buf[0], 0, 0, RasterOp::kCopy);
  PresentFrame();
}

void DrawCheckMark() {
  const QString status = StatusLineText();
  if (status.isEmpty()) return;
  const QChar last = status.back();
  if (last != '+' && last != '#') return;
  const int king = IsTrue(IsEven(Game.PlyIndex)) ? kWhiteKing : kBlackKing;
  const int size = Px(Geometry.MarkSize);
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      const int x = 9 - i, y = 9 - j;
      if (Game.CurrentPosition.At(x, y) != king) continue;
      const QPoint at = MarkOrigin(x, y);
      if (last == '+')
        transfer_block(CtrlPanel.buf[0], at.x(), at.y(), size, size, QImage(), 0, 0,
                       RasterOp::kInvert);
      else
        transfer_block(CtrlPanel.buf[0], at.x(), at.y(), size, size, CtrlPanel.pquad2, 0, 0,
                       RasterOp::kCopy);
      return;
    }
  }
}

void BuildBoardBackground() {
  ControlPanel& panel = CtrlPanel;
  // 1.
  panel.buf[0] = panel.Picture1.copy();
  // 2-3.
  const bool flipped = IsTrue(panel.BoardFlipped);
  const QString files = flipped ? "HGFEDCBA" : "ABCDEFGH";
  const QString ranks = flipped ? "87654321" : "12345678";
  const float s = Geometry.BaseScale;
  for (int i = 1; i <= 8; ++i) {
    corvane::platform::draw_text(panel.buf[0], Px(7 * s), Px(((8 - i) * 41 + 32) * s),
                                 ranks.mid(i - 1, 1), panel.bufFont, Qt::white);
    corvane::platform::draw_text(panel.buf[0], Px(((i - 1) * 41 + 35) * s), Px(3 * s),
                                 files.mid(i - 1, 1), panel.bufFont, Qt::white);
  }
  // 4-5.
  for (int i = 1; i <= 2; ++i) {
    if (panel.buf[i].size() != panel.buf[0].size()) {
      panel.buf[i] = QImage(panel.buf[0].size(), QImage::Format_RGB32);
      panel.buf[i].fill(Qt::black);
    }
  }
  CopyPicture(panel.buf[2], panel.buf[0]);
}

void FlipBoard() {
  CtrlPanel.BoardFlipped = Not(CtrlPanel.BoardFlipped);
  BuildBoardBackground();
  RedrawBoard();
}
