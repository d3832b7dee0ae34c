// What one stress worker counts; workers report these to the parent as one
// line of numbers, which the parent adds up.
#pragma once

#include <string>

struct StressStats {
  long games = 0;
  long engineMoves = 0, userMoves = 0, moveNows = 0, forces = 0, stepBacks = 0, levelChanges = 0;
  long endReports = 0;
  // Faults: each must stay 0.
  long illegalMoves = 0;
  long missingMoveLines = 0;  // the engine went idle while a move line was owed
  long doubledMoveLines = 0;  // a move line nobody asked for
  long wrongMoveNumbers = 0;
  long overTime = 0;          // a move later than its allowance + 50 ms
  long wrongEndReports = 0;   // an end reported that did not happen, or one missed
  long contractBreaches = 0;  // output inside input, buffer overrun, phrases, draw offers
  // Figures.
  long worstOverrunMs = -100000;  // largest (time used - allowance)
  long worstPollGapMs = 0;        // longest gap between input polls while searching
  long pollGapsOver10Ms = 0;

  std::string Serialize() const;
  static bool Parse(const std::string& line, StressStats& stats);
  void Add(const StressStats& other);
  long Faults() const {
    return illegalMoves + missingMoveLines + doubledMoveLines + wrongMoveNumbers + overTime +
           wrongEndReports + contractBreaches;
  }
};
