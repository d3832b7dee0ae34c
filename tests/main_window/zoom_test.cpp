// The Zoom command: the window's client area, the board image and the
// parts' places at each zoom, and the zoom stored across starts.
#include "board_view/zoom.h"

#include <QAction>
#include <QLabel>
#include <map>

#include "board_view/board_view.h"
#include "main_window/toolbar_image.h"
#include "main_window/window_layout.h"
#include "platform/settings_store.h"
#include "tests/main_window/window_fixture.h"

namespace {

using corvane::board_view::kZoomTable;
using corvane::main_window::layout_at_zoom;
using corvane::main_window::WindowLayout;

constexpr QRgb kLight = 0xD1A078, kDark = 0x834226;

TEST(LayoutAtZoom, ZoomsTheDesignAndRoundsHalvesToEven) {
  struct Case {
    int index;
    QSize client, image;
    QRect status;
    int icon_top;
  } cases[] = {
      {0, {271, 272}, {274, 274}, {135, 260, 115, 13}, -1},
      {1, {361, 362}, {366, 366}, {180, 346, 153, 17}, -1},
      {2, {451, 452}, {458, 458}, {225, 432, 191, 21}, -1},
      {3, {542, 543}, {549, 549}, {270, 519, 230, 26}, -2},
      {7, {902, 905}, {915, 915}, {450, 865, 382, 42}, -2},
  };
  for (const Case& c : cases) {
    const WindowLayout layout = layout_at_zoom(c.index);
    EXPECT_EQ(layout.client.size(), c.client) << c.index;
    EXPECT_EQ(layout.board_image.size(), c.image) << c.index;
    EXPECT_EQ(layout.status_line, c.status) << c.index;
    for (const QRect& button : layout.toolbar_buttons)
      EXPECT_EQ(button.top(), c.icon_top) << c.index;
  }
  const WindowLayout design = layout_at_zoom(1);
  EXPECT_EQ(design.toolbar_strip, QRect(25, 347, 128, 16));
  EXPECT_EQ(design.toolbar_buttons[5], QRect(112, -1, 16, 16));
  EXPECT_EQ(design.turn_markers[0], QRect(349, 328, 9, 9));
  EXPECT_EQ(design.turn_markers[1], QRect(349, 32, 9, 9));
}

using ZoomTest = WindowTest;

TEST_F(ZoomTest, SizesTheWindowAndPlacesItsPartsBothWays) {
  StartWindow();
  // The help panel's centred corner, with the division floored.
  const std::map<int, QPoint> panel_at{{7, {313, 316}}, {0, {-2, -1}}, {1, {43, 44}}};
  for (int index : {7, 0, 1}) {
    frm->choose_zoom(index);
    const WindowLayout layout = layout_at_zoom(index);
    EXPECT_EQ(frm->client->size(), layout.client.size()) << index;
    EXPECT_EQ(frm->board_view->image().size(), layout.board_image.size()) << index;
    EXPECT_EQ(frm->Picture2->geometry(), layout.toolbar_strip) << index;
    EXPECT_FALSE(frm->Picture2->isHidden());
    EXPECT_EQ(frm->poke[3]->geometry(), layout.toolbar_buttons[3]) << index;
    EXPECT_EQ(frm->mdis->geometry(), layout.status_line) << index;
    EXPECT_EQ(frm->Picture4[1]->geometry(), layout.turn_markers[1]) << index;
    EXPECT_EQ(frm->mdis->font().pixelSize(), qRound(kZoomTable[index].font_size * 96 / 72.0));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(frm->vw[i]->isChecked(), i == index);
    EXPECT_EQ(frm->Picture1->pos(), panel_at.at(index)) << index;
  }
}

TEST_F(ZoomTest, PresentsTheBoardStretchedAt250Percent) {
  StartWindow();
  frm->choose_zoom(7);
  const QImage& image = frm->board_view->image();
  ASSERT_EQ(image.size(), QSize(915, 915));
  // The middle of the empty light square a6 (board pixels 18..58, 100..140).
  EXPECT_EQ(image.pixel(qRound(38 * 2.5), qRound(120 * 2.5)) & 0xFFFFFF, kLight);
  EXPECT_EQ(image.pixel(qRound(79 * 2.5), qRound(120 * 2.5)) & 0xFFFFFF, kDark);
}

TEST_F(ZoomTest, StoredZoomIsRestoredAndGarbageOpensAt100Percent) {
  StartWindow();
  frm->choose_zoom(3);
  EXPECT_EQ(StoredSetting("WSize"), "3");
  frm->board_view->set_zoom(1);
  frm->restore_saved_zoom();
  EXPECT_EQ(frm->board_view->zoom(), 1.5f);
  EXPECT_EQ(frm->poke[0]->y(), -2);
  EXPECT_TRUE(frm->vw[3]->isChecked());

  for (const char* garbage : {"abc", "9", "-1", ""}) {
    StoreSetting("Wsize", garbage);
    frm->choose_zoom(5);
    StoreSetting("Wsize", garbage);
    frm->restore_saved_zoom();
    EXPECT_EQ(frm->board_view->zoom(), 1.0f) << garbage;
    EXPECT_EQ(frm->client->size(), QSize(361, 362)) << garbage;
  }
}

}  // namespace
