// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the notation tests: positions from position text, move
// records compared and printed field by field, the engine library check and
// a PGN game read.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "core/engine_library.h"
#include "core/records.h"
#include "notation/pgn_reader.h"
#include "notation/position_text.h"

inline BoardPosition PositionFromFen(std::string_view fen) {
  BoardPosition position{};
  corvane::notation::read_fen(fen, position);
  return position;
}

inline bool operator==(const MoveRec& a, const MoveRec& b) {
  return a.fromX == b.fromX && a.fromY == b.fromY && a.toX == b.toX && a.toY == b.toY &&
         a.castle == b.castle && a.promo == b.promo && a.epX == b.epX && a.epY == b.epY;
}

inline void PrintTo(const MoveRec& m, std::ostream* os) {
  *os << "{" << int(m.fromX) << "," << int(m.fromY) << " -> " << int(m.toX) << "," << int(m.toY)
      << " castle " << int(m.castle) << " promo " << int(m.promo) << " ep " << int(m.epX) << ","
      << int(m.epY) << "}";
}

// Tests of the rules and of everything that asks for legal moves run against
// the real engine library, which the build puts beside the test programs.
class WithEngineLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(corvane::core::engine_library::available())
        << "the engine library is missing: " << corvane::core::engine_library::library_path();
  }
};

// The game read from PGN text; a fault fails the test and gives no game.
inline corvane::notation::PgnGame ReadPgnGame(std::string_view text) {
  corvane::notation::PgnReadResult read = corvane::notation::read_pgn(text);
  if (const auto* fault = std::get_if<corvane::notation::PgnFault>(&read)) {
    ADD_FAILURE() << "refused: " << fault->message() << "\n" << text;
    return {};
  }
  return std::get<corvane::notation::PgnGame>(std::move(read));
}

inline constexpr std::string_view kStartFen =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
