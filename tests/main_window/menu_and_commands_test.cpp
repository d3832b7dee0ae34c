// The window design and the commands of the Game and Moves menus, the
// toolbar, "Help" with its "OK" button, and closing the window.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "board_view/board_view.h"
#include "core/game_state.h"
#include "dialogs/skinned_button.h"
#include "main_window/toolbar_image.h"
#include "main_window/welcome_text.h"
#include "tests/game_core/game_fixture.h"
#include "tests/main_window/window_fixture.h"

namespace {

QStringList Captions(const QList<QAction*>& entries) {
  QStringList captions;
  for (QAction* entry : entries) captions << (entry->isSeparator() ? "-" : entry->text());
  return captions;
}

template <typename Entries>
QList<QAction*> ListOf(const Entries& entries) {
  return QList<QAction*>(entries.begin(), entries.end());
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Clicks a widget with the left button as the pointer would.
void ClickOn(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

using MenuTreeTest = WindowTest;

TEST_F(MenuTreeTest, MenuTreeAsDesigned) {
  EXPECT_EQ(frm->windowTitle(), "Corvane Chess v3.06");
  EXPECT_EQ(Captions(frm->menuBar()->actions()),
            QStringList({"Game", "Moves", "Options", "Help", "HomePage"}));
  EXPECT_EQ(frm->hlp->menu(), nullptr);
  EXPECT_EQ(frm->hpg->menu(), nullptr);

  // The arrays are the entries in menu order, separators included at their indexes.
  EXPECT_EQ(frm->FileMenu->actions(), ListOf(frm->SubFileMenu));
  EXPECT_EQ(Captions(ListOf(frm->SubFileMenu)),
            QStringList({"New Game as White", "New Game as Black", "-",
                         "Save Game at current positon", "Load Game"}));
  EXPECT_EQ(frm->MovesMenu->actions(), ListOf(frm->SubMovesMenu));
  EXPECT_EQ(Captions(ListOf(frm->SubMovesMenu)),
            QStringList({"Back up one move", "Forward one move", "Back to start", "Forward to end",
                         "-", "Move now", "Stop thinking"}));
  const QStringList shortcuts = {"Ctrl+B", "Ctrl+F", "Ctrl+S", "Ctrl+E", "", "Ctrl+M", "Ctrl+H"};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(frm->SubMovesMenu[i]->shortcut().toString(), shortcuts[i]) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(frm->SubMovesMenu[i]->isEnabled(), true) << i;
  EXPECT_FALSE(frm->SubMovesMenu[6]->isEnabled());

  EXPECT_EQ(Captions(frm->ededeeede->actions()),
            QStringList({"Zoom", "Computer strength", "Ponder", "Promote next pawn to"}));
  EXPECT_EQ(frm->vwewe3ee3->actions(), ListOf(frm->vw));
  EXPECT_EQ(Captions(ListOf(frm->vw)),
            QStringList({"75 %", "100 %", "125 %", "150 %", "175 %", "200 %", "225 %", "250 %"}));
  EXPECT_EQ(frm->cs3e3e->actions(), ListOf(frm->cs));
  EXPECT_EQ(
      Captions(ListOf(frm->cs)),
      QStringList({"Level 1 - 0.5 sec", "Level 2 - 0.5 sec", "Level 3 - 0.5 sec",
                   "Level 4 - 0.5 sec", "Level 5 - 0.5 sec", "Level 6 - 0.5 sec", "Level 7 - 1 sec",
                   "Level 8 - 3 sec", "Level 9 - 5 sec", "Level 10 - 10 sec"}));
  EXPECT_EQ(frm->edeeded->actions(), ListOf(frm->pprom));
  EXPECT_EQ(Captions(ListOf(frm->pprom)), QStringList({"Knight", "Bishop", "Rook", "Queen"}));

  EXPECT_EQ(TickedIndex(frm->vw), 1);
  EXPECT_EQ(TickedIndex(frm->cs), 6);
  EXPECT_EQ(TickedIndex(frm->pprom), 3);
  EXPECT_TRUE(frm->pnd->isChecked());
  EXPECT_EQ(TickedIndex(frm->SubMovesMenu), -1);

  const QStringList tips = {"Back to start",  "Back up one move", "Forward one move",
                            "Forward to end", "Move now",         "Stop thinking"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(frm->poke[i]->toolTip(), tips[i]) << i;
    EXPECT_EQ(frm->poke[i]->parentWidget(), frm->Picture2) << i;
  }
  EXPECT_EQ(frm->mdis->text(), "Welcome");
  EXPECT_EQ(frm->Picture1->size(), QSize(273, 273));
  EXPECT_EQ(frm->Label1->geometry(), QRect(16, 48, 233, 225));
  EXPECT_EQ(frm->ctrl_SkinableButton1->caption(), "OK");
  EXPECT_EQ(frm->ctrl_SkinableButton1->pos(), QPoint(208, 241));
  // Nothing is shown before start-up shows the window.
  EXPECT_FALSE(frm->isVisible());
}

TEST_F(MenuTreeTest, StartUpHidesThePanelTheStopImageAndPonder) {
  StartWindow();
  EXPECT_TRUE(frm->isVisible());
  EXPECT_FALSE(frm->Picture1->isVisible());
  EXPECT_FALSE(frm->poke[5]->isVisible());
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(frm->poke[i]->isVisible()) << i;
  EXPECT_FALSE(frm->pnd->isVisible());
  EXPECT_TRUE(frm->pnd->isChecked());
  EXPECT_TRUE(frm->Picture4[0]->isVisible());
  EXPECT_FALSE(frm->Picture4[1]->isVisible());
  EXPECT_FALSE(frm->SubMovesMenu[6]->isEnabled());
  EXPECT_EQ(Game.ptp, 5);

  // The zoom works from the client area that the window had at start-up.
  EXPECT_EQ(frm->client_width, 361);
  EXPECT_EQ(frm->client_height, 362);
  EXPECT_EQ(frm->client->size(), QSize(361, 362));
  EXPECT_EQ(frm->frame_extra_height, frm->height() - 362);

  const QString text = frm->Label1->text();
  EXPECT_TRUE(text.endsWith("  Good luck. Have a fun.\n\n" + QString(CORVANE_SIGNATURE)))
      << text.toStdString();
}

TEST_F(MenuTreeTest, HelpShowsThePanelAndItsOkButtonHidesIt) {
  StartWindow();
  frm->hlp->trigger();
  EXPECT_TRUE(frm->Picture1->isVisible());
  EXPECT_EQ(frm->Label1->text().toStdString(), WelcomeText());

  // Press and release on the button's face, as the pointer does.
  auto* button = frm->ctrl_SkinableButton1;
  QWidget* face = button->childAt(button->rect().center());
  ASSERT_NE(face, nullptr);
  ClickOn(face);
  EXPECT_FALSE(frm->Picture1->isVisible());
}

using MovesCommandsTest = WindowTest;

TEST_F(MovesCommandsTest, ShortcutsRunTheMovesMenuCommands) {
  StartWindow();
  frm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
  PlayMoves({"e4", "e5", "Nf3"});
  ASSERT_EQ(Game.PlyIndex, 3);

  // Ctrl+H does nothing while "Stop thinking" is disabled.
  TakeQueued();
  QTest::keyClick(frm.get(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(TickedIndex(frm->SubMovesMenu), -1);
  EXPECT_TRUE(Queued().empty());

  struct Step {
    Qt::Key key;
    int tickedEntry;
    int plyIndex;
  };
  const Step steps[] = {{Qt::Key_S, 2, 0},
                        {Qt::Key_F, 1, 1},
                        {Qt::Key_E, 3, 3},
                        {Qt::Key_B, 0, 2},
                        {Qt::Key_M, 5, 2}};
  for (const Step& step : steps) {
    QTest::keyClick(frm.get(), step.key, Qt::ControlModifier);
    EXPECT_EQ(TickedIndex(frm->SubMovesMenu), step.tickedEntry) << step.key;
    EXPECT_EQ(Game.PlyIndex, step.plyIndex) << step.key;
  }
  // "Move now" from the stepped-back position: the engine thinks.
  EXPECT_TRUE(Contains(Queued(), "go"));
  EXPECT_TRUE(frm->SubMovesMenu[6]->isEnabled());
  EXPECT_FALSE(frm->SubMovesMenu[0]->isEnabled());

  // Navigation shortcuts are off while it thinks; Ctrl+H stops it.
  QTest::keyClick(frm.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Game.PlyIndex, 2);
  TakeQueued();
  QTest::keyClick(frm.get(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(TickedIndex(frm->SubMovesMenu), 6);
  EXPECT_EQ(Queued(), std::vector<std::string>{"force"});
}

TEST_F(MovesCommandsTest, ToolbarImagesRunTheirEntryAndMoveItsTick) {
  StartWindow();
  PlayMoves({"e4", "e5", "Nf3", "Nc6"});

  frm->SubMovesMenu[2]->trigger();  // "Back to start"
  EXPECT_EQ(TickedIndex(frm->SubMovesMenu), 2);
  EXPECT_EQ(Game.PlyIndex, 0);

  struct Click {
    int image;
    int tickedEntry;
    int plyIndex;
  };
  const Click clicks[] = {{2, 1, 1}, {2, 1, 2}, {3, 3, 4}, {1, 0, 3}, {0, 2, 0}};
  for (const Click& click : clicks) {
    ClickOn(frm->poke[click.image]);
    EXPECT_EQ(TickedIndex(frm->SubMovesMenu), click.tickedEntry) << click.image;
    EXPECT_EQ(Game.PlyIndex, click.plyIndex) << click.image;
  }

  // "Move now" hides the navigation images and shows "Stop thinking".
  ClickOn(frm->poke[4]);
  EXPECT_EQ(TickedIndex(frm->SubMovesMenu), 5);
  EXPECT_FALSE(frm->poke[0]->isVisible());
  ASSERT_TRUE(frm->poke[5]->isVisible());
  TakeQueued();
  ClickOn(frm->poke[5]);
  EXPECT_EQ(TickedIndex(frm->SubMovesMenu), 6);
  EXPECT_EQ(Queued(), std::vector<std::string>{"force"});
}

TEST_F(MovesCommandsTest, StepThroughTheGameEndsADrag) {
  StartWindow();
  PlayMoves({"e4", "e5", "Nf3", "Nc6"});
  const QPointF d2(18 + 41 * 3 + 20, 18 + 41 * 6 + 20);  // at 100 %
  bool dragOnAfterStep = true;
  QTimer::singleShot(0, frm.get(), [&] {
    frm->SubMovesMenu[0]->trigger();  // "Back up one move"
    dragOnAfterStep = Game.pieceMov != 0;
    // The release ends the drag in any case, so that a failure cannot hang.
    QCoreApplication::postEvent(
        frm->board_view, new QMouseEvent(QEvent::MouseButtonRelease, d2, d2, Qt::LeftButton, Qt::NoButton,
                                  Qt::NoModifier));
  });
  QMouseEvent press(QEvent::MouseButtonPress, d2, d2, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(frm->board_view, &press);
  EXPECT_FALSE(dragOnAfterStep);
  EXPECT_EQ(Game.PlyIndex, 3);
  EXPECT_EQ(Game.mfx, 0) << "the selection went with the drag";
  EXPECT_EQ(frm->board_view->pictures().presented_frame.copy(0, 0, 366, 366), frm->board_view->pictures().working_frame.copy(0, 0, 366, 366))
      << "the frame shown is the position stepped to";
}

using GameMenuTest = WindowTest;

TEST_F(GameMenuTest, NewGameAsWhiteWhilePlayingWhiteKeepsTheBoard) {
  StartWindow();
  PlayMoves({"e4", "e5"});
  TakeQueued();

  frm->SubFileMenu[0]->trigger();

  EXPECT_TRUE(IsTrue(Game.UserPlaysWhite));
  EXPECT_FALSE(frm->board_view->flipped());
  EXPECT_EQ(Game.PlyIndex, 0);
  EXPECT_EQ(Game.PlyCount, 0);
  EXPECT_EQ(frm->mdis->text(), "Move: none");
  EXPECT_EQ(Queued(), (std::vector<std::string>{"new", "skill 100 10"}));
  EXPECT_TRUE(frm->SubMovesMenu[5]->isEnabled());
}

TEST_F(GameMenuTest, NewGameAsBlackTurnsTheBoardAndTheEngineThinks) {
  StartWindow();
  TakeQueued();

  frm->SubFileMenu[1]->trigger();

  EXPECT_FALSE(IsTrue(Game.UserPlaysWhite));
  EXPECT_TRUE(frm->board_view->flipped());
  EXPECT_EQ(Queued(), (std::vector<std::string>{"new", "skill 100 10", "sync", "go"}));
  EXPECT_TRUE(IsTrue(Game.EngineThinking));
  EXPECT_TRUE(frm->SubMovesMenu[6]->isEnabled());
  EXPECT_TRUE(frm->poke[5]->isVisible());
  EXPECT_FALSE(frm->SubMovesMenu[0]->isEnabled());
  // The engine, White, is to move: the upper marker.
  EXPECT_FALSE(frm->Picture4[0]->isVisible());
  EXPECT_TRUE(frm->Picture4[1]->isVisible());

  // Again as Black: the board stays turned.
  frm->SubFileMenu[1]->trigger();
  EXPECT_TRUE(frm->board_view->flipped());
  // And as White it turns back.
  frm->SubFileMenu[0]->trigger();
  EXPECT_FALSE(frm->board_view->flipped());
  EXPECT_TRUE(IsTrue(Game.UserPlaysWhite));
}

TEST_F(GameMenuTest, ClosingTheWindowEndsTheProgramAtOnce) {
  StartWindow();
  EXPECT_EXIT(frm->close(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
