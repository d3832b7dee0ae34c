/*
 * Converts between squares, counted from 1, and board pixels, and fits the window to the chosen
 * zoom. The mapping functions read the shared Geometry and the flip flag in CtrlPanel: ScreenCell
 * settles the orientation for both origin functions, and SquareAtPixel does the reverse for the
 * pointer. Zoom stays out of these mappings and enters in LayoutAtZoom, which only computes
 * rectangles, and in vw_Click, which applies them and then redraws. ploca paints the empty board
 * first and ends in vw_Click, so start-up and a menu choice take the same path.
 */
#include "board_view/geometry.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <charconv>
#include <cmath>
#include <string>

#include "board_view/board_canvas.h"
#include "board_view/ctrl_panel.h"
#include "board_view/renderer.h"
#include "core/game_state.h"
#include "platform/fonts.h"
#include "platform/program_title.h"
#include "platform/raster_ops.h"
#include "platform/settings_store.h"

BoardGeometry Geometry;
std::array<QPoint, 17> PieceSpriteOrigin{};

namespace {

constexpr const char* kSection = "Settings";
constexpr int kDefaultZoomIndex = 1;

int ToPixel(float value) { return static_cast<int>(std::nearbyint(value)); }

// A stored zoom index, or -1 when the text is not a whole number 0..7.
int ParseZoomIndex(const std::string& text) {
  // Spaces are trimmed by hand because from_chars accepts no leading blanks and the end check
  // would reject trailing ones.
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && *first == ' ') ++first;
  while (last > first && last[-1] == ' ') --last;
  int value = -1;
  const auto [end, error] = std::from_chars(first, last, value);
  // All the text must be consumed, so " 3 " gives 3 while "3a" gives -1. Empty text and a number
  // too large for int come back as an error and also give -1.
  if (error != std::errc() || end != last || value < 0 || value > 7) return -1;
  return value;
}

}  // namespace

void LoadBoard_S() {
  BoardGeometry g;
  g.BaseScale = 1;
  g.BoardOrigin = 18;
  g.SquareSize = 41 * g.BaseScale;
  g.MarkSize = 41 * g.BaseScale;
  g.PieceSize = 41 * g.BaseScale;
  g.BufferWidth = 366 * g.BaseScale;
  g.BufferHeight = 366 * g.BaseScale;
  // Offset less trim is 25 - 7 = 18, the same as BoardOrigin, so pieces and marks share a top-left
  // pixel. Changing one of these values alone would shift pieces against their squares.
  g.PieceOffsetX = 25 * g.BaseScale;
  g.PieceOffsetY = 25 * g.BaseScale;
  g.PieceTrimX = 7 * g.BaseScale;
  g.PieceTrimY = 7 * g.BaseScale;
  g.DragHotspot = 22 * g.BaseScale;
  Geometry = g;
  CtrlPanel.bufFont =
      corvane::platform::design_font(corvane::platform::FontFace::kArial, 9 * g.BaseScale, true);
}

QPoint ScreenCell(int x, int y) {
  // Square (1, 1) is cell (0, 0) normally and (7, 7) when flipped. Nothing is clamped, so callers
  // must pass 1..8 to get a cell on the board.
  return IsTrue(CtrlPanel.BoardFlipped) ? QPoint(8 - x, 8 - y) : QPoint(x - 1, y - 1);
}

QPoint MarkOrigin(int x, int y) {
  const QPoint cell = ScreenCell(x, y);
  return QPoint(ToPixel(cell.x() * Geometry.SquareSize + Geometry.BoardOrigin),
                ToPixel(cell.y() * Geometry.SquareSize + Geometry.BoardOrigin));
}

QPoint PieceOrigin(int x, int y) {
  const QPoint cell = ScreenCell(x, y);
  return QPoint(
      ToPixel(cell.x() * Geometry.SquareSize + Geometry.PieceOffsetX - Geometry.PieceTrimX),
      ToPixel(cell.y() * Geometry.SquareSize + Geometry.PieceOffsetY - Geometry.PieceTrimY));
}

