// SPDX-License-Identifier: GPL-3.0-or-later
// SkinnedButton: a push button whose face is drawn from a skin strip at any
// width and a height of 24 pixels, with a centred caption.
#pragma once

#include <QImage>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include "dialogs/button_face.h"

namespace corvane::dialogs {

class SkinLabel;
class SkinImage;

class SkinnedButton : public QWidget {
  Q_OBJECT

 public:
  explicit SkinnedButton(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void set_caption(const QString& caption);

  bool button_enabled() const { return enabled_; }
  // Disabled, the caption shows the system's disabled style over the
  // unchanged face and the button takes no mouse input.
  void set_button_enabled(bool enabled);

  // Repaints the resting face.
  void paint_resting_face();
  // Repaints the resting face and shows it at once.
  void show_resting_face();
  // Builds the face from the strip slices and puts the caption's top edge
  // at caption_top (twips).
  void paint_face(const button_face::Slices& slices, double caption_top);

  // The face as last painted.
  const QImage& face() const { return face_; }
  // The caption's top edge in twips: 60 resting, 75 while pressed.
  double caption_top() const;

  // The host window's saved design: "Caption" (default "Caption") and
  // "Enabled" (default true, stored as 0 for false); a value equal to its
  // default is not stored.
  void read_design(const QVariantMap& design);
  void write_design(QVariantMap& design) const;

  QSize sizeHint() const override { return QSize(72, button_face::kHeight); }

 signals:
  // The left mouse button went up after going down on the button, wherever
  // the pointer is by then.
  void clicked();
  // A design property changed and the host's design needs saving.
  void design_property_changed(const QString& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void apply_enabled();

  QString caption_ = "Caption";
  bool enabled_ = true;
  QImage strip_;  // the skin strip
  QImage face_;
  SkinImage* face_image_;
  SkinLabel* caption_label_;
};

}  // namespace corvane::dialogs
