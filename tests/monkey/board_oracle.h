// SPDX-License-Identifier: GPL-3.0-or-later
// What the board must show: the game record replayed from the start position
// through the engine library's rules, independently of the program's own
// replay, and what the board's pixels do show.
#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <string>

#include "core/records.h"
#include "game/game.h"

namespace corvane::monkey {

// The position after the first game.shown_ply half-moves of the game record.
// Each cell must be the SAN (with a possible "+" or "#") of a legal move,
// "-" for a missing first White move, or a result token; fault names the
// first cell that is none of these.
struct Replay {
  BoardPosition position{};
  std::string fault;
};
Replay replay_game_record(const game::Game& game);

// The differences between the two positions' pieces and sides to move, or
// "" when they agree.
std::string position_difference(const BoardPosition& expected, const BoardPosition& shown);

// A square's look: '.' empty, 'w' a white piece, 'b' a black one; ' ' where
// the square is hidden (by the information panel) and not read.
using SquareLooks = std::array<char, 64>;  // index (x - 1) + 8 * (y - 1)

// The client pixel at the middle of square (x, y) at the zoom, with Black at
// the bottom when flipped.
QPoint square_centre(int x, int y, float zoom, bool flipped);

SquareLooks expected_looks(const BoardPosition& position);
// Reads the client area's picture: the board image at the zoom, turned when
// flipped; squares under `hidden` (client pixels) are not read.
SquareLooks read_looks(const QImage& client, float zoom, bool flipped, QRect hidden);
// The squares whose looks differ, as "e4: w shown, . expected", or "".
std::string looks_difference(const SquareLooks& expected, const SquareLooks& shown);

}  // namespace corvane::monkey
