/*
 * Connects PGN files on disk with the game on the board. Saving passes the game record through
 * pgn_lines to the file; loading goes from file lines through read_pgn to show_pgn_game, which is
 * reached only after both the file and its text were accepted.
 */
#include "notation/pgn_game_file.h"

#include <cctype>
#include <optional>

#include "core/game_window.h"
#include "notation/game_file.h"
#include "notation/pgn_reader.h"
#include "notation/pgn_record.h"
#include "notation/pgn_writer.h"
#include "platform/codepage_text.h"

namespace corvane::notation {

bool is_pgn_file_name(std::string_view name) {
  constexpr std::string_view kSuffix = ".pgn";
  // Without this test the subtraction below would wrap round for a short name.
  if (name.size() < kSuffix.size()) return false;
  const std::string_view end = name.substr(name.size() - kSuffix.size());
  for (size_t i = 0; i < kSuffix.size(); ++i)
    if (static_cast<char>(std::tolower(static_cast<unsigned char>(end[i]))) != kSuffix[i])
      return false;
  return true;
}

bool save_pgn_file(const std::string& name) {
  return Platform::WriteCp1252LinesAtomically(name,
                                              pgn_lines(pgn_game_of_record(pgn_date_today())));
}

void load_pgn_file(const std::string& name) {
  const std::optional<std::vector<std::string>> lines = Platform::ReadCp1252Lines(name);
  if (!lines) {
    Window().ShowMessage(kFileErrorMessage);
    return;
  }
  // One "\n" per line keeps the lexer's line count equal to the file's, so a fault names the right
  // line.
  std::string text;
  for (const std::string& line : *lines) text += line + "\n";
  const PgnReadResult read = read_pgn(text);
  if (const auto* fault = std::get_if<PgnFault>(&read)) {
    Window().ShowMessage(fault->message());
    return;
  }
  show_pgn_game(std::get<PgnGame>(read));
}

}  // namespace corvane::notation
