// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/button_face.h"

#include <gtest/gtest.h>

namespace {

using corvane::dialogs::button_face::face_copies;
using corvane::dialogs::button_face::kResting;
using corvane::dialogs::button_face::SliceCopy;

// Checks how face_copies builds a button face of a given width from slices of one picture. Each
// row gives a width, the expected number of 15-pixel tiles and the place of the 16-pixel right
// cap. The left cap comes first and the right cap last, so the list holds two entries more than
// the tile count.
struct TileCase {
  const char* name;
  double width_pixels;
  int tiles;
  int end_at;
};

class FaceTiles : public ::testing::TestWithParam<TileCase> {};

TEST_P(FaceTiles, CapThenRoundedTileCountThenRightCapLast) {
  const TileCase& c = GetParam();
  const auto copies = face_copies(c.width_pixels, kResting);
  ASSERT_EQ(copies.size(), static_cast<size_t>(c.tiles) + 2);
  EXPECT_EQ(copies.front(), (SliceCopy{0, 0, 15}));
  for (int i = 1; i <= c.tiles; ++i) EXPECT_EQ(copies[i], (SliceCopy{15 * i, 15, 15})) << i;
  EXPECT_EQ(copies.back(), (SliceCopy{c.end_at, 55, 16}));
}

// The cap starts at the width less 16, also rounded half to even: 37.5 gives 21.5 and so 22, while
// 52.5 gives 36.5 and so 36.
INSTANTIATE_TEST_SUITE_P(Widths, FaceTiles,
                         ::testing::Values(TileCase{"Width72", 72, 5,
                                                    56},  // 4.8 tiles, the last past the edge
                                           TileCase{"Width100", 100, 7, 84},  // 6.67 rounds up
                                           TileCase{"HalfToEvenDown", 37.5, 2, 22},  // 2.5 -> 2
                                           TileCase{"HalfToEvenUp", 52.5, 4, 36},    // 3.5 -> 4
                                           TileCase{"NarrowerThanATile", 7, 0, -9}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
