// SPDX-License-Identifier: GPL-3.0-or-later
// What one stress worker counts; workers report these to the parent as one
// line of numbers, which the parent adds up.
#pragma once

#include <string>

struct StressStats {
  long games = 0;
  long engine_moves = 0, user_moves = 0, move_nows = 0, forces = 0, step_backs = 0,
       level_changes = 0;
  long end_reports = 0;
  // The end a move line ended, the line dropped by the program (a new game
  // or a step back while the engine thought): the engine is right to report
  // it, and the program must not apply it to the game it set up since.
  long discarded_end_reports = 0;
  // Faults: each must stay 0.
  long illegal_moves = 0;
  long missing_move_lines = 0;  // the engine went idle while a move line was owed
  long doubled_move_lines = 0;  // a move line nobody asked for
  long wrong_move_numbers = 0;
  long over_time = 0;          // a move later than its allowance + 50 ms
  long wrong_end_reports = 0;  // an end reported that did not happen, or one missed
  long contract_breaches = 0;  // output inside input, buffer overrun, phrases, draw offers
  // Figures.
  long worst_overrun_ms = -100000;  // largest (time used - allowance)
  long worst_poll_gap_ms = 0;       // longest gap between input polls while searching
  long poll_gaps_over_10_ms = 0;

  std::string serialize() const;
  static bool parse(const std::string& line, StressStats& stats);
  void add(const StressStats& other);
  long faults() const {
    return illegal_moves + missing_move_lines + doubled_move_lines + wrong_move_numbers +
           over_time + wrong_end_reports + contract_breaches;
  }
};
