// SPDX-License-Identifier: GPL-3.0-or-later
// A game as the Games window lists it, read from its tags and moves.
#pragma once

#include <optional>
#include <string>

#include "notation/pgn_game.h"

namespace corvane::archive {

struct GameEntry {
  std::string date;  // the Date tag as it stands, "2027.01.04" or "????.??.??"
  std::string time;  // the Time tag, "" when none
  std::string white, black;
  std::optional<int> white_elo, black_elo;
  std::optional<bool> user_white;  // none for a game the user did not play
  std::string time_control_tag;    // the TimeControl tag as it stands ("300+2", "-", "")
  std::string result;              // "1-0", "0-1", "1/2-1/2", "*"
  int plies = 0;                   // half-moves played
  int moves = 0;                   // full moves: a half-move counts as one (plies + 1) / 2
  bool rated = false;
  bool in_progress = false;
  std::optional<double> white_accuracy, black_accuracy;

  // The other side's name and rating, and the user's accuracy: none (or
  // "") for a game the user did not play.
  std::string opponent() const;
  std::optional<int> opponent_rating() const;
  std::optional<double> user_accuracy() const;
};

GameEntry game_entry(const notation::PgnGame& game);

}  // namespace corvane::archive
