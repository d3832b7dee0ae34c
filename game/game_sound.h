// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds the game asks the window to play, and which one a move makes.
#pragma once

#include <string_view>

#include "core/records.h"

namespace corvane::game {

enum class GameSound {
  kMove,
  kCapture,
  kCheck,
  kGameEnd,
  // For a clock running low; no part of the game has a clock yet.
  kLowTime,
};

// The sound of the move given as coordinate text, made in position, whose
// check sign ("+", "#" or "") is sign: a check or mate above a capture
// (en passant too), above a quiet move.
GameSound move_sound(const BoardPosition& position, std::string_view coord_text,
                     std::string_view sign);

}  // namespace corvane::game
