/*
 * Shows a push button as two child widgets, a face image with a caption above it, and turns their
 * mouse events into Click. PaintFace composes the face from strip slices and places the caption;
 * Refresh calls it for the resting look and eventFilter for the sunken one. enabled_ decides
 * whether mouse events count, and ReadProperties and WriteProperties move the caption and that
 * flag to and from a property map.
 */
#include "dialogs/skinnable_button.h"

#include <QMouseEvent>
#include <QPointer>

#include "dialogs/colour.h"
#include "dialogs/skin.h"
#include "dialogs/skin_image.h"
#include "dialogs/skin_label.h"
#include "platform/fonts.h"
#include "platform/raster_ops.h"

namespace {

// Both tops are in twips: 60 is 4 pixels down the face and 75 is 5.
constexpr double kRestingCaptionTop = 60;
constexpr double kPressedCaptionTop = 75;  // one pixel lower
const QString kDefaultCaption = "Caption";

}  // namespace

ctrl_SkinableButton::ctrl_SkinableButton(QWidget* parent)
    : QWidget(parent), pic_Buttons(Skin::ButtonStrip()) {
  pic_Button = new SkinImage(this, false);
  lbl_Caption = new SkinLabel(
      this, corvane::platform::design_font(corvane::platform::FontFace::kTahoma, 8.25),
      LabelSizing::Fixed, true);
  lbl_Caption->SetAlignment(Qt::AlignHCenter);
  lbl_Caption->SetTextColour(RGB(192, 255, 255));
  lbl_Caption->SetText(caption_);
  // The children cover the button and receive the mouse events, so it watches them through
  // eventFilter.
  pic_Button->installEventFilter(this);
  lbl_Caption->installEventFilter(this);
  resize(sizeHint());
  Refresh();
}

void ctrl_SkinableButton::Caption(const QString& New_Caption) {
  caption_ = New_Caption;
  lbl_Caption->SetText(New_Caption);
  emit PropertyChanged("Caption");
}

void ctrl_SkinableButton::Enabled(Truth m_Enabled) {
  enabled_ = m_Enabled;
  // A slot on this signal sees the new enabled_, but child widgets not yet switched to it.
  emit PropertyChanged("Enabled");
  ApplyEnabled();
}

void ctrl_SkinableButton::ApplyEnabled() {
  // A press followed by disabling leaves the sunken face up, since the release is then ignored;
  // enabling restores the resting one.
  if (IsTrue(enabled_)) {
    Refresh();
    lbl_Caption->setEnabled(true);
    pic_Button->setEnabled(true);
  } else {
    lbl_Caption->setEnabled(false);
    pic_Button->setEnabled(false);
  }
}

void ctrl_SkinableButton::Refresh() {
  const auto& s = ButtonFace::kResting;
  PaintFace(s.capX, s.tileX, s.endX, kRestingCaptionTop);
}

void ctrl_SkinableButton::LoadSkin() {
  Refresh();
  pic_Button->repaint();
}

void ctrl_SkinableButton::PaintFace(int capX, int tileX, int endX, double captionTop) {
  // A QImage of zero width is null, so the face is at least one pixel wide.
  const int widthPixels = std::max(1, width());
  face_ = QImage(widthPixels, ButtonFace::kHeight, QImage::Format_RGB32);
  face_.fill(palette().color(QPalette::Window));
  for (const auto& copy : ButtonFace::FaceCopies(width(), {capX, tileX, endX})) {
    corvane::platform::transfer_block(face_, copy.destX, 0, copy.width, ButtonFace::kHeight,
                                      pic_Buttons, copy.sourceX, 0,
                                      corvane::platform::RasterOp::kCopy);
  }
  pic_Button->SetPicture(QPixmap::fromImage(face_));
  lbl_Caption->SetBounds(0, captionTop, Twips::FromPixels(width()),
                         Twips::FromPixels(lbl_Caption->fontMetrics().height()));
}

double ctrl_SkinableButton::CaptionTop() const { return lbl_Caption->Top(); }

bool ctrl_SkinableButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched != pic_Button && watched != lbl_Caption) return QWidget::eventFilter(watched, event);
  if (!IsTrue(enabled_)) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it must sink the face too.
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const auto& s = ButtonFace::kSunken;
        PaintFace(s.capX, s.tileX, s.endX, kPressedCaptionTop);
      }
      return true;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The host may delete the button from its Click handler.
        QPointer<ctrl_SkinableButton> self(this);
        emit Click();
        if (self) Refresh();
      }
      return true;
    default:
      return false;
  }
}

void ctrl_SkinableButton::resizeEvent(QResizeEvent*) { Refresh(); }

// Sets the fields directly, so loading a design emits no PropertyChanged.
void ctrl_SkinableButton::ReadProperties(const QVariantMap& PropBag) {
  caption_ = PropBag.value("Caption", kDefaultCaption).toString();
  lbl_Caption->SetText(caption_);
  enabled_ = static_cast<Truth>(PropBag.value("Enabled", int{kTrue}).toInt());
  ApplyEnabled();
}

void ctrl_SkinableButton::WriteProperties(QVariantMap& PropBag) const {
  if (caption_ != kDefaultCaption) {
    PropBag["Caption"] = caption_;
  } else {
    // Removing the key clears a value left in the map by an earlier save.
    PropBag.remove("Caption");
  }
  if (enabled_ != kTrue) {
    PropBag["Enabled"] = int{enabled_};
  } else {
    PropBag.remove("Enabled");
  }
}
