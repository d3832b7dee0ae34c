// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/kept_clock.h"

#include "archive/archive_tags.h"
#include "archive/clock_history.h"
#include "notation/position_text.h"

namespace corvane::game {

// Moves a clock between its running form and the PGN game that stores it. Both directions rely on
// one layout: the history's entry 0 holds the times before the first move, and entry k + 1 those
// after half-move k, counted from 0.
void keep_clock(notation::PgnGame& game, const GameClock& clock) {
  archive::set_tag(game, archive::kTimeControlTag, pgn_time_control_tag(clock.control()));
  std::vector<archive::ClockReading> readings;
  if (clock.timed())
    for (const ClockTimes& times : clock.history())
      readings.push_back({times.white_ms, times.black_ms});
  archive::write_clock_history(game, readings);
}

void keep_move_clocks(std::vector<notation::PgnMoveAnnotation>& annotations,
                      const GameClock& clock) {
  const std::vector<ClockTimes>& history = clock.history();
  // Three history entries mean two timed half-moves. An untimed clock counts none, so the loop
  // below clears every clock already in the annotations.
  const size_t timed = clock.timed() ? history.size() - 1 : 0;
  if (annotations.size() < timed) annotations.resize(timed);
  // Follows the mover: when White begins, annotation 0 takes White's time from entry 1 and
  // annotation 1 takes Black's from entry 2.
  bool black = clock.black_moves_first();
  for (size_t k = 0; k < annotations.size(); ++k, black = !black)
    annotations[k].clock_ms =
        k < timed ? std::optional<int64_t>(history[k + 1].of(black)) : std::nullopt;
}

GameClock kept_clock(const notation::PgnGame& game) {
  BoardPosition start{};
  notation::read_fen(game.start_fen, start);
  const auto control = read_pgn_time_control(notation::tag_value(game, archive::kTimeControlTag))
                           .value_or(TimeControl{});
  const int64_t starting = control.starting_ms();
  std::vector<ClockTimes> history(game.moves.size() + 1, ClockTimes{starting, starting});
  if (control.timed()) {
    const auto readings = archive::read_clock_history(game, {starting, starting});
    // Readings are taken all or none: 40 half-moves need 41, and with another count each entry
    // keeps the starting time.
    if (readings.size() == history.size())
      for (size_t ply = 0; ply < readings.size(); ++ply)
        history[ply] = {readings[ply].white_ms, readings[ply].black_ms};
  }
  return GameClock(control, start.black_to_move(), std::move(history));
}

}  // namespace corvane::game
