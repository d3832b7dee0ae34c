// SPDX-License-Identifier: GPL-3.0-or-later
// How the skinned button's face is put together from its strip: a left
// cap, a middle tile repeated across the width and a right cap.
#pragma once

#include <vector>

namespace corvane::dialogs::button_face {

inline constexpr int kHeight = 24;      // pixels, the strip's and the face's height
inline constexpr int kSliceWidth = 15;  // the left cap and the tile
inline constexpr int kEndWidth = 16;    // the right cap
inline constexpr int kStripWidth = 144;

// Slice offsets of the resting face (pixels 0..71 of the strip) and of the
// sunken face (72..143), which has the same layout.
struct Slices {
  int cap_x, tile_x, end_x;
};
inline constexpr Slices kResting = {0, 15, 55};
inline constexpr Slices kSunken = {72, 87, 127};

// One plain copy of a kSliceWidth or kEndWidth wide, full-height slice.
struct SliceCopy {
  int dest_x;
  int source_x;
  int width;
  bool operator==(const SliceCopy&) const = default;
};

// The copies, in drawing order, that build a face `width_pixels` wide: the
// left cap at 0, round(width / 15) tiles (halves to even) at 15, 30, ...,
// then the right cap at round(width) - 16, over any tile that reaches under it.
std::vector<SliceCopy> face_copies(double width_pixels, const Slices& slices);

}  // namespace corvane::dialogs::button_face
