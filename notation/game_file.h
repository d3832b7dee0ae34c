// The game file: the game up to the shown position as a small tab-separated
// table in Windows-1252, every line ended by CR LF:
//
//   TAB "White(You)" TAB "Black"      (or TAB "White" TAB "Black(You)")
//   "1." TAB white move TAB black move
//   "2." TAB ...
//
// one line per full move, the move texts as the game record holds them; when
// the shown position follows a White move, the last line's Black field is
// empty. The draw token "˝-˝" is stored as the bytes BD 2D BD.
//
// Loading reads and checks the whole file before it touches the game: there
// must be at least one move line, and every move must replay legally from the
// start position, otherwise the game on the board stays as it was. Lines read
// may end in CR LF, LF or a lone CR.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/game_state.h"
#include "core/records.h"

inline constexpr const char* kNothingToSaveMessage = "There are no moves. Nothing to save.";
inline constexpr const char* kFileErrorMessage = "Error!";
inline constexpr const char* kIllegalMoveMessage = "File corrupted. Illegal move";

inline constexpr const char* kSaveGameTitle = "Enter a file name of your game to save.";
inline constexpr const char* kLoadGameTitle = "Enter a file name of your game to load.";

// Asks the user for a file name: mode 0 to open, 1 to save, with the title;
// "" when the user cancelled.
using FileNameQuestion = std::function<std::string(int16_t mode, const std::string& title)>;

// The lines of the file (Windows-1252 bytes, without line ends) for the game
// record's first plyIndex half-moves, the user playing White when
// userPlaysWhite is true.
std::vector<std::string> GameFileLines(Truth userPlaysWhite, int16_t plyIndex);

// A game file that has been read and checked.
struct LoadedGame {
  Truth userPlaysWhite = kTrue;
  std::vector<MoveRow> rows = std::vector<MoveRow>(1);  // like MoveTable: row 0 unused
  int16_t plyCount = 0;
};

// Reads the file's lines and replays every move from the start position
// through the rules services. Gives the game, or the message for the user:
// kIllegalMoveMessage for a line whose number is not the next one or a move
// that does not replay, kFileErrorMessage for a file without a move line or
// a move line with fewer than three fields.
std::variant<LoadedGame, std::string> ReadGameFile(const std::vector<std::string>& lines);

// "Save Game at current positon": asks for a name and writes the file under
// a temporary name in the same folder, renamed over the old file only when
// complete, so that a failed save leaves an existing file as it was.
// Messages go to the window's message box; a cancelled question does nothing.
// A name ending in ".pgn" gets the game as PGN (notation/pgn_game_file.h).
void SaveGame(const FileNameQuestion& askFileName);

// "Load Game": asks for a name, reads and checks the file and only then
// replaces the game, turning the board to the colour the file names and
// showing its last position. A cancelled question does nothing. Without the
// engine library it says so instead. A name ending in ".pgn" is read as PGN.
void LoadGame(const FileNameQuestion& askFileName);
