// The game record and PGN: the game up to the shown position as a notation::PgnGame
// for saving or copying, and a notation::PgnGame made the game on the board.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "notation/move_row.h"
#include "notation/pgn_game.h"

namespace corvane::game {

inline constexpr std::string_view kPgnEventName = "Corvane Chess game";
inline constexpr std::string_view kPgnUserName = "You";
inline constexpr std::string_view kPgnEngineName = "Corvane Chess";

// Today's date as PGN writes it, "2026.12.18", in local time.
std::string pgn_date_today();

// The game from current_game().start_fen to the shown position (current_game().shown_ply):
// every move replayed and written in SAN with its sign, the roster's tags
// with date, the user's side named kPgnUserName and the engine's
// kPgnEngineName. The result is the record's result token when one follows
// the shown position or is reached by it, else what the shown position
// says (mate, stalemate, or a draw the engine has claimed), else "*".
notation::PgnGame pgn_game_of_record(std::string_view date);

// The position on the board as position text, with the half-move clock and
// the move number the game has reached (write_fen writes 0 and 1): the text
// to copy.
std::string shown_position_fen();

// The game record a notation::PgnGame fills: rows as in current_game().record ("-" for a
// missing first White move, the result as last entry unless it is "*")
// and the number of half-moves they hold.
struct RecordRows {
  std::vector<notation::MoveRow> rows = std::vector<notation::MoveRow>(1);
  int16_t ply_count = 0;
};
RecordRows record_rows_of(const notation::PgnGame& game);

// Replaces the game on the board with game: a new game from its start
// position, its moves in the record, the board at its last move. The user
// takes the side the game names kPgnUserName, if it names one.
void show_pgn_game(const notation::PgnGame& game);

}  // namespace corvane::game
