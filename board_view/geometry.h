// The board pixel space: the unzoomed 366 x 366 board image in which every
// drawing and hit test of the board view works, the mapping between squares
// and board pixels (also for the flipped view, Black at the bottom), the
// board picture and piece pictures, and the zoom, which stretches the image
// onto the window and lays out the window's parts.
#pragma once

#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>

#include "core/records.h"

// The geometry constants, in board pixels; each is its base value times
// BaseScale (which is 1). Set by LoadBoard_S.
struct BoardGeometry {
  float BaseScale = 1;
  float BoardOrigin = 18;  // left and top edge of the 8 x 8 squares
  float SquareSize = 41;
  float MarkSize = 41;   // side of a square mark
  float PieceSize = 41;  // side of a piece picture
  float BufferWidth = 366, BufferHeight = 366;  // part of the buffers shown
  float PieceOffsetX = 25, PieceOffsetY = 25;
  float PieceTrimX = 7, PieceTrimY = 7;  // subtracted from the piece offset
  float DragHotspot = 22;  // from a dragged piece's top-left corner to the pointer
};
extern BoardGeometry Geometry;

// Sets the geometry constants and buffer 0's font (Arial bold, 9 points
// times BaseScale).
void LoadBoard_S();

// Screen column and row (0..7 from the left and the top) of square (x, y)
// for the current orientation.
QPoint ScreenCell(int x, int y);
// Top-left board pixel of square (x, y) for marks, and for pieces.
QPoint MarkOrigin(int x, int y);
QPoint PieceOrigin(int x, int y);
// The square under a board pixel, flipped when the board is; a pixel left
// of or above the squares gives 0 or less, one right of or below them 9 or
// more.
QPoint SquareAtPixel(float px, float py);

// True for a press in the left or top coordinate strip (X <= 19 or Y <= 16
// inside the image); false while a piece is being dragged.
Truth BoardBorder(float X, float Y);

// One entry of the Zoom menu.
struct ZoomLevel {
  const char* caption;
  float factor;
  int iconTop;   // top of the toolbar images inside the strip, client pixels
  int fontSize;  // status line, points
};
inline constexpr std::array<ZoomLevel, 8> kZoomTable{{
    {"75 %", 0.75f, -1, 7},
    {"100 %", 1.0f, -1, 8},
    {"125 %", 1.25f, -1, 11},
    {"150 %", 1.5f, -2, 13},
    {"175 %", 1.75f, -1, 15},
    {"200 %", 2.0f, -2, 17},
    {"225 %", 2.25f, -1, 19},
    {"250 %", 2.5f, -2, 21},
}};

// Board pixels times the zoom, to whole client pixels, halves to even.
int Zoomed(double boardPixels, float zoom);

// Where the window's parts stand at a zoom, in client pixels.
struct WindowLayout {
  QRect client;      // the client area, 361 x 362 at 100 %
  QRect boardImage;  // the stretched board image
  QRect strip;       // toolbar strip Picture2
  std::array<QRect, 6> poke;     // toolbar images, inside the strip (top from the zoom table)
  std::array<QRect, 2> markers;  // Picture4(0) user to move, Picture4(1) computer to move
  QRect status;                  // status line mdis
};
WindowLayout LayoutAtZoom(int index);

// The Zoom command (index 0..7): ticks the item, stores the index, sets
// ZoomFactor, resizes the window, places its parts and redraws the board.
void vw_Click(int16_t Index);

// Builds the board picture, then restores the saved zoom (100 % when none
// is stored or the stored value is not an index 0..7).
void ploca();

// Combines the silhouette sheet with the piece sheet (AND) and fills
// PieceSpriteOrigin.
void Bitmaps_LoadPieces();

// Top-left pixel of each piece code's cell in both sheets; codes 0 and 13..16
// stay (0, 0).
extern std::array<QPoint, 17> PieceSpriteOrigin;
