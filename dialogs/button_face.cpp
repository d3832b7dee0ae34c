// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/button_face.h"

#include <cmath>

#include "dialogs/twips.h"

namespace corvane::dialogs::button_face {

// Turns a face width into an ordered list of slice copies, so that drawing needs no arithmetic of
// its own.
std::vector<SliceCopy> face_copies(double width_pixels, const Slices& slices) {
  std::vector<SliceCopy> copies = {{0, slices.cap_x, kSliceWidth}};
  const int tiles = twips::round_half_even(std::fabs(width_pixels / kSliceWidth));
  for (int i = 1; i <= tiles; ++i) copies.push_back({kSliceWidth * i, slices.tile_x, kSliceWidth});
  // At width 100 there are seven tiles, at 15 to 105, and this cap lands at 84.
  copies.push_back({twips::round_half_even(width_pixels) - kEndWidth, slices.end_x, kEndWidth});
  return copies;
}

}  // namespace corvane::dialogs::button_face
