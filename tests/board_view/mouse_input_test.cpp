// SPDX-License-Identifier: GPL-3.0-or-later
// Moves by mouse, with synthetic events on the board widget and the real
// engine library deciding what is legal.
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "board_view/board_geometry.h"
#include "board_view_fixture.h"
#include "core/engine_library.h"
#include "game/game_control.h"
#include "notation/position_text.h"

using namespace corvane::game;
using namespace corvane::core;

namespace {

// Drives the board as a user would: helpers turn squares into widget pixels and queue or send Qt
// events, and the tests then read back the position, the marks, the frames and the command queue.
// Squares are (file, row) with row 1 at Black's back rank, so (5, 7) is e2 and (5, 5) is e4.
class MouseTest : public BoardViewTest {
 protected:
  void SetUp() override {
    BoardViewTest::SetUp();
    ASSERT_TRUE(engine_library::available()) << "the engine library is built next to the tests";
    // Each reading jumps 100000 ms, far beyond the 50 ms a square that a slide takes, so an
    // animated move is over by the second reading. Counting the readings also tells an animated
    // move from one that was not.
    view_->set_tick_source([this] {
      ++clock_reads_;
      return clock_ += 100000;
    });
  }

  // The middle of a square in the board widget's pixels.
  QPointF centre(int x, int y) const {
    // Squares are 41 board pixels wide, so 20 in from the corner is the middle pixel. On an
    // unflipped board at a zoom factor of 1, e2 starts at (182, 264) and its centre is (202, 284).
    // mark_origin() works in unzoomed pixels, hence the multiplication afterwards.
    const QPoint at = corvane::board_view::mark_origin(x, y, view_->flipped());
    return QPointF((at.x() + 20) * view_->zoom(), (at.y() + 20) * view_->zoom());
  }
  // Returns a heap object because postEvent() takes ownership of what it queues; press() and
  // pick_on() use sendEvent(), which does not, and so hold theirs in a unique_ptr.
  static QMouseEvent* event(QEvent::Type type, QPointF at, Qt::MouseButton button) {
    // Qt reports the buttons still down after the event: none after the release, but the left one
    // throughout a drag's moves.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    return new QMouseEvent(type, at, at, type == QEvent::MouseMove ? Qt::NoButton : button, held,
                           Qt::NoModifier);
  }
  void post(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    QCoreApplication::postEvent(view_, event(type, at, button));
  }
  // The press is handled at once; what follows it was queued before, as
  // the window system would deliver it while the press's handler runs.
  void press(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    std::unique_ptr<QMouseEvent> pressed(event(QEvent::MouseButtonPress, at, button));
    QCoreApplication::sendEvent(view_, pressed.get());
  }
  // The release is queued first because a press on an own piece runs the drag loop inside its
  // handler. sendEvent() returns only when that loop ends, so a release posted after it would come
  // too late and the test would hang.
  void click(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    post(QEvent::MouseButtonRelease, at, button);
    press(at, button);
  }
  void click(int x, int y) { click(centre(x, y)); }
  void drag(int from_x, int from_y, int to_x, int to_y) {
    // The move must stand ahead of the release in the queue, so that the drag loop sees the
    // pointer on the target square before the button goes up.
    post(QEvent::MouseMove, centre(to_x, to_y));
    post(QEvent::MouseButtonRelease, centre(to_x, to_y));
    press(centre(from_x, from_y));
  }

