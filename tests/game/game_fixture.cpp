// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/game/game_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/engine_library.h"
#include "game/move_commit.h"
#include "game/navigation.h"
#include "game/save_and_load.h"
#include "notation/move_text.h"
#include "notation/position_text.h"
#include "platform/settings_store.h"

using namespace corvane::game;
using namespace corvane::core;
using namespace corvane::notation;

// Gives the game tests a control with a recording window and a settings store of their own, and
// the helpers that set up boards, records and moves. SetUp stops the test if the engine library is
// missing, then attaches the window, redirects the settings and puts the board at the start. The
// helpers work on the same Game object the tests inspect, so a record filled here can be replayed,
// extended or stepped through at once.
void GameCoreTest::SetUp() {
  ASSERT_TRUE(engine_library::available()) << "the engine library must be built next to the tests";
  control_.set_window(window);
  static const std::string configHome =
      (std::filesystem::temp_directory_path() / ("game_core_config_" + std::to_string(getpid())))
          .string();
  // Set before settings_file_path() is called, so that a path derived from the environment lies in
  // the test's folder and the removal below does not touch the user's own settings.
  setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
  std::filesystem::remove(corvane::platform::settings_file_path());
  start_position(game());
}

std::vector<std::string> queued(const EnginePlayer& engine) {
  const std::string& queue = engine.command_queue().text();
  std::vector<std::string> lines;
  size_t start = 0;
  // Only text ended by '\n' counts as a line: "sync\ngo\n" gives "sync" and, from start 5 to end
  // 7, "go". An unfinished tail is left out.
  for (size_t end; (end = queue.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(queue.substr(start, end - start));
  return lines;
}

std::vector<std::string> take_queued(EnginePlayer& engine) {
  auto lines = queued(engine);
  engine.command_queue().take_all();
  return lines;
}

void engine_thinks(GameControl& control) {
  control.engine().go();
  control.show_engine_thinking();
}

void start_position(Game& game) {
  game.position = BoardPosition{};
  read_fen(kStandardStartFen, game.position);
  game.clear_record();
  game.shown_ply = 0;
  game.stored_plies = 0;
}

void play_moves(GameControl& control, const std::vector<std::string>& sanMoves) {
  for (const auto& san : sanMoves) {
    BoardPosition& p = control.game().position;
    const std::string coord = read_move_text(p, san, p.black_to_move()).coord;
    MoveRec move = coord_to_move(p, coord);
    commit_move(control, coord);
    // The commit writes the record; the board is advanced here. Without the flip the next SAN
    // would be read for the wrong side.
    engine_library::make_move(&p, &move);
    p.flip_side_to_move();
  }
}

void fill_record(Game& game, const std::vector<std::string>& cells) {
  game.clear_record();
  for (size_t i = 0; i < cells.size(); ++i) {
    // Row 0 holds no moves, so cells 0 and 1 go to row 1 and cell 2 opens row 2.
    const int row = static_cast<int>(i / 2 + 1);
    if (i % 2 == 0) game.set_record_row_label(row, std::to_string(row) + ".");
    game.set_record_cell(row, i % 2 == 0 ? 1 : 2, cells[i]);
  }
  game.stored_plies = static_cast<int16_t>(cells.size());
}

void show_ply(GameControl& control, int plies) {
  control.game().shown_ply = static_cast<int16_t>(plies);
  control.game().position = replay_to_ply(control, plies, false, false);
}

void load_game_file(GameControl& control, const std::string& bytes) {
  const auto file =
      std::filesystem::temp_directory_path() / ("game_core_load_" + std::to_string(getpid()));
  // The temporary stream closes at the end of this statement, so the bytes are on disk before
  // load_game opens the file.
  std::ofstream(file, std::ios::binary) << bytes;
  load_game(control, [&](FileNameMode, const std::string&) { return file.string(); });
  std::filesystem::remove(file);
}
