/*
 * Owns the shared CtrlPanel and brings its pictures and buffers to their starting state. Form_Load
 * takes the design pictures and then runs the program's initialisation; InitializeBoardView sets
 * up the geometry, buffers, background and piece sheets in that order.
 */
#include "board_view/ctrl_panel.h"

#include "board_view/board_art.h"
#include "board_view/geometry.h"
#include "board_view/renderer.h"
#include "core/game_control.h"
#include "platform/raster_ops.h"

ControlPanel CtrlPanel;

namespace {

// The pictures the panel holds from the start, before any initialisation.
void TakeDesignPictures() {
  ControlPanel& panel = CtrlPanel;
  // The null tests let both entry points call this: a second call keeps existing pictures,
  // including a silhouette sheet already changed by Bitmaps_LoadPieces.
  if (panel.o_ppic.isNull()) panel.o_ppic = PieceSheetPicture();
  if (panel.m_ppic.isNull()) panel.m_ppic = SilhouetteSheetPicture();
  if (panel.pquad.isNull()) panel.pquad = FrameStampPicture();
  if (panel.pquad2.isNull()) {
    panel.pquad2 = QImage(41, 41, QImage::Format_RGB32);
    panel.pquad2.fill(QColor(255, 0, 0));
  }
  if (panel.buf[0].isNull()) {
    panel.buf[0] = QImage(400, 400, QImage::Format_RGB32);
    panel.buf[0].fill(Qt::black);
  }
}

}  // namespace

void SetSwatchColour(const QColor& colour) { CtrlPanel.pquad2.fill(colour); }

void CopyPicture(QImage& dest, const QImage& src) {
  corvane::platform::transfer_block(dest, 0, 0, dest.width(), dest.height(), src, 0, 0,
                                    corvane::platform::RasterOp::kCopy);
}

void InitializeBoardView() {
  ControlPanel& panel = CtrlPanel;
  TakeDesignPictures();
  LoadBoard_S();
  for (int i = 1; i <= 3; ++i) panel.buf[i] = panel.buf[0].copy();
  // Replaces the copy the loop just made with a larger black buffer, into which buffer 0 is then
  // copied at the top left.
  panel.buf[3] = QImage(800, 800, QImage::Format_RGB32);
  panel.buf[3].fill(Qt::black);
  CopyPicture(panel.buf[3], panel.buf[0]);
  ploca();
  BuildBoardBackground();
  Bitmaps_LoadPieces();
}

void Form_Load() {
  TakeDesignPictures();
  Intialize_Program();
}
