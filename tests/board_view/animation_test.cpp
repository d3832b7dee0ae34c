// The move animation, timed by a scripted clock, and the drag loop.
#include "board_view/animation.h"

#include <QTimer>
#include <functional>
#include <vector>

#include "board_fixture.h"
#include "board_view/ctrl_panel.h"
#include "board_view/geometry.h"
#include "board_view/mouse_input.h"
#include "board_view/renderer.h"
#include "core/game_state.h"
#include "notation/position_text.h"
#include "platform/tick_count.h"

namespace {

// A clock that answers start, then start + each offset in turn, then far
// beyond; it can look at the presented frame as it is read.
class ScriptedClock {
 public:
  // The installed source captures this object, so the clock has to stay in scope until the
  // animation it times has returned.
  explicit ScriptedClock(std::vector<uint32_t> offsets) : offsets_(std::move(offsets)) {
    SetAnimationTickSource([this] { return Read(); });
  }
  // Takes the source out again, so that no later animation calls into a destroyed clock.
  ~ScriptedClock() { SetAnimationTickSource(nullptr); }
  int reads = 0;
  // Runs before the time of that read is returned, so at read n it sees the frame drawn for read n
  // - 1.
  std::function<void(int read)> onRead;

 private:
  // With offsets {50, 100} the reads give 4000, 4050, 4100 and from then on 1004000.
  uint32_t Read() {
    ++reads;
    if (onRead) onRead(reads);
    constexpr uint32_t kStart = 4000;
    if (reads == 1) return kStart;
    const size_t i = static_cast<size_t>(reads - 2);
    // Past the list the time jumps far ahead, so an animation that asks too often still ends and
    // shows up in the read count instead of hanging the test.
    return kStart + (i < offsets_.size() ? offsets_[i] : 1000000);
  }
  std::vector<uint32_t> offsets_;
};

using AnimationTest = BoardViewTest;

// Rows count from the top of the unflipped board, so Move(5, 7, 5, 5) is e2-e4. Fields not set
// here stay zero, and castle 0 is an ordinary move.
MoveRec Move(int fromX, int fromY, int toX, int toY, int castle = 0) {
  MoveRec m{};
  m.fromX = fromX, m.fromY = fromY, m.toX = toX, m.toY = toY, m.castle = castle;
  return m;
}

// At 50 ms a square, e2-e4 covers two rows and takes 100 ms. The knight moves one column and two
// rows, and the longer axis again gives 100. The bishop crosses seven squares on both axes, which
// gives 350, not the sum of the two.
TEST_F(AnimationTest, TakesFiftyMillisecondsPerSquareOfTheLongerAxis) {
  const struct Case {
    const char* name;
    const char* fen;
    MoveRec move;
    uint32_t duration;
  } cases[] = {
      {"e2-e4", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", Move(5, 7, 5, 5), 100},
      {"knight g1-f3", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", Move(7, 8, 6, 6),
       100},
      {"a1-h8", "8/7k/8/8/8/8/8/B6K w - - 0 1", Move(1, 8, 8, 1), 350},
  };
  for (const Case& c : cases) {
    SetPosition(c.fen);
    // Still running one millisecond before its end, finished at its end.
    ScriptedClock clock({c.duration - 1, c.duration});
    AnimateMove(Game.CurrentPosition, c.move, kTrue);
    // The three reads are the start, the last running millisecond and the end. A shorter animation
    // would stop after two reads, a longer one would go on to a fourth.
    EXPECT_EQ(clock.reads, 3) << c.name;
  }
}

// Runs against the real clock, since only that can show whether frames are paced; a scripted clock
// moves on with each read however fast the frames come.
TEST_F(AnimationTest, FramesWaitForTheClockInsteadOfRepeatingAMillisecond) {
  SetPosition("8/7k/8/8/8/8/8/B6K w - - 0 1");
  std::vector<uint32_t> reads;
  // The source holds a reference to the local vector and is therefore removed right after the
  // animation.
  SetAnimationTickSource([&reads] {
    reads.push_back(corvane::platform::tick_count());
    return reads.back();
  });
  AnimateMove(Game.CurrentPosition, Move(1, 8, 8, 1), kTrue);  // 350 ms
  SetAnimationTickSource(nullptr);
  // Starts at 1 so that the first frame is also compared with the start reading. The limit after
  // the loop is 350 / 9 + 2 = 40 reads.
  for (size_t i = 1; i < reads.size(); ++i)
    ASSERT_GT(reads[i], reads[i - 1]) << "frame " << i << " repeats the millisecond before it";
  // Frames stand at least 9 ms apart (10, less the clock's rounding).
  EXPECT_LE(reads.size(), 350 / 9 + 2);
}

TEST_F(AnimationTest, FlippedE2E4SlidesDownTheScreen) {
  FlipBoard();
  // Serves as the position before the move; the pawn still stands on e2 in it.
  const BoardPosition before = Game.CurrentPosition;
  ScriptedClock clock({50, 100});
  QImage halfway;
  clock.onRead = [&](int read) {
    // Read 3 comes after the frame for 50 of 100 ms was presented. The deep copy is needed because
    // later frames are drawn into the same buffer.
    if (read == 3) halfway = CtrlPanel.buf[3].copy();
  };
  AnimateMove(before, Move(5, 7, 5, 5), kFalse);
  ASSERT_FALSE(halfway.isNull());
  // Halfway the pawn stands exactly on e3, the third screen row of the
  // flipped board, and has left e2.
  EXPECT_EQ(MarkOrigin(5, 6).y(), 18 + 2 * 41);
  // Half of the way from row 7 to row 5 is row 6 exactly, so the whole block can be compared pixel
  // by pixel.
  EXPECT_EQ(SquareImage(halfway, 5, 6), ExpectedSquare(5, 6, kWhitePawn));
  // The expected square has no selection frame, so this also shows that the origin is not yet
  // framed while the pawn is moving.
  EXPECT_EQ(SquareImage(halfway, 5, 7), ExpectedSquare(5, 7, 0));
  // With keepMarks false the move leaves its origin as the selection and its destination as the
  // last-move mark.
  EXPECT_EQ(Game.mfx, 5);
  EXPECT_EQ(Game.mfy, 7);
  EXPECT_EQ(Game.LastMoveMarkX, 5);
  EXPECT_EQ(Game.LastMoveMarkY, 5);
}

TEST_F(AnimationTest, CastlingSlidesOnlyTheKing) {
  const struct Case {
    const char* name;
    const char* before;
    const char* after;
    // Castle 1 is the king side and 2 the queen side; row 8 is White's home row and row 1 Black's.
    int castle, row;
    // The king goes two columns in 100 ms, so at 50 ms it is one column from the e-file: 6 on the
    // way to 7, 4 on the way to 3.
    int halfwayX, rookFromX, kingToX;
  } cases[] = {
      {"White king side", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
       "r3k2r/8/8/8/8/8/8/R4RK1 b kq - 1 1", 1, 8, 6, 8, 7},
      {"Black queen side", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
       "2kr3r/8/8/8/8/8/8/R3K2R w KQ - 1 2", 2, 1, 4, 1, 3},
  };
  for (const Case& c : cases) {
    // Clears the marks of the case before, which could otherwise satisfy the checks below.
    Game.mfx = 0, Game.LastMoveMarkX = 0;
    SetPosition(c.before);
    const BoardPosition before = Game.CurrentPosition;
    // The current position becomes the one after castling, while the copy taken above still has
    // king and rook at home. No redraw happens here, so the first to show the new position is the
    // animation itself.
    ReadFEN(c.after, Game.CurrentPosition);
    const int king = c.row == 8 ? kWhiteKing : kBlackKing;
    const int rook = c.row == 8 ? kWhiteRook : kBlackRook;
    ScriptedClock clock({50, 100});
    QImage halfway;
    clock.onRead = [&](int read) {
      if (read == 3) halfway = CtrlPanel.buf[3].copy();
    };
    // The record names the king's origin only, as a castling text gives it.
    AnimateMove(before, Move(5, c.row, 0, 0, c.castle), kFalse);
    ASSERT_FALSE(halfway.isNull()) << c.name;
    EXPECT_EQ(SquareImage(halfway, c.halfwayX, c.row), ExpectedSquare(c.halfwayX, c.row, king))
        << c.name;
    EXPECT_EQ(SquareImage(halfway, c.rookFromX, c.row), ExpectedSquare(c.rookFromX, c.row, rook))
        << c.name << ": the rook waits on its square";
    EXPECT_EQ(SquareImage(halfway, 5, c.row), ExpectedSquare(5, c.row, 0)) << c.name;
    EXPECT_EQ(Game.LastMoveMarkX, c.kingToX) << c.name;
    EXPECT_EQ(Game.LastMoveMarkY, c.row) << c.name;
    EXPECT_EQ(Game.mfx, 5) << c.name;
    // Buffer 0 is read after the call has returned. The final frame is drawn from the current
    // position, where the rook has already left its corner.
    EXPECT_EQ(SquareImage(CtrlPanel.buf[0], c.rookFromX, c.row),
              ExpectedSquare(c.rookFromX, c.row, 0))
        << c.name << ": the final frame shows the rook moved";
  }
}

TEST_F(AnimationTest, AMoveOntoItsOwnSquareDoesNothing) {
  // Blue is a colour the board does not use at this pixel, so any redraw of buffer 0 would replace
  // it.
  CtrlPanel.buf[0].fill(Qt::blue);
  ScriptedClock clock({});
  AnimateMove(Game.CurrentPosition, Move(5, 7, 5, 7), kFalse);
  // No read at all means that the move is turned down before the animation takes its start time.
  EXPECT_EQ(clock.reads, 0);
  EXPECT_EQ(CtrlPanel.buf[0].pixel(100, 100), QColor(Qt::blue).rgb()) << "not even a redraw";
  EXPECT_EQ(Game.mfx, 0);
}

using DragTest = BoardViewTest;

TEST_F(DragTest, PieceHangsBelowTheStillPointerUntilTheDragEnds) {
  // Sets the state of a drag in progress by hand: e2 selected, its pawn picked up and the pointer
  // at (120, 300).
  Game.mfx = 5, Game.mfy = 7;
  Game.pieceMov = kWhitePawn;
  CtrlPanel.PointerX = 120, CtrlPanel.PointerY = 300;
  bool spriteShown = false, originEmpty = false;
  // Looks once the loop has made its first repaint, then releases.
  std::function<void()> look = [&] {
    if (CtrlPanel.OldX != 120) {
      // Tries again a millisecond later. The lambda refers to itself by reference, which holds
      // because it lives in this function until MovePiece has returned.
      QTimer::singleShot(1, look);
      return;
    }
    // The sprite's corner is at 120 - 22 = 98 and 300 - 22 = 278. Buffer 0 supplies what lies
    // beneath it, and the pawn is drawn on top for comparison.
    QImage expected = CtrlPanel.buf[0].copy(98, 278, 41, 41);
    DrawPiece(expected, kWhitePawn, 0, 0);
    spriteShown = CtrlPanel.buf[3].copy(98, 278, 41, 41) == expected;
    const QImage e2 = SquareImage(CtrlPanel.buf[3], 5, 7);
    // Leaves out the outer 4 pixels on each side (4 + 33 + 4 = 41), where the selection frame may
    // be stamped.
    originEmpty = e2.copy(4, 4, 33, 33) == ExpectedSquare(5, 7, 0).copy(4, 4, 33, 33);
    // The release ends the loop inside MovePiece, which lets the test go on.
    Form_MouseUp(kLeftButton, 0, 120, 300);
  };
  // Has to be queued before MovePiece, which keeps control until the drag ends; the timer fires
  // from the messages handled in its loop.
  QTimer::singleShot(0, look);
  MovePiece(kLeftButton, 0, 120, 300);
  EXPECT_TRUE(spriteShown) << "the pointer 22 pixels right of and below the piece's corner";
  EXPECT_TRUE(originEmpty);
  EXPECT_EQ(Game.pieceMov, 0);
  EXPECT_TRUE(SquareImage(CtrlPanel.buf[0], 5, 7).copy(4, 4, 33, 33) ==
              ExpectedSquare(5, 7, kWhitePawn).copy(4, 4, 33, 33))
      << "the final redraw puts the piece back";
}

// A right press in the middle of a left-button drag cancels it. The selection goes too, so e2 is
// compared over its full 41 pixels with no frame left out.
TEST_F(DragTest, RightButtonEndsTheDragAndClearsTheSelection) {
  Game.mfx = 5, Game.mfy = 7;
  Game.pieceMov = kWhitePawn;
  CtrlPanel.PointerX = 200, CtrlPanel.PointerY = 200;
  QTimer::singleShot(0, [] { Form_MouseDown(kRightButton, 0, 200, 200); });
  MovePiece(kLeftButton, 0, 200, 280);
  EXPECT_EQ(Game.pieceMov, 0);
  EXPECT_EQ(Game.mfx, 0);
  EXPECT_EQ(SquareImage(CtrlPanel.buf[0], 5, 7), ExpectedSquare(5, 7, kWhitePawn));
}

}  // namespace