  corvane::board_view::PromotionChooser& chooser() { return view_->promotion_chooser(); }
  // A press and release on the promotion chooser where it covers square
  // (x, y).
  void pick_on(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = centre(x, y).toPoint();
    QWidget* under = view_->childAt(at);
    ASSERT_EQ(under, &chooser()) << "the chooser covers the square";
    const QPointF inside = under->mapFrom(view_, at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      std::unique_ptr<QMouseEvent> e(event(type, inside, button));
      QCoreApplication::sendEvent(under, e.get());
    }
  }
  // A key pressed where the keyboard's focus is.
  void key(Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : view_,
                                &press);
  }

  // Sets the game up for the user's colour; the board faces the user.
  void start(const char* fen, bool user_white) {
    game().user_plays_white = user_white;
    // White wants the board unflipped and Black wants it flipped, so equal flags mean that it
    // faces the wrong way. For Black on an unflipped board both are false and it is turned once.
    if (view_->flipped() == user_white) view_->flip();
    set_position(fen);
    view_->status_line().show_move("none");
    // Ply 0 is a start with White to move; Black's positions begin at 1, as if White had made one
    // half move. The status line is written again once the ply is set.
    game().shown_ply = user_white ? 0 : 1;
    view_->status_line().show_move("none");
  }

  // The last line of the engine command queue.
  std::string last_queued() {
    // A queue of "sync\ne4\n" gives "e4": the final newline is dropped first, or the last line
    // would come out empty. With a single line rfind() returns npos, and adding 1 wraps to 0, so
    // the whole text is returned.
    std::string queue = engine().command_queue().text();
    if (!queue.empty() && queue.back() == '\n') queue.pop_back();
    return queue.substr(queue.rfind('\n') + 1);
  }

  uint32_t clock_ = 0;
  int clock_reads_ = 0;
};

TEST_F(MouseTest, ClickClickPlaysTheMoveAnimated) {
  click(5, 7);
  EXPECT_EQ(marks().selected_x, 5);
  EXPECT_EQ(marks().selected_y, 7);
  EXPECT_EQ(marks().dragged_piece, 0);
  click(5, 5);
  EXPECT_GT(clock_reads_, 0) << "a move made by a press is animated";
  EXPECT_EQ(game().position.at(5, 5), kWhitePawn);
  EXPECT_EQ(game().position.at(5, 7), 0);
  EXPECT_TRUE(game().position.black_to_move());
  EXPECT_EQ(game().shown_ply, 1);
  EXPECT_EQ(game().half_move_text(1), "e4");
  EXPECT_NE(engine().command_queue().text().find("sync\n"), std::string::npos);
  EXPECT_EQ(last_queued(), "e4");
  EXPECT_TRUE(engine().thinking());
  // Origin framed black, destination white; the computer's marker shown.
  EXPECT_EQ(marks().selected_x, 5);
  EXPECT_EQ(marks().selected_y, 7);
  EXPECT_EQ(marks().last_move_mark_x, 5);
  EXPECT_EQ(marks().last_move_mark_y, 5);
  EXPECT_EQ(status_label_->text(), "Move: e4");
  EXPECT_TRUE(view_->status_line().turn_marker_shown(1));
  EXPECT_FALSE(view_->status_line().turn_marker_shown(0));
  EXPECT_FALSE(view_->mouse_input().committing());
}

TEST_F(MouseTest, DragAndDropPlaysTheMoveWithoutAnimation) {
  drag(7, 8, 6, 6);
  // The piece is already under the pointer on the target square, so there is nothing to slide and
  // the clock must stay unread.
  EXPECT_EQ(clock_reads_, 0);
  EXPECT_EQ(game().position.at(6, 6), kWhiteKnight);
  EXPECT_EQ(marks().dragged_piece, 0);
  EXPECT_EQ(last_queued(), "Nf3");
  EXPECT_EQ(marks().last_move_mark_x, 6);
  EXPECT_EQ(marks().last_move_mark_y, 6);
  // Only the inner 33 by 33 pixels are compared: 4 pixels are cut from each side of the 41 pixel
  // square, because the origin still carries its frame and expected_square() draws none.
  EXPECT_EQ(square_image(pictures().working_frame, 7, 8).copy(4, 4, 33, 33),
            expected_square(7, 8, 0).copy(4, 4, 33, 33));
}

