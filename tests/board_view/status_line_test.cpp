// SPDX-License-Identifier: GPL-3.0-or-later
// The status line's text and the turn markers it sets.
#include "board_view/status_line.h"

#include <QLabel>

#include "board_view_fixture.h"
#include "game/game_control.h"

using namespace corvane::game;

namespace {

using StatusLineTest = BoardViewTest;

// Feeds move texts to the status line and checks the label and the two turn markers. User's colour
// and shown ply are set before show_move, because the markers are derived from them: an even ply
// means White is to move, so a user playing White at ply 1 leaves the computer's marker showing. A
// mate text overrides the turn and hides both.
TEST_F(StatusLineTest, MarkersFollowTheTurnAndAMateHidesBoth) {
  const struct Case {
    const char* name;
    bool user_white;
    int ply_index;
    const char* text;
    const char* shown;
    bool user_marker, computer_marker;
  } cases[] = {
      {"1. e4 by the user as White", true, 1, "e4", "Move: e4", false, true},
      {"White to move, user White", true, 2, "e5", "Move: e5", true, false},
      {"new game as Black: White moves first", false, 0, "none", "Move: none", false, true},
      {"user Black to move", false, 1, "e4", "Move: e4", true, false},
      {"a check sets the markers by the turn", true, 3, "Bb5+", "Move: Bb5+", false, true},
      {"a mate hides both", true, 4, "Qh4#", "Move: Qh4#", false, false},
      {"an empty text", true, 0, "", "Move: ", true, false},
  };
  for (const Case& c : cases) {
    game().user_plays_white = c.user_white;
    game().shown_ply = static_cast<int16_t>(c.ply_index);
    view_->status_line().show_move(c.text);
    EXPECT_EQ(status_label_->text(), c.shown) << c.name;
    // isHidden reads the marker's own hidden flag, so the check does not depend on the parent
    // window being on screen.
    EXPECT_EQ(!turn_markers_[0]->isHidden(), c.user_marker) << c.name;
    EXPECT_EQ(!turn_markers_[1]->isHidden(), c.computer_marker) << c.name;
    EXPECT_EQ(view_->status_line().turn_marker_shown(0), c.user_marker) << c.name;
  }
}

// An empty text becomes "none" here, whereas show_move leaves the label at "Move: " with nothing
// after it.
TEST_F(StatusLineTest, LastMoveShowsNoneForAnEmptyText) {
  view_->status_line().show_last_move("");
  EXPECT_EQ(status_label_->text(), "Move: none");
  view_->status_line().show_last_move("Nf3");
  EXPECT_EQ(view_->status_line().text(), "Move: Nf3");
}

}  // namespace
