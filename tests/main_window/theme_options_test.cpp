// SPDX-License-Identifier: GPL-3.0-or-later
// The Options entries that choose the board's colour and piece sets: after
// Ponder, one tick each, kept across a restart, and a stored
// name that no set has falls back to the design's set.
#include "main_window/theme_options.h"

#include <QAction>
#include <QMenu>

#include "board_view/board_geometry.h"
#include "board_view/board_theme.h"
#include "board_view/board_view.h"
#include "tests/main_window/window_fixture.h"

using corvane::board_view::kBoardColourSets;
using corvane::board_view::kPieceSets;
using corvane::main_window::ThemeOptions;

namespace {

// Chooses colour and piece sets through their menu entries and judges the result in three places:
// the ticks, the stored names and the pixels of the board's working frame. The tests call
// start_window() themselves, so that a test can first put names of its own into the settings
// store. The set at index 0 is the design's, the one in force when nothing usable is stored.
class ThemeOptionsTest : public WindowTest {
 protected:
  ThemeOptions& options() const { return *window_->findChild<ThemeOptions*>(); }
  // The working frame's colour of a8, a light square, and of the a1 rook's
  // square, where the pieces show.
  QRgb a8_colour() const {
    // a8 begins at pixel 18, 18 of the unturned board, so 20, 20 lies just inside its corner,
    // clear of the rook. The mask drops the alpha byte, which the expected colours do not carry.
    return window_->board_view()->pictures().working_frame.pixel(20, 20) & 0xFFFFFF;
  }
  QImage a1_square() const {
    // Rows count from the top, so a1 is column 1, row 8; 41 pixels is the side of a square.
    const QPoint at = corvane::board_view::mark_origin(1, 8, false);
    return window_->board_view()->pictures().working_frame.copy(at.x(), at.y(), 41, 41);
  }
};

QStringList captions(const QList<QAction*>& actions) {
  QStringList texts;
  for (QAction* action : actions) texts << action->text();
  return texts;
}

TEST_F(ThemeOptionsTest, EntriesFollowPonderWithTheDesignsSetsTicked) {
  start_window();
  ASSERT_NE(window_->findChild<ThemeOptions*>(), nullptr);
  // Right after the designed entries and Ponder; Sound comes last.
  const QList<QAction*> entries = window_->options_menu()->actions();
  const qsizetype ponder = entries.indexOf(window_->ponder_action());
  // indexOf() gives -1 for a missing entry, which would make the indices below point at the wrong
  // entries.
  ASSERT_GE(ponder, 0);
  ASSERT_GE(entries.size(), ponder + 4);
  EXPECT_EQ(entries[ponder + 1]->menu(), options().colours_menu());
  EXPECT_EQ(entries[ponder + 2]->menu(), options().pieces_menu());
  EXPECT_EQ(options().colours_menu()->title(), "Board colours");
  EXPECT_EQ(options().pieces_menu()->title(), "Pieces");
  EXPECT_EQ(captions(options().colours_menu()->actions()),
            QStringList({"Walnut", "Tournament green", "Slate blue"}));
  EXPECT_EQ(captions(options().pieces_menu()->actions()), QStringList({"Classic", "Geometric"}));
  EXPECT_EQ(ticked_index(options().colour_actions()), 0);
  EXPECT_EQ(ticked_index(options().piece_actions()), 0);
  EXPECT_EQ(a8_colour(), 0xD1A078u);
}

TEST_F(ThemeOptionsTest, ChoicesRedrawTheBoardAndSurviveARestart) {
  start_window();
  const QImage classic_rook = a1_square();
  options().colour_actions()[1]->trigger();
  EXPECT_EQ(ticked_index(options().colour_actions()), 1);
  EXPECT_EQ(stored_setting("BoardColours"), "Tournament green");
  EXPECT_EQ(a8_colour(), kBoardColourSets[1].light.rgb() & 0xFFFFFF);
  options().piece_actions()[1]->trigger();
  EXPECT_EQ(ticked_index(options().piece_actions()), 1);
  EXPECT_EQ(stored_setting("Pieces"), "Geometric");
  // Taken after both choices, so it shows the second piece set on the second colour set, the
  // picture that the restart must bring back.
  const QImage geometric_rook = a1_square();
  EXPECT_NE(geometric_rook, classic_rook);

  restart();
  EXPECT_EQ(ticked_index(options().colour_actions()), 1);
  EXPECT_EQ(ticked_index(options().piece_actions()), 1);
  // Compares addresses, not contents: the pictures must refer to the table's own entry.
  EXPECT_EQ(&window_->board_view()->pictures().colours(), &kBoardColourSets[1]);
  EXPECT_EQ(&window_->board_view()->pictures().pieces(), &kPieceSets[1]);
  EXPECT_EQ(a8_colour(), kBoardColourSets[1].light.rgb() & 0xFFFFFF);
  EXPECT_EQ(a1_square(), geometric_rook);

  // The design's sets chosen again: the board is the design's once more.
  options().colour_actions()[0]->trigger();
  options().piece_actions()[0]->trigger();
  EXPECT_EQ(stored_setting("BoardColours"), "Walnut");
  EXPECT_EQ(stored_setting("Pieces"), "Classic");
  EXPECT_EQ(a1_square(), classic_rook);
}

class GarbageThemeSettings : public ThemeOptionsTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(GarbageThemeSettings, FallBackToTheDesignsSets) {
  // SetUp() has already created the window, so the names must be in the store before
  // start_window(), by whose end the sets are in force.
  store_setting("BoardColours", GetParam());
  store_setting("Pieces", GetParam());
  start_window();
  EXPECT_EQ(ticked_index(options().colour_actions()), 0);
  EXPECT_EQ(ticked_index(options().piece_actions()), 0);
  EXPECT_EQ(&window_->board_view()->pictures().colours(), &kBoardColourSets[0]);
  EXPECT_EQ(&window_->board_view()->pictures().pieces(), &kPieceSets[0]);
  EXPECT_EQ(a8_colour(), 0xD1A078u);
}

// Each value goes into both settings, so none may be a valid name in either. A name must match
// exactly: slate blue has the wrong case, Geometric a trailing space, and 1 is not taken as an
// index.
INSTANTIATE_TEST_SUITE_P(Values, GarbageThemeSettings,
                         ::testing::Values("", "Plaid", "slate blue", "1", "Geometric ",
                                           "Tournament green\tSlate blue"));

}  // namespace
