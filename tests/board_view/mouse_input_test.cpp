// Moves by mouse, with synthetic events on the board widget and the real
// engine library deciding what is legal.
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <string>

#include "board_fixture.h"
#include "board_view/animation.h"
#include "board_view/board_canvas.h"
#include "board_view/ctrl_panel.h"
#include "board_view/geometry.h"
#include "board_view/mouse_input.h"
#include "board_view/renderer.h"
#include "board_view/status_line.h"
#include "core/engine_library.h"
#include "core/game_control.h"
#include "core/game_record.h"
#include "core/game_state.h"
#include "notation/position_text.h"

namespace {

class MouseTest : public BoardViewTest {
 protected:
  void SetUp() override {
    BoardViewTest::SetUp();
    ASSERT_TRUE(EngineLibrary::Load()) << "the engine library is built next to the tests";
    SetAnimationTickSource([this] {
      ++clockReads;
      return clock += 100000;
    });
  }

  // The middle of a square in the board widget's pixels.
  static QPointF Centre(int x, int y) {
    const QPoint at = MarkOrigin(x, y);
    return QPointF((at.x() + 20) * CtrlPanel.ZoomFactor, (at.y() + 20) * CtrlPanel.ZoomFactor);
  }
  static QMouseEvent* Event(QEvent::Type type, QPointF at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    return new QMouseEvent(type, at, at, type == QEvent::MouseMove ? Qt::NoButton : button, held,
                           Qt::NoModifier);
  }
  static void Post(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    QCoreApplication::postEvent(Canvas(), Event(type, at, button));
  }
  // The press is handled at once; what follows it was queued before, as
  // the window system would deliver it while the press's handler runs.
  static void Press(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    std::unique_ptr<QMouseEvent> press(Event(QEvent::MouseButtonPress, at, button));
    QCoreApplication::sendEvent(Canvas(), press.get());
  }
  static void Click(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    Post(QEvent::MouseButtonRelease, at, button);
    Press(at, button);
  }
  static void Click(int x, int y) { Click(Centre(x, y)); }
  static void Drag(int fromX, int fromY, int toX, int toY) {
    Post(QEvent::MouseMove, Centre(toX, toY));
    Post(QEvent::MouseButtonRelease, Centre(toX, toY));
    Press(Centre(fromX, fromY));
  }

  // Sets the game up for the user's colour; the board faces the user.
  void Start(const char* fen, bool userWhite) {
    Game.UserPlaysWhite = ToTruth(userWhite);
    if (IsTrue(CtrlPanel.BoardFlipped) == userWhite) FlipBoard();
    SetPosition(fen);
    ShowMoveStatus("none");
    Game.PlyIndex = userWhite ? 0 : 1;
    ShowMoveStatus("none");
  }

  // The last line of the engine command queue.
  static std::string LastQueued() {
    std::string queue = Game.CommandQueue;
    if (!queue.empty() && queue.back() == '\n') queue.pop_back();
    return queue.substr(queue.rfind('\n') + 1);
  }

