#include "dialogs/button_face.h"

#include <cmath>

#include "dialogs/twips.h"

namespace ButtonFace {

std::vector<SliceCopy> FaceCopies(double widthPixels, const Slices& slices) {
  std::vector<SliceCopy> copies = {{0, slices.capX, kSliceWidth}};
  const int tiles = Twips::RoundHalfEven(std::fabs(widthPixels / kSliceWidth));
  for (int i = 1; i <= tiles; ++i) copies.push_back({kSliceWidth * i, slices.tileX, kSliceWidth});
  copies.push_back({Twips::RoundHalfEven(widthPixels) - kEndWidth, slices.endX, kEndWidth});
  return copies;
}

}  // namespace ButtonFace
