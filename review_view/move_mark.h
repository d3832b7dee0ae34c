// SPDX-License-Identifier: GPL-3.0-or-later
// How a reviewed half-move is marked where the review shows it: the move
// list's sign after the move, the graph's dot and the summary's columns,
// each in the mark's own colour.
#pragma once

#include <QColor>
#include <QString>

namespace corvane::review_view {

enum class MoveMark { kNone, kInaccuracy, kMistake, kBlunder };

// "?!", "?", "??"; empty for an unmarked move.
QString mark_sign(MoveMark mark);
// Readable on white paper and on the graph's light and dark halves alike.
QColor mark_colour(MoveMark mark);

}  // namespace corvane::review_view
