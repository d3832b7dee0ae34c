// A text label with a transparent background, placed in twips. A label can
// fit itself to its text, or keep its width and grow downward as it wraps.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include "dialogs/colour.h"
#include "dialogs/twips_placed.h"

enum class LabelSizing {
  Fixed,      // keeps the size it is given
  FitText,    // as wide and as high as its text
  FitHeight,  // keeps its width, wraps its text and is as high as the lines
};

class SkinLabel : public TwipsPlaced<QWidget> {
 public:
  // `mnemonic`: an "&" underlines the next character instead of showing itself.
  SkinLabel(QWidget* parent, const QFont& font, LabelSizing sizing, bool mnemonic);

  QString Text() const { return text_; }
  void SetText(const QString& text);
  Colour TextColour() const { return colour_; }
  // Drawn in this colour while enabled; disabled, in the system's disabled style.
  void SetTextColour(Colour colour);
  void SetAlignment(Qt::Alignment horizontal);

  // Sizing follows the width: a wrapping label re-flows its text.
  void SetBounds(double left, double top, double width, double height) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int TextFlags() const;
  void Fit();

  QString text_;
  Colour colour_ = 0;
  LabelSizing sizing_;
  bool mnemonic_;
  Qt::Alignment horizontal_ = Qt::AlignLeft;
};
