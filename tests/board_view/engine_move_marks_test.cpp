// SPDX-License-Identifier: GPL-3.0-or-later
// The marks the board view sets for the engine's move, played through the
// game's output handler: the last-move frame on its destination, and the
// selection on its origin unless the user's selection frames the user's own
// piece.
#include "board_view_fixture.h"
#include "game/game_control.h"
#include "notation/position_text.h"

using namespace corvane::game;
using namespace corvane::notation;

namespace {

class EngineMoveMarksTest : public BoardViewTest {
 protected:
  // The board at position, reached after one half-move whose record cell
  // is first_cell, with the engine thinking on its reply.
  void engine_to_reply(std::string_view fen, const std::string& first_cell) {
    set_position(fen);
    game().shown_ply = 1;
    game().stored_plies = 1;
    game().set_record_row_label(1, "1.");
    game().set_record_cell(1, 1, first_cell);
    control().engine().go();
    control().show_engine_thinking();
  }
};

TEST_F(EngineMoveMarksTest, EngineMoveMarksItsDestinationAndSelectsItsOrigin) {
  engine_to_reply("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "e4");
  control().handle_engine_output("Black(1): e5 ");
  EXPECT_EQ(game().record_cell(1, 2), "e5");
  EXPECT_EQ(marks().last_move_mark_x, 5);
  EXPECT_EQ(marks().last_move_mark_y, 4);
  EXPECT_EQ(marks().selected_x, 5);
  EXPECT_EQ(marks().selected_y, 2);
}

TEST_F(EngineMoveMarksTest, CastlingMarksTheKingsTargetOnItsRow) {
  struct Case {
    const char* text;
    int markX;
  };
  for (const Case& c : {Case{"O-O", 7}, Case{"O-O-O", 3}}) {
    engine_to_reply("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "-");
    control().handle_engine_output(std::string("Black(1): ") + c.text + " ");
    EXPECT_EQ(game().record_cell(1, 2), c.text);
    EXPECT_EQ(marks().last_move_mark_x, c.markX) << c.text;
    EXPECT_EQ(marks().last_move_mark_y, 1) << c.text;
  }
}

// The selection framed before the engine's move stays only while it holds
// one of the user's pieces; else the engine's origin is framed.
TEST_F(EngineMoveMarksTest, EngineOriginIsMarkedUnlessTheUserSelectedOwnPiece) {
  struct Case {
    const char* name;
    int selectedX, selectedY;  // the user's selection before the reply
    int markedX, markedY;      // the selection afterwards
  };
  // After b7xa8=N the user's selection is b7, where Bc8-b7 lands.
  for (const Case& c : {Case{"origin of the user's move", 2, 2, 3, 1},
                        Case{"user's own knight", 1, 1, 1, 1}, Case{"nothing", 0, 0, 3, 1}}) {
    SCOPED_TRACE(c.name);
    engine_to_reply("N1b1k3/8/8/8/8/8/8/4K3 b - - 0 1", "-");
    marks().selected_x = static_cast<int16_t>(c.selectedX);
    marks().selected_y = static_cast<int16_t>(c.selectedY);
    control().handle_engine_output("Black(1): Bb7 ");
    EXPECT_EQ(marks().last_move_mark_x, 2);
    EXPECT_EQ(marks().last_move_mark_y, 2);
    EXPECT_EQ(marks().selected_x, c.markedX);
    EXPECT_EQ(marks().selected_y, c.markedY);
  }
}

}  // namespace