TEST_F(MouseTest, IllegalDropLeavesThePieceSelectedOnItsSquare) {
  const struct {
    const char* name;
    int to_x, to_y;
  } drops[] = {{"three squares", 5, 4}, {"onto an own piece", 4, 7}, {"onto its own square", 5, 7}};
  for (const auto& drop : drops) {
    marks().selected_x = 0;
    drag(5, 7, drop.to_x, drop.to_y);
    EXPECT_EQ(game().position.at(5, 7), kWhitePawn) << drop.name;
    EXPECT_FALSE(game().position.black_to_move()) << drop.name;
    EXPECT_EQ(marks().selected_x, 5) << drop.name;
    EXPECT_EQ(marks().selected_y, 7) << drop.name;
    EXPECT_EQ(marks().dragged_piece, 0) << drop.name;
    EXPECT_EQ(engine().command_queue().text(), "") << drop.name;
    EXPECT_EQ(square_image(pictures().working_frame, 5, 7).copy(4, 4, 33, 33),
              expected_square(5, 7, kWhitePawn).copy(4, 4, 33, 33))
        << drop.name;
  }
}

TEST_F(MouseTest, CastlingByMovingTheKingTwoFiles) {
  const struct Case {
    const char* name;
    bool user_white;
    const char* fen;
    int row, king_to_x, rook_from_x, rook_to_x;
    const char* san;
  } cases[] = {
      {"White king side", true, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 8, 7, 8, 6, "O-O"},
      {"White queen side", true, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 8, 3, 1, 4, "O-O-O"},
      {"Black king side", false, "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", 1, 7, 8, 6, "O-O"},
  };
  for (const Case& c : cases) {
    // The previous case ended with a move sent to the engine, which then counts as thinking and
    // would block the next move; show_engine_idle() ends that. The selection is cleared so that
    // the first click starts a new one.
    marks().selected_x = 0, control().show_engine_idle(), engine().command_queue().take_all();
    start(c.fen, c.user_white);
    click(5, c.row);
    click(c.king_to_x, c.row);
    const int king = c.user_white ? kWhiteKing : kBlackKing;
    const int rook = c.user_white ? kWhiteRook : kBlackRook;
    EXPECT_EQ(game().position.at(c.king_to_x, c.row), king) << c.name;
    EXPECT_EQ(game().position.at(c.rook_to_x, c.row), rook) << c.name;
    EXPECT_EQ(game().position.at(c.rook_from_x, c.row), 0) << c.name;
    EXPECT_EQ(game().position.at(5, c.row), 0) << c.name;
    EXPECT_EQ(last_queued(), c.san) << c.name;
    EXPECT_EQ(marks().last_move_mark_x, c.king_to_x) << c.name;
    EXPECT_EQ(marks().last_move_mark_y, c.row) << c.name;
    EXPECT_EQ(marks().selected_x, 5) << c.name;
    EXPECT_EQ(game().position.black_to_move(), c.user_white) << c.name;
  }
}

