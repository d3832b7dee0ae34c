// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing speed of the board view on the offscreen platform: one full
// redraw at 100 % and 250 %, and the frames a 350 ms animation draws.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QMainWindow>
#include <memory>

#include "board_view/board_view.h"
#include "board_view/zoom.h"
#include "game/engine_reactions.h"
#include "game/game_control.h"
#include "notation/position_text.h"
#include "platform/tick_count.h"

using namespace corvane::game;
using namespace corvane::notation;

namespace {

using corvane::board_view::BoardView;

// A window with just the board view.
struct BoardWindowFixture {
  GameControl control{react_to_engine_output};
  std::unique_ptr<QMainWindow> window = std::make_unique<QMainWindow>();
  BoardView* view = nullptr;

  BoardWindowFixture() {
    auto* client = new QWidget;
    window->setCentralWidget(client);
    client->setFixedSize(361, 362);
    view = new BoardView(client, control);
    window->show();
    view->initialize();
    read_fen("r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4",
             control.game().position);
    view->marks().selected_x = 5;
    view->marks().selected_y = 7;
    view->marks().last_move_mark_x = 5;
    view->marks().last_move_mark_y = 5;
  }
};

BoardWindowFixture& board_at_zoom(int zoom_index) {
  static BoardWindowFixture fixture;
  fixture.view->set_zoom(corvane::board_view::kZoomTable.at(zoom_index).factor);
  fixture.view->redraw();
  return fixture;
}

// A redraw after a click: the selection moves between two squares, so each
// frame differs from the last in two squares.
void BM_RedrawBoard(benchmark::State& state) {
  BoardWindowFixture& board = board_at_zoom(static_cast<int>(state.range(0)));
  BoardView& view = *board.view;
  bool flip = false;
  for (auto _ : state) {
    view.marks().selected_y = (flip = !flip) ? 7 : 5;
    view.redraw();
  }
  state.SetLabel(state.range(0) == 1 ? "100 %" : "250 %");
}
BENCHMARK(BM_RedrawBoard)->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond);

// A redraw in which every square changes: the worst case (a new game after
// a long one, a loaded game).
void BM_RedrawWholeBoard(benchmark::State& state) {
  BoardWindowFixture& board = board_at_zoom(static_cast<int>(state.range(0)));
  BoardView& view = *board.view;
  BoardPosition positions[2] = {};
  read_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", positions[0]);
  read_fen("bbbbbbbb/nnnnnnnn/pppppppp/qqqqkqqq/QQQQKQQQ/PPPPPPPP/NNNNNNNN/BBBBBBBB w - - 0 1",
           positions[1]);
  int i = 0;
  for (auto _ : state) {
    board.control.game().position = positions[i ^= 1];
    view.redraw();
  }
  state.SetLabel(state.range(0) == 1 ? "100 %" : "250 %");
}
BENCHMARK(BM_RedrawWholeBoard)->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond);

// Frames drawn while a1-h8 slides for its 350 ms: the animation reads the
// clock once per frame, plus once at its start.
void BM_AnimationFrames(benchmark::State& state) {
  BoardWindowFixture& board = board_at_zoom(static_cast<int>(state.range(0)));
  BoardView& view = *board.view;
  BoardPosition before{};
  read_fen("7k/8/8/8/8/8/8/B6K w - - 0 1", before);
  int64_t reads = 0;
  view.set_tick_source([&reads] {
    ++reads;
    return corvane::platform::tick_count();
  });
  int64_t animations = 0;
  for (auto _ : state) {
    board.control.game().position = before;
    view.animate_move(before, MoveRec{1, 8, 8, 1, 0, 0, 0, 0}, true);
    ++animations;
  }
  view.set_tick_source(nullptr);
  state.counters["frames"] = static_cast<double>(reads - animations) / animations;
  state.SetLabel(state.range(0) == 1 ? "100 %" : "250 %");
}
BENCHMARK(BM_AnimationFrames)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The zoom is stored as a setting: keep it away from the user's store.
  std::string config = "/tmp/corvane-bench-config-" + std::to_string(getpid());
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
