// The widget that shows the main window's board image: the window's
// persistent image, kept at client (0, 0) beneath the strip, the markers and
// the status line, and the source of the board's mouse events.
#pragma once

#include <QImage>
#include <QWidget>

#include "board_view/window_parts.h"

class BoardCanvas final : public QWidget {
 public:
  explicit BoardCanvas(QWidget* parent);

  // The persistent image, which shows the frames presented.
  const QImage& Image() const { return image_; }
  // Stretches the source part of frame onto the image at target with
  // smoothing, and repaints. Only the part that differs from the frame
  // presented last is stretched again: the result is that of a full
  // stretch (to within one level of a colour channel at the edge of what
  // changed), at the cost of what changed.
  void Present(const QImage& frame, const QRect& source, const QRect& target);
  // Resizes the widget and its image (keeping the old content's corner).
  void SetImageSize(const QSize& size);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Passed on to Form_MouseDown, Form_MouseMove and Form_MouseUp in this
  // widget's own pixels.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  QImage shownFrame_;  // the frame behind the image, to find what changed
  QRect shownSource_, shownTarget_;
};

// Takes the main window's parts and creates the board canvas at the client
// origin beneath them. Called once, before start-up; again (for a new
// window, in tests) it replaces the earlier one.
BoardCanvas* AttachBoardView(const BoardWindowParts& parts);
// The parts taken; empty before AttachBoardView.
const BoardWindowParts& BoardWindow();
// The canvas, or null before AttachBoardView or after its window was deleted.
BoardCanvas* Canvas();
