// SPDX-License-Identifier: GPL-3.0-or-later
// The promotion chooser: when the user's pawn reaches the last rank, the
// four pieces it may become stand in the mover's colour in a column over
// the promotion square, reaching toward the board's centre, drawn like the
// board's squares and pieces. A click on one plays the promotion; Escape or
// a click anywhere else cancels the move (a click on the board does nothing
// more). The one preselected (the Options
// menu's choice) is highlighted until the pointer moves over another, and
// Return takes the highlighted one.
#pragma once

#include <QPoint>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "board_view/board_pictures.h"
#include "core/records.h"

namespace corvane::board_view {

class PromotionChooser final : public QWidget {
 public:
  // Called once the chooser has closed, with the piece kind chosen
  // (knight 2 .. queen 5), or 0 when the move is cancelled.
  using Answer = std::function<void(uint8_t kind)>;
  // The kinds from the promotion square toward the board's centre.
  static constexpr std::array<uint8_t, 4> kKinds{kWhiteQueen, kWhiteKnight, kWhiteRook,
                                                 kWhiteBishop};

  // board: the board view it opens over, whose pictures it draws with.
  PromotionChooser(QWidget* board, const BoardPictures& pictures);

  // Opens for a pawn of black or white, with the kind preselected.
  void open(bool black, uint8_t preselected, Answer answer);
  // Closes and answers 0.
  void cancel();
  // Closes without answering: the move it was opened for no longer stands.
  void close_unanswered();
  bool is_open() const { return static_cast<bool>(answer_); }
  // The highlighted kind.
  uint8_t highlighted() const { return kKinds[highlighted_]; }
  // Places the column over the promotion square's screen cell (column,
  // row 0 or 7) at the zoom.
  void place(QPoint promotion_cell, float zoom);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // While open: a press on any other widget cancels.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void close_chooser();
  void answer(uint8_t kind);
  // The index in kKinds of the cell under a point of the widget, -1 for
  // none.
  int cell_at(QPointF point) const;
  // The board pixels of cell index, from the chooser's corner.
  QRect cell_rect(int index) const;

  const BoardPictures& pictures_;
  bool black_ = false;
  bool downward_ = true;  // the cells run down the board from the promotion square
  float zoom_ = 1;
  int highlighted_ = 0;
  Answer answer_;
};

}  // namespace corvane::board_view
