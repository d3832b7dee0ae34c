// SPDX-License-Identifier: GPL-3.0-or-later
// A text label with a transparent background, placed in twips. A label can
// fit itself to its text, or keep its width and grow downward as it wraps.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include "dialogs/colour.h"
#include "dialogs/twips_placed.h"

namespace corvane::dialogs {

enum class LabelSizing {
  kFixed,      // keeps the size it is given
  kFitText,    // as wide and as high as its text
  kFitHeight,  // keeps its width, wraps its text and is as high as the lines
};

class SkinLabel : public TwipsPlaced<QWidget> {
 public:
  // `mnemonic`: an "&" underlines the next character instead of showing itself.
  SkinLabel(QWidget* parent, const QFont& font, LabelSizing sizing, bool mnemonic);

  QString text() const { return text_; }
  void set_text(const QString& text);
  Colour text_colour() const { return colour_; }
  // Drawn in this colour while enabled; disabled, in the system's disabled style.
  void set_text_colour(Colour colour);
  void set_alignment(Qt::Alignment horizontal);

  // Sizing follows the width: a wrapping label re-flows its text.
  void set_twips_bounds(double left, double top, double width, double height) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int text_flags() const;
  void fit();

  QString text_;
  Colour colour_ = 0;
  LabelSizing sizing_;
  bool mnemonic_;
  Qt::Alignment horizontal_ = Qt::AlignLeft;
};

}  // namespace corvane::dialogs
