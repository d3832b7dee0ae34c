// A main window with the parts the board view places (strip, toolbar
// images, information panel, status line, turn markers, Zoom items), the
// board view attached and initialised, and the standard start on the board.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QMainWindow>
#include <memory>
#include <string_view>

#include "board_view/window_parts.h"

class BoardViewTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets Game.CurrentPosition from position text and redraws.
  void SetPosition(std::string_view fen);
  // The 41 x 41 block at square (x, y)'s mark origin in an image.
  static QImage SquareImage(const QImage& image, int x, int y);
  // What a square shows with only the clean background and, unless code is
  // 0, the piece drawn on it.
  static QImage ExpectedSquare(int x, int y, int code);
  // Colour of a pixel of buffer 0, without alpha.
  static QRgb Working(int px, int py);

  std::unique_ptr<QMainWindow> window;
  BoardWindowParts parts;
};

inline constexpr QRgb kLight = 0xD1A078, kDark = 0x834226;
