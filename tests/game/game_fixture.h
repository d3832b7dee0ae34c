// SPDX-License-Identifier: GPL-3.0-or-later
// Common set-up of the game core tests: a game control of their own with
// the recording window, an empty settings store, and the real engine
// library's rules.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine_reactions.h"
#include "game/game_control.h"
#include "tests/game/recording_window.h"

class GameCoreTest : public ::testing::Test {
 protected:
  void SetUp() override;

  corvane::game::GameControl& control() { return control_; }
  corvane::game::Game& game() { return control_.game(); }
  corvane::game::EnginePlayer& engine() { return control_.engine(); }

  corvane::game::GameControl control_{corvane::game::react_to_engine_output};
  RecordingWindow window{control_};
};

// The queued engine lines, in order; take_queued also empties the queue.
std::vector<std::string> queued(const corvane::game::EnginePlayer& engine);
std::vector<std::string> take_queued(corvane::game::EnginePlayer& engine);

// The engine thinks on its move, as after "go" ("go" is queued).
void engine_thinks(corvane::game::GameControl& control);

// Sets the board to the standard start with an empty record.
void start_position(corvane::game::Game& game);

// Plays SAN moves from the current position as the move input does: commit,
// apply, flip the side.
void play_moves(corvane::game::GameControl& control, const std::vector<std::string>& sanMoves);

// Fills the record with the given cells (half-move 1 first) and sets
// PlyCount, as the game loader does, leaving the board as it is.
void fill_record(corvane::game::Game& game, const std::vector<std::string>& cells);

// Loads the game file of the given bytes as "Load Game" does, from a file
// of its own that is removed afterwards.
void load_game_file(corvane::game::GameControl& control, const std::string& bytes);

// The position after the first plies half-moves of the record, shown as the
// navigation does.
void show_ply(corvane::game::GameControl& control, int plies);
