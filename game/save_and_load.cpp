// SPDX-License-Identifier: GPL-3.0-or-later
// "Save Game at current positon" and "Load Game": the game file (see
// notation/game_file.h) written from and read into the game.
#include <new>
#include <variant>

#include "core/engine_library.h"
#include "game/game_control.h"
#include "game/pgn_game_file.h"
#include "notation/game_file.h"
#include "notation/position_text.h"
#include "platform/codepage_text.h"

namespace corvane::game {
namespace {

std::string read_fault_message(platform::FileReadFault fault) {
  switch (fault) {
    case platform::FileReadFault::kNotARegularFile:
      return kNotAFileMessage;
    case platform::FileReadFault::kTooLarge:
      return kFileTooLargeMessage;
    case platform::FileReadFault::kOutOfMemory:
      return kOutOfMemoryMessage;
    case platform::FileReadFault::kUnreadable:
      break;
  }
  return notation::kFileErrorMessage;
}

}  // namespace

void GameControl::save_game(const FileNameQuestion& ask_file_name) {
  if ((game_.shown_ply + 1) / 2 < 1) {
    window_->show_message(kNothingToSaveMessage);
    return;
  }
  const std::string name = ask_file_name(FileNameMode::kSave, kSaveGameTitle);
  if (name.empty()) return;  // cancelled
  // The tab-separated file always replays from the standard start: a game
  // from another position would load back as a different game.
  const bool pgn = is_pgn_file_name(name);
  if (!pgn && game_.start_fen != notation::kStandardStartFen) {
    window_->show_message(kSetUpPositionMessage);
    return;
  }
  const std::optional<std::vector<std::string>> lines =
      pgn ? pgn_file_lines(game_)
          : notation::game_file_lines(game_.record, game_.user_plays_white, game_.shown_ply);
  if (!lines) {
    window_->show_message(kUnwritableGameMessage);
    return;
  }
  if (!platform::write_cp1252_lines_atomically(name, *lines))
    window_->show_message(notation::kFileErrorMessage);
}

void GameControl::load_game(const FileNameQuestion& ask_file_name) {
  // Without the library no move replays: every file would look corrupted.
  if (!core::engine_library::available()) {
    window_->show_message(core::engine_library::missing_library_message());
    return;
  }
  const std::string name = ask_file_name(FileNameMode::kOpen, kLoadGameTitle);
  if (name.empty()) return;  // cancelled
  // Reading and checking take memory in proportion to the file: when it runs
  // out, the file is refused like any other and the game stays.
  try {
    const auto bytes = platform::read_text_file(name, kMaxGameFileBytes);
    if (const auto* fault = std::get_if<platform::FileReadFault>(&bytes)) {
      window_->show_message(read_fault_message(*fault));
      return;
    }
    const std::string& text = std::get<std::string>(bytes);
    if (is_pgn_file_name(name)) {
      if (const auto message = load_pgn_text(text)) window_->show_message(*message);
      return;
    }
    auto read = notation::read_game_file(text);
    if (const auto* message = std::get_if<std::string>(&read)) {
      window_->show_message(*message);
      return;
    }
    const notation::LoadedGame& game = std::get<notation::LoadedGame>(read);
    if (!fits_in_record(game.ply_count)) {
      window_->show_message(kGameTooLongMessage);
      return;
    }

    show_user_side(game.user_plays_white);
    game_.clear_record();
    new_game();
    for (int row = 1; row < static_cast<int>(game.rows.size()); ++row) {
      game_.set_record_row_label(row, game.rows[row][0]);
      game_.set_record_cell(row, 1, game.rows[row][1]);
      if (!game.rows[row][2].empty()) game_.set_record_cell(row, 2, game.rows[row][2]);
    }
    game_.stored_plies = game.ply_count;
    show_record_end();
    report_end_on_board();
  } catch (const std::bad_alloc&) {
    window_->show_message(kOutOfMemoryMessage);
  }
}

}  // namespace corvane::game
