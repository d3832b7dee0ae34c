// ctrl_SkinableButton: a push button whose face is drawn from a skin strip
// at any width and a height of 24 pixels, with a centred caption.
#pragma once

#include <QImage>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include "core/records.h"
#include "dialogs/button_face.h"

class SkinLabel;
class SkinImage;

class ctrl_SkinableButton : public QWidget {
  Q_OBJECT

 public:
  explicit ctrl_SkinableButton(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void Caption(const QString& New_Caption);

  Truth Enabled() const { return enabled_; }
  // Disabled, the caption shows the system's disabled style over the
  // unchanged face and the button takes no mouse input.
  void Enabled(Truth m_Enabled);

  // Repaints the resting face.
  void Refresh();
  // Repaints the resting face and shows it at once.
  void LoadSkin();
  // Builds the face from the strip slices at capX, tileX and endX (pixels)
  // and puts the caption's top edge at captionTop (twips).
  void PaintFace(int capX, int tileX, int endX, double captionTop);

  // The face as last painted.
  const QImage& Face() const { return face_; }
  // The caption's top edge in twips: 60 resting, 75 while pressed.
  double CaptionTop() const;

  // The host window's saved design: "Caption" (default "Caption") and
  // "Enabled" (default true); a value equal to its default is not stored.
  void ReadProperties(const QVariantMap& PropBag);
  void WriteProperties(QVariantMap& PropBag) const;

  QSize sizeHint() const override { return QSize(72, ButtonFace::kHeight); }

 signals:
  // The left mouse button went up after going down on the button, wherever
  // the pointer is by then.
  void Click();
  // A design property changed and the host's design needs saving.
  void PropertyChanged(const QString& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyEnabled();

  QString caption_ = "Caption";
  Truth enabled_ = kTrue;
  QImage pic_Buttons;  // the skin strip
  QImage face_;
  SkinImage* pic_Button;
  SkinLabel* lbl_Caption;
};
