// SPDX-License-Identifier: GPL-3.0-or-later
// Move texts turned into the legal moves of a position: the one reader of
// every path that takes a move text onto the board (the record's replay,
// the game file, PGN and the clipboard, the engine's moves and hints), so
// that all of them take a text for the same move.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"

namespace corvane::notation {

// How a piece move written with less than SAN needs to tell it from its
// rivals is taken (Nd4 while knights on b5 and f3 can both go there).
enum class Ambiguity {
  // Refused: text from outside the program must name one move alone.
  kRefused,
  // The first rival in the legal-move list, as the move text reader takes
  // it: the game record, the tab-separated game file and the engine's move
  // lines have always been read so.
  kFirstRival,
};

// The legal move of position's side to move that text names, read by the
// move text reader (so SAN with or without its signs, "0-0", e8Q and the
// other dialects). None when no legal move fits, when text is a result
// token or cannot be read, and, unless ambiguity is kFirstRival, when it
// names a piece with less than SAN needs to tell it from its rivals.
std::optional<MoveRec> legal_move_of_text(const BoardPosition& position, std::string_view text,
                                          Ambiguity ambiguity = Ambiguity::kRefused);

// The move as the game record writes it: SAN with "+" or "#".
std::string record_san(const BoardPosition& position, const MoveRec& move);

// "#" when the move given as coordinate text mates, "+" when it checks, else
// "" (also for a text holding "#" or a result token, without asking the
// library); the move is made in position by its side to move.
std::string check_sign(const BoardPosition& position, std::string_view coord_text);

// Plays the move on position and gives the turn to the other side.
void play_move(BoardPosition& position, const MoveRec& move);

}  // namespace corvane::notation
