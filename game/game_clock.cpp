// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_clock.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace corvane::game {
namespace {

int64_t& side_of(ClockTimes& times, bool black) { return black ? times.black_ms : times.white_ms; }

}  // namespace

GameClock::GameClock(const TimeControl& control, bool black_moves_first)
    : control_(control), black_moves_first_(black_moves_first) {
  // The history keeps at least this one reading, so ply() starts at 0 and history_.back() is
  // valid.
  history_[0] = {control.starting_ms(), control.starting_ms()};
  left_ = history_[0];
}

GameClock::GameClock(const TimeControl& control, bool black_moves_first,
                     std::vector<ClockTimes> history)
    : GameClock(control, black_moves_first) {
  if (history.empty()) return;
  history_ = std::move(history);
  left_ = history_.back();
}

int64_t GameClock::used_ms(int64_t now_ms) const {
  // A now_ms earlier than the start counts as no time used, so a clock never gains time.
  return running_ ? std::max<int64_t>(0, now_ms - started_ms_) : 0;
}

void GameClock::start(int64_t now_ms) {
  if (!timed() || running_ || left_.of(black_to_move()) <= 0) return;
  running_ = true;
  started_ms_ = now_ms;
}

void GameClock::stop(int64_t now_ms) {
  if (!running_) return;
  // Read before running_ is cleared: used_ms gives 0 for a stopped clock, and the time used would
  // be lost.
  left_ = times(now_ms);
  running_ = false;
}

bool GameClock::move_made(int64_t now_ms) {
  if (!timed()) {
    history_.push_back(left_);
    return true;
  }
  // Taken before the push below, which changes ply() and with it the side to move.
  const bool mover = black_to_move();
  const bool was_running = running_;
  stop(now_ms);
  if (left_.of(mover) <= 0) return false;
  // Added only after the flag check, so an increment cannot save a late move: with 400 ms left and
  // 2000 to add, a move after 300 ms leaves 2100, one after 400 ms loses.
  side_of(left_, mover) += control_.increment_ms;
  history_.push_back(left_);
  if (was_running) start(now_ms);
  return true;
}

void GameClock::take_back_to(int ply, int64_t now_ms) {
  if (ply < 0 || ply > this->ply()) return;
  const bool was_running = running_;
  // Cleared without stop, as the time used since the start is discarded with the later readings;
  // start would also refuse a running clock.
  running_ = false;
  history_.resize(ply + 1);
  left_ = history_.back();
  if (was_running) start(now_ms);
}

int64_t GameClock::time_left_ms(bool black, int64_t now_ms) const {
  int64_t left = left_.of(black);
  if (black == black_to_move()) left -= used_ms(now_ms);
  return std::max<int64_t>(0, left);
}

ClockTimes GameClock::times(int64_t now_ms) const {
  return {time_left_ms(false, now_ms), time_left_ms(true, now_ms)};
}

bool GameClock::flag_fallen(int64_t now_ms) const {
  return timed() && time_left_ms(black_to_move(), now_ms) == 0;
}

std::string clock_face_text(int64_t ms) {
  ms = std::max<int64_t>(0, ms);
  // Each unit is a whole total: 3723000 ms gives 3723 seconds, 62 minutes and 1 hour, shown as
  // "1:02:03".
  const long long seconds = ms / 1000, minutes = seconds / 60, hours = minutes / 60;
  char text[32];
  if (hours > 0)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes % 60, seconds % 60);
  else if (seconds >= 10)
    std::snprintf(text, sizeof text, "%lld:%02lld", minutes, seconds % 60);
  else
    std::snprintf(text, sizeof text, "0:%02lld.%lld", seconds,
                  static_cast<long long>(ms % 1000 / 100));
  return text;
}

}  // namespace corvane::game
