// SPDX-License-Identifier: GPL-3.0-or-later
// A window with the board view at its client origin, the status line and
// turn markers it writes, the board view initialised as at start-up, and the
// standard start on the board.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <array>
#include <memory>
#include <string_view>

#include "board_view/board_view.h"
#include "game/engine_reactions.h"
#include "game/game_control.h"

class BoardViewTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the game's current position from position text and redraws.
  void set_position(std::string_view fen);
  // Stretches the board by zoom table entry index and redraws.
  void zoom_to(int index);
  // The 41 x 41 block at square (x, y)'s mark origin in an image.
  QImage square_image(const QImage& image, int x, int y) const;
  // What a square shows with only the clean background and, unless code is
  // 0, the piece drawn on it.
  QImage expected_square(int x, int y, int code) const;
  // Colour of a pixel of the working frame, without alpha.
  QRgb working(int px, int py) const;
  corvane::board_view::BoardPictures& pictures() const { return view_->pictures(); }

  corvane::game::GameControl& control() { return control_; }
  corvane::game::Game& game() { return control_.game(); }
  corvane::game::EnginePlayer& engine() { return control_.engine(); }
  corvane::board_view::BoardMarks& marks() { return view_->marks(); }

  // The game core's window: the board view, and nothing else.
  class BoardOnlyWindow final : public corvane::game::SilentWindow {
   public:
    corvane::board_view::BoardView* view = nullptr;
    void initialize_board_view() override;
    void process_pending_messages() override;
    void wait_for_message() override;
    void redraw_board() override { view->redraw(); }
    void animate_move(const BoardPosition& before, const MoveRec& move, bool keep_marks) override;
    void flip_board() override { view->flip(); }
    void show_move_status(const std::string& text) override;
    void show_last_move(const std::string& text) override;
    void clear_board_marks(bool end_drag) override { view->clear_marks(end_drag); }
    void mark_engine_move(const MoveRec& move, bool mover_is_black) override {
      view->mark_engine_move(move, mover_is_black);
    }
  };

  corvane::game::GameControl control_{corvane::game::react_to_engine_output};
  BoardOnlyWindow board_only_window_;

  std::unique_ptr<QMainWindow> window_;
  QLabel* status_label_ = nullptr;
  std::array<QWidget*, 2> turn_markers_{};
  corvane::board_view::BoardView* view_ = nullptr;
};

inline constexpr QRgb kLight = 0xD1A078, kDark = 0x834226;
