// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_sound.h"

#include "notation/move_text.h"

namespace corvane::game {

GameSound move_sound(const BoardPosition& position, std::string_view coord_text,
                     std::string_view sign) {
  if (!sign.empty()) return GameSound::kCheck;
  const MoveRec move = notation::parse_coord_move(position, coord_text);
  const uint8_t piece = position.at(move.fromX, move.fromY);
  // En passant is the one capture onto an empty square: a pawn leaving its file.
  const bool en_passant = notation::is_piece_kind(piece, kWhitePawn) && move.fromX != move.toX;
  const bool captures = position.at(move.toX, move.toY) != 0 || en_passant;
  return captures ? GameSound::kCapture : GameSound::kMove;
}

}  // namespace corvane::game
