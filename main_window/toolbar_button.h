// SPDX-License-Identifier: GPL-3.0-or-later
// A toolbar button: a small picture with a tooltip that is clicked with the
// left mouse button (press and release over it).
#pragma once

#include <QLabel>

namespace corvane::main_window {

class ToolbarButton : public QLabel {
  Q_OBJECT

 public:
  ToolbarButton(const QPixmap& picture, const QString& tool_tip, QWidget* parent);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace corvane::main_window
