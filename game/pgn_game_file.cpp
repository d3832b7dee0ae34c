// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pgn_game_file.h"

#include <cctype>

#include "game/game_control.h"
#include "game/game_files.h"
#include "game/pgn_record.h"
#include "notation/pgn_reader.h"
#include "notation/pgn_writer.h"
#include "platform/codepage_text.h"

namespace corvane::game {

bool is_pgn_file_name(std::string_view name) {
  constexpr std::string_view kSuffix = ".pgn";
  // Without this check the subtraction below would wrap round for a shorter name, as sizes are
  // unsigned.
  if (name.size() < kSuffix.size()) return false;
  const std::string_view end = name.substr(name.size() - kSuffix.size());
  // The cast to unsigned char matters for names with bytes above 127, since tolower is undefined
  // for other negative values.
  for (size_t i = 0; i < kSuffix.size(); ++i)
    if (static_cast<char>(std::tolower(static_cast<unsigned char>(end[i]))) != kSuffix[i])
      return false;
  return true;
}

std::optional<std::vector<std::string>> pgn_file_lines(const Game& game) {
  const auto pgn = pgn_game_of_record(game, pgn_date_today());
  if (!pgn) return std::nullopt;
  return notation::pgn_lines(*pgn);
}

std::optional<std::string> load_pgn_text(GameControl& control, std::string_view bytes) {
  // Every line end becomes a line feed, the one the PGN reader counts lines by.
  std::string text;
  // One byte more than the input, for the line feed added to a last line that has no line end.
  text.reserve(bytes.size() + 1);
  while (!bytes.empty()) text.append(platform::take_line(bytes)).push_back('\n');
  // The text is read in full before the control is touched, so a fault leaves the current game
  // alone.
  const notation::PgnReadResult read = notation::read_pgn(text);
  if (const auto* fault = std::get_if<notation::PgnFault>(&read)) return fault->message();
  const auto& game = std::get<notation::PgnGame>(read);
  // The file's player names decide the user's side; without the user's name in them the present
  // side is kept.
  show_pgn_game(control, game, user_side_named(game, control.game().user_plays_white));
  if (const int games = notation::pgn_game_count(text); games > 1)
    return several_games_message("file", games);
  return std::nullopt;
}

}  // namespace corvane::game