TEST_F(MouseTest, PromotionPlaysThePiecePickedInTheChooser) {
  // The chooser's column starts on the promotion square and reaches toward
  // the board's centre: queen, knight, rook, bishop.
  const struct Case {
    const char* name;
    bool user_white, turned;  // turned: the board flipped without changing sides
    const char* fen;
    int from_x, from_y, to_y;
    bool by_drag;
    // Promoting on row 1, the column covers rows 1, 2, 3, 4, so the rook is on row 3; on row 8 it
    // covers 8, 7, 6, 5, which puts the bishop on row 5. Turning the board changes where these
    // squares are on the screen, not their numbers.
    int pick_x, pick_y;  // the square the chooser shows the piece on
    uint8_t expected;
    const char* san;
  } cases[] = {
      {"White, click-click, knight", true, false, "7k/P7/8/8/8/8/8/K7 w - - 0 1", 1, 2, 1, false, 1,
       2, kWhiteKnight, "a8=N"},
      {"White, drag, knight", true, false, "7k/P7/8/8/8/8/8/K7 w - - 0 1", 1, 2, 1, true, 1, 2,
       kWhiteKnight, "a8=N"},
      {"Black, click-click, bishop", false, false, "k7/8/8/8/8/8/7p/K7 b - - 0 1", 8, 7, 8, false,
       8, 5, kBlackBishop, "h1=B"},
      {"White on a turned board, drag, rook", true, true, "7k/P7/8/8/8/8/8/K7 w - - 0 1", 1, 2, 1,
       true, 1, 3, kWhiteRook, "a8=R"},
      {"Black on a turned board, click-click, queen", false, true, "k7/8/8/8/8/8/7p/K7 b - - 0 1",
       8, 7, 8, false, 8, 8, kBlackQueen, "h1=Q"},
  };
  for (const Case& c : cases) {
    marks().selected_x = 0, control().show_engine_idle();
    start(c.fen, c.user_white);
    // Must follow start(), which would otherwise turn the board back to face the user.
    if (c.turned) view_->flip();
    engine().command_queue().take_all();
    if (c.by_drag) {
      drag(c.from_x, c.from_y, c.from_x, c.to_y);
    } else {
      click(c.from_x, c.from_y);
      click(c.from_x, c.to_y);
    }
    ASSERT_TRUE(chooser().is_open()) << c.name;
    EXPECT_EQ(engine().command_queue().text(), "")
        << c.name << ": nothing is played before the choice";
    EXPECT_NE(game().position.at(c.from_x, c.from_y), 0) << c.name;
    pick_on(c.pick_x, c.pick_y);
    EXPECT_FALSE(chooser().is_open()) << c.name;
    EXPECT_EQ(game().position.at(c.from_x, c.to_y), c.expected) << c.name;
    EXPECT_EQ(game().position.at(c.from_x, c.from_y), 0) << c.name;
    EXPECT_EQ(last_queued(), c.san) << c.name;
    if (c.turned) view_->flip();
  }
}

TEST_F(MouseTest, EscapeOrAPressAnywhereElseCancelsThePromotion) {
  const struct Case {
    const char* name;
    bool by_drag;
    std::function<void()> cancel;
  } cases[] = {
      {"Escape after click-click", false, [this] { key(Qt::Key_Escape); }},
      {"Escape after a drop", true, [this] { key(Qt::Key_Escape); }},
      {"a press on another square", false, [this] { click(5, 5); }},
      {"a press on an own piece", false, [this] { click(1, 8); }},
      {"a press on the status line", true,
       [this] {
         QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(status_label_, &press);
       }},
      {"the right button on the chooser", true, [this] { pick_on(1, 2, Qt::RightButton); }},
  };
  for (const Case& c : cases) {
    marks().selected_x = 0;
    start("7k/P7/8/8/8/8/8/K7 w - - 0 1", true);
    engine().command_queue().take_all();
    const BoardPosition before = game().position;
    if (c.by_drag)
      drag(1, 2, 1, 1);
    else
      click(1, 2), click(1, 1);
    ASSERT_TRUE(chooser().is_open()) << c.name;
    c.cancel();
    EXPECT_FALSE(chooser().is_open()) << c.name;
    EXPECT_EQ(game().position.at(1, 2), kWhitePawn) << c.name << ": the pawn stays where it was";
    EXPECT_EQ(game().position.at(1, 1), 0) << c.name;
    EXPECT_EQ(game().position.black_to_move(), before.black_to_move()) << c.name;
    EXPECT_EQ(game().shown_ply, 0) << c.name;
    EXPECT_EQ(engine().command_queue().text(), "") << c.name << ": nothing is sent to the engine";
    // Cancelling uses up the press: after the click on the king at a1 nothing is selected,
    // although the same click would normally select an own piece.
    EXPECT_EQ(marks().selected_x, 0) << c.name;
    // The whole square is compared, border included, so a leftover selection frame on a7 would
    // fail here.
    EXPECT_EQ(square_image(pictures().working_frame, 1, 2), expected_square(1, 2, kWhitePawn))
        << c.name;
  }
}

