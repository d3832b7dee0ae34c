// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/window_shape.h"

#include <array>

#include "dialogs/twips.h"

namespace corvane::dialogs {

QRegion window_outline(double w, double h) {
  // The last column and row, rounded once so that the rows counted back from
  // them stay one pixel apart even when w or h ends in a half.
  const int right = twips::round_half_even(w - 1);
  const int bottom = twips::round_half_even(h - 1);

  QRegion outline;
  auto keep = [&outline](int row, int first, int last) {
    if (last >= first) outline += QRect(first, row, last - first + 1, 1);
  };
  // Rows 1..7: pixels kept from the left and pixels cut on the right.
  struct TopRow {
    int row, first, cut_right;
  };
  constexpr std::array<TopRow, 7> kTop = {
      {{1, 7, 6}, {2, 5, 4}, {3, 4, 3}, {4, 3, 2}, {5, 2, 2}, {6, 1, 1}, {7, 1, 1}}};
  for (const auto& t : kTop) keep(t.row, t.first, right - t.cut_right);
  if (bottom >= 8) outline += QRect(0, 8, right + 1, bottom - 8 + 1);

  // The last eight rows lose these many pixels at each end, the last row first.
  constexpr std::array<int, 8> kBottomCut = {8, 6, 4, 3, 2, 2, 1, 1};
  for (int k = 0; k < static_cast<int>(kBottomCut.size()); ++k) {
    const int cut = kBottomCut[k];
    outline -= QRect(0, bottom - k, cut, 1);
    outline -= QRect(right - cut + 1, bottom - k, cut, 1);
  }
  return outline;
}

}  // namespace corvane::dialogs