QPoint SquareAtPixel(float px, float py) {
  // Floor, not truncation: pixels 0..17 lie left of (above) the first square.
  int x = static_cast<int>(std::floor((px - Geometry.BoardOrigin) / Geometry.SquareSize + 1));
  // Adding 1 before the floor makes squares count from 1: pixel 18 gives 1, pixel 58 still gives
  // 1, and 59 gives 2.
  int y = static_cast<int>(std::floor((py - Geometry.BoardOrigin) / Geometry.SquareSize + 1));
  if (IsTrue(CtrlPanel.BoardFlipped)) {
    // Mirroring keeps outside pixels outside, since 0 becomes 9 and 9 becomes 0.
    x = 9 - x;
    y = 9 - y;
  }
  return QPoint(x, y);
}

Truth BoardBorder(float X, float Y) {
  if (Game.pieceMov != 0) return kFalse;
  const float s = Geometry.BaseScale;
  // The distance is taken from the point (219, 216), so at scale 1 X = 19 is 200 away and counts,
  // while X = 20 is 199 away and does not.
  return ToTruth(std::fabs(X - 219 * s) >= 200 * s || std::fabs(Y - 216 * s) >= 200 * s);
}

int Zoomed(double boardPixels, float zoom) {
  return static_cast<int>(std::nearbyint(boardPixels * zoom));
}

WindowLayout LayoutAtZoom(int index) {
  // at() throws for an index outside 0..7, so vw_Click settles on a valid level before calling.
  const ZoomLevel& level = kZoomTable.at(index);
  const float z = level.factor;
  WindowLayout layout;
  // Each edge and size is rounded on its own. At 150 % the width 361 becomes 541.5 and rounds to
  // 542, while the strip's top 347 becomes 520.5 and rounds to 520.
  layout.client = QRect(0, 0, Zoomed(361, z), Zoomed(362, z));
  layout.boardImage = QRect(0, 0, Zoomed(366, z), Zoomed(366, z));
  layout.strip = QRect(Zoomed(25, z), Zoomed(347, z), Zoomed(128, z), Zoomed(16, z));
  // Left edges are relative to the strip. The last image ends at 112 + 16 = 128, exactly the
  // strip's width. The tops come from the zoom table already in client pixels and must not be
  // scaled again.
  const int pokeLeft[6] = {0, 16, 40, 56, 96, 112};
  for (int i = 0; i < 6; ++i)
    layout.poke[i] = QRect(Zoomed(pokeLeft[i], z), level.iconTop, Zoomed(16, z), Zoomed(16, z));
  layout.markers[0] = QRect(Zoomed(349, z), Zoomed(328, z), Zoomed(9, z), Zoomed(9, z));
  layout.markers[1] = QRect(Zoomed(349, z), Zoomed(32, z), Zoomed(9, z), Zoomed(9, z));
  layout.status = QRect(Zoomed(180, z), Zoomed(346, z), Zoomed(153, z), Zoomed(17, z));
  return layout;
}

