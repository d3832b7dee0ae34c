// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/window_shape.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Runs = std::vector<std::pair<int, int>>;  // first and last pixel of each run

Runs row_runs(const QRegion& region, int row, int width) {
  Runs runs;
  for (int x = 0; x <= width; ++x) {
    if (!region.contains(QPoint(x, row))) continue;
    if (!runs.empty() && runs.back().second == x - 1) {
      runs.back().second = x;
    } else {
      runs.push_back({x, x});
    }
  }
  return runs;
}

// A one-line message box: 2750 x 1610 twips, 183.33 x 107.33 pixels.
TEST(WindowOutline, CornerRowsOfAOneLineBox) {
  const QRegion outline = corvane::dialogs::window_outline(2750 / 15.0, 1610 / 15.0);
  const std::vector<std::pair<int, Runs>> rows = {
      {0, {}},           {1, {{7, 176}}},   {2, {{5, 178}}},   {3, {{4, 179}}},   {4, {{3, 180}}},
      {5, {{2, 180}}},   {6, {{1, 181}}},   {7, {{1, 181}}},   {8, {{0, 182}}},   {98, {{0, 182}}},
      {99, {{1, 181}}},  {100, {{1, 181}}}, {101, {{2, 180}}}, {102, {{2, 180}}}, {103, {{3, 179}}},
      {104, {{4, 178}}}, {105, {{6, 176}}}, {106, {{8, 174}}}, {107, {}},
  };
  for (const auto& [row, runs] : rows)
    EXPECT_EQ(row_runs(outline, row, 200), runs) << "row " << row;
  EXPECT_EQ(outline.boundingRect(), QRect(0, 1, 183, 106));
}

// Sizes ending in a half: the bottom rows stay one pixel apart, so no row is
// cut twice and grown back.
TEST(WindowOutline, HalfPixelSizesKeepTheBottomCornersWhole) {
  const QRegion outline = corvane::dialogs::window_outline(183.5, 107.5);
  const int cuts[] = {8, 6, 4, 3, 2, 2, 1, 1};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(row_runs(outline, 106 - k, 200), (Runs{{cuts[k], 182 - cuts[k]}}))
        << "row " << 106 - k;
  }
}

}  // namespace
