// The pictures of art/board, compiled into the board view as resources.
#pragma once

#include <QIcon>
#include <QImage>

// The toolbar image poke(index), 16 x 16: S < > E M H for index 0..5; a
// null image for any other index.
QImage ToolbarIcon(int index);
// The information panel's 273 x 273 paper texture.
QImage PaperTexture();
// The program's icon (a knight) in 64, 128 and 256 pixels.
QIcon ApplicationIcon();

// The control panel's design pictures.
QImage PieceSheetPicture();       // o_ppic
QImage SilhouetteSheetPicture();  // m_ppic
QImage FrameStampPicture();       // pquad
