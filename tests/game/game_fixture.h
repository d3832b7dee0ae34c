// Common set-up of the game core tests: a fresh game state, the recording
// window, an empty settings store, and the real engine library's rules.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "tests/game/recording_window.h"

class GameCoreTest : public ::testing::Test {
 protected:
  void SetUp() override;

  RecordingWindow window;
};

// The queued engine lines, in order; TakeQueued also empties the queue.
std::vector<std::string> Queued();
std::vector<std::string> TakeQueued();

// Sets the board to the standard start with an empty record.
void StartPosition();

// Plays SAN moves from the current position as the move input does: commit,
// apply, flip the side.
void PlayMoves(const std::vector<std::string>& sanMoves);

// Fills the record with the given cells (half-move 1 first) and sets
// PlyCount, as the game loader does, leaving the board as it is.
void FillRecord(const std::vector<std::string>& cells);

// The position after the first plies half-moves of the record, shown as the
// navigation does.
void ShowPly(int plies);
