// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/skinned_button.h"

#include <QMouseEvent>
#include <QPointer>

#include "dialogs/colour.h"
#include "dialogs/skin.h"
#include "dialogs/skin_image.h"
#include "dialogs/skin_label.h"
#include "platform/fonts.h"
#include "platform/raster_ops.h"

namespace corvane::dialogs {
namespace {

// Builds a button from two child widgets, a face image and a caption over it, and turns their
// mouse events into clicks. Painting goes through paint_face(), which copies strip slices into
// face_, hands the result to the image and moves the caption. A left press paints the sunken face;
// the release emits clicked() and then restores the resting one. The caption and enabled flag can
// be saved to and restored from a design map.
constexpr double kRestingCaptionTop = 60;
constexpr double kPressedCaptionTop = 75;  // one pixel lower
const QString kDefaultCaption = "Caption";

// A design stores the enabled flag as the 16-bit truth value: 0 false, -1 true.
constexpr int kStoredFalse = 0;
constexpr int kStoredTrue = -1;

}  // namespace

SkinnedButton::SkinnedButton(QWidget* parent) : QWidget(parent), strip_(skin::button_strip()) {
  face_image_ = new SkinImage(this, false);
  caption_label_ = new SkinLabel(this, platform::design_font(platform::FontFace::kTahoma, 8.25),
                                 LabelSizing::kFixed, true);
  caption_label_->set_alignment(Qt::AlignHCenter);
  caption_label_->set_text_colour(rgb(192, 255, 255));
  caption_label_->set_text(caption_);
  // The children cover the button and receive the mouse events in its place, so it watches both.
  face_image_->installEventFilter(this);
  caption_label_->installEventFilter(this);
  resize(sizeHint());
  // Qt holds back resize events while a widget is hidden, so the first face is painted here.
  paint_resting_face();
}

void SkinnedButton::set_caption(const QString& caption) {
  caption_ = caption;
  caption_label_->set_text(caption);
  emit design_property_changed("Caption");
}

void SkinnedButton::set_button_enabled(bool enabled) {
  enabled_ = enabled;
  emit design_property_changed("Enabled");
  apply_enabled();
}

void SkinnedButton::apply_enabled() {
  // Disabling skips the repaint, so the face stays as last painted.
  if (enabled_) paint_resting_face();
  caption_label_->setEnabled(enabled_);
  face_image_->setEnabled(enabled_);
}

void SkinnedButton::paint_resting_face() { paint_face(button_face::kResting, kRestingCaptionTop); }

void SkinnedButton::show_resting_face() {
  paint_resting_face();
  // set_picture() only schedules a paint; repaint() draws before returning.
  face_image_->repaint();
}

void SkinnedButton::paint_face(const button_face::Slices& slices, double caption_top) {
  // A zero width would give a null image with nothing to paint on.
  const int width_pixels = std::max(1, width());
  face_ = QImage(width_pixels, button_face::kHeight, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, so it is filled before the slices go in.
  face_.fill(palette().color(QPalette::Window));
  for (const auto& copy : button_face::face_copies(width(), slices)) {
    platform::transfer_block(face_, copy.dest_x, 0, copy.width, button_face::kHeight, strip_,
                             copy.source_x, 0, platform::RasterOp::kCopy);
  }
  face_image_->set_picture(QPixmap::fromImage(face_));
  caption_label_->set_twips_bounds(0, caption_top, twips::from_pixels(width()),
                                   twips::from_pixels(caption_label_->fontMetrics().height()));
}

double SkinnedButton::caption_top() const { return caption_label_->twips_top(); }

bool SkinnedButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched != face_image_ && watched != caption_label_) {
    return QWidget::eventFilter(watched, event);
  }
  if (!enabled_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it must sink the face too.
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        paint_face(button_face::kSunken, kPressedCaptionTop);
      }
      return true;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The host may delete the button from its click handler.
        QPointer<SkinnedButton> self(this);
        emit clicked();
        // The face stays sunken while the click handlers run, unless one of them repaints it.
        if (self) paint_resting_face();
      }
      return true;
    default:
      return false;
  }
}

// The face is built for one width, so a new width needs a new face.
void SkinnedButton::resizeEvent(QResizeEvent*) { paint_resting_face(); }

void SkinnedButton::read_design(const QVariantMap& design) {
  // Fields are set directly rather than through the setters, so loading a design emits no change
  // signals.
  caption_ = design.value("Caption", kDefaultCaption).toString();
  caption_label_->set_text(caption_);
  // Any nonzero number counts as enabled: -1 and 1 both do, 0 does not.
  enabled_ = design.value("Enabled", kStoredTrue).toInt() != kStoredFalse;
  apply_enabled();
}

void SkinnedButton::write_design(QVariantMap& design) const {
  if (caption_ != kDefaultCaption) {
    design["Caption"] = caption_;
  } else {
    // Removing the key clears a value left in the map by an earlier save.
    design.remove("Caption");
  }
  if (!enabled_) {
    design["Enabled"] = kStoredFalse;
  } else {
    design.remove("Enabled");
  }
}

}  // namespace corvane::dialogs