void vw_Click(int16_t Index) {
  const BoardWindowParts& parts = BoardWindow();
  // 1-2. Tick the chosen item alone; the toolbar images stretch their pictures.
  for (int i = 0; i < 8; ++i)
    if (parts.vw[i]) parts.vw[i]->setChecked(false);
  for (QWidget* image : parts.poke)
    if (auto* label = qobject_cast<QLabel*>(image)) label->setScaledContents(true);
  if (Index >= 0 && Index < 8 && parts.vw[Index]) parts.vw[Index]->setChecked(true);
  // 3.
  corvane::platform::write_setting(corvane::platform::kProgramTitle, kSection, "Wsize",
                                   std::to_string(Index));
  // 4. An index outside the table keeps the zoom; the layout follows it.
  int level = -1;
  // Comparing floats for equality works here because ZoomFactor is assigned straight from this
  // table, with no arithmetic in between.
  for (int i = 0; i < 8; ++i)
    if (kZoomTable[i].factor == CtrlPanel.ZoomFactor) level = i;
  if (Index >= 0 && Index < 8) {
    level = Index;
    CtrlPanel.ZoomFactor = kZoomTable[Index].factor;
  }
  if (level < 0) level = kDefaultZoomIndex;
  const WindowLayout layout = LayoutAtZoom(level);
  // 5.
  if (parts.mdis) {
    QFont font = parts.mdis->font();
    // Points become pixels at a fixed 96 per inch, so the text follows the zoom and not the
    // screen's resolution: 8 points give 10.67, rounded to 11.
    font.setPixelSize(static_cast<int>(std::lround(kZoomTable[level].fontSize * 96.0 / 72.0)));
    parts.mdis->setFont(font);
  }
  // 6. The client area is fixed to the zoomed size first, so that the
  // window's layout lets the window shrink as well as grow; the window then
  // adds its frame and menu bar. The window keeps that size: the board does
  // not grow with it, so a larger window would only show an empty margin.
  if (parts.client) parts.client->setFixedSize(layout.client.size());
  if (parts.window) {
    if (QLayout* windowLayout = parts.window->layout()) windowLayout->activate();
    // Only off_xw and off_yh scale with the zoom; off_x and off_y are added unscaled.
    parts.window->setFixedSize(Zoomed(CtrlPanel.off_xw, CtrlPanel.ZoomFactor) + CtrlPanel.off_x,
                               Zoomed(CtrlPanel.off_yh, CtrlPanel.ZoomFactor) + CtrlPanel.off_y);
  }
  // 7.
  if (parts.Picture2) {
    // The strip stays hidden while it and its images move, and is shown again only after the
    // redraw.
    parts.Picture2->hide();
    parts.Picture2->setGeometry(layout.strip);
  }
  // 8. Centre the information panel, keeping its size.
  if (parts.Picture1) {
    const QSize panel = parts.Picture1->size();
    // Floor also rounds down when the panel is larger than the client area: a difference of -5
    // gives -3, where integer division would give -2.
    parts.Picture1->move(
        static_cast<int>(std::floor((layout.client.width() - panel.width()) / 2.0)) - 1,
        static_cast<int>(std::floor((layout.client.height() - panel.height()) / 2.0)));
  }
  // 9.
  for (int i = 0; i < 6; ++i)
    if (parts.poke[i]) parts.poke[i]->setGeometry(layout.poke[i]);
  for (int i = 0; i < 2; ++i)
    if (parts.Picture4[i]) parts.Picture4[i]->setGeometry(layout.markers[i]);
  if (parts.mdis) parts.mdis->setGeometry(layout.status);
  if (BoardCanvas* canvas = Canvas()) canvas->SetImageSize(layout.boardImage.size());
  // 10-11.
  RedrawBoard();
  if (parts.Picture2) parts.Picture2->show();
}

void ploca() {
  ControlPanel& panel = CtrlPanel;
  // 1.
  panel.Picture1 = QImage(400, 400, QImage::Format_RGB32);
  panel.Picture1.fill(QColor(89, 0, 0));
  // 2. Columns outside, rows inside; the colour alternates along a column
  // and once more between columns, so that c + r even is light.
  const int size = ToPixel(Geometry.PieceSize);
  Truth light = kTrue;
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 8; ++r) {
      SetSwatchColour(IsTrue(light) ? QColor(209, 160, 120) : QColor(131, 66, 38));
      // The colour must be set before each copy, because the square's pixels are taken from
      // pquad2. Column 0, row 1 lands at (18, 59).
      corvane::platform::transfer_block(panel.Picture1, 41 * c + 18, 41 * r + 18, size, size,
                                        panel.pquad2, 0, 0, corvane::platform::RasterOp::kCopy);
      light = Not(light);
    }
    light = Not(light);
  }
  // 3.
  SetSwatchColour(QColor(255, 0, 0));
  // 4.
  const int stored = ParseZoomIndex(corvane::platform::read_setting(
      corvane::platform::kProgramTitle, kSection, "WSize", std::to_string(kDefaultZoomIndex)));
  // This call also writes the index back to the settings, so a rejected stored value is replaced
  // by the default.
  vw_Click(static_cast<int16_t>(stored >= 0 ? stored : kDefaultZoomIndex));
}

void Bitmaps_LoadPieces() {
  ControlPanel& panel = CtrlPanel;
  // The AND result overwrites m_ppic in place, while o_ppic is only read.
  corvane::platform::transfer_block(panel.m_ppic, 0, 0, panel.m_ppic.width(), panel.m_ppic.height(),
                                    panel.o_ppic, 0, 0, corvane::platform::RasterOp::kAnd);
  // Codes 1..6 fill the top row and 7..12 the row below, in 41-pixel cells: code 6 starts at (205,
  // 0), code 7 at (0, 41).
  for (int k = 1; k <= 12; ++k)
    PieceSpriteOrigin[k] = k <= 6 ? QPoint(41 * (k - 1), 0) : QPoint(41 * (k - 7), 41);
}
