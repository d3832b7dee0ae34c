// SPDX-License-Identifier: GPL-3.0-or-later
// The network's inputs: one per piece and square, seen from one side, so
// that both sides share the weights. From Black's side the board is
// mirrored top to bottom and the colours are swapped.
#pragma once

#include "engine/nnue/network.h"
#include "engine/rules/types.h"

namespace corvane::engine::nnue {

constexpr int feature_index(Color perspective, Piece piece, Square s) {
  const int theirs = color_of(piece) != perspective;
  return (theirs * 6 + type_of(piece) - 1) * 64 + relative_square(perspective, s);
}

}  // namespace corvane::engine::nnue
