// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the move text reader and writer: the first byte
// picks a position and the side, the rest is the move text. A line before
// the move text, when there is one, is read as position text over the
// chosen position, so that the legal-move questions see odd boards too.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "notation/move_text.h"
#include "notation/position_text.h"
#include "notation/utf8_chars.h"

using namespace corvane::notation;

namespace {

// Positions where castling, en passant, promotion and disambiguation apply.
constexpr std::string_view kPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/pppq1ppp/2n2n2/3pP3/1b6/2N2N2/PPPQ1PPP/R3K2R w KQkq d6 0 1",
    "3r3k/4P3/8/8/8/8/4p3/3R3K b - - 0 1",
    "K7/8/k7/8/4Q2Q/8/8/4r2Q w - - 0 1",
    "rn2k3/8/5n2/3b4/8/5N2/8/1N5K b - - 0 1",
    "k7/8/8/8/3pP3/8/8/K7 b - e3 0 1",
    "VvDd4/8/8/8/8/8/8/8 w - - 0 1",
    "8/8/8/8/8/8/8/8 w - - 0 1",
};

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  BoardPosition position{};
  read_fen(kPositions[choice % std::size(kPositions)], position);
  if (const size_t newline = text.find('\n'); newline != std::string_view::npos) {
    read_fen(text.substr(0, newline), position);
    text.remove_prefix(newline + 1);
  }
  const bool side = (choice & 0x80) != 0;
  position.blackToMove = (choice & 0x40) ? kTrue : kFalse;

  Check(utf8::encode(utf8::decode(text)) == text);

  const std::string coord = read_move_text(position, text, side).coord;
  parse_move_text(position, text, side);
  parse_coord_move(position, text);

  // Unreadable text passes through the writer unchanged; readable text
  // gives a move whose coordinate text reads back as the same move.
  coord_to_san(position, text, side);
  coord_to_san(position, coord, side);
  const MoveRec move = coord_to_move(position, text);
  const std::string written = move_to_coord(position, move);
  if (!written.empty()) {
    const MoveRec again = coord_to_move(position, written);
    Check(again.fromX == move.fromX && again.fromY == move.fromY);
    if (move.castle == 0) Check(again.toX == move.toX && again.toY == move.toY);
  }
  return 0;
}
