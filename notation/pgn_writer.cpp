// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/pgn_writer.h"

#include <array>
#include <sstream>

#include "notation/pgn_comment.h"

namespace corvane::notation {
namespace {

struct RosterTag {
  std::string_view name;
  std::string_view unknown;  // the value written when the game has none
};
constexpr std::array<RosterTag, 6> kRoster = {{{"Event", "?"},
                                               {"Site", "?"},
                                               {"Date", "????.??.??"},
                                               {"Round", "?"},
                                               {"White", "?"},
                                               {"Black", "?"}}};

// The roster's names and those the fields of PgnGame stand for.
bool is_written_apart(std::string_view name) {
  for (const RosterTag& tag : kRoster)
    if (tag.name == name) return true;
  return name == "Result" || name == "SetUp" || name == "FEN";
}

std::string tag_line(std::string_view name, std::string_view value) {
  std::string line = "[";
  line.append(name).append(" \"");
  for (const char c : value) {
    if (c == '"' || c == '\\') line += '\\';
    // A line end or other control character would break the tag's line.
    line += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
  }
  return line + "\"]";
}

// The side to move and the move number of the start position's text.
struct StartTurn {
  bool black = false;
  long number = 1;
};

StartTurn start_turn(const std::string& fen) {
  std::istringstream fields(fen);
  std::string board, side, castling, en_passant, clock;
  long number = 1;
  fields >> board >> side >> castling >> en_passant >> clock >> number;
  return {side == "b", number < 1 ? 1 : number};
}

// A move number before White's move, or "N..." before Black's where one is
// needed: the first move of a line, and one after a comment or variation.
void add_move(std::vector<std::string>& words, const std::string& san, long number, bool black,
              bool numbered) {
  if (!black)
    words.push_back(std::to_string(number) + ".");
  else if (numbered)
    words.push_back(std::to_string(number) + "...");
  words.push_back(san);
}

// Adds the comment's words, "{" and "}" included; false when there is none.
bool add_comment(std::vector<std::string>& words, const std::string& text) {
  if (text.empty()) return false;
  words.emplace_back("{");
  // A command stays on one line; the free text may wrap at its blanks.
  std::istringstream in(text);
  std::string word, command;
  while (in >> word) {
    if (!command.empty() || word.starts_with("[%")) {
      if (!command.empty()) command += ' ';
      command += word;
      if (word.ends_with("]")) {
        words.push_back(command);
        command.clear();
      }
    } else {
      words.push_back(word);
    }
  }
  if (!command.empty()) words.push_back(command);
  words.emplace_back("}");
  return true;
}

// The move text as words: a number before White's moves, "N..." before a
// first move of Black's, the annotations after their moves, the result last.
std::vector<std::string> move_words(const PgnGame& game) {
  std::vector<std::string> words;
  const StartTurn start = start_turn(game.start_fen);
  long number = start.number;
  bool black = start.black;
  bool numbered = true;  // the next Black move takes its number
  if (game.start_eval) {
    PgnMoveAnnotation start;
    start.eval = game.start_eval;
    add_comment(words, comment_text(start));
  }
  for (size_t i = 0; i < game.moves.size(); ++i) {
    const PgnMoveAnnotation* annotation =
        i < game.annotations.size() ? &game.annotations[i] : nullptr;
    add_move(words, game.moves[i], number, black, numbered);
    numbered = false;
    if (annotation) {
      // Export format: a NAG as "$4", never the "??" that readers also take.
      if (annotation->nag > 0)
        words.push_back(std::string(1, '$').append(std::to_string(annotation->nag)));
      numbered = add_comment(words, comment_text(*annotation));
      if (!annotation->variation.empty()) {
        words.emplace_back("(");
        long line_number = number;
        bool line_black = black;
        for (size_t j = 0; j < annotation->variation.size(); ++j) {
          add_move(words, annotation->variation[j], line_number, line_black, j == 0);
          if (line_black) ++line_number;
          line_black = !line_black;
        }
        words.emplace_back(")");
        numbered = true;
      }
    }
    if (black) ++number;
    black = !black;
  }
  words.push_back(game.result);
  return words;
}

}  // namespace

std::vector<std::string> pgn_lines(const PgnGame& game) {
  std::vector<std::string> lines;
  for (const RosterTag& tag : kRoster) {
    const std::string_view value = tag_value(game, tag.name);
    lines.push_back(tag_line(tag.name, value.empty() ? tag.unknown : value));
  }
  lines.push_back(tag_line("Result", game.result));
  if (game.start_fen != kStandardStartFen) {
    lines.push_back(tag_line("SetUp", "1"));
    lines.push_back(tag_line("FEN", game.start_fen));
  }
  for (const auto& [name, value] : game.tags)
    if (!is_written_apart(name)) lines.push_back(tag_line(name, value));
  lines.emplace_back();

  std::string line;
  for (const std::string& word : move_words(game)) {
    if (!line.empty() && line.size() + 1 + word.size() > kPgnLineLimit) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  lines.push_back(line);
  lines.emplace_back();
  return lines;
}

std::string pgn_text(const PgnGame& game) {
  std::string text;
  for (const std::string& line : pgn_lines(game)) text += line + "\n";
  return text;
}

}  // namespace corvane::notation
