// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/move_slide.h"

#include <QRect>
#include <algorithm>
#include <cmath>

#include "board_view/board_geometry.h"
#include "platform/message_pump.h"
#include "platform/raster_ops.h"
#include "platform/tick_count.h"

namespace corvane::board_view {

using corvane::platform::RasterOp;
using corvane::platform::transfer_block;

namespace {

// The least time between two frames of a slide: the piece moves on with the
// clock, so a frame drawn sooner would show the same point again.
constexpr int kFramePeriodMs = 10;

int round_to_int(double value) { return static_cast<int>(std::nearbyint(value)); }

void copy_rect(QImage& dest, const QImage& src, const QRect& r) {
  transfer_block(dest, r.x(), r.y(), r.width(), r.height(), src, r.x(), r.y(), RasterOp::kCopy);
}

// Board pixel of a piece on screen square (col, row), counted from 1.
double piece_pixel(int screen_index, float offset, float trim) {
  return (screen_index - 1) * kBoardGeometry.square_size + offset - trim;
}

}  // namespace

uint32_t MoveSlide::ticks() const {
  return tick_source_ ? tick_source_() : corvane::platform::tick_count();
}

void MoveSlide::animate(const BoardPosition& position, const MoveRec& move, bool keep_marks) {
  if (move.fromX == move.toX && move.fromY == move.toY) return;
  int from_x = move.fromX, from_y = move.fromY, to_x = move.toX, to_y = move.toY;
  // Castling: the king's squares on the mover's back row, whatever the
  // record carries.
  if (move.castle != 0) {
    const int row = position.black_to_move() ? 1 : 8;
    from_x = 5, from_y = row, to_x = move.castle == 1 ? 7 : 3, to_y = row;
  }
  if (!keep_marks) marks_.selected_x = from_x, marks_.selected_y = from_y;
  const SlideResult slid = slide(position, from_x, from_y, to_x, to_y);
  if (slid == SlideResult::kNoPiece) return;
  if (slid == SlideResult::kDone && !keep_marks) {
    marks_.last_move_mark_x = static_cast<uint8_t>(to_x);
    marks_.last_move_mark_y = static_cast<uint8_t>(to_y);
  }
  screen_.redraw();
}

// A tick difference that does not fit a signed 32-bit count ends the slide
// as a failure.
MoveSlide::SlideResult MoveSlide::slide(const BoardPosition& position, int from_x, int from_y,
                                        int to_x, int to_y) {
  const BoardGeometry& g = kBoardGeometry;
  BoardPictures& p = pictures_;
  // Screen squares.
  int screen_from_x = from_x, screen_from_y = from_y, screen_to_x = to_x, screen_to_y = to_y;
  if (screen_.flipped()) {
    screen_from_x = 9 - from_x, screen_from_y = 9 - from_y;
    screen_to_x = 9 - to_x, screen_to_y = 9 - to_y;
  }
  // Board pixels decide the time; the buffers' pixels (scale per board
  // pixel) the points drawn.
  const float scale = p.scale;
  const double board_dx = piece_pixel(screen_to_x, g.piece_offset_x, g.piece_trim_x) -
                          piece_pixel(screen_from_x, g.piece_offset_x, g.piece_trim_x);
  const double board_dy = piece_pixel(screen_to_y, g.piece_offset_y, g.piece_trim_y) -
                          piece_pixel(screen_from_y, g.piece_offset_y, g.piece_trim_y);
  const double origin_x = piece_pixel(screen_from_x, g.piece_offset_x, g.piece_trim_x) * scale;
  const double origin_y = piece_pixel(screen_from_y, g.piece_offset_y, g.piece_trim_y) * scale;
  const double dx = board_dx * scale, dy = board_dy * scale;
  double cur_x = origin_x, cur_y = origin_y;
  // The scratch: the last frame without the moving piece (and its marks).
  copy_picture(p.scratch, p.clean_background);
  const int mark = static_cast<int>(g.mark_size);
  const QRect origin_square = to_device(
      QRect(round_to_int((screen_from_x - 1) * g.square_size + g.board_origin),
            round_to_int((screen_from_y - 1) * g.square_size + g.board_origin), mark, mark),
      scale);
  copy_rect(p.working_frame, p.scratch, origin_square);
  transfer_block(p.scratch, 0, 0, to_device(g.buffer_width, scale),
                 to_device(g.buffer_height, scale), p.working_frame, 0, 0, RasterOp::kCopy);
  const int code = position.at(from_x, from_y);
  if (code == 0) return SlideResult::kNoPiece;
  const int duration =
      static_cast<int>(50 * std::max(std::fabs(board_dx), std::fabs(board_dy)) / g.piece_size);
  if (duration <= 0) return SlideResult::kFailed;
  const int sprite = p.sprite_side();
  const uint32_t start = ticks();
  double prev_x = cur_x, prev_y = cur_y;
  int elapsed = 0;
  while (true) {
    const uint32_t frame_start = corvane::platform::tick_count();
    const QRect dirty(round_to_int(std::min(prev_x, cur_x)), round_to_int(std::min(prev_y, cur_y)),
                      round_to_int(sprite + std::fabs(cur_x - prev_x)),
                      round_to_int(sprite + std::fabs(cur_y - prev_y)));
    copy_rect(p.working_frame, p.scratch, dirty);
    p.draw_piece(p.working_frame, code, round_to_int(cur_x), round_to_int(cur_y));
    copy_rect(p.presented_frame, p.working_frame, dirty);
    screen_.present_frame();
    prev_x = cur_x, prev_y = cur_y;
    // Wait, keeping the window alive, for the next frame's time (or the end
    // of the slide, if that comes first).
    const int spent = static_cast<int>(corvane::platform::tick_count() - frame_start);
    const int wait = std::min(kFramePeriodMs - spent, duration - elapsed);
    if (wait > 0) corvane::platform::process_messages_for(wait);
    const int64_t elapsed64 = static_cast<int32_t>(ticks() - start);
    if (elapsed64 < 0) return SlideResult::kFailed;
    elapsed = static_cast<int>(std::min<int64_t>(elapsed64, duration));
    cur_x = origin_x + elapsed * dx / duration;
    cur_y = origin_y + elapsed * dy / duration;
    if (elapsed == duration) return SlideResult::kDone;
  }
}

}  // namespace corvane::board_view