  uint32_t clock = 0;
  int clockReads = 0;
};

TEST_F(MouseTest, ClickClickPlaysTheMoveAnimated) {
  Click(5, 7);
  EXPECT_EQ(Game.mfx, 5);
  EXPECT_EQ(Game.mfy, 7);
  EXPECT_EQ(Game.pieceMov, 0);
  Click(5, 5);
  EXPECT_GT(clockReads, 0) << "a move made by a press is animated";
  EXPECT_EQ(Game.CurrentPosition.At(5, 5), kWhitePawn);
  EXPECT_EQ(Game.CurrentPosition.At(5, 7), 0);
  EXPECT_TRUE(IsTrue(Game.CurrentPosition.blackToMove));
  EXPECT_EQ(Game.PlyIndex, 1);
  EXPECT_EQ(GetMove(1), "e4");
  EXPECT_NE(Game.CommandQueue.find("sync\n"), std::string::npos);
  EXPECT_EQ(LastQueued(), "e4");
  EXPECT_TRUE(IsTrue(Game.EngineThinking));
  // Origin framed black, destination white; the computer's marker shown.
  EXPECT_EQ(Game.mfx, 5);
  EXPECT_EQ(Game.mfy, 7);
  EXPECT_EQ(Game.LastMoveMarkX, 5);
  EXPECT_EQ(Game.LastMoveMarkY, 5);
  EXPECT_EQ(parts.mdis->text(), "Move: e4");
  EXPECT_TRUE(TurnMarkerShown(1));
  EXPECT_FALSE(TurnMarkerShown(0));
  EXPECT_FALSE(IsTrue(CommitBusy));
}

TEST_F(MouseTest, DragAndDropPlaysTheMoveWithoutAnimation) {
  Drag(7, 8, 6, 6);
  EXPECT_EQ(clockReads, 0);
  EXPECT_EQ(Game.CurrentPosition.At(6, 6), kWhiteKnight);
  EXPECT_EQ(Game.pieceMov, 0);
  EXPECT_EQ(LastQueued(), "Nf3");
  EXPECT_EQ(Game.LastMoveMarkX, 6);
  EXPECT_EQ(Game.LastMoveMarkY, 6);
  EXPECT_EQ(SquareImage(CtrlPanel.buf[0], 7, 8).copy(4, 4, 33, 33),
            ExpectedSquare(7, 8, 0).copy(4, 4, 33, 33));
}

TEST_F(MouseTest, IllegalDropLeavesThePieceSelectedOnItsSquare) {
  const struct { const char* name; int toX, toY; } drops[] = {
      {"three squares", 5, 4}, {"onto an own piece", 4, 7}, {"onto its own square", 5, 7}};
  for (const auto& drop : drops) {
    Game.mfx = 0;
    Drag(5, 7, drop.toX, drop.toY);
    EXPECT_EQ(Game.CurrentPosition.At(5, 7), kWhitePawn) << drop.name;
    EXPECT_FALSE(IsTrue(Game.CurrentPosition.blackToMove)) << drop.name;
    EXPECT_EQ(Game.mfx, 5) << drop.name;
    EXPECT_EQ(Game.mfy, 7) << drop.name;
    EXPECT_EQ(Game.pieceMov, 0) << drop.name;
    EXPECT_EQ(Game.CommandQueue, "") << drop.name;
    EXPECT_EQ(SquareImage(CtrlPanel.buf[0], 5, 7).copy(4, 4, 33, 33),
              ExpectedSquare(5, 7, kWhitePawn).copy(4, 4, 33, 33))
        << drop.name;
  }
}

TEST_F(MouseTest, CastlingByMovingTheKingTwoFiles) {
  const struct Case {
    const char* name;
    bool userWhite;
    const char* fen;
    int row, kingToX, rookFromX, rookToX;
    const char* san;
  } cases[] = {
      {"White king side", true, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 8, 7, 8, 6, "O-O"},
      {"White queen side", true, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 8, 3, 1, 4, "O-O-O"},
      {"Black king side", false, "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", 1, 7, 8, 6, "O-O"},
  };
  for (const Case& c : cases) {
    Game.mfx = 0, Game.EngineThinking = kFalse, Game.CommandQueue.clear();
    Start(c.fen, c.userWhite);
    Click(5, c.row);
    Click(c.kingToX, c.row);
    const int king = c.userWhite ? kWhiteKing : kBlackKing;
    const int rook = c.userWhite ? kWhiteRook : kBlackRook;
    EXPECT_EQ(Game.CurrentPosition.At(c.kingToX, c.row), king) << c.name;
    EXPECT_EQ(Game.CurrentPosition.At(c.rookToX, c.row), rook) << c.name;
    EXPECT_EQ(Game.CurrentPosition.At(c.rookFromX, c.row), 0) << c.name;
    EXPECT_EQ(Game.CurrentPosition.At(5, c.row), 0) << c.name;
    EXPECT_EQ(LastQueued(), c.san) << c.name;
    EXPECT_EQ(Game.LastMoveMarkX, c.kingToX) << c.name;
    EXPECT_EQ(Game.LastMoveMarkY, c.row) << c.name;
    EXPECT_EQ(Game.mfx, 5) << c.name;
    EXPECT_EQ(IsTrue(Game.CurrentPosition.blackToMove), c.userWhite) << c.name;
  }
}

TEST_F(MouseTest, PawnPromotesToTheChosenPiece) {
  const struct Case {
    const char* name;
    bool userWhite;
    const char* fen;
    int fromX, fromY, toY;
    uint8_t ptp, expected;
  } cases[] = {
      {"White, queen by default", true, "7k/P7/8/8/8/8/8/K7 w - - 0 1", 1, 2, 1, 5, kWhiteQueen},
      {"White, knight chosen", true, "7k/P7/8/8/8/8/8/K7 w - - 0 1", 1, 2, 1, 2, kWhiteKnight},
      {"Black, bishop chosen", false, "k7/8/8/8/8/8/7p/K7 b - - 0 1", 8, 7, 8, 3, kBlackBishop},
      {"Black, queen by drag", false, "k7/8/8/8/8/8/7p/K7 b - - 0 1", 8, 7, 8, 5, kBlackQueen},
  };
  for (const Case& c : cases) {
    Game.mfx = 0, Game.EngineThinking = kFalse;
    Start(c.fen, c.userWhite);
    Game.ptp = c.ptp;
    if (std::string(c.name).find("drag") != std::string::npos) {
      Drag(c.fromX, c.fromY, c.fromX, c.toY);
    } else {
      Click(c.fromX, c.fromY);
      Click(c.fromX, c.toY);
    }
    EXPECT_EQ(Game.CurrentPosition.At(c.fromX, c.toY), c.expected) << c.name;
    EXPECT_EQ(Game.CurrentPosition.At(c.fromX, c.fromY), 0) << c.name;
  }
}

TEST_F(MouseTest, PressesThatAreIgnored) {
  const struct Case {
    const char* name;
    int zoom;
    float clientX, clientY;
    int selectedX, selectedY;  // the selection afterwards; e2 before
  } cases[] = {
      {"left coordinate strip", 1, 10, 300, 5, 7},
      {"top coordinate strip", 1, 200, 10, 5, 7},
      {"last strip pixel", 1, 17, 300, 5, 7},
      {"right of the board", 1, 346, 300, 5, 7},
      {"computer's piece with e2 selected: tried, not legal", 1, 200, 80, 5, 7},
      {"first board pixel selects a2", 1, 18, 300, 1, 7},
      {"250 %: the strip", 7, 44, 750, 5, 7},
      {"250 %: first board pixel selects a2", 7, 45, 750, 1, 7},
  };
  for (const Case& c : cases) {
    vw_Click(static_cast<int16_t>(c.zoom));
    Game.mfx = 5, Game.mfy = 7;
    CtrlPanel.LastCX = 5, CtrlPanel.LastCY = 7;
    Click(QPointF(c.clientX, c.clientY));
    EXPECT_EQ(QPoint(Game.mfx, Game.mfy), QPoint(c.selectedX, c.selectedY)) << c.name;
    EXPECT_EQ(Game.CommandQueue, "") << c.name;
  }
  // With nothing selected, neither a computer's piece nor an empty square
  // selects anything.
  vw_Click(1);
  Game.mfx = 0, Game.mfy = 0;
  Click(5, 2);
  Click(5, 5);
  EXPECT_EQ(Game.mfx, 0);
}

TEST_F(MouseTest, FlippedBoardPressAt30x30SelectsH1) {
  FlipBoard();
  Click(QPointF(30, 30));
  EXPECT_EQ(Game.mfx, 8);
  EXPECT_EQ(Game.mfy, 8);
}

TEST_F(MouseTest, RightButtonClearsTheSelectionButNotInTheStrip) {
  Click(5, 7);
  Click(QPointF(10, 200), Qt::RightButton);
  EXPECT_EQ(Game.mfx, 5) << "the strip ignores the right button";
  Click(Centre(4, 4), Qt::RightButton);
  EXPECT_EQ(Game.mfx, 0);
  // Also during the computer's turn: it drops the last move's origin frame.
  Click(5, 7);
  Click(5, 5);
  ASSERT_TRUE(IsTrue(Game.CurrentPosition.blackToMove));
  ASSERT_EQ(Game.mfx, 5);
  Click(Centre(1, 1), Qt::RightButton);
  EXPECT_EQ(Game.mfx, 0);
  EXPECT_EQ(Working(MarkOrigin(5, 7).x(), MarkOrigin(5, 7).y() + 20), kLight);
}

TEST_F(MouseTest, NoMoveWhileTheEngineThinksOrAfterAMate) {
  Game.EngineThinking = kTrue;
  Click(5, 7);
  EXPECT_EQ(Game.mfx, 5) << "selecting still works";
  Click(5, 5);
  EXPECT_EQ(Game.CurrentPosition.At(5, 7), kWhitePawn);
  EXPECT_EQ(Game.CommandQueue, "");
  EXPECT_EQ(Game.mfx, 5);

  Game.EngineThinking = kFalse;
  Game.mfx = 0;
  ShowMoveStatus("Qh4#");
  Click(5, 7);
  Drag(5, 7, 5, 5);
  EXPECT_EQ(Game.mfx, 0);
  EXPECT_EQ(Game.CurrentPosition.At(5, 7), kWhitePawn);
  ShowMoveStatus("none");
  Click(5, 7);
  EXPECT_EQ(Game.mfx, 5) << "a new status line ends the wait";
}

TEST_F(MouseTest, NewGameDuringTheMovesAnimationKeepsWhiteToMove) {
  Click(5, 7);
  bool once = false;
  SetAnimationTickSource([&] {
    if (!once) {
      once = true;
      NewGame();
    }
    return clock += 60;
  });
  Click(5, 5);
  EXPECT_TRUE(once);
  EXPECT_EQ(Game.CurrentPosition.At(5, 7), kWhitePawn) << "the new game's start position";
  EXPECT_FALSE(IsTrue(Game.CurrentPosition.blackToMove));
  EXPECT_EQ(Game.PlyIndex, 0);
  EXPECT_EQ(Game.LastMoveMarkX, 0) << "no frame of the old game's move";
}

TEST_F(MouseTest, ReleaseEndsADragWhoseSelectionWasCleared) {
  // A navigation command run inside the drag clears the selection first.
  QTimer::singleShot(0, [] {
    Game.mfx = 0, Game.mfy = 0;
    Post(QEvent::MouseButtonRelease, Centre(5, 5));
  });
  Press(Centre(5, 7));
  EXPECT_EQ(Game.pieceMov, 0);
  EXPECT_EQ(Game.CurrentPosition.At(5, 7), kWhitePawn);
}

}  // namespace
