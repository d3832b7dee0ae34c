// SPDX-License-Identifier: GPL-3.0-or-later
// An arrow over the board from one square to another: the engine's best
// move in the position shown. It lies over the whole board view, takes no
// mouse input and follows the view's zoom and orientation when it paints.
#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "core/records.h"

namespace corvane::board_view {
class BoardView;
}

namespace corvane::review_view {

class MoveArrow : public QWidget {
  Q_OBJECT

 public:
  explicit MoveArrow(board_view::BoardView& board);

  // The move's squares as the records hold them; none hides the arrow.
  void set_move(std::optional<MoveRec> move);
  const std::optional<MoveRec>& move() const { return move_; }

  // The centre of square (x, y) in the view's pixels, at its zoom and
  // orientation.
  QPointF square_centre(int x, int y) const;

  static inline const QColor kColour{0, 150, 60, 170};

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  board_view::BoardView& board_;
  std::optional<MoveRec> move_;
};

}  // namespace corvane::review_view
