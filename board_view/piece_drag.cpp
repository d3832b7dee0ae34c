// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/piece_drag.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board_view/board_geometry.h"
#include "platform/message_pump.h"
#include "platform/raster_ops.h"

namespace corvane::board_view {

// Redraws the dragged piece at the pointer until the mark is cleared. The loop itself changes
// neither pointer_ nor the mark; handlers run by the message calls do, so this call stays nested
// in the press that started it.
void PieceDrag::run(QPointF press) {
  BoardPictures& p = pictures_;
  screen_.redraw();
  if (marks_.dragged_piece == 0) return;
  // The press point less the hotspot differs from the pointer, so the
  // first pass always repaints.
  const int hotspot = to_device(kBoardGeometry.drag_hotspot, p.scale);
  const int size = p.sprite_side();
  last_drawn_ =
      to_device(press - QPointF(kBoardGeometry.drag_hotspot, kBoardGeometry.drag_hotspot), p.scale);
  // From here scratch equals working_frame at the start of each pass.
  copy_picture(p.scratch, p.working_frame);
  while (marks_.dragged_piece != 0) {
    const QPoint at = to_device(pointer_, p.scale);
    if (at != last_drawn_) {
      const int sx = at.x() - hotspot, sy = at.y() - hotspot;
      p.draw_piece(p.scratch, marks_.dragged_piece, sx, sy);
      // Covers the piece's old and new places in one copy: moving from x = 100 to 110 with hotspot
      // 22 and size 41 gives left 78 and width 51.
      const QRect dirty(
          std::min(last_drawn_.x(), at.x()) - hotspot, std::min(last_drawn_.y(), at.y()) - hotspot,
          size + std::abs(at.x() - last_drawn_.x()), size + std::abs(at.y() - last_drawn_.y()));
      last_drawn_ = at;
      corvane::platform::transfer_block(p.presented_frame, dirty.x(), dirty.y(), dirty.width(),
                                        dirty.height(), p.scratch, dirty.x(), dirty.y(),
                                        corvane::platform::RasterOp::kCopy);
      screen_.present_frame();
      // Takes the piece off scratch again, so the next copy also erases its old place on
      // presented_frame; otherwise it would leave a trail.
      corvane::platform::transfer_block(p.scratch, sx, sy, size, size, p.working_frame, sx, sy,
                                        corvane::platform::RasterOp::kCopy);
    }
    corvane::platform::process_pending_messages();
    // Nothing to repaint until the next message: sleep instead of spinning.
    const bool still = to_device(pointer_, p.scale) == last_drawn_;
    // The messages just handled may have ended the drag; waiting then would delay the exit until
    // another message came.
    if (still && marks_.dragged_piece != 0) corvane::platform::wait_for_message();
  }
  screen_.redraw();
}

}  // namespace corvane::board_view
