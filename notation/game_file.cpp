// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/game_file.h"

#include <optional>
#include <string_view>

#include "core/leading_number.h"
#include "core/rules.h"
#include "notation/checked_move.h"
#include "notation/position_text.h"
#include "platform/codepage_text.h"

namespace corvane::notation {
namespace {

constexpr std::string_view kUserWhiteHeader = "\tWhite(You)\tBlack";
constexpr std::string_view kUserBlackHeader = "\tWhite\tBlack(You)";
constexpr std::string_view kUserWhiteField = "White(You)";
constexpr std::string_view kDrawTokenBytes = "\xBD-\xBD";

std::string to_file_bytes(std::string_view cell) {
  if (cell == kDrawToken) return std::string(kDrawTokenBytes);
  return platform::utf8_to_cp1252(cell);
}

std::string from_file_bytes(std::string_view field) {
  if (field == kDrawTokenBytes) return std::string(kDrawToken);
  return platform::cp1252_to_utf8(field);
}

// The bytes without the blank lines at their end (an editor's final line
// ends), which count for nothing.
std::string_view without_trailing_blank_lines(std::string_view bytes) {
  const size_t last = bytes.find_last_not_of(" \t\r\n");
  if (last == std::string_view::npos) return {};
  return bytes.substr(0, bytes.find_first_of("\r\n", last));
}

// The items of the file in reading order, read as they are asked for, so
// that a file of many lines costs no more than the lines read: a line's
// leading blanks and tabs are skipped, and a comma ends an item, the rest
// of the line being the next one.
class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : rest_(without_trailing_blank_lines(bytes)) {}

  // The next item; none after the last.
  std::optional<std::string_view> next() {
    if (!in_line_) {
      if (rest_.empty()) return std::nullopt;
      line_ = platform::take_line(rest_);
      in_line_ = true;
    }
    const auto start = line_.find_first_not_of(" \t");
    line_.remove_prefix(start == std::string_view::npos ? line_.size() : start);
    const auto comma = line_.find(',');
    const std::string_view item = line_.substr(0, comma);
    if (comma == std::string_view::npos)
      in_line_ = false;
    else
      line_.remove_prefix(comma + 1);
    return item;
  }

 private:
  std::string_view rest_;  // the lines not yet begun
  std::string_view line_;  // the rest of the line being read
  bool in_line_ = false;
};

// An item's fields, split at tabs, as bytes; an empty item has none.
std::vector<std::string_view> split_fields(std::string_view item) {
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
std::optional<std::string> move_text_of_field(std::string_view field) {
  std::string text = from_file_bytes(field);
  if (to_file_bytes(text) != field) return std::nullopt;
  return text;
}

const std::string& half_move_cell(const std::vector<MoveRow>& rows, int ply) {
  return rows[(ply + 1) / 2][ply % 2 == 1 ? 1 : 2];
}

// Plays the record from the start position; false at the first half-move
// that is not a legal move. "-" may stand only for White's missing first move
// and a result token only as the last entry.
bool replays_legally(const std::vector<MoveRow>& rows, int ply_count) {
  BoardPosition position{};
  read_fen(kStandardStartFen, position);
  position.set_black_to_move(false);
  for (int ply = 1; ply <= ply_count; ++ply) {
    const std::string& text = half_move_cell(rows, ply);
    const bool black = position.black_to_move();
    if (is_result_token(text)) {
      if (!(text == "-" ? ply == 1 : ply == ply_count)) return false;
    } else {
      // Saved games have always loaded with an ambiguous piece move taken
      // as its first rival, and the board replays it so.
      const auto move = legal_move_of_text(position, text, Ambiguity::kFirstRival);
      if (!move) return false;
      core::make_move(position, *move);
    }
    position.set_black_to_move(!black);
  }
  return true;
}

}  // namespace

std::vector<std::string> game_file_lines(const std::vector<MoveRow>& rows, bool user_plays_white,
                                         int shown_ply) {
  const auto cell = [&](int row, int column) {
    return static_cast<size_t>(row) < rows.size() ? rows[row][column] : std::string();
  };
  std::vector<std::string> lines;
  lines.emplace_back(user_plays_white ? kUserWhiteHeader : kUserBlackHeader);
  const int last_row = (shown_ply + 1) / 2;
  for (int row = 1; row <= last_row; ++row) {
    const bool black_shown = !(shown_ply % 2 == 1 && row == last_row);
    const std::string black = black_shown ? cell(row, 2) : std::string();
    lines.push_back(std::to_string(row) + ".\t" + to_file_bytes(cell(row, 1)) + "\t" +
                    to_file_bytes(black));
  }
  return lines;
}

std::variant<LoadedGame, std::string> read_game_file(std::string_view bytes) {
  ItemReader items(bytes);
  const std::optional<std::string_view> header = items.next();
  if (!header) return std::string(kFileErrorMessage);

  LoadedGame game;
  std::vector<std::string_view> last_fields = split_fields(*header);
  game.user_plays_white = !last_fields.empty() && last_fields[0] == kUserWhiteField;

  while (const std::optional<std::string_view> item = items.next()) {
    last_fields = split_fields(*item);
    if (last_fields.empty()) return std::string(kFileErrorMessage);
    const size_t number = game.rows.size();
    if (core::leading_number(last_fields[0]) != static_cast<long>(number))
      return std::string(kIllegalMoveMessage);
    if (last_fields.size() < 3) return std::string(kFileErrorMessage);
    if (number > INT16_MAX / 2) return std::string(kFileErrorMessage);
    const auto white = move_text_of_field(last_fields[1]);
    const auto black = move_text_of_field(last_fields[2]);
    if (!white || !black) return std::string(kIllegalMoveMessage);
    game.rows.push_back({std::to_string(number) + ".", *white, *black});
  }
  // A file without move lines is no game file, whatever its first line says.
  if (game.rows.size() < 2 || last_fields.size() < 3) return std::string(kFileErrorMessage);

  const int move_rows = static_cast<int>(game.rows.size()) - 1;
  game.ply_count = 2 * move_rows - (last_fields[2].empty() ? 1 : 0);
  if (!replays_legally(game.rows, game.ply_count)) return std::string(kIllegalMoveMessage);
  return game;
}

}  // namespace corvane::notation
