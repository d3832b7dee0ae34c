// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the game-file reader: the input is the file's bytes.
// A file the reader takes must describe a game it can write back, and the
// written lines must read back as the same game.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "notation/game_file.h"

using namespace corvane::notation;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool SameGame(const LoadedGame& a, const LoadedGame& b) {
  return a.user_plays_white == b.user_plays_white && a.rows == b.rows && a.ply_count == b.ply_count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = read_game_file(bytes);
  const auto* game = std::get_if<LoadedGame>(&read);
  if (!game) {
    const std::string& message = std::get<std::string>(read);
    Check(message == kFileErrorMessage || message == kIllegalMoveMessage);
    return 0;
  }

  // At least one move line; the last one's Black field is empty exactly when
  // the count is odd.
  const int move_rows = static_cast<int>(game->rows.size()) - 1;
  Check(move_rows >= 1);
  Check(game->ply_count == 2 * move_rows || game->ply_count == 2 * move_rows - 1);
  Check(game->rows.back()[2].empty() == (game->ply_count % 2 == 1));

  std::string written;
  for (const std::string& line :
       game_file_lines(game->rows, game->user_plays_white, game->ply_count))
    written += line + "\r\n";
  const auto again = read_game_file(written);
  const auto* reread = std::get_if<LoadedGame>(&again);
  Check(reread && SameGame(*game, *reread));
  return 0;
}
