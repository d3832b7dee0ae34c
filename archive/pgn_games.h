// SPDX-License-Identifier: GPL-3.0-or-later
// PGN text that holds several games: split into the text of each game, and
// each read on its own, so that a damaged game costs only itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "notation/pgn_game.h"

namespace corvane::archive {

// The text of each game in order. A game begins at its first tag or move:
// the first in the text, a tag that follows the move text of the game
// before, or whatever follows a game's result. Comments and escape lines
// are passed over, and a tag ends at its line's end at the latest. Text
// with no game gives none.
std::vector<std::string_view> split_pgn_games(std::string_view text);

// The games read, and what could not be: the text and fault of each game
// that does not read.
struct DamagedGame {
  std::string text;
  notation::PgnFault fault;
};
struct GamesRead {
  std::vector<notation::PgnGame> games;
  std::vector<DamagedGame> damaged;
};
GamesRead read_pgn_games(std::string_view text);

}  // namespace corvane::archive
