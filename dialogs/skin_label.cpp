#include "dialogs/skin_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

SkinLabel::SkinLabel(QWidget* parent, const QFont& font, LabelSizing sizing, bool mnemonic)
    : TwipsPlaced<QWidget>(parent), sizing_(sizing), mnemonic_(mnemonic) {
  setFont(font);
  SetTextColour(0);
  Fit();
}

void SkinLabel::SetText(const QString& text) {
  text_ = text;
  Fit();
  update();
}

void SkinLabel::SetTextColour(Colour colour) {
  colour_ = colour;
  QPalette p = palette();
  p.setColor(QPalette::Active, QPalette::WindowText, ToQColor(colour));
  p.setColor(QPalette::Inactive, QPalette::WindowText, ToQColor(colour));
  setPalette(p);
}

void SkinLabel::SetAlignment(Qt::Alignment horizontal) {
  horizontal_ = horizontal;
  Fit();
  update();
}

void SkinLabel::SetBounds(double left, double top, double width, double height) {
  TwipsPlaced<QWidget>::SetBounds(left, top, width, height);
  if (sizing_ != LabelSizing::Fixed) Fit();
}

int SkinLabel::TextFlags() const {
  int flags = static_cast<int>(horizontal_) | Qt::AlignTop;
  if (mnemonic_) flags |= Qt::TextShowMnemonic;
  if (sizing_ == LabelSizing::FitHeight) flags |= Qt::TextWordWrap;
  return flags;
}

void SkinLabel::Fit() {
  const QFontMetrics metrics(font());
  double width = Width();
  int lineHeight = metrics.height();
  int heightPixels = lineHeight;
  switch (sizing_) {
    case LabelSizing::Fixed:
      return;
    case LabelSizing::FitText:
      if (!text_.isEmpty()) {
        const QSize size = metrics.size(TextFlags(), text_);
        width = Twips::FromPixels(size.width());
        heightPixels = std::max(lineHeight, size.height());
      }
      break;
    case LabelSizing::FitHeight:
      if (!text_.isEmpty()) {
        const QRect wrapped = metrics.boundingRect(
            QRect(0, 0, std::max(1, Twips::ToPixels(width)), 1 << 20), TextFlags(), text_);
        heightPixels = std::max(lineHeight, wrapped.height());
      }
      break;
  }
  TwipsPlaced<QWidget>::SetBounds(Left(), Top(), width, Twips::FromPixels(heightPixels));
}

void SkinLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, rect(), TextFlags(), palette(), isEnabled(), text_,
                        QPalette::WindowText);
}
