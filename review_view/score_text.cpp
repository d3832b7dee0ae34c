// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_view/score_text.h"

#include <cmath>

namespace corvane::review_view {

QString score_text(Score score, int decimals) {
  if (score.mate) return QStringLiteral("#%1").arg(score.value);
  const double pawns = score.value / 100.0;
  const QString number = QString::number(std::abs(pawns), 'f', decimals);
  // A score that rounds to nothing carries no sign.
  if (number.toDouble() == 0.0) return number;
  return (pawns > 0 ? QStringLiteral("+") : QStringLiteral("-")) + number;
}

}  // namespace corvane::review_view
