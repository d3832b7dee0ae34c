// The status line's text and the turn markers it sets.
#include <QLabel>

#include "board_fixture.h"
#include "board_view/status_line.h"
#include "core/game_state.h"

namespace {

using StatusLineTest = BoardViewTest;

TEST_F(StatusLineTest, MarkersFollowTheTurnAndAMateHidesBoth) {
  const struct Case {
    const char* name;
    bool userWhite;
    int plyIndex;
    const char* text;
    const char* shown;
    bool userMarker, computerMarker;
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
    Game.UserPlaysWhite = ToTruth(c.userWhite);
    Game.PlyIndex = static_cast<int16_t>(c.plyIndex);
    ShowMoveStatus(c.text);
    EXPECT_EQ(parts.mdis->text(), c.shown) << c.name;
    EXPECT_EQ(!parts.Picture4[0]->isHidden(), c.userMarker) << c.name;
    EXPECT_EQ(!parts.Picture4[1]->isHidden(), c.computerMarker) << c.name;
    EXPECT_EQ(TurnMarkerShown(0), c.userMarker) << c.name;
  }
}

TEST_F(StatusLineTest, LastMoveShowsNoneForAnEmptyText) {
  ShowLastMove("");
  EXPECT_EQ(parts.mdis->text(), "Move: none");
  ShowLastMove("Nf3");
  EXPECT_EQ(StatusLineText(), "Move: Nf3");
}

}  // namespace
