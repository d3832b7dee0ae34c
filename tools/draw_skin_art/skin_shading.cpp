// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin_shading.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Computes the colours of the skin pieces: Ramp finds the two stops around a position and leaves
// the blending to Mix, while ShadeByEdgeDistance measures each pixel's distance to the outline and
// asks a callback for its colour. Mix clamps t, so channels never leave the range between the two
// colours.
QColor Mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                channel(a.blue(), b.blue()), channel(a.alpha(), b.alpha()));
}

QColor Ramp(std::initializer_list<std::pair<double, QColor>> stops, double t) {
  std::vector<std::pair<double, QColor>> s(stops);
  if (t <= s.front().first) return s.front().second;
  for (size_t i = 1; i < s.size(); ++i) {
    if (t <= s[i].first) {
      const double span = s[i].first - s[i - 1].first;
      // Stops must be in ascending order and not empty. For stops at 1 and 2, t = 1.25 mixes in a
      // quarter of the second; two stops at one position would otherwise divide by zero.
      return Mix(s[i - 1].second, s[i].second, span > 0 ? (t - s[i - 1].first) / span : 1.0);
    }
  }
  return s.back().second;
}

void ShadeByEdgeDistance(QImage& image, const std::function<bool(int, int)>& inside,
                         const std::function<QColor(int, int, double)>& colour, int reach) {
  image.fill(Qt::transparent);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!inside(x, y)) continue;
      // Pixels touching a rejected one get 1.0, not 0. Starting at reach + 1 also caps the
      // window's corners, which lie up to 8.5 away for a reach of 6.
      double nearest = reach + 1;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          if (!inside(x + dx, y + dy)) nearest = std::min(nearest, std::hypot(dx, dy));
        }
      }
      image.setPixelColor(x, y, colour(x, y, nearest));
    }
  }
}
