// SPDX-License-Identifier: GPL-3.0-or-later
// The two clocks of a timed game. The clock has no time source of its own:
// every call that depends on time is given now_ms, a monotonic millisecond
// count (std::chrono::steady_clock, say; not the 32-bit tick count, which
// wraps), so the same calls always give the same times.
//
// One side's clock runs at a time, the side to move's. A move made stops it,
// charges the time used since it started, adds the increment and starts the
// other side's. What both clocks showed after every half-move is kept, so a
// takeback to half-move N shows both clocks exactly as they were then. A
// flag falls when the running side's time left reaches 0 (0 ms left is too
// late).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/time_control.h"

namespace corvane::game {

// What the two clocks show, in milliseconds.
struct ClockTimes {
  int64_t white_ms = 0;
  int64_t black_ms = 0;

  int64_t of(bool black) const { return black ? black_ms : white_ms; }
  friend bool operator==(const ClockTimes&, const ClockTimes&) = default;
};

class GameClock {
 public:
  // An untimed clock: stopped, nothing ever falls.
  GameClock() = default;
  // Both clocks at the control's starting time, half-move 0, stopped; the
  // first move is Black's when black_moves_first (a game set up with Black
  // to move).
  explicit GameClock(const TimeControl& control, bool black_moves_first = false);

  // Restores a clock from kept readings: history[0] the start, history[k]
  // after half-move k, as history() gives them. The clock stands at the
  // last reading, stopped. An empty history is the control's start.
  GameClock(const TimeControl& control, bool black_moves_first, std::vector<ClockTimes> history);

  const TimeControl& control() const { return control_; }
  bool timed() const { return control_.timed(); }
  bool black_moves_first() const { return black_moves_first_; }

  // The half-moves made (or the half-move taken back to).
  int ply() const { return static_cast<int>(history_.size()) - 1; }
  // The side whose clock runs, or would run once started: the side to move.
  bool black_to_move() const { return (ply() % 2 == 1) != black_moves_first_; }
  bool running() const { return running_; }

  // Starts (or resumes) the side to move's clock at now_ms. Nothing happens
  // for an untimed clock, a running one, or one whose flag has fallen.
  void start(int64_t now_ms);
  // Stops (pauses) the running clock at now_ms, charging the time used;
  // start resumes it. A stopped clock stays stopped.
  void stop(int64_t now_ms);

  // The side to move has made its move at now_ms. True when it was in
  // time: its clock is charged, the increment added, the readings kept and
  // the other side's clock runs if this one ran. False when its flag had
  // fallen: the clock stops with that side at 0 and nothing is kept (the
  // game is lost on time, or drawn, whatever the move). An untimed clock
  // only counts the half-move and is always in time.
  bool move_made(int64_t now_ms);

  // Back to what both clocks showed after half-move ply (0: the start),
  // from 0 to ply(); the later readings are dropped. A running clock goes
  // on running, from now_ms, for the side to move at that half-move.
  void take_back_to(int ply, int64_t now_ms);

  // The time the side has left at now_ms, never below 0.
  int64_t time_left_ms(bool black, int64_t now_ms) const;
  ClockTimes times(int64_t now_ms) const;
  // True when the running side's time left is 0 at now_ms (a stopped clock
  // whose side to move was left at 0 counts too).
  bool flag_fallen(int64_t now_ms) const;

  // The readings after each half-move: [0] the start, [k] after half-move
  // k, each side's time as it stood when that half-move was made (the
  // mover's with its increment).
  const std::vector<ClockTimes>& history() const { return history_; }
  // The readings after half-move ply, 0..ply().
  const ClockTimes& times_at(int ply) const { return history_.at(ply); }

 private:
  int64_t used_ms(int64_t now_ms) const;

  TimeControl control_;
  bool black_moves_first_ = false;
  std::vector<ClockTimes> history_ = std::vector<ClockTimes>(1);
  ClockTimes left_;  // both clocks as they stood when the running one started
  bool running_ = false;
  int64_t started_ms_ = 0;
};

// A clock reading as the clock face shows it: "1:23" (minutes and seconds),
// "0:09.4" below ten seconds (tenths), "1:02:03" from an hour on. Time is
// rounded down, so "0:00.0" shows only in the last tenth; below 0 is 0.
std::string clock_face_text(int64_t ms);

}  // namespace corvane::game
