// The board renderer: every frame is composed from scratch in buffer 0 in a
// fixed order (background, check or mate mark, last-move frame, pieces,
// selection frame), copied to buffer 3 and stretched onto the window.
#pragma once

#include <QImage>

#include "core/records.h"

// Draws Game.CurrentPosition: the one way to ask for a redraw.
void RedrawBoard();
// Composes and presents the frame for position.
void DrawBoard(const BoardPosition& position);
// Inverts the king's square after a check ("+" ending the status line) or
// paints it red after a mate ("#"); the king is that of the side to move
// after PlyIndex half-moves.
void DrawCheckMark();
// Rebuilds the clean background (buffer 2): squares and the coordinates of
// the current orientation.
void BuildBoardBackground();
// Shows the board from the other side.
void FlipBoard();

// Draws the piece of code at (x, y) of dest: the piece sheet's cell with
// AND, then the silhouette sheet's with OR. Codes above 16 draw nothing.
void DrawPiece(QImage& dest, int code, int x, int y);
// Stretches buffer 3 onto the window at the current zoom, refreshes the
// window and processes pending window messages.
void PresentFrame();
