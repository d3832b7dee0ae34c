// A toolbar image: a small picture with a tooltip that runs a command when
// it is clicked with the left mouse button.
#pragma once

#include <QLabel>
#include <functional>

class ToolbarImage : public QLabel {
 public:
  ToolbarImage(const QPixmap& picture, const QString& toolTip, QWidget* parent);

  // Runs on a left click: press and release over the image.
  void SetClickHandler(std::function<void()> handler);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> clickHandler_;
  bool pressed_ = false;
};
