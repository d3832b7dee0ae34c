// Moves of games that come from outside the program, checked against the
// position's legal moves: a game is taken only when every move it names is
// legal and names one move alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"

namespace corvane::notation {

// The legal move of position's side to move that text names, read by the
// move text reader (so SAN with or without its signs, "0-0", e8Q and the
// other dialects). None when no legal move fits, when text is a result
// token, or when it names a piece with less than SAN needs to tell it from
// its rivals (Nd7 while knights on b8 and f6 can both go there).
std::optional<MoveRec> legal_move_of_text(const BoardPosition& position, std::string_view text);

// The move as the game record writes it: SAN with "+" or "#".
std::string record_san(const BoardPosition& position, const MoveRec& move);

// "#" when the move given as coordinate text mates, "+" when it checks, else
// "" (also for a text holding "#" or a result token, without asking the
// library); the move is made in position by its side to move.
std::string check_sign(const BoardPosition& position, std::string_view coord_text);

// Plays the move on position and gives the turn to the other side.
void play_move(BoardPosition& position, const MoveRec& move);

}  // namespace corvane::notation
