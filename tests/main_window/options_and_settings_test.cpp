// SPDX-License-Identifier: GPL-3.0-or-later
// The Options menu and the settings that survive between runs.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "board_view/board_view.h"
#include "game/game_control.h"
#include "game/startup.h"
#include "main_window/window_layout.h"
#include "platform/message_pump.h"
#include "tests/game/game_fixture.h"
#include "tests/main_window/window_fixture.h"

using namespace corvane::game;

namespace {

// Drives the real main window through its Options actions and compares what each choice changes:
// the tick in the menu, the lines queued for the engine and the text in the settings store.
// start_window() opens the window on what is stored by then, so garbage settings and a desktop
// font have to be in place before it. restart() then shows which choices survive. Queued lines
// pile up until take_queued() removes them, so a test empties the queue before it compares the
// whole list or its first line.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

using OptionsTest = WindowTest;

// Every entry of the menu bar stands in it, none behind Qt's overflow button.
void expect_whole_menu_bar_shown(QMenuBar& bar) {
  // The button belongs to Qt's own menu bar code and is found by its object name; a bar that has
  // not made one passes too.
  auto* overflow = bar.findChild<QToolButton*>("qt_menubar_ext_button");
  EXPECT_TRUE(overflow == nullptr || !overflow->isVisible()) << "the overflow button shows";
  // EXPECT lets the loop go on after a failure, so one run names each entry that is cut off.
  for (QAction* entry : bar.actions()) {
    const QRect place = bar.actionGeometry(entry);
    EXPECT_FALSE(place.isEmpty()) << entry->text().toStdString();
    EXPECT_TRUE(bar.rect().contains(place)) << entry->text().toStdString();
  }
}

// The window keeps the size of its zoom: resizing and maximising leave it
// as it is, and the whole menu bar fits, without Qt's overflow button.
class ZoomedWindow : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZoomedWindow, KeepsTheSizeOfItsZoomAndShowsTheWholeMenuBar) {
  const int index = GetParam();
  start_window();
  window_->zoom_actions()[index]->trigger();
  // The pump lets the resize asked for by the zoom entry take effect; the size read after it is
  // the reference for the rest of the test.
  corvane::platform::process_pending_messages();
  const QSize zoomed = window_->size();
  EXPECT_EQ(window_->client_area()->size(),
            corvane::main_window::layout_at_zoom(index).client.size());
  // An equal minimum and maximum fix the size: Qt bounds resize() by them, so asking for 200 by
  // 150 more below changes nothing.
  EXPECT_EQ(window_->minimumSize(), zoomed);
  EXPECT_EQ(window_->maximumSize(), zoomed);
  EXPECT_FALSE(window_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  window_->resize(zoomed + QSize(200, 150));
  // Taking the maximise button away does not stop a call from code, so that way is tried as well.
  window_->showMaximized();
  corvane::platform::process_pending_messages();
  EXPECT_EQ(window_->size(), zoomed);
  EXPECT_EQ(window_->client_area()->size(),
            corvane::main_window::layout_at_zoom(index).client.size());

  expect_whole_menu_bar_shown(*window_->menuBar());
}

// Index 1 is the zoom an empty store starts at, so that case triggers the entry already ticked,
// while 0 and 7 change the zoom.
INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedWindow, ::testing::Values(0, 1, 7));

// The desktop's UI font, from Qt's 9 pt to the 10 and 11 pt that desktops
// set by default and 12 pt, at the narrowest zooms: the whole menu bar
// fits, and the window keeps the size of its zoom.
class MenuBarAtFontSize : public WindowTest,
                          public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  // The font goes in before the base set-up, so whatever is built there or in start_window()
  // already sees it.
  void SetUp() override {
    desktop_font_ = QApplication::font();
    QFont font = desktop_font_;
    font.setPointSize(std::get<0>(GetParam()));
    QApplication::setFont(font);
    WindowTest::SetUp();
  }
  // The font is application-wide: without putting it back, later tests in the same process would
  // measure their menu bars with it.
  void TearDown() override {
    WindowTest::TearDown();
    QApplication::setFont(desktop_font_);
  }
  QFont desktop_font_;
};

TEST_P(MenuBarAtFontSize, ShowsTheWholeMenuBar) {
  const auto [points, index] = GetParam();
  start_window();
  window_->zoom_actions()[index]->trigger();
  corvane::platform::process_pending_messages();
  expect_whole_menu_bar_shown(*window_->menuBar());
  EXPECT_EQ(window_->client_area()->size(),
            corvane::main_window::layout_at_zoom(index).client.size());
  // What is added to the client area lies wholly above it: its y equals the extra height, and the
  // two together fill the window. A taller menu bar therefore neither covers the client nor leaves
  // a strip below it.
  EXPECT_EQ(window_->height(), window_->client_area()->height() + window_->frame_extra_height());
  EXPECT_EQ(window_->client_area()->y(), window_->frame_extra_height());
}

// Four sizes by two zooms give eight cases, each a tuple of points first and zoom index second,
// the order in which SetUp() and the test unpack it.
INSTANTIATE_TEST_SUITE_P(DesktopFonts, MenuBarAtFontSize,
                         ::testing::Combine(::testing::Values(9, 10, 11, 12),
                                            ::testing::Values(0, 1)));

TEST_F(OptionsTest, MenuBarTakesTheDesktopFontBackAtAWiderZoom) {
  start_window();
  // Going through zoom 0 gives the bar an occasion to leave the desktop font; zoom 2 must then
  // keep nothing of that.
  window_->zoom_actions()[0]->trigger();
  window_->zoom_actions()[2]->trigger();
  EXPECT_EQ(window_->menuBar()->font(), QApplication::font());
}

