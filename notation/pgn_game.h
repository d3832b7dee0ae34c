// SPDX-License-Identifier: GPL-3.0-or-later
// A game in the form PGN carries it: the tags, the start position, the
// moves of the main line with their annotations and the result. The PGN
// reader gives one, the PGN writer takes one, and the game record converts
// to and from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "notation/position_text.h"

namespace corvane::notation {

// An engine's evaluation as a comment's "[%eval ...]" command holds it, from
// White's view: "[%eval 0.35]" (pawns) or "[%eval #-3]" (Black mates in 3).
struct PgnEval {
  bool mate = false;
  // Centipawns when not a mate; else the moves to the mate, 0 when the
  // position is mate ("#0" White has mated, "#-0" Black has).
  int value = 0;
  bool black_mates = false;  // a mate's side; false for centipawns

  friend bool operator==(const PgnEval&, const PgnEval&) = default;
};

// What may follow one main-line move: all optional, an empty one writes
// nothing. The reader keeps the first variation after the move and the
// first NAG; the commands of a comment it does not know it passes over.
struct PgnMoveAnnotation {
  std::optional<PgnEval> eval;         // "[%eval ...]" in the comment after the move
  std::optional<long> clock_ms;        // "[%clk h:mm:ss]": the mover's time left
  int nag = 0;                         // the NAG number ("$4", read also from "??"); 0 for none
  std::string comment;                 // the comment's free text, its commands taken out
  std::vector<std::string> variation;  // SAN in place of this move, from the position before it

  bool empty() const {
    return !eval && !clock_ms && nag == 0 && comment.empty() && variation.empty();
  }
  friend bool operator==(const PgnMoveAnnotation&, const PgnMoveAnnotation&) = default;
};

// The NAGs of the common move glyphs.
inline constexpr int kNagGood = 1;         // "!"
inline constexpr int kNagMistake = 2;      // "?"
inline constexpr int kNagBrilliant = 3;    // "!!"
inline constexpr int kNagBlunder = 4;      // "??"
inline constexpr int kNagInteresting = 5;  // "!?"
inline constexpr int kNagDubious = 6;      // "?!"

struct PgnGame {
  // Name and value in the order read or to be written, the Result, SetUp
  // and FEN tags excepted: those are the fields below.
  std::vector<std::pair<std::string, std::string>> tags;
  std::string start_fen = std::string(kStandardStartFen);
  // SAN with "+" or "#", as the game record writes moves.
  std::vector<std::string> moves;
  // Empty, or one for each move: the reader fills them only for a game
  // that has any, and the writer writes those there are.
  std::vector<PgnMoveAnnotation> annotations;
  // The evaluation of the start position, in a comment before the first move.
  std::optional<PgnEval> start_eval;
  std::string result = "*";  // "1-0", "0-1", "1/2-1/2" or "*"
};

// Why a text was refused, and the line (from 1) where the fault lies.
struct PgnFault {
  int line = 1;
  std::string reason;  // a few words, no line number: "illegal move Nf6"

  // "Line 12: illegal move Nf6", for the user.
  std::string message() const { return "Line " + std::to_string(line) + ": " + reason; }
};

using PgnReadResult = std::variant<PgnGame, PgnFault>;

// The value of a tag, or "" when the game has none of that name.
inline std::string_view tag_value(const PgnGame& game, std::string_view name) {
  for (const auto& [tag, value] : game.tags)
    if (tag == name) return value;
  return {};
}

}  // namespace corvane::notation
