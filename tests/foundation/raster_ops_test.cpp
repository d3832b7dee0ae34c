// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster_ops.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace {

using namespace corvane::platform;

// Runs block transfers and a stretch on tiny solid-colour images and reads single pixels back.
// Expected values are worked out from the source and destination colours with the same bit
// operations, after the top byte has been masked off. Destinations are made larger than the block
// where spilling over its edges has to show.
QImage filled(QRgb colour, int w = 4, int h = 4) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Pixels of an RGB32 image read back with 0xFF in the top byte, which would spoil comparison with
// plain colours.
QRgb Rgb(QRgb v) { return v & 0xFFFFFF; }

TEST(RasterOps, EachOperationCombinesTheColourBits) {
  const QRgb s = 0x00F0CC0F, d = 0x003355AA;
  struct Case {
    RasterOp op;
    QRgb expected;
  } cases[] = {
      {RasterOp::kCopy, s},
      {RasterOp::kAnd, s & d},
      {RasterOp::kOr, s | d},
      {RasterOp::kMergePaint, (~s | d) & 0xFFFFFF},
      {RasterOp::kInvert, ~d & 0xFFFFFF},
  };
  for (const auto& c : cases) {
    QImage dst = filled(d), src = filled(s);
    // The block covers (1,1) to (2,2) of the 4 by 4 image, so both its corners and the pixels
    // diagonally outside them are checked.
    transfer_block(dst, 1, 1, 2, 2, src, 0, 0, c.op);
    EXPECT_EQ(Rgb(dst.pixel(1, 1)), c.expected) << int(c.op);
    EXPECT_EQ(Rgb(dst.pixel(2, 2)), c.expected) << int(c.op);
    EXPECT_EQ(Rgb(dst.pixel(0, 0)), d) << "outside the block";
    EXPECT_EQ(Rgb(dst.pixel(3, 3)), d) << "outside the block";
  }
}

TEST(RasterOps, PieceDrawingLeavesPixelsOutsideTheSilhouette) {
  // AND with a white-background picture, then OR with the same picture on black.
  QImage dst = filled(0x00D1A078, 2, 1);
  QImage mask = filled(0x00FFFFFF, 2, 1), sprite = filled(0x00000000, 2, 1);
  mask.setPixel(1, 0, 0x00123456);
  sprite.setPixel(1, 0, 0x00123456);
  transfer_block(dst, 0, 0, 2, 1, mask, 0, 0, RasterOp::kAnd);
  // At the second pixel the AND left 0x102050, bits that 0x123456 also has, so the OR gives
  // exactly 0x123456. At the first, white and then black change nothing.
  transfer_block(dst, 0, 0, 2, 1, sprite, 0, 0, RasterOp::kOr);
  EXPECT_EQ(Rgb(dst.pixel(0, 0)), 0x00D1A078u);
  EXPECT_EQ(Rgb(dst.pixel(1, 0)), 0x00123456u);
}

TEST(RasterOps, StretchAveragesNeighbours) {
  QImage src(2, 1, QImage::Format_RGB32);
  src.setPixel(0, 0, 0x00000000);
  src.setPixel(1, 0, 0x00FFFFFF);
  QImage dst = filled(0, 5, 1);
  stretch_block(dst, QRect(0, 0, 5, 1), src, QRect(0, 0, 2, 1));
  int middle = qRed(dst.pixel(2, 0));
  // Picking the nearest source pixel would give 0 or 255 here; a value in between shows mixing.
  EXPECT_GT(middle, 40);
  EXPECT_LT(middle, 215);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
