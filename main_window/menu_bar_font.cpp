// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/menu_bar_font.h"

#include <QMenuBar>

namespace corvane::main_window {

namespace {

// Below this the entries would be hard to read; no zoom needs it.
constexpr double kSmallestPoints = 6.0;

bool entries_fit(const QMenuBar& bar, int width) { return bar.sizeHint().width() <= width; }

}  // namespace

void fit_menu_bar_font(QMenuBar& bar, int width) {
  bar.setFont(QFont());  // the desktop's font, inherited again
  bar.setMinimumHeight(bar.sizeHint().height());
  QFont font = bar.font();
  // A font given in pixels shrinks by pixels, one in points by half points.
  const bool in_points = font.pointSizeF() > 0;
  while (!entries_fit(bar, width)) {
    if (in_points) {
      if (font.pointSizeF() - 0.5 < kSmallestPoints) return;
      font.setPointSizeF(font.pointSizeF() - 0.5);
    } else {
      if (font.pixelSize() <= kSmallestPoints * 96 / 72) return;
      font.setPixelSize(font.pixelSize() - 1);
    }
    bar.setFont(font);
  }
}

}  // namespace corvane::main_window