TEST_F(MouseTest, ChooserPreselectsTheMenusChoiceForOnePromotionOnly) {
  start("7k/PP6/8/8/8/8/8/K7 w - - 0 1", true);
  control().set_promotion_piece(kWhiteKnight);  // what the Options menu does
  click(1, 2);
  click(1, 1);
  ASSERT_TRUE(chooser().is_open());
  EXPECT_EQ(chooser().highlighted(), kWhiteKnight);
  // The knight's cell (the second, over a7) is the highlighted square:
  // dark in a white frame; the queen's is light. The cells stand 3 pixels
  // inside the chooser's edge.
  const QImage shown = chooser().grab().toImage();
  // 44 is 3 + 41, the top of the second cell. Six pixels in lies inside the square, one pixel in
  // lies on the frame; the mask drops the alpha byte, so only the colour is compared.
  EXPECT_EQ(shown.pixel(3 + 6, 44 + 6) & 0xFFFFFF, kDark);
  EXPECT_EQ(shown.pixel(3 + 1, 44 + 1) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(shown.pixel(3 + 6, 3 + 6) & 0xFFFFFF, kLight);
  key(Qt::Key_Return);
  EXPECT_EQ(game().position.at(1, 1), kWhiteKnight);
  EXPECT_EQ(game().promotion_piece, kWhiteQueen) << "the choice held for one promotion";

  // The engine's reply, then the next promotion offers the queen.
  control().show_engine_idle();
  // No real reply is played: the turn is handed back and the ply set to 2 by hand, one half move
  // for each side, which leaves the second pawn on b7 free to promote.
  game().position.set_black_to_move(false);
  game().shown_ply = 2;
  view_->status_line().show_move("none");
  click(2, 2);
  click(2, 1);
  ASSERT_TRUE(chooser().is_open());
  EXPECT_EQ(chooser().highlighted(), kWhiteQueen);
  key(Qt::Key_Return);
  EXPECT_EQ(game().position.at(2, 1), kWhiteQueen);
}

TEST_F(MouseTest, ChooserClosesWhenThePositionChangesUnderIt) {
  start("7k/P7/8/8/8/8/8/K7 w - - 0 1", true);
  click(1, 2);
  click(1, 1);
  ASSERT_TRUE(chooser().is_open());
  engine().command_queue().take_all();
  set_position("7k/8/P7/8/8/8/8/K7 w - - 0 1");  // e.g. a step back through the game
  EXPECT_FALSE(chooser().is_open());
  EXPECT_EQ(engine().command_queue().text(), "");
}

TEST_F(MouseTest, PressesThatAreIgnored) {
  const struct Case {
    const char* name;
    int zoom;
    float client_x, client_y;
    // At 100 % the board spans pixels 18 to 345, 8 squares of 41 after an 18 pixel strip, so 17
    // and 346 are the nearest misses. At 250 % the first board pixel is 18 * 2.5 = 45, and 44
    // still falls in the strip.
    int selected_x, selected_y;  // the selection afterwards; e2 before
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
    zoom_to(c.zoom);
    marks().selected_x = 5, marks().selected_y = 7;
    view_->mouse_input().set_last_click_square(QPoint(5, 7));
    click(QPointF(c.client_x, c.client_y));
    EXPECT_EQ(QPoint(marks().selected_x, marks().selected_y), QPoint(c.selected_x, c.selected_y))
        << c.name;
    EXPECT_EQ(engine().command_queue().text(), "") << c.name;
  }
  // With nothing selected, neither a computer's piece nor an empty square
  // selects anything.
  zoom_to(1);
  marks().selected_x = 0, marks().selected_y = 0;
  click(5, 2);
  click(5, 5);
  EXPECT_EQ(marks().selected_x, 0);
}

TEST_F(MouseTest, FlippedBoardPressAt30x30SelectsH1) {
  view_->flip();
  // The top left square covers pixels 18 to 58 both ways; on the flipped board it is h1 instead of
  // a8.
  click(QPointF(30, 30));
  EXPECT_EQ(marks().selected_x, 8);
  EXPECT_EQ(marks().selected_y, 8);
}

TEST_F(MouseTest, RightButtonClearsTheSelectionButNotInTheStrip) {
  click(5, 7);
  click(QPointF(10, 200), Qt::RightButton);
  EXPECT_EQ(marks().selected_x, 5) << "the strip ignores the right button";
  click(centre(4, 4), Qt::RightButton);
  EXPECT_EQ(marks().selected_x, 0);
  // Also during the computer's turn: it drops the last move's origin frame.
  click(5, 7);
  click(5, 5);
  ASSERT_TRUE(game().position.black_to_move());
  ASSERT_EQ(marks().selected_x, 5);
  click(centre(1, 1), Qt::RightButton);
  EXPECT_EQ(marks().selected_x, 0);
  // Reads a pixel on the left edge of e2, halfway down, where the frame would run. e2 is a light
  // square, so its plain colour there shows that the frame is gone.
  EXPECT_EQ(working(corvane::board_view::mark_origin(5, 7, false).x(),
                    corvane::board_view::mark_origin(5, 7, false).y() + 20),
            kLight);
}

TEST_F(MouseTest, NoMoveWhileTheEngineThinksOrAfterAMate) {
  engine().go();
  engine().command_queue().take_all();
  click(5, 7);
  EXPECT_EQ(marks().selected_x, 5) << "selecting still works";
  click(5, 5);
  EXPECT_EQ(game().position.at(5, 7), kWhitePawn);
  EXPECT_EQ(engine().command_queue().text(), "");
  EXPECT_EQ(marks().selected_x, 5);

  control().show_engine_idle();
  marks().selected_x = 0;
  // The mate sign stops more than the move: neither the click nor the drag may even select, unlike
  // the thinking engine above.
  game().shown_sign = corvane::game::CheckSign::kMate;
  click(5, 7);
  drag(5, 7, 5, 5);
  EXPECT_EQ(marks().selected_x, 0);
  EXPECT_EQ(game().position.at(5, 7), kWhitePawn);
  game().shown_sign = corvane::game::CheckSign::kNone;
  click(5, 7);
  EXPECT_EQ(marks().selected_x, 5) << "a position shown without the mate sign ends the wait";
}

TEST_F(MouseTest, NewGameDuringTheMovesAnimationKeepsWhiteToMove) {
  click(5, 7);
  bool once = false;
  // The clock is read during the slide, so new_game() runs nested inside the second click, before
  // that click's handler has finished. The old move must then leave no trace in the new game: no
  // change of turn, no ply, no mark.
  view_->set_tick_source([&] {
    if (!once) {
      once = true;
      control().new_game();
    }
    return clock_ += 60;
  });
  click(5, 5);
  EXPECT_TRUE(once);
  EXPECT_EQ(game().position.at(5, 7), kWhitePawn) << "the new game's start position";
  EXPECT_FALSE(game().position.black_to_move());
  EXPECT_EQ(game().shown_ply, 0);
  EXPECT_EQ(marks().last_move_mark_x, 0) << "no frame of the old game's move";
}

TEST_F(MouseTest, ReleaseEndsADragWhoseSelectionWasCleared) {
  // A navigation command run inside the drag clears the selection first.
  QTimer::singleShot(0, [this] {
    marks().selected_x = 0, marks().selected_y = 0;
    post(QEvent::MouseButtonRelease, centre(5, 5));
  });
  press(centre(5, 7));
  EXPECT_EQ(marks().dragged_piece, 0);
  EXPECT_EQ(game().position.at(5, 7), kWhitePawn);
}

}  // namespace
