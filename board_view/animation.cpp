#include "board_view/animation.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board_view/ctrl_panel.h"
#include "board_view/geometry.h"
#include "board_view/renderer.h"
#include "core/game_state.h"
#include "platform/message_pump.h"
#include "platform/raster_ops.h"
#include "platform/tick_count.h"

using corvane::platform::RasterOp;
using corvane::platform::transfer_block;

namespace {

std::function<uint32_t()> tickSource;

uint32_t Ticks() { return tickSource ? tickSource() : corvane::platform::tick_count(); }

// The least time between two frames of a slide: the piece moves on with the
// clock, so a frame drawn sooner would show the same point again.
constexpr int kFramePeriodMs = 10;

int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

void CopyRect(QImage& dest, const QImage& src, const QRect& r) {
  transfer_block(dest, r.x(), r.y(), r.width(), r.height(), src, r.x(), r.y(), RasterOp::kCopy);
}

// Board pixel of a piece on screen square (col, row), counted from 1.
double PiecePixel(int screenIndex, float offset, float trim) {
  return (screenIndex - 1) * Geometry.SquareSize + offset - trim;
}

enum class SlideResult { Done, NoPiece, Failed };

// Slides the piece. A tick difference that does not fit a signed 32-bit
// count ends the slide as a failure.
SlideResult Slide(const BoardPosition& position, int fromX, int fromY, int toX, int toY) {
  ControlPanel& panel = CtrlPanel;
  // 4. Screen squares.
  int sFromX = fromX, sFromY = fromY, sToX = toX, sToY = toY;
  if (IsTrue(panel.BoardFlipped)) {
    sFromX = 9 - sFromX, sFromY = 9 - sFromY, sToX = 9 - sToX, sToY = 9 - sToY;
  }
  // 5.
  const double originX = PiecePixel(sFromX, Geometry.PieceOffsetX, Geometry.PieceTrimX);
  const double originY = PiecePixel(sFromY, Geometry.PieceOffsetY, Geometry.PieceTrimY);
  const double dx = PiecePixel(sToX, Geometry.PieceOffsetX, Geometry.PieceTrimX) - originX;
  const double dy = PiecePixel(sToY, Geometry.PieceOffsetY, Geometry.PieceTrimY) - originY;
  double curX = originX, curY = originY;
  // 6. Buffer 1: the last frame without the moving piece (and its marks).
  CopyPicture(panel.buf[1], panel.buf[2]);
  const int mark = static_cast<int>(Geometry.MarkSize);
  const QRect originSquare(Round((sFromX - 1) * Geometry.SquareSize + Geometry.BoardOrigin),
                           Round((sFromY - 1) * Geometry.SquareSize + Geometry.BoardOrigin), mark,
                           mark);
  CopyRect(panel.buf[0], panel.buf[1], originSquare);
  transfer_block(panel.buf[1], 0, 0, static_cast<int>(Geometry.BufferWidth),
                 static_cast<int>(Geometry.BufferHeight), panel.buf[0], 0, 0, RasterOp::kCopy);
  // 7.
  const int code = position.At(fromX, fromY);
  if (code == 0) return SlideResult::NoPiece;
  // 8.
  const int duration =
      static_cast<int>(50 * std::max(std::fabs(dx), std::fabs(dy)) / Geometry.PieceSize);
  if (duration <= 0) return SlideResult::Failed;
  // 9-10.
  const uint32_t start = Ticks();
  double prevX = curX, prevY = curY;
  int elapsed = 0;
  while (true) {
    const uint32_t frameStart = corvane::platform::tick_count();
    const QRect dirty(Round(std::min(prevX, curX)), Round(std::min(prevY, curY)),
                      Round(Geometry.PieceSize + std::fabs(curX - prevX)),
                      Round(Geometry.PieceSize + std::fabs(curY - prevY)));
    CopyRect(panel.buf[0], panel.buf[1], dirty);
    DrawPiece(panel.buf[0], code, Round(curX), Round(curY));
    CopyRect(panel.buf[3], panel.buf[0], dirty);
    PresentFrame();
    prevX = curX, prevY = curY;
    // Wait, keeping the window alive, for the next frame's time (or the end
    // of the slide, if that comes first).
    const int spent = static_cast<int>(corvane::platform::tick_count() - frameStart);
    const int wait = std::min(kFramePeriodMs - spent, duration - elapsed);
    if (wait > 0) corvane::platform::process_messages_for(wait);
    const int64_t elapsed64 = static_cast<int32_t>(Ticks() - start);
    if (elapsed64 < 0) return SlideResult::Failed;
    elapsed = static_cast<int>(std::min<int64_t>(elapsed64, duration));
    curX = originX + elapsed * dx / duration;
    curY = originY + elapsed * dy / duration;
    if (elapsed == duration) return SlideResult::Done;
  }
}

}  // namespace

