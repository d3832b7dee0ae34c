// SPDX-License-Identifier: GPL-3.0-or-later
// An engine score as the review writes it, from White's side: pawns with a
// sign ("+1.35", "-0.20", "0.00") or a mate ("#3" White mates, "#-3" Black
// mates).
#pragma once

#include <QString>

namespace corvane::review_view {

struct Score {
  bool mate = false;
  // Centipawns, or the moves to mate (negative when Black mates).
  int value = 0;
};

// decimals: 2 for the analysis lines, 1 where room is short (the bar).
QString score_text(Score score, int decimals = 2);

}  // namespace corvane::review_view
