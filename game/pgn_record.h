// SPDX-License-Identifier: GPL-3.0-or-later
// The game record and PGN: the game up to the shown position as a
// notation::PgnGame for saving or copying, and the record a
// notation::PgnGame fills, made the game on the board by show_pgn_game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "notation/move_row.h"
#include "notation/pgn_game.h"

namespace corvane::game {

class GameControl;

inline constexpr std::string_view kPgnEventName = "Corvane Chess game";
inline constexpr std::string_view kPgnUserName = "You";
inline constexpr std::string_view kPgnEngineName = "Corvane Chess";

// Today's date as PGN writes it, "2026.12.18", in local time.
std::string pgn_date_today();

// The game from game.start_fen to the shown position (game.shown_ply):
// every move replayed as the board replays it and written in SAN with its
// sign; the tags a loaded game came with (game.pgn_tags), or for a game
// begun here the roster's tags with date, the user's side named
// kPgnUserName and the engine's kPgnEngineName; the moves' annotations the
// game holds (game.pgn_annotations, a review's among them) and the start
// position's evaluation. The result is the record's result token when
// one follows the shown position or is reached by it, else what the shown
// position says (mate, stalemate, or a draw the engine has claimed), else
// "*". None when the board passes over a shown half-move without a move (a
// cell that names no legal move), which no PGN can hold.
std::optional<notation::PgnGame> pgn_game_of_record(const Game& game, std::string_view date);

// The position on the board as position text, with the half-move clock and
// the move number the game has reached (write_fen writes 0 and 1): the text
// to copy.
std::string shown_position_fen(const Game& game);

// True when White is to move after the game's last move.
bool white_to_move_after(const notation::PgnGame& game);

// The side the game names kPgnUserName (true for White), else
// user_plays_white: the side a loaded game gives the user.
bool user_side_named(const notation::PgnGame& game, bool user_plays_white);

// The game record a notation::PgnGame fills: rows as in Game::record ("-" for a
// missing first White move, the result as last entry unless it is "*")
// and the number of half-moves they hold.
struct RecordRows {
  std::vector<notation::MoveRow> rows = std::vector<notation::MoveRow>(1);
  int ply_count = 0;
};
RecordRows record_rows_of(const notation::PgnGame& game);

// Replaces the game the control shows with game: a new game from its start
// position, its moves in the record, its tags kept for saving it again,
// the board at its last move, the user playing White when
// user_plays_white is true; a game that has ended there is reported as
// ended.
void show_pgn_game(GameControl& control, const notation::PgnGame& game, bool user_plays_white);

}  // namespace corvane::game