void SetAnimationTickSource(std::function<uint32_t()> ticks) { tickSource = std::move(ticks); }

void AnimateMove(const BoardPosition& position, const MoveRec& move, Truth keepMarks) {
  // 1.
  if (move.fromX == move.toX && move.fromY == move.toY) return;
  int fromX = move.fromX, fromY = move.fromY, toX = move.toX, toY = move.toY;
  // 2. Castling: the king's squares on the mover's back row, whatever the
  // record carries.
  if (move.castle != 0) {
    const int row = IsTrue(position.blackToMove) ? 1 : 8;
    fromX = 5, fromY = row, toX = move.castle == 1 ? 7 : 3, toY = row;
  }
  // 3.
  if (!IsTrue(keepMarks))
    Game.mfx = static_cast<int16_t>(fromX), Game.mfy = static_cast<int16_t>(fromY);
  // 4-11.
  const SlideResult slid = Slide(position, fromX, fromY, toX, toY);
  if (slid == SlideResult::NoPiece) return;
  if (slid == SlideResult::Done && !IsTrue(keepMarks)) {
    Game.LastMoveMarkX = static_cast<uint8_t>(toX);
    Game.LastMoveMarkY = static_cast<uint8_t>(toY);
  }
  // 12.
  RedrawBoard();
}

void MovePiece(int16_t /*Button*/, int16_t /*Shift*/, float X0, float Y0) {
  ControlPanel& panel = CtrlPanel;
  // 1-2.
  RedrawBoard();
  if (Game.pieceMov == 0) return;
  // 3-4. The press point less the hotspot differs from the pointer, so the
  // first pass always repaints.
  const int hotspot = static_cast<int>(Geometry.DragHotspot);
  const int size = static_cast<int>(Geometry.PieceSize);
  panel.Xpos = Round(X0 - Geometry.DragHotspot);
  panel.Ypos = Round(Y0 - Geometry.DragHotspot);
  panel.OldX = static_cast<int16_t>(panel.Xpos);
  panel.OldY = static_cast<int16_t>(panel.Ypos);
  CopyPicture(panel.buf[1], panel.buf[0]);
  // 5.
  while (Game.pieceMov != 0) {
    panel.Xpos = Round(panel.PointerX);
    panel.Ypos = Round(panel.PointerY);
    if (panel.Xpos != panel.OldX || panel.Ypos != panel.OldY) {
      const int sx = panel.Xpos - hotspot, sy = panel.Ypos - hotspot;
      DrawPiece(panel.buf[1], Game.pieceMov, sx, sy);
      const QRect dirty(std::min<int>(panel.OldX, panel.Xpos) - hotspot,
                        std::min<int>(panel.OldY, panel.Ypos) - hotspot,
                        size + std::abs(panel.Xpos - panel.OldX),
                        size + std::abs(panel.Ypos - panel.OldY));
      panel.OldX = static_cast<int16_t>(panel.Xpos);
      panel.OldY = static_cast<int16_t>(panel.Ypos);
      CopyRect(panel.buf[3], panel.buf[1], dirty);
      PresentFrame();
      transfer_block(panel.buf[1], sx, sy, size, size, panel.buf[0], sx, sy, RasterOp::kCopy);
    }
    corvane::platform::process_pending_messages();
    // Nothing to repaint until the next message: sleep instead of spinning.
    const bool still = Round(panel.PointerX) == panel.OldX && Round(panel.PointerY) == panel.OldY;
    if (still && Game.pieceMov != 0) corvane::platform::wait_for_message();
  }
  // 6.
  RedrawBoard();
}
