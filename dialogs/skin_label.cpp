// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/skin_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace corvane::dialogs {

// Draws text in a box that fit() recomputes when the text, the alignment or the bounds change,
// unless the sizing is fixed. Measuring and painting share text_flags(), so the box suits the text
// as drawn. The font is set first because fit() measures with it.
SkinLabel::SkinLabel(QWidget* parent, const QFont& font, LabelSizing sizing, bool mnemonic)
    : TwipsPlaced<QWidget>(parent), sizing_(sizing), mnemonic_(mnemonic) {
  setFont(font);
  set_text_colour(0);
  fit();
}

void SkinLabel::set_text(const QString& text) {
  text_ = text;
  fit();
  update();
}

void SkinLabel::set_text_colour(Colour colour) {
  colour_ = colour;
  QPalette p = palette();
  // The Disabled group is left alone, so a disabled label keeps the palette's own colour.
  p.setColor(QPalette::Active, QPalette::WindowText, to_qcolor(colour));
  p.setColor(QPalette::Inactive, QPalette::WindowText, to_qcolor(colour));
  setPalette(p);
}

void SkinLabel::set_alignment(Qt::Alignment horizontal) {
  horizontal_ = horizontal;
  fit();
  update();
}

void SkinLabel::set_twips_bounds(double left, double top, double width, double height) {
  TwipsPlaced<QWidget>::set_twips_bounds(left, top, width, height);
  if (sizing_ != LabelSizing::kFixed) fit();
}

int SkinLabel::text_flags() const {
  int flags = static_cast<int>(horizontal_) | Qt::AlignTop;
  if (mnemonic_) flags |= Qt::TextShowMnemonic;
  // Without this flag, lines break only at line feeds in the text.
  if (sizing_ == LabelSizing::kFitHeight) flags |= Qt::TextWordWrap;
  return flags;
}

void SkinLabel::fit() {
  const QFontMetrics metrics(font());
  double width = twips_width();
  const int line_height = metrics.height();
  int height_pixels = line_height;
  switch (sizing_) {
    case LabelSizing::kFixed:
      return;
    case LabelSizing::kFitText:
      // Empty text keeps the present width and is one line high.
      if (!text_.isEmpty()) {
        const QSize size = metrics.size(text_flags(), text_);
        width = twips::from_pixels(size.width());
        height_pixels = std::max(line_height, size.height());
      }
      break;
    case LabelSizing::kFitHeight:
      if (!text_.isEmpty()) {
        // The huge height leaves the width as the only limit on wrapping; the width is at least
        // one pixel even for a label still 0 wide.
        const QRect wrapped = metrics.boundingRect(
            QRect(0, 0, std::max(1, twips::to_pixels(width)), 1 << 20), text_flags(), text_);
        height_pixels = std::max(line_height, wrapped.height());
      }
      break;
  }
  // Calls the base version: the label's own override would come back to fit() without end.
  TwipsPlaced<QWidget>::set_twips_bounds(twips_left(), twips_top(), width,
                                         twips::from_pixels(height_pixels));
}

void SkinLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, rect(), text_flags(), palette(), isEnabled(), text_,
                        QPalette::WindowText);
}

}  // namespace corvane::dialogs
