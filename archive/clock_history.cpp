// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/clock_history.h"

namespace corvane::archive {

// Keeps a game's clocks as one tag with the latest reading, and rebuilds from it a history of the
// length the moves call for.
void write_clock_history(notation::PgnGame& game, std::span<const ClockReading> history) {
  if (history.empty())
    remove_tag(game, kClockTag);
  else
    set_tag(game, kClockTag, clock_tag(history.back()));
}

std::vector<ClockReading> read_clock_history(const notation::PgnGame& game,
                                             const ClockReading& start) {
  const auto last = read_clock_tag(notation::tag_value(game, kClockTag));
  if (!last) return {};
  // Three half-moves give start, start, start, last; with no moves the single entry is the tag's
  // reading, not start.
  std::vector<ClockReading> history(game.moves.size() + 1, start);
  history.back() = *last;
  return history;
}

}  // namespace corvane::archive
