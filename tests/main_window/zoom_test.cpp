// SPDX-License-Identifier: GPL-3.0-or-later
// The Zoom command: the window's client area, the board image and the
// parts' places at each zoom, and the zoom stored across starts.
#include "board_view/zoom.h"

#include <QAction>
#include <QLabel>
#include <map>

#include "board_view/board_view.h"
#include "main_window/toolbar_button.h"
#include "main_window/window_layout.h"
#include "platform/settings_store.h"
#include "tests/main_window/window_fixture.h"

namespace {

using corvane::board_view::kZoomTable;
using corvane::main_window::layout_at_zoom;
using corvane::main_window::WindowLayout;

// Checks the zoom first as plain arithmetic, with no window, then in a real window whose parts
// must lie where layout_at_zoom() puts them, and finally through the settings store. Zooms are
// chosen by index: 1 is 100 %, 3 is 150 % and 7 is 250 %. The two colours are those of the
// design's light and dark squares, without alpha.
constexpr QRgb kLight = 0xD1A078, kDark = 0x834226;

// The client is 361 wide at 100 %. At 150 % that is 541.5, which goes up to 542, and at 250 % it
// is 902.5, which goes down to 902: the even neighbour wins both times. The icons' top of -1
// likewise becomes -1.5 and -2.5, both rounded to -2.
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
  start_window();
  // The help panel's centred corner, with the division floored.
  const std::map<int, QPoint> panel_at{{7, {313, 316}}, {0, {-2, -1}}, {1, {43, 44}}};
  // The largest zoom, then the smallest, then 100 %, so the parts must both grow and shrink.
  for (int index : {7, 0, 1}) {
    window_->choose_zoom(index);
    const WindowLayout layout = layout_at_zoom(index);
    EXPECT_EQ(window_->client_area()->size(), layout.client.size()) << index;
    EXPECT_EQ(window_->board_view()->image().size(), layout.board_image.size()) << index;
    EXPECT_EQ(window_->toolbar_strip()->geometry(), layout.toolbar_strip) << index;
    EXPECT_FALSE(window_->toolbar_strip()->isHidden());
    EXPECT_EQ(window_->toolbar_buttons()[3]->geometry(), layout.toolbar_buttons[3]) << index;
    EXPECT_EQ(window_->status_line()->geometry(), layout.status_line) << index;
    EXPECT_EQ(window_->computer_turn_marker()->geometry(), layout.turn_markers[1]) << index;
    // Points to pixels at 96 dots per inch: 9 points would be 12 pixels.
    EXPECT_EQ(window_->status_line()->font().pixelSize(),
              qRound(kZoomTable[index].font_size * 96 / 72.0));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(window_->zoom_actions()[i]->isChecked(), i == index);
    // The panel keeps its size while the client changes. A height of 273 fits the three places: in
    // a client 272 high, half of -1 is floored to -1, where cutting off the fraction would give 0.
    EXPECT_EQ(window_->help_panel()->pos(), panel_at.at(index)) << index;
  }
}

TEST_F(ZoomTest, PresentsTheBoardStretchedAt250Percent) {
  start_window();
  window_->choose_zoom(7);
  const QImage& image = window_->board_view()->image();
  ASSERT_EQ(image.size(), QSize(915, 915));
  // The middle of the empty light square a6 (board pixels 18..58, 100..140).
  EXPECT_EQ(image.pixel(qRound(38 * 2.5), qRound(120 * 2.5)) & 0xFFFFFF, kLight);
  // One square further right: 38 + 41 = 79, the middle of b6.
  EXPECT_EQ(image.pixel(qRound(79 * 2.5), qRound(120 * 2.5)) & 0xFFFFFF, kDark);
}

TEST_F(ZoomTest, StoredZoomIsRestoredAndGarbageOpensAt100Percent) {
  start_window();
  window_->choose_zoom(3);
  EXPECT_EQ(stored_setting("WSize"), "3");
  // Bypasses choose_zoom(), so the stored 3 stays and restore_saved_zoom() has a difference to
  // undo.
  window_->board_view()->set_zoom(1);
  window_->restore_saved_zoom();
  EXPECT_EQ(window_->board_view()->zoom(), 1.5f);
  EXPECT_EQ(window_->toolbar_buttons()[0]->y(), -2);
  EXPECT_TRUE(window_->zoom_actions()[3]->isChecked());

  for (const char* garbage : {"abc", "9", "-1", ""}) {
    store_setting("Wsize", garbage);
    // Takes the window away from 100 %, so that the fall back is a visible change. Choosing a zoom
    // also stores it, which is why the garbage is written again afterwards. Of the numbers, 9 and
    // -1 lie outside the indices 0 to 7.
    window_->choose_zoom(5);
    store_setting("Wsize", garbage);
    window_->restore_saved_zoom();
    EXPECT_EQ(window_->board_view()->zoom(), 1.0f) << garbage;
    EXPECT_EQ(window_->client_area()->size(), QSize(361, 362)) << garbage;
  }
}

}  // namespace
