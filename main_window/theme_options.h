// SPDX-License-Identifier: GPL-3.0-or-later
// The Options entries beside the designed ones that choose the board's
// looks: "Board colours" and "Pieces", each a radio group of the board
// view's sets. The choices are kept in the per-user settings store and
// restored when the entries are made; a stored name that no set has gives
// the design's set.
#pragma once

#include <QObject>
#include <array>

#include "board_view/board_theme.h"

class QAction;
class QMenu;

namespace corvane::board_view {
class BoardView;
}

namespace corvane::main_window {

// A child of the main window, which finds it as such.
class ThemeOptions final : public QObject {
  Q_OBJECT

 public:
  // Adds both submenus at the end of options_menu and gives view the stored
  // sets; view redraws on a choice only.
  ThemeOptions(QMenu& options_menu, board_view::BoardView& view, QObject* parent);

  // Tick the set of index (0 for the design's) alone, store its name, show
  // it and redraw.
  void choose_colours(int index);
  void choose_pieces(int index);

  QMenu* colours_menu() const { return colours_menu_; }
  QMenu* pieces_menu() const { return pieces_menu_; }
  const std::array<QAction*, board_view::kBoardColourSets.size()>& colour_actions() const {
    return colour_actions_;
  }
  const std::array<QAction*, board_view::kPieceSets.size()>& piece_actions() const {
    return piece_actions_;
  }

 private:
  // Tick the set alone and give it to the view, which is not redrawn.
  void show_colours(int index);
  void show_pieces(int index);

  board_view::BoardView& view_;
  QMenu* colours_menu_ = nullptr;
  QMenu* pieces_menu_ = nullptr;
  std::array<QAction*, board_view::kBoardColourSets.size()> colour_actions_{};
  std::array<QAction*, board_view::kPieceSets.size()> piece_actions_{};
};

// The settings keys of the two choices, each holding a set's name.
inline constexpr const char* kBoardColoursKey = "BoardColours";
inline constexpr const char* kPiecesKey = "Pieces";

}  // namespace corvane::main_window
