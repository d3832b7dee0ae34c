// SPDX-License-Identifier: GPL-3.0-or-later
// Small drawing helpers shared by the skin pieces: colour ramps and shading
// by the distance to the window's cut-away outline.
#pragma once

#include <QColor>
#include <QImage>
#include <functional>
#include <initializer_list>
#include <utility>

// A vertical (or any one-dimensional) colour ramp through stops at 0..1.
QColor Ramp(std::initializer_list<std::pair<double, QColor>> stops, double t);

// Mixes a and b, t = 0 giving a and t = 1 giving b.
QColor Mix(const QColor& a, const QColor& b, double t);

// For every pixel of image that `inside` accepts, the distance in pixels from
// its centre to the nearest pixel that `inside` rejects (looked for up to
// `reach` pixels away; farther counts as reach + 1). `inside` is asked about
// coordinates beyond the image too, so a piece knows which of its sides are
// window edges. Pixels outside are left transparent.
void ShadeByEdgeDistance(QImage& image, const std::function<bool(int x, int y)>& inside,
                         const std::function<QColor(int x, int y, double distance)>& colour,
                         int reach = 6);
