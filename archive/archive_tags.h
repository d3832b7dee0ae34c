// SPDX-License-Identifier: GPL-3.0-or-later
// The tags with which the games file keeps what the program knows of a game
// beyond its moves. The standard ones keep their meaning: White, Black,
// Date, Time (start time, "hh:mm:ss"), Result, TimeControl ("300+2", "-"),
// WhiteElo and BlackElo (each side's rating when the game began: the
// engine's playing rating, the user's Glicko-2 rating), Termination ("time
// forfeit" for a flag fall). The program's own are named "Corvane...", so
// no other program's tags are taken for them:
//
//   CorvaneSide          "White" or "Black": the side the user played
//   CorvaneRated         "Yes" for a game that counts for the user's rating
//   CorvaneLevel         "0".."9": the engine's strength level
//   CorvaneClock         both clocks after the last half-move, in ms:
//                        "298500/300000" (White's/Black's), exact for a
//                        restore (clock_history.h); a tag value holds at
//                        most 255 characters, too few for every half-move
//   CorvaneInProgress    "Yes": the game being played, restored at start-up
//   CorvaneWhiteAccuracy, CorvaneBlackAccuracy
//                        "87.3": each side's accuracy once reviewed
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notation/pgn_game.h"

namespace corvane::archive {

inline constexpr std::string_view kUserSideTag = "CorvaneSide";
inline constexpr std::string_view kRatedTag = "CorvaneRated";
inline constexpr std::string_view kLevelTag = "CorvaneLevel";
inline constexpr std::string_view kClockTag = "CorvaneClock";
inline constexpr std::string_view kInProgressTag = "CorvaneInProgress";
inline constexpr std::string_view kWhiteAccuracyTag = "CorvaneWhiteAccuracy";
inline constexpr std::string_view kBlackAccuracyTag = "CorvaneBlackAccuracy";

inline constexpr std::string_view kTimeTag = "Time";
inline constexpr std::string_view kTimeControlTag = "TimeControl";
inline constexpr std::string_view kWhiteEloTag = "WhiteElo";
inline constexpr std::string_view kBlackEloTag = "BlackElo";
inline constexpr std::string_view kTerminationTag = "Termination";
inline constexpr std::string_view kTimeForfeit = "time forfeit";

// Both clocks as they stood after a half-move, in milliseconds.
struct ClockReading {
  int64_t white_ms = 0;
  int64_t black_ms = 0;
  friend bool operator==(const ClockReading&, const ClockReading&) = default;
};

// The program's own tags of a game, read or to be written. Absent tags
// read as the defaults.
struct ArchiveTags {
  std::optional<bool> user_white;  // none: a game the user did not play
  bool rated = false;
  bool in_progress = false;
  std::optional<int> level;
  std::optional<ClockReading> clock;  // none: no clock
  std::optional<double> white_accuracy;
  std::optional<double> black_accuracy;
};

// A tag that does not parse reads as absent.
ArchiveTags read_archive_tags(const notation::PgnGame& game);

// Sets the program's own tags from tags: each present one replaced in
// place or added at the end, each absent one removed.
void write_archive_tags(notation::PgnGame& game, const ArchiveTags& tags);

// Sets the tag's value (replaced in place, or added at the end).
void set_tag(notation::PgnGame& game, std::string_view name, std::string_view value);
void remove_tag(notation::PgnGame& game, std::string_view name);

// The CorvaneClock value and back; none for a value that is not "W/B" of
// whole non-negative numbers.
std::string clock_tag(const ClockReading& clock);
std::optional<ClockReading> read_clock_tag(std::string_view value);

}  // namespace corvane::archive
