// SPDX-License-Identifier: GPL-3.0-or-later
// A game's time control: the time each side starts with and the increment
// added to a side's clock after each of its moves, with the presets offered,
// the custom range, and its texts: "5+0" for the user (minutes + seconds)
// and "300+2" for PGN's TimeControl tag (seconds + seconds).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::game {

// The zero control (no base time, no increment) is a game without a clock.
struct TimeControl {
  int64_t base_ms = 0;
  int64_t increment_ms = 0;

  bool timed() const { return base_ms > 0 || increment_ms > 0; }
  // What each clock shows at the start: the base time, or the increment for
  // a control without base time ("0+5"), so that its first move has time too.
  int64_t starting_ms() const { return base_ms > 0 ? base_ms : increment_ms; }

  friend bool operator==(const TimeControl&, const TimeControl&) = default;
};

// The custom range: whole minutes 0..180 and whole seconds 0..60.
inline constexpr int kMaxCustomMinutes = 180;
inline constexpr int kMaxCustomIncrementSeconds = 60;

// 1+0, 3+2, 5+0, 10+5, 15+10, 30+0, in the order offered.
inline constexpr std::array<TimeControl, 6> kTimeControlPresets{{
    {60'000, 0},
    {180'000, 2'000},
    {300'000, 0},
    {600'000, 5'000},
    {900'000, 10'000},
    {1'800'000, 0},
}};

// The control of minutes + increment seconds when both lie in the custom
// range; 0 + 0 is the untimed control. None outside the range.
std::optional<TimeControl> custom_time_control(int minutes, int increment_seconds);

// "5+0", "3+2"; a base time that is not whole minutes as decimal minutes
// of at most three places ("1.5+0", "0.25+1", "0.167+0"), an increment
// that is not whole seconds likewise; "-" for the untimed control.
std::string time_control_text(const TimeControl& control);

// The inverse of time_control_text for the custom range: "M+S" with whole
// numbers M 0..180 and S 0..60 (blanks around the parts allowed), and "-"
// for no clock. None for anything else.
std::optional<TimeControl> parse_time_control_text(std::string_view text);

// PGN's TimeControl tag value, "B+I" in seconds: "300+2", "300+0"; a part
// that is not whole seconds with its decimals ("90.5+0"); "-" when untimed.
std::string pgn_time_control_tag(const TimeControl& control);

// A TimeControl tag value read: "B+I" or "B" (sudden death) in seconds,
// whole or decimal, up to 86400 s each; "-" untimed. None for "?", the
// moves-per-period forms ("40/7200:3600") and anything else.
std::optional<TimeControl> read_pgn_time_control(std::string_view tag);

}  // namespace corvane::game
