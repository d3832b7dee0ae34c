// The Options menu and the settings that survive between runs.
#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "board_view/board_view.h"
#include "main_window/window_layout.h"
#include "core/game_state.h"
#include "platform/message_pump.h"
#include "tests/game_core/game_fixture.h"
#include "tests/main_window/window_fixture.h"

namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

using OptionsTest = WindowTest;

// The window keeps the size of its zoom: resizing and maximising leave it
// as it is, and the whole menu bar fits, without Qt's overflow button.
class ZoomedWindow : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZoomedWindow, KeepsTheSizeOfItsZoomAndShowsTheWholeMenuBar) {
  const int index = GetParam();
  StartWindow();
  frm->vw[index]->trigger();
  corvane::platform::process_pending_messages();
  const QSize zoomed = frm->size();
  EXPECT_EQ(frm->client->size(), corvane::main_window::layout_at_zoom(index).client.size());
  EXPECT_EQ(frm->minimumSize(), zoomed);
  EXPECT_EQ(frm->maximumSize(), zoomed);
  EXPECT_FALSE(frm->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  frm->resize(zoomed + QSize(200, 150));
  frm->showMaximized();
  corvane::platform::process_pending_messages();
  EXPECT_EQ(frm->size(), zoomed);
  EXPECT_EQ(frm->client->size(), corvane::main_window::layout_at_zoom(index).client.size());

  QMenuBar* bar = frm->menuBar();
  auto* overflow = bar->findChild<QToolButton*>("qt_menubar_ext_button");
  EXPECT_TRUE(overflow == nullptr || !overflow->isVisible()) << "the overflow button shows";
  for (QAction* entry : bar->actions()) {
    const QRect place = bar->actionGeometry(entry);
    EXPECT_FALSE(place.isEmpty()) << entry->text().toStdString();
    EXPECT_TRUE(bar->rect().contains(place)) << entry->text().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedWindow, ::testing::Values(0, 1, 7));

TEST_F(OptionsTest, EmptyStoreStartsAtTheDesignChoices) {
  StartWindow();
  EXPECT_EQ(TickedIndex(frm->vw), 1);
  EXPECT_EQ(TickedIndex(frm->cs), 6);
  EXPECT_EQ(TickedIndex(frm->pprom), 3);
  EXPECT_EQ(frm->board_view->zoom(), 1.0f);
  EXPECT_EQ(frm->client->size(), QSize(361, 362));
  EXPECT_EQ(Game.ptp, 5);
  EXPECT_TRUE(Contains(Queued(), "skill 100 10"));
}

TEST_F(OptionsTest, ChosenLevelAndZoomSurviveARestart) {
  StartWindow();
  frm->cs[2]->trigger();  // "Level 3 - 0.5 sec"
  EXPECT_EQ(TickedIndex(frm->cs), 2);
  EXPECT_EQ(Queued().back(), "skill 30 5");
  EXPECT_EQ(StoredSetting("Level"), "2");
  frm->vw[3]->trigger();  // "150 %"
  EXPECT_EQ(StoredSetting("WSize"), "3");

  Restart();
  EXPECT_EQ(TickedIndex(frm->cs), 2);
  EXPECT_TRUE(Contains(Queued(), "skill 30 5"));
  EXPECT_EQ(TickedIndex(frm->vw), 3);
  EXPECT_EQ(frm->board_view->zoom(), 1.5f);
  EXPECT_EQ(frm->client->size(), corvane::main_window::layout_at_zoom(3).client.size());
  // Every new game starts at the stored level.
  TakeQueued();
  frm->SubFileMenu[0]->trigger();
  EXPECT_EQ(Queued(), (std::vector<std::string>{"new", "skill 30 5"}));
}

class GarbageSettings : public OptionsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GarbageSettings, FallBackToTheDesignChoices) {
  StoreSetting("Level", GetParam());
  StoreSetting("WSize", GetParam());
  StartWindow();
  EXPECT_EQ(TickedIndex(frm->cs), 6);
  EXPECT_TRUE(Contains(Queued(), "skill 100 10"));
  EXPECT_EQ(TickedIndex(frm->vw), 1);
  EXPECT_EQ(frm->board_view->zoom(), 1.0f);
  EXPECT_EQ(frm->client->size(), QSize(361, 362));
}

INSTANTIATE_TEST_SUITE_P(Values, GarbageSettings,
                         ::testing::Values("abc", "12", "-1", "", "2.5", "4 levels"));

TEST_F(OptionsTest, PromotionEntriesChooseThePieceForTheRestOfTheRun) {
  StartWindow();
  const int pieceOfEntry[] = {2, 3, 4, 5};  // knight, bishop, rook, queen
  for (int entry : {0, 2, 1, 3, 0}) {
    frm->pprom[entry]->trigger();
    EXPECT_EQ(TickedIndex(frm->pprom), entry);
    EXPECT_EQ(Game.ptp, pieceOfEntry[entry]);
  }
  Restart();
  EXPECT_EQ(TickedIndex(frm->pprom), 3);
  EXPECT_EQ(Game.ptp, 5);
}

}  // namespace
