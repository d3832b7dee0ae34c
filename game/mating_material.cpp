// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/mating_material.h"

namespace corvane::game {

// Settles a game lost on time by the material of the side whose clock still runs. A pawn, rook or
// queen is enough at once; otherwise the minor pieces are counted over the whole board.
bool has_mating_material(const BoardPosition& position, bool black) {
  const uint8_t first = black ? kBlackPawn : kWhitePawn;  // the side's six codes follow
  int knights = 0, bishops = 0;
  bool bishop_colour[2] = {false, false};
  for (int y = 1; y <= 8; ++y)
    for (int x = 1; x <= 8; ++x) {
      // The side's own codes become 0 to 5; empty squares and the other side's pieces fall
      // outside.
      const int piece = position.at(x, y) - first;
      if (piece < 0 || piece > 5) continue;
      switch (piece + kWhitePawn) {
        case kWhitePawn:
        case kWhiteRook:
        case kWhiteQueen:
          return true;
        case kWhiteKnight:
          ++knights;
          break;
        case kWhiteBishop:
          ++bishops;
          // The sum's parity tells the square colours apart: (1,1) gives 0, (1,2) gives 1.
          bishop_colour[(x + y) % 2] = true;
          break;
        default:
          break;
      }
    }
  // Without a knight, bishops on one colour never suffice, however many there are. With one, any
  // second minor piece does.
  if (knights == 0) return bishop_colour[0] && bishop_colour[1];
  return knights + bishops >= 2;
}

FlagFall flag_fall(const BoardPosition& position, bool flagged_black) {
  if (!has_mating_material(position, !flagged_black))
    return {"1/2-1/2", flagged_black ? "Draw: Black ran out of time, and White cannot mate"
                                     : "Draw: White ran out of time, and Black cannot mate"};
  return flagged_black ? FlagFall{"1-0", "White wins on time"}
                       : FlagFall{"0-1", "Black wins on time"};
}

}  // namespace corvane::game
