#include "board_view/board_art.h"

#include <array>

namespace {

QImage Load(const char* name) {
  return QImage(QString(":/board/") + name).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage ToolbarIcon(int index) {
  static constexpr std::array<const char*, 6> kNames{
      "poke_start.png", "poke_back.png", "poke_forward.png",
      "poke_end.png",   "poke_move.png", "poke_stop.png"};
  if (index < 0 || index >= static_cast<int>(kNames.size())) return {};
  return Load(kNames[index]);
}

QImage PaperTexture() { return Load("paper.png"); }

QIcon ApplicationIcon() {
  QIcon icon;
  for (int size : {64, 128, 256})
    icon.addFile(QString(":/board/corvane_chess_%1.png").arg(size), QSize(size, size));
  return icon;
}

QImage PieceSheetPicture() { return Load("o_ppic.png"); }
QImage SilhouetteSheetPicture() { return Load("m_ppic.png"); }
QImage FrameStampPicture() { return Load("pquad.png"); }