TEST_F(OptionsTest, EmptyStoreStartsAtTheDesignChoices) {
  start_window();
  EXPECT_EQ(ticked_index(window_->zoom_actions()), 1);
  EXPECT_EQ(ticked_index(window_->level_actions()), 6);
  // Indexes count from 0: promotion entry 3 is the queen, which the game holds as piece 5.
  EXPECT_EQ(ticked_index(window_->promotion_actions()), 3);
  EXPECT_EQ(window_->board_view()->zoom(), 1.0f);
  EXPECT_EQ(window_->client_area()->size(), QSize(361, 362));
  EXPECT_EQ(game().promotion_piece, 5);
  EXPECT_TRUE(contains(queued(engine()), "skill 100 10"));
}

TEST_F(OptionsTest, ChosenLevelAndZoomSurviveARestart) {
  start_window();
  window_->level_actions()[2]->trigger();  // "Level 3 - 0.5 sec"
  EXPECT_EQ(ticked_index(window_->level_actions()), 2);
  EXPECT_EQ(queued(engine()).back(), "skill 30 5");
  // The store holds the index, not the level's number: level 3 is kept as "2".
  EXPECT_EQ(stored_setting("Level"), "2");
  window_->zoom_actions()[3]->trigger();  // "150 %"
  EXPECT_EQ(stored_setting("WSize"), "3");

  restart();
  EXPECT_EQ(ticked_index(window_->level_actions()), 2);
  EXPECT_TRUE(contains(queued(engine()), "skill 30 5"));
  EXPECT_EQ(ticked_index(window_->zoom_actions()), 3);
  EXPECT_EQ(window_->board_view()->zoom(), 1.5f);
  EXPECT_EQ(window_->client_area()->size(), corvane::main_window::layout_at_zoom(3).client.size());
  // Every new game starts at the stored level.
  take_queued(engine());
  window_->new_game_as_white_action()->trigger();
  EXPECT_EQ(queued(engine()), (std::vector<std::string>{"new", "skill 30 5"}));
}

class GarbageSettings : public OptionsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GarbageSettings, FallBackToTheDesignChoices) {
  // One bad value goes under both keys, so each setting has to fall back by itself.
  store_setting("Level", GetParam());
  store_setting("WSize", GetParam());
  start_window();
  EXPECT_EQ(ticked_index(window_->level_actions()), 6);
  EXPECT_TRUE(contains(queued(engine()), "skill 100 10"));
  EXPECT_EQ(ticked_index(window_->zoom_actions()), 1);
  EXPECT_EQ(window_->board_view()->zoom(), 1.0f);
  EXPECT_EQ(window_->client_area()->size(), QSize(361, 362));
}

// A value counts only as a whole: "2.5" and "4 levels" begin with a usable index but do not select
// it, and "12" and "-1" are integers that select no entry.
INSTANTIATE_TEST_SUITE_P(Values, GarbageSettings,
                         ::testing::Values("abc", "12", "-1", "", "2.5", "4 levels"));

TEST_F(OptionsTest, PonderIsOfferedAfterTheDesignedEntriesAndItsChoiceKept) {
  start_window();
  QAction* ponder = window_->ponder_action();
  EXPECT_TRUE(ponder->isVisible());
  EXPECT_TRUE(ponder->isChecked());
  // value(5) gives null when the menu is shorter, so a missing entry fails the check instead of
  // reading past the list.
  EXPECT_EQ(window_->options_menu()->actions().value(5), ponder);

  // Switched off while idle the engine is told at once; while it thinks,
  // once it has moved.
  take_queued(engine());
  ponder->trigger();
  EXPECT_FALSE(ponder->isChecked());
  EXPECT_EQ(queued(engine()), std::vector<std::string>{"ponder off"});
  EXPECT_EQ(stored_setting("Ponder"), "0");
  window_->move_now_action()->trigger();
  take_queued(engine());
  ponder->trigger();
  // The choice is stored at once, although the engine's line waits until show_engine_idle().
  EXPECT_EQ(stored_setting("Ponder"), "1");
  EXPECT_FALSE(contains(queued(engine()), "ponder on"));
  control().show_engine_idle();
  EXPECT_EQ(queued(engine()).back(), "ponder on");

  // The next start tells the engine the stored choice.
  ponder->trigger();
  // Ponder began on and has been triggered three times, so it is off at the restart.
  restart();
  EXPECT_FALSE(window_->ponder_action()->isChecked());
  EXPECT_TRUE(window_->ponder_action()->isVisible());
  take_queued(engine());
  send_engine_options(control());  // as start-up does
  EXPECT_EQ(queued(engine()).front(), "ponder off");
}

TEST_F(OptionsTest, PromotionEntriesChooseTheNextPieceAndARestartIsBackToQueen) {
  start_window();
  const int piece_of_entry[] = {2, 3, 4, 5};  // knight, bishop, rook, queen
  // The round ends on the knight on purpose: ending on the queen, the checks after the restart
  // would pass even if the choice had been stored.
  for (int entry : {0, 2, 1, 3, 0}) {
    window_->promotion_actions()[entry]->trigger();
    EXPECT_EQ(ticked_index(window_->promotion_actions()), entry);
    EXPECT_EQ(game().promotion_piece, piece_of_entry[entry]);
  }
  restart();
  EXPECT_EQ(ticked_index(window_->promotion_actions()), 3);
  EXPECT_EQ(game().promotion_piece, 5);
}

}  // namespace
