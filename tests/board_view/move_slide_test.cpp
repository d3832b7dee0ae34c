// SPDX-License-Identifier: GPL-3.0-or-later
// The move slide, timed by a scripted clock.
#include "board_view/move_slide.h"

#include <functional>
#include <vector>

#include "board_view/board_geometry.h"
#include "board_view_fixture.h"
#include "game/game_control.h"
#include "notation/position_text.h"
#include "platform/tick_count.h"

using namespace corvane::game;
using namespace corvane::notation;

namespace {

// A clock that answers start, then start + each offset in turn, then far
// beyond; it can look at the presented frame as it is read.
class ScriptedClock {
 public:
  ScriptedClock(corvane::board_view::BoardView& view, std::vector<uint32_t> offsets)
      : view_(view), offsets_(std::move(offsets)) {
    view_.set_tick_source([this] { return read(); });
  }
  // The tick source holds a pointer to this object, so it has to be taken out of the view before
  // the clock goes away.
  ~ScriptedClock() { view_.set_tick_source(nullptr); }
  int reads = 0;
  std::function<void(int read)> on_read;

 private:
  uint32_t read() {
    ++reads;
    // on_read runs before the new time is returned, so reading n sees the frame drawn for reading
    // n - 1. With offsets 50 and 100, reading 1 is the start, reading 2 answers 50, and reading 3
    // finds the frame of 50 ms on show.
    if (on_read) on_read(reads);
    constexpr uint32_t kStart = 4000;
    if (reads == 1) return kStart;
    const size_t i = static_cast<size_t>(reads - 2);
    // Once the offsets are used up the answer is far past the end of a slide, so a wrong duration
    // shows as an extra reading and not as an endless loop.
    return kStart + (i < offsets_.size() ? offsets_[i] : 1000000);
  }
  corvane::board_view::BoardView& view_;
  std::vector<uint32_t> offsets_;
};

using MoveSlideTest = BoardViewTest;

MoveRec move(int from_x, int from_y, int to_x, int to_y, int castle = 0) {
  MoveRec m{};
  m.fromX = from_x, m.fromY = from_y, m.toX = to_x, m.toY = to_y, m.castle = castle;
  return m;
}

TEST_F(MoveSlideTest, TakesFiftyMillisecondsPerSquareOfTheLongerAxis) {
  const struct Case {
    const char* name;
    const char* fen;
    MoveRec move;
    // 50 ms times the larger of the two distances: the knight goes 1 file and 2 rows, so 100; the
    // bishop goes 7 each way, so 350.
    uint32_t duration;
  } cases[] = {
      {"e2-e4", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", move(5, 7, 5, 5), 100},
      {"knight g1-f3", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", move(7, 8, 6, 6),
       100},
      {"a1-h8", "8/7k/8/8/8/8/8/B6K w - - 0 1", move(1, 8, 8, 1), 350},
  };
  for (const Case& c : cases) {
    set_position(c.fen);
    // Still running one millisecond before its end, finished at its end.
    ScriptedClock clock(*view_, {c.duration - 1, c.duration});
    view_->animate_move(game().position, c.move, true);
    EXPECT_EQ(clock.reads, 3) << c.name;
  }
}

TEST_F(MoveSlideTest, FramesWaitForTheClockInsteadOfRepeatingAMillisecond) {
  set_position("8/7k/8/8/8/8/8/B6K w - - 0 1");
  std::vector<uint32_t> reads;
  view_->set_tick_source([&reads] {
    reads.push_back(corvane::platform::tick_count());
    return reads.back();
  });
  view_->animate_move(game().position, move(1, 8, 8, 1), true);  // 350 ms
  view_->set_tick_source(nullptr);
  for (size_t i = 1; i < reads.size(); ++i)
    ASSERT_GT(reads[i], reads[i - 1]) << "frame " << i << " repeats the millisecond before it";
  // Frames stand at least 9 ms apart (10, less the clock's rounding).
  EXPECT_LE(reads.size(), 350 / 9 + 2);
}

TEST_F(MoveSlideTest, FlippedE2E4SlidesDownTheScreen) {
  view_->flip();
  const BoardPosition before = game().position;
  ScriptedClock clock(*view_, {50, 100});
  QImage halfway;
  clock.on_read = [&](int read) {
    if (read == 3) halfway = pictures().presented_frame.copy();
  };
  view_->animate_move(before, move(5, 7, 5, 5), false);
  ASSERT_FALSE(halfway.isNull());
  // Halfway the pawn stands exactly on e3, the third screen row of the
  // flipped board, and has left e2.
  EXPECT_EQ(corvane::board_view::mark_origin(5, 6, view_->flipped()).y(), 18 + 2 * 41);
  EXPECT_EQ(square_image(halfway, 5, 6), expected_square(5, 6, kWhitePawn));
  EXPECT_EQ(square_image(halfway, 5, 7), expected_square(5, 7, 0));
  EXPECT_EQ(marks().selected_x, 5);
  EXPECT_EQ(marks().selected_y, 7);
  EXPECT_EQ(marks().last_move_mark_x, 5);
  EXPECT_EQ(marks().last_move_mark_y, 5);
}

TEST_F(MoveSlideTest, CastlingSlidesOnlyTheKing) {
  const struct Case {
    const char* name;
    const char* before;
    const char* after;
    int castle, row;
    int halfway_x, rook_from_x, king_to_x;
  } cases[] = {
      {"White king side", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
       "r3k2r/8/8/8/8/8/8/R4RK1 b kq - 1 1", 1, 8, 6, 8, 7},
      {"Black queen side", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
       "2kr3r/8/8/8/8/8/8/R3K2R w KQ - 1 2", 2, 1, 4, 1, 3},
  };
  for (const Case& c : cases) {
    marks().selected_x = 0, marks().last_move_mark_x = 0;
    set_position(c.before);
    const BoardPosition before = game().position;
    // The position already holds the finished castling while before keeps the old one, so the two
    // sources can be told apart: the slide shows the rook as it stands in before, the last redraw
    // as it stands in the position.
    read_fen(c.after, game().position);
    const int king = c.row == 8 ? kWhiteKing : kBlackKing;
    const int rook = c.row == 8 ? kWhiteRook : kBlackRook;
    ScriptedClock clock(*view_, {50, 100});
    QImage halfway;
    clock.on_read = [&](int read) {
      if (read == 3) halfway = pictures().presented_frame.copy();
    };
    // The record names the king's origin only, as a castling text gives it.
    view_->animate_move(before, move(5, c.row, 0, 0, c.castle), false);
    ASSERT_FALSE(halfway.isNull()) << c.name;
    EXPECT_EQ(square_image(halfway, c.halfway_x, c.row), expected_square(c.halfway_x, c.row, king))
        << c.name;
    EXPECT_EQ(square_image(halfway, c.rook_from_x, c.row),
              expected_square(c.rook_from_x, c.row, rook))
        << c.name << ": the rook waits on its square";
    EXPECT_EQ(square_image(halfway, 5, c.row), expected_square(5, c.row, 0)) << c.name;
    EXPECT_EQ(marks().last_move_mark_x, c.king_to_x) << c.name;
    EXPECT_EQ(marks().last_move_mark_y, c.row) << c.name;
    EXPECT_EQ(marks().selected_x, 5) << c.name;
    EXPECT_EQ(square_image(pictures().working_frame, c.rook_from_x, c.row),
              expected_square(c.rook_from_x, c.row, 0))
        << c.name << ": the final frame shows the rook moved";
  }
}

TEST_F(MoveSlideTest, AMoveOntoItsOwnSquareDoesNothing) {
  // Any redraw would paint over the blue, so finding it intact proves that the call returned
  // before drawing.
  pictures().working_frame.fill(Qt::blue);
  ScriptedClock clock(*view_, {});
  view_->animate_move(game().position, move(5, 7, 5, 7), false);
  EXPECT_EQ(clock.reads, 0);
  EXPECT_EQ(pictures().working_frame.pixel(100, 100), QColor(Qt::blue).rgb())
      << "not even a redraw";
  EXPECT_EQ(marks().selected_x, 0);
}

}  // namespace
