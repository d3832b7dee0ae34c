#include "notation/game_file.h"

#include <optional>
#include <string_view>

#include "core/engine_library.h"
#include "core/game_control.h"
#include "core/game_record.h"
#include "core/game_window.h"
#include "core/leading_number.h"
#include "core/move_commit.h"
#include "core/navigation.h"
#include "core/rules.h"
#include "notation/move_text.h"
#include "notation/pgn_game_file.h"
#include "notation/position_text.h"
#include "platform/codepage_text.h"

namespace {

constexpr std::string_view kUserWhiteHeader = "\tWhite(You)\tBlack";
constexpr std::string_view kUserBlackHeader = "\tWhite\tBlack(You)";
constexpr std::string_view kUserWhiteField = "White(You)";
constexpr std::string_view kDrawTokenBytes = "\xBD-\xBD";

std::string ToFileBytes(std::string_view cell) {
  if (cell == kDrawToken) return std::string(kDrawTokenBytes);
  return corvane::platform::utf8_to_cp1252(cell);
}

std::string FromFileBytes(std::string_view field) {
  if (field == kDrawTokenBytes) return std::string(kDrawToken);
  return corvane::platform::cp1252_to_utf8(field);
}

// The items of the file in reading order: a line's leading blanks and tabs
// are skipped, and a comma ends an item, the rest of the line being the next
// one. Blank lines after the last item (an editor's final line ends) count
// for nothing.
std::vector<std::string> ReadItems(const std::vector<std::string>& lines) {
  std::vector<std::string> items;
  size_t used = lines.size();
  while (used > 0 && lines[used - 1].find_first_not_of(" \t") == std::string::npos) --used;
  for (size_t i = 0; i < used; ++i) {
    std::string_view rest = lines[i];
    for (;;) {
      const auto start = rest.find_first_not_of(" \t");
      rest.remove_prefix(start == std::string_view::npos ? rest.size() : start);
      const auto comma = rest.find(',');
      items.emplace_back(rest.substr(0, comma));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  return items;
}

// An item's fields, split at tabs, as bytes; an empty item has none.
std::vector<std::string_view> SplitFields(std::string_view item) {
  std::vector<std::string_view> fields;
  if (item.empty()) return fields;
  for (;;) {
    const auto tab = item.find('\t');
    fields.push_back(item.substr(0, tab));
    if (tab == std::string_view::npos) break;
    item.remove_prefix(tab + 1);
  }
  return fields;
}

// The move text of a field; nullopt for a byte that is no character of the
// code page, which no saved game holds and which would not save back alike.
std::optional<std::string> MoveText(std::string_view field) {
  std::string text = FromFileBytes(field);
  if (ToFileBytes(text) != field) return std::nullopt;
  return text;
}

const std::string& HalfMoveCell(const std::vector<MoveRow>& rows, int ply) {
  return rows[(ply + 1) / 2][ply % 2 == 1 ? 1 : 2];
}

// Plays the record from the start position; false at the first half-move
// that is not a legal move. "-" may stand only for White's missing first move
// and a result token only as the last entry.
bool ReplaysLegally(const std::vector<MoveRow>& rows, int16_t plyCount) {
  BoardPosition position{};
  ReadFEN(Game.StandardStartFen, position);
  position.blackToMove = kFalse;
  for (int ply = 1; ply <= plyCount; ++ply) {
    const std::string& text = HalfMoveCell(rows, ply);
    const Truth side = position.blackToMove;
    if (IsResultToken(text)) {
      if (!(text == "-" ? ply == 1 : ply == plyCount)) return false;
    } else {
      const MoveRec move = ParseSANMove(position, text, side);
      if (Game.MoveTextFailed != 0) return false;
      const MoveList legal = GetLegalMoves(position, side);
      const MoveRec* match = nullptr;
      for (int i = 0; i < legal.count && !match; ++i)
        if (IsTrue(MovesEqual(legal.moves[i], move))) match = &legal.moves[i];
      if (!match) return false;
      EngineLibrary::MakeMove(&position, match);
    }
    position.blackToMove = Not(side);
  }
  return true;
}

void ShowUserColour(Truth userPlaysWhite) {
  if (IsTrue(Game.UserPlaysWhite) == IsTrue(userPlaysWhite)) return;
  Game.UserPlaysWhite = userPlaysWhite;
  Window().FlipBoard();
}

}  // namespace

std::vector<std::string> GameFileLines(Truth userPlaysWhite, int16_t plyIndex) {
  std::vector<std::string> lines;
  lines.emplace_back(IsTrue(userPlaysWhite) ? kUserWhiteHeader : kUserBlackHeader);
  const int lastRow = (plyIndex + 1) / 2;
  for (int row = 1; row <= lastRow; ++row) {
    const std::string white = GetMoveCell(row, 1);
    const bool blackShown = !(plyIndex % 2 == 1 && row == lastRow);
    const std::string black = blackShown ? GetMoveCell(row, 2) : std::string();
    lines.push_back(std::to_string(row) + ".\t" + ToFileBytes(white) + "\t" + ToFileBytes(black));
  }
  return lines;
}

std::variant<LoadedGame, std::string> ReadGameFile(const std::vector<std::string>& lines) {
  const std::vector<std::string> items = ReadItems(lines);
  if (items.empty()) return std::string(kFileErrorMessage);

  LoadedGame game;
  std::vector<std::string_view> lastFields = SplitFields(items[0]);
  game.userPlaysWhite = ToTruth(!lastFields.empty() && lastFields[0] == kUserWhiteField);

  for (size_t i = 1; i < items.size(); ++i) {
    lastFields = SplitFields(items[i]);
    if (lastFields.empty()) return std::string(kFileErrorMessage);
    const size_t number = game.rows.size();
    if (LeadingNumber(lastFields[0]) != static_cast<long>(number))
      return std::string(kIllegalMoveMessage);
    if (lastFields.size() < 3) return std::string(kFileErrorMessage);
    if (number > INT16_MAX / 2) return std::string(kFileErrorMessage);
    const auto white = MoveText(lastFields[1]);
    const auto black = MoveText(lastFields[2]);
    if (!white || !black) return std::string(kIllegalMoveMessage);
    game.rows.push_back({std::to_string(number) + ".", *white, *black});
  }
  // A file without move lines is no game file, whatever its first line says.
  if (game.rows.size() < 2 || lastFields.size() < 3) return std::string(kFileErrorMessage);

  const int moveRows = static_cast<int>(game.rows.size()) - 1;
  game.plyCount = static_cast<int16_t>(2 * moveRows - (lastFields[2].empty() ? 1 : 0));
  if (!ReplaysLegally(game.rows, game.plyCount)) return std::string(kIllegalMoveMessage);
  return game;
}

void SaveGame(const FileNameQuestion& askFileName) {
  if ((Game.PlyIndex + 1) / 2 < 1) {
    Window().ShowMessage(kNothingToSaveMessage);
    return;
  }
  const std::string name = askFileName(1, kSaveGameTitle);
  if (name.empty()) return;  // cancelled
  const std::vector<std::string> lines = corvane::notation::is_pgn_file_name(name)
                                             ? corvane::notation::pgn_file_lines()
                                             : GameFileLines(Game.UserPlaysWhite, Game.PlyIndex);
  if (!corvane::platform::write_cp1252_lines_atomically(name, lines))
    Window().ShowMessage(kFileErrorMessage);
}

void LoadGame(const FileNameQuestion& askFileName) {
  // Without the library no move replays: every file would look corrupted.
  if (!EngineLibrary::Present()) {
    Window().ShowMessage(EngineLibrary::MissingLibraryMessage());
    return;
  }
  const std::string name = askFileName(0, kLoadGameTitle);
  if (name.empty()) return;  // cancelled
  const auto lines = corvane::platform::read_cp1252_lines(name);
  if (!lines) {
    Window().ShowMessage(kFileErrorMessage);
    return;
  }
  if (corvane::notation::is_pgn_file_name(name)) {
    if (const auto fault = corvane::notation::load_pgn_lines(*lines)) Window().ShowMessage(*fault);
    return;
  }
  auto read = ReadGameFile(*lines);
  if (const auto* message = std::get_if<std::string>(&read)) {
    Window().ShowMessage(*message);
    return;
  }
  const LoadedGame& game = std::get<LoadedGame>(read);

  ShowUserColour(game.userPlaysWhite);
  ClearMoveTable();
  NewGame(0, "");
  for (int row = 1; row < static_cast<int>(game.rows.size()); ++row) {
    SetMoveRowLabel(row, game.rows[row][0]);
    SetMoveCell(row, 1, game.rows[row][1]);
    if (!game.rows[row][2].empty()) SetMoveCell(row, 2, game.rows[row][2]);
  }
  Game.PlyCount = game.plyCount;
  MoveTAB(4, kFalse);
}
