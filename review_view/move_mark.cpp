// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_view/move_mark.h"

namespace corvane::review_view {

// Turns a mark into its sign and its colour. kNone breaks out of either switch to the return below
// it, which gives an empty string here and a neutral grey in mark_colour.
QString mark_sign(MoveMark mark) {
  switch (mark) {
    case MoveMark::kInaccuracy:
      return QStringLiteral("?!");
    case MoveMark::kMistake:
      return QStringLiteral("?");
    case MoveMark::kBlunder:
      return QStringLiteral("??");
    case MoveMark::kNone:
      break;
  }
  return {};
}

QColor mark_colour(MoveMark mark) {
  switch (mark) {
    case MoveMark::kInaccuracy:
      return QColor(32, 128, 200);
    case MoveMark::kMistake:
      return QColor(224, 128, 0);
    case MoveMark::kBlunder:
      return QColor(208, 32, 32);
    case MoveMark::kNone:
      break;
  }
  return QColor(96, 96, 96);
}

}  // namespace corvane::review_view
