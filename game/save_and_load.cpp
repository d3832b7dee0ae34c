// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/save_and_load.h"

#include <new>
#include <variant>

#include "core/engine_library.h"
#include "game/game_control.h"
#include "game/navigation.h"
#include "game/pgn_game_file.h"
#include "notation/game_file.h"
#include "notation/position_text.h"
#include "platform/codepage_text.h"

namespace corvane::game {
namespace {

// Saves the shown game to a file and loads one back, as PGN or as the tab-separated format
// depending on the file name. Both directions put their refusals before the step that changes
// anything: saving builds all lines before it writes, and loading reads and checks the
// tab-separated file before it clears the record. A fault becomes a message in the control's
// window, with read_fault_message choosing the text for a file that could not be read.
std::string read_fault_message(platform::FileReadFault fault) {
  switch (fault) {
    case platform::FileReadFault::kNotARegularFile:
      return kNotAFileMessage;
    case platform::FileReadFault::kTooLarge:
      return kFileTooLargeMessage;
    case platform::FileReadFault::kOutOfMemory:
      return kOutOfMemoryMessage;
    case platform::FileReadFault::kUnreadable:
      // An unreadable file shares the general file error below, which also gives the function a
      // return value for any other fault.
      break;
  }
  return notation::kFileErrorMessage;
}

}  // namespace

void save_game(GameControl& control, const FileNameQuestion& ask_file_name) {
  const Game& game = control.game();
  GameWindow& window = control.window();
  // Counts the moves begun up to the shown position: 0 half-moves give 0 and are refused, 1
  // half-move gives 1. The check comes before the question, so no name is asked for in vain.
  if ((game.shown_ply + 1) / 2 < 1) {
    window.show_message(kNothingToSaveMessage);
    return;
  }
  const std::string name = ask_file_name(FileNameMode::kSave, kSaveGameTitle);
  if (name.empty()) return;  // cancelled
  // The tab-separated file always replays from the standard start: a game
  // from another position would load back as a different game.
  const bool pgn = is_pgn_file_name(name);
  if (!pgn && game.start_fen != notation::kStandardStartFen) {
    window.show_message(kSetUpPositionMessage);
    return;
  }
  const std::optional<std::vector<std::string>> lines =
      pgn ? pgn_file_lines(game)
          : notation::game_file_lines(game.record, game.user_plays_white, game.shown_ply);
  // Neither format could express the game. Nothing has been written yet, so a file of that name is
  // untouched.
  if (!lines) {
    window.show_message(kUnwritableGameMessage);
    return;
  }
  if (!platform::write_cp1252_lines_atomically(name, *lines))
    window.show_message(notation::kFileErrorMessage);
}

void load_game(GameControl& control, const FileNameQuestion& ask_file_name) {
  Game& game = control.game();
  GameWindow& window = control.window();
  // Without the library no move replays: every file would look corrupted.
  if (!core::engine_library::available()) {
    window.show_message(core::engine_library::missing_library_message());
    return;
  }
  const std::string name = ask_file_name(FileNameMode::kOpen, kLoadGameTitle);
  if (name.empty()) return;  // cancelled
  // Reading and checking take memory in proportion to the file: when it runs
  // out, the file is refused like any other and the game stays.
  try {
    const auto bytes = platform::read_text_file(name, kMaxGameFileBytes);
    // bytes holds either a fault or the text; once the fault has returned, the std::get below
    // finds the string.
    if (const auto* fault = std::get_if<platform::FileReadFault>(&bytes)) {
      window.show_message(read_fault_message(*fault));
      return;
    }
    const std::string& text = std::get<std::string>(bytes);
    if (is_pgn_file_name(name)) {
      // The PGN loader puts the game in place itself through control; a message it returns is
      // passed on to the user.
      if (const auto message = load_pgn_text(control, text)) window.show_message(*message);
      return;
    }
    auto read = notation::read_game_file(text);
    if (const auto* message = std::get_if<std::string>(&read)) {
      window.show_message(*message);
      return;
    }
    const notation::LoadedGame& loaded = std::get<notation::LoadedGame>(read);

    // The file has been accepted, and from here the old game is replaced. The record is cleared
    // and the new game begun before the cells are filled in, so that the loaded moves are written
    // into an empty record.
    control.show_user_side(loaded.user_plays_white);
    game.clear_record();
    control.new_game();
    // Row 0 is skipped. In each row, column 0 is the label and columns 1 and 2 are the two
    // half-moves.
    for (int row = 1; row < static_cast<int>(loaded.rows.size()); ++row) {
      game.set_record_row_label(row, loaded.rows[row][0]);
      game.set_record_cell(row, 1, loaded.rows[row][1]);
      // A last row may hold one half-move only; its second cell is then left unset.
      if (!loaded.rows[row][2].empty()) game.set_record_cell(row, 2, loaded.rows[row][2]);
    }
    // Set once the cells are in place and before the record's end is shown and reported.
    game.stored_plies = loaded.ply_count;
    show_record_end(control);
    control.report_end_on_board();
  } catch (const std::bad_alloc&) {
    window.show_message(kOutOfMemoryMessage);
  }
}

}  // namespace corvane::game
