// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/board_art.h"

#include <array>

namespace corvane::board_view {

namespace {

// Reads the board's pictures from the resources under :/board/ afresh on each call. Those that go
// through load become RGB32, which has no alpha; a name that cannot be read gives a null image.
QImage load(const char* name) {
  return QImage(QString(":/board/") + name).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage toolbar_icon(int index) {
  static constexpr std::array<const char*, 6> kNames{"poke_start.png",   "poke_back.png",
                                                     "poke_forward.png", "poke_end.png",
                                                     "poke_move.png",    "poke_stop.png"};
  // Checked first, since kNames[index] does no range check of its own: -1 and 6 give a null image.
  if (index < 0 || index >= static_cast<int>(kNames.size())) return {};
  return load(kNames[index]);
}

QImage paper_texture() { return load("paper.png"); }

QIcon application_icon() {
  QIcon icon;
  for (int size : {64, 128, 256})
    icon.addFile(QString(":/board/corvane_chess_%1.png").arg(size), QSize(size, size));
  return icon;
}

QImage piece_sheet_picture(const PieceSet& set) { return load(set.piece_sheet); }
QImage silhouette_sheet_picture(const PieceSet& set) { return load(set.silhouette_sheet); }
// Bypasses load, whose RGB32 would lose the transparency around the pieces.
QImage piece_art_picture(const PieceSet& set) {
  return QImage(QString(":/board/") + set.piece_art)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
QImage frame_stamp_picture() { return load("pquad.png"); }

}  // namespace corvane::board_view
