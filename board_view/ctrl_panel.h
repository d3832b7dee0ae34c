// The hidden control panel CtrlPanel: home of the board view's pictures, its
// four off-screen buffers and the view and drag variables. It is never
// shown; its load handler runs the program's one-time initialisation.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <array>
#include <cstdint>

#include "core/records.h"

struct ControlPanel {
  QImage Picture1;  // the board picture: squares on the margin colour, 400 x 400
  QImage o_ppic;    // piece sheet, pieces on white: the AND mask
  QImage m_ppic;    // silhouette sheet; after Bitmaps_LoadPieces the OR image
  QImage pquad;     // frame stamp: black frame 4 pixels wide, white interior
  QImage pquad2;    // colour swatch, red except while ploca paints with it

  // 0 working frame, 1 scratch, 2 clean background, 3 presentation copy.
  std::array<QImage, 4> buf;
  QFont bufFont;  // buffer 0's drawing font, for the coordinates

  float ZoomFactor = 1;
  Truth BoardFlipped = kFalse;  // true: Black at the bottom

  // Drag loop: current pointer position and position at the last repaint.
  int32_t Xpos = 0, Ypos = 0;
  int16_t OldX = 0, OldY = 0;
  // Last mouse position over the board, in board pixels, stored by
  // Form_MouseMove and Form_MouseDown and read by the drag loop.
  float PointerX = 0, PointerY = 0;

  // The square of the last press or release that passed ClickOnBoard's filters.
  int16_t LastCX = 0, LastCY = 0;

  // Frame of the main window, measured in pixels when it is created: its
  // client width and height (off_xw, off_yh) and the extra width and height
  // of its frame, title bar and menu bar (off_x, off_y).
  int off_x = 0, off_xw = 361, off_y = 0, off_yh = 362;
};
extern ControlPanel CtrlPanel;

// Fills pquad2 with a colour.
void SetSwatchColour(const QColor& colour);

// Whole-buffer copy: src to dest at (0, 0), over dest's full size.
void CopyPicture(QImage& dest, const QImage& src);

// The board view's part of the start-up: the geometry (LoadBoard_S), buffers
// 1 to 3 (buffer 3 enlarged to 800 x 800), the board picture and the saved
// zoom (ploca), the clean background (BuildBoardBackground) and the piece
// pictures (Bitmaps_LoadPieces).
void InitializeBoardView();

// The control panel's load handler: takes its pictures and runs the
// program's one-time initialisation, Intialize_Program.
void Form_Load();
