// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/board_theme.h"

#include <algorithm>

namespace corvane::board_view {

namespace {

// The result refers into sets, so sets must outlive it; sets must not be empty, since front() is
// the fallback.
template <typename Sets>
const typename Sets::value_type& named_or_first(const Sets& sets, std::string_view name) {
  // The match is exact: "slate blue" differs from "Slate blue" and yields "Walnut".
  const auto found =
      std::find_if(sets.begin(), sets.end(), [&](const auto& set) { return set.name == name; });
  return found == sets.end() ? sets.front() : *found;
}

}  // namespace

const BoardColours& board_colours_named(std::string_view name) {
  return named_or_first(kBoardColourSets, name);
}

const PieceSet& piece_set_named(std::string_view name) { return named_or_first(kPieceSets, name); }

}  // namespace corvane::board_view
