// SPDX-License-Identifier: GPL-3.0-or-later
// The board's looks the user may choose: a colour set (the squares, the
// margin and the marks that must stay visible on them) and a piece set (the
// pictures the pieces are drawn from). The first of each is the design's.
#pragma once

#include <QColor>
#include <array>
#include <string_view>

namespace corvane::board_view {

struct BoardColours {
  std::string_view name;  // kept in the settings and shown in the menu
  QColor light, dark, margin;
  // The last move's destination; the selection stays black on every set.
  QColor last_move_frame;
  QColor hint_frame, legal_move_dot;
};

struct PieceSet {
  std::string_view name;  // kept in the settings and shown in the menu
  // Resource names of the piece sheet (pieces on white), the silhouette
  // sheet (white on black) and the six times larger art on transparency.
  const char* piece_sheet;
  const char* silhouette_sheet;
  const char* piece_art;
};

inline constexpr std::array<BoardColours, 3> kBoardColourSets{{
    {"Walnut", QColor(209, 160, 120), QColor(131, 66, 38), QColor(89, 0, 0), QColor(255, 255, 255),
     QColor(32, 128, 255), QColor(64, 176, 64, 200)},
    // A tournament board: white frames would fade on the cream squares,
    // green dots on the green ones.
    {"Tournament green", QColor(236, 234, 206), QColor(112, 146, 84), QColor(38, 62, 36),
     QColor(255, 170, 20), QColor(40, 96, 230), QColor(150, 40, 130, 190)},
    // White frames would fade on the pale squares, blue hint frames on the
    // blue ones.
    {"Slate blue", QColor(204, 214, 222), QColor(110, 136, 158), QColor(34, 46, 62),
     QColor(255, 214, 60), QColor(200, 40, 160), QColor(40, 150, 70, 210)},
}};

inline constexpr std::array<PieceSet, 2> kPieceSets{{
    {"Classic", "o_ppic.png", "m_ppic.png", "piece_art.png"},
    {"Geometric", "geometric_pieces.png", "geometric_silhouettes.png", "geometric_piece_art.png"},
}};

// The set of that name; the design's first set for a name none has.
const BoardColours& board_colours_named(std::string_view name);
const PieceSet& piece_set_named(std::string_view name);

}  // namespace corvane::board_view
