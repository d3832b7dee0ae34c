// SPDX-License-Identifier: GPL-3.0-or-later
// A chess clock's time as PGN's "[%clk ...]" command writes it: "h:mm:ss",
// read also with tenths or more ("0:04:59.6") and without the hours
// ("4:59").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::notation {

// "h:mm:ss" of a time in milliseconds, the seconds rounded down; a negative
// time writes as 0:00:00.
std::string clock_text(long milliseconds);

// The milliseconds of "h:mm:ss", "h:mm:ss.d..." or "m:ss"; none for other
// text (minutes or seconds above 59, signs, blanks, missing fields).
std::optional<long> clock_milliseconds(std::string_view text);

}  // namespace corvane::notation
