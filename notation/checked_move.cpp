// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/checked_move.h"

#include "core/rules.h"
#include "notation/move_text.h"

namespace corvane::notation {
namespace {

// Ties move texts to the rules: a text is read into coordinates, matched against the legal moves
// and handed back as the matching list entry, while the way out goes from a move through
// coordinates to SAN plus a check sign. Functions taking a const position work on it as it stands
// before the move; play_move alone changes the caller's board.
constexpr std::string_view kPieceLetters = "NBRQZLTD";  // the kings never need telling apart
constexpr std::string_view kSigns = "x:-+#!?,X";

std::string without_signs(std::string_view text) {
  std::string plain;
  for (const char c : text)
    if (kSigns.find(c) == std::string_view::npos) plain += c;
  return plain;
}

// A piece move must carry at least the from-file or from-rank that SAN
// writes for it; the move text reader would otherwise take the first rival.
bool names_too_little(const BoardPosition& position, std::string_view text, const MoveRec& move) {
  const std::string plain = without_signs(text);
  if (plain.empty() || kPieceLetters.find(plain[0]) == std::string_view::npos) return false;
  const std::string san =
      coord_to_san(position, move_to_coord(position, move), position.black_to_move());
  // Only lengths are compared: with knights on b5 and f3, "Nxd4" shrinks to "Nd4", three
  // characters against the four of "Nbd4", and is refused.
  return plain.size() < without_signs(san).size();
}

}  // namespace

std::optional<MoveRec> legal_move_of_text(const BoardPosition& position, std::string_view text,
                                          Ambiguity ambiguity) {
  const bool black = position.black_to_move();
  const MoveTextReading reading = read_move_text(position, text, black);
  if (reading.unreadable || reading.coord.empty() || is_result_token(reading.coord))
    return std::nullopt;
  const MoveRec named = coord_to_move(position, reading.coord);
  const MoveList legal = core::legal_moves(position, black);
  for (int i = 0; i < legal.count; ++i) {
    if (!same_move(legal.moves[i], named)) continue;
    if (ambiguity == Ambiguity::kRefused && names_too_little(position, text, legal.moves[i]))
      return std::nullopt;
    // The list's own entry is returned, not the move built from the text, so the caller gets what
    // the rules generated.
    return legal.moves[i];
  }
  return std::nullopt;
}

std::string record_san(const BoardPosition& position, const MoveRec& move) {
  const std::string coord = move_to_coord(position, move);
  return coord_to_san(position, coord, position.black_to_move()) + check_sign(position, coord);
}

std::string check_sign(const BoardPosition& position, std::string_view coord_text) {
  if (coord_text.find('#') != std::string_view::npos || is_result_token(coord_text)) return "";
  const bool mover_is_black = position.black_to_move();
  // The move is tried on a copy. The turn is not flipped there, so both calls below name the
  // replying side outright.
  BoardPosition after = position;
  core::make_move(after, coord_to_move(after, coord_text));
  if (!core::king_in_check(after, !mover_is_black)) return "";
  // Check is tested before this, so a side without moves that is not in check gets no sign.
  if (core::legal_moves(after, !mover_is_black).count != 0) return "+";
  return "#";
}

void play_move(BoardPosition& position, const MoveRec& move) {
  core::make_move(position, move);
  // The next text is read for whichever side black_to_move() names, so the flip must follow every
  // move made.
  position.flip_side_to_move();
}

}  // namespace corvane::notation
