// SPDX-License-Identifier: GPL-3.0-or-later
// The board widget: it owns the board's pictures and buffers, the zoom and
// the orientation, and the parts that draw and move pieces: the renderer,
// the move slide, the drag loop, the promotion chooser and the mouse input.
// It sits at the client origin of the main window, beneath the window's
// other parts, and shows the frames presented at the zoom, drawn at the
// screen's own pixels.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "board_view/board_marks.h"
#include "board_view/board_pictures.h"
#include "board_view/board_screen.h"
#include "board_view/mouse_input.h"
#include "board_view/move_slide.h"
#include "board_view/piece_drag.h"
#include "board_view/presented_image.h"
#include "board_view/promotion_chooser.h"
#include "board_view/renderer.h"
#include "board_view/status_line.h"
#include "core/records.h"

namespace corvane::game {
class GameControl;
}

namespace corvane::board_view {

class BoardView final : public QWidget, private BoardScreen {
  Q_OBJECT

 public:
  // control: the game shown and played on. status_line and turn_markers:
  // the main window's status line and turn markers, which the board view
  // writes after each move and reads for the check mark and the end of the
  // game; without them the view keeps what they would show.
  BoardView(QWidget* parent, game::GameControl& control, QLabel* status_line = nullptr,
            const std::array<QWidget*, 2>& turn_markers = {});

  // The board view's part of the start-up: the buffers, the board picture,
  // the clean background and the piece sheets.
  void initialize();

  // Draws the game's current position: the one way to ask for a redraw.
  void redraw() override;
  // See MoveSlide::animate.
  void animate_move(const BoardPosition& before, const MoveRec& move, bool keep_marks) {
    slide_.animate(before, move, keep_marks);
  }
  // Shows the board from the other side.
  void flip();
  bool flipped() const override { return flipped_; }
  // Dots on the legal targets of the selected or dragged piece, a ring on a
  // capture; the caller redraws.
  void set_legal_move_dots(bool shown) { guides_.legal_move_dots = shown; }
  bool legal_move_dots() const { return guides_.legal_move_dots; }
  // Frames the hint's origin and destination until clear_hint; the caller
  // redraws.
  void show_hint(const MoveRec& move) { guides_.hint = move; }
  void clear_hint() { guides_.hint.reset(); }
  const std::optional<MoveRec>& hint() const { return guides_.hint; }
  // The view's own marks: the selection, the dragged piece and the last
  // move's destination; see BoardMarks. The caller redraws.
  BoardMarks& marks() { return marks_; }
  const BoardMarks& marks() const { return marks_; }
  void clear_marks(bool end_drag) { marks_.clear(end_drag); }
  void mark_engine_move(const MoveRec& move, bool mover_is_black);
  // The colour set of the squares, the margin and the marks, and the piece
  // set; the caller redraws.
  void set_board_colours(const BoardColours& colours);
  void set_piece_set(const PieceSet& pieces);
  // Sets the zoom factor and sizes the image to the zoomed board; the
  // pictures are drawn at the zoom times the screen's device pixel ratio.
  // The caller redraws.
  void set_zoom(float factor);
  float zoom() const { return zoom_; }

  StatusLine& status_line() { return status_line_; }
  const StatusLine& status_line() const { return status_line_; }
  MouseInput& mouse_input() { return mouse_input_; }
  PieceDrag& piece_drag() { return piece_drag_; }
  PromotionChooser& promotion_chooser() { return *chooser_; }
  BoardPictures& pictures() { return pictures_; }
  // The image on the window, which shows the frames presented, in device
  // pixels and carrying the device pixel ratio.
  const QImage& image() const { return presented_.image(); }
  // The millisecond clock of the move slide; null restores the system's.
  void set_tick_source(std::function<uint32_t()> ticks) {
    slide_.set_tick_source(std::move(ticks));
  }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Passed on to the mouse input in board pixels.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void present_frame() override;
  void choose_promotion(const MoveRec& move, bool black, uint8_t preselected,
                        PromotionChooser::Answer answer) override;
  // Puts an open chooser over its square at the zoom and orientation.
  void place_promotion_chooser();
  QPointF to_board_pixels(const QMouseEvent& event) const;

  game::GameControl& control_;
  BoardPictures pictures_;
  StatusLine status_line_;
  PresentedImage presented_;
  float zoom_ = 1;
  qreal device_pixel_ratio_ = 1;  // of the screen the pictures are drawn for
  bool initialized_ = false;      // the pictures and buffers exist
  bool flipped_ = false;          // true: Black at the bottom
  BoardMarks marks_;
  GuideMarks guides_;
  BoardRenderer renderer_{pictures_};
  MoveSlide slide_;
  PieceDrag piece_drag_;
  MouseInput mouse_input_;
  PromotionChooser* chooser_;  // a child widget
  // The promotion's destination and the position it was offered in.
  QPoint chooser_square_;
  BoardPosition chooser_position_{};
};

}  // namespace corvane::board_view
