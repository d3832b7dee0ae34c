// SPDX-License-Identifier: GPL-3.0-or-later
// Every legal move of positions from engine games, written as coordinate
// text, as SAN and read back; every position written as text and read back.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/rules.h"
#include "notation/move_text.h"
#include "notation/position_text.h"
#include "test_positions.h"

using namespace corvane::core;
using namespace corvane::notation;

namespace {

struct GamePosition {
  std::string fen;
  int legalMoveCount;  // as the generating engine counted them
};

// tests/notation/data/game_positions.tsv, made by tools/game_positions.
std::vector<GamePosition> LoadGamePositions() {
  std::vector<GamePosition> positions;
  std::ifstream file(CORVANE_GAME_POSITIONS);
  std::string line;
  while (std::getline(file, line)) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    positions.push_back({line.substr(0, tab), std::stoi(line.substr(tab + 1))});
  }
  return positions;
}

// The first four fields, with the clocks that write_fen always writes.
std::string AsWritten(const std::string& fen) {
  std::istringstream fields(fen);
  std::string board, side, castling, enPassant;
  fields >> board >> side >> castling >> enPassant;
  return board + " " + side + " " + castling + " " + enPassant + " 0 1";
}

class RoundTrip : public WithEngineLibrary {
 protected:
  void SetUp() override {
    WithEngineLibrary::SetUp();
    positions_ = LoadGamePositions();
    ASSERT_GE(positions_.size(), 300u) << "game positions missing: " << CORVANE_GAME_POSITIONS;
  }
  std::vector<GamePosition> positions_;
};

TEST_F(RoundTrip, PositionTextGivesThePositionBack) {
  for (const GamePosition& game : positions_) {
    SCOPED_TRACE(game.fen);
    const BoardPosition p = PositionFromFen(game.fen);
    const std::string written = write_fen(p);
    EXPECT_EQ(written, AsWritten(game.fen));
    BoardPosition back;
    std::memset(&back, 0, sizeof back);
    read_fen(written, back);
    EXPECT_EQ(std::memcmp(&back, &p, sizeof p), 0);
  }
}

TEST_F(RoundTrip, EveryLegalMoveComesBackFromItsSAN) {
  for (const GamePosition& game : positions_) {
    SCOPED_TRACE(game.fen);
    const BoardPosition p = PositionFromFen(game.fen);
    const MoveList legal = legal_moves(p, p.black_to_move());
    ASSERT_EQ(legal.count, game.legalMoveCount);
    for (int i = 0; i < legal.count; ++i) {
      const MoveRec& m = legal.moves[i];
      const std::string coord = move_to_coord(p, m);
      const std::string san = coord_to_san(p, coord, p.black_to_move());
      SCOPED_TRACE(coord + " " + san);
      const MoveTextReading reading = read_move_text(p, san, p.black_to_move());
      EXPECT_EQ(reading.coord, coord);
      EXPECT_FALSE(reading.unreadable);
      // A castling text names the king's origin only.
      const MoveRec back = coord_to_move(p, coord);
      MoveRec expected = m;
      if (m.castle != 0) expected.toX = expected.toY = 0;
      EXPECT_EQ(back, expected);
    }
  }
}

}  // namespace
