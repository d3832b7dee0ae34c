// SPDX-License-Identifier: GPL-3.0-or-later
// The board view's smaller pictures.
#pragma once

#include <QChar>
#include <QImage>

// 41 x 41: a black frame 4 pixels wide around a white interior.
QImage DrawFrameStamp();
// 16 x 16: a yellow rounded square with a black sign: one of S < > E M H.
QImage DrawToolbarIcon(QChar sign);
// 273 x 273: the information panel's paper, warm and faintly fibrous.
QImage DrawPaperTexture();
// size x size: a white knight on a board-coloured tile, for the desktop.
QImage DrawApplicationIcon(int size);
