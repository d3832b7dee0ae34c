// SPDX-License-Identifier: GPL-3.0-or-later
#include "games_view/clock_display.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "game/game_clock.h"
#include "platform/fonts.h"

namespace corvane::games_view {

namespace {

// Draws the two chess clocks one above the other, each a rounded face with the side's name on the
// left and its time on the right. The setters store the times, the side to move, the orientation
// and the pause, then ask Qt for a repaint; paintEvent draws everything from that stored state.
// The colours depend on whether a side's clock is the moving one and whether its time is low.
// Times are kept with White at index 0 and Black at index 1, whichever face is on top.
constexpr int kFaceWidth = 176, kFaceHeight = 34, kGap = 4;

// The board's margin and the move list's highlight: a resting clock is a
// dark face with light digits, the running one a light face.
const QColor kRestingFace(89, 0, 0);
const QColor kRestingDigits(236, 224, 200);
const QColor kMoverFace(255, 224, 128);
const QColor kMoverDigits(48, 24, 0);
// Low time has a red for each background: a light one for the dark resting face, a deeper one for
// the light face of the mover.
const QColor kLowTimeOnRest(255, 96, 80);
const QColor kLowTimeOnMover(208, 0, 0);

QFont digit_font() {
  QFont font("DejaVu Sans Mono");
  // If the named font is not installed, the hint leads Qt to a typewriter face, whose equal digit
  // widths keep the time from shifting as it counts.
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(22);
  font.setBold(true);
  return font;
}

QString face_text(int64_t milliseconds) {
  return QString::fromStdString(game::clock_face_text(milliseconds));
}

}  // namespace

ClockDisplay::ClockDisplay(QWidget* parent) : QWidget(parent) {
  // The height is fixed at that of sizeHint, while the width may follow the layout.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString ClockDisplay::white_text() const { return face_text(times_[0]); }
QString ClockDisplay::black_text() const { return face_text(times_[1]); }

// Two faces and three gaps, above, between and below: 2 * 34 + 3 * 4 = 80 pixels.
QSize ClockDisplay::sizeHint() const { return {kFaceWidth, 2 * kFaceHeight + 3 * kGap}; }

void ClockDisplay::show_times(int64_t white_ms, int64_t black_ms, Mover mover) {
  // Repeated calls with the same times and mover cost no repaint.
  if (times_ == std::array<int64_t, 2>{white_ms, black_ms} && mover_ == mover) return;
  times_ = {white_ms, black_ms};
  mover_ = mover;
  update();
}

void ClockDisplay::set_black_on_top(bool black_on_top) {
  black_on_top_ = black_on_top;
  update();
}

void ClockDisplay::set_paused(bool paused) {
  paused_ = paused;
  update();
}

QColor ClockDisplay::face_colour(bool white) const {
  const bool moving = mover_ == (white ? Mover::kWhite : Mover::kBlack);
  return moving ? kMoverFace : kRestingFace;
}

QColor ClockDisplay::digit_colour(bool white) const {
  const bool moving = mover_ == (white ? Mover::kWhite : Mover::kBlack);
  // Low time overrides the normal digit colour for either side, moving or not; a time of exactly
  // kLowTimeMilliseconds is not yet low.
  if (times_[white ? 0 : 1] < kLowTimeMilliseconds)
    return moving ? kLowTimeOnMover : kLowTimeOnRest;
  return moving ? kMoverDigits : kRestingDigits;
}

void ClockDisplay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int width = this->width() - 2 * kGap;
  const QRect top(kGap, kGap, width, kFaceHeight);
  // The lower face starts at 2 * 4 + 34 = 42 and ends at 76, which leaves the last gap of 4
  // pixels.
  const QRect bottom(kGap, 2 * kGap + kFaceHeight, width, kFaceHeight);
  // The last argument says whether the face is White's, so the top one gets the opposite of
  // black_on_top_ and the bottom one the flag itself.
  paint_face(painter, top, !black_on_top_);
  paint_face(painter, bottom, black_on_top_);
  if (paused_) {
    // The band starts at 4 + 34 - 8 = 30 and is 20 high: it covers the gap of 4 pixels and 8
    // pixels of each face. It is drawn after the faces so that it lies over them.
    const QRect band(kGap, kGap + kFaceHeight - 8, width, kGap + 16);
    painter.fillRect(band, QColor(192, 64, 0));
    painter.setPen(Qt::white);
    painter.setFont(platform::design_font(platform::FontFace::kTahoma, 8, true));
    painter.drawText(band, Qt::AlignCenter, "Paused");
  }
}

void ClockDisplay::paint_face(QPainter& painter, const QRect& area, bool white) const {
  QPainterPath outline;
  // The inset of half a pixel puts the thin outline on pixel centres, so antialiasing does not
  // smear it over two rows.
  outline.addRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  painter.fillPath(outline, face_colour(white));
  painter.setPen(QColor(192, 64, 0));
  painter.drawPath(outline);
  const bool moving = mover_ == (white ? Mover::kWhite : Mover::kBlack);
  // The name keeps the plain colours of its face; only the digits, set separately below, turn red
  // when time is low.
  painter.setPen(moving ? kMoverDigits : kRestingDigits);
  painter.setFont(platform::design_font(platform::FontFace::kTahoma, 8, moving));
  painter.drawText(area.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   white ? "White" : "Black");
  painter.setPen(digit_colour(white));
  painter.setFont(digit_font());
  painter.drawText(area.adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter,
                   face_text(times_[white ? 0 : 1]));
}

}  // namespace corvane::games_view
