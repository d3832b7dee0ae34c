// Start-up and the engine's side of the main loop: main() runs
// start_program, which prepares the game and hands the thread
// to the engine library; engine output then arrives in engine_output_callback.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::game {

// The start-up sequence: prepares the main window,
// queues the engine options ("ponder on", "mt = N", "hash=48M", "hashp=8M",
// "computer"), waits half a second processing window messages, sets up the
// board view and the game (initialize_program, queuing "new" and the
// strength line), probes the engine library and shows the window.
// With the library present it then runs the engine and does not return;
// without it, it says so in a message box and returns, and the caller runs
// the ordinary event loop.
void start_program();

// Processes window messages until more than `seconds` have passed.
void wait_seconds(float seconds);

// The engine's thread count from the text of NUMBER_OF_PROCESSORS: its
// leading number, 8 at most; 1 for less than 2 or no number at all.
int16_t thread_count_from_processors(std::string_view text);

// Fills text (a buffer of spaces) with the engine's pending output line;
// does nothing when the library was not found.
void read_engine_text(std::string& text);

// The output callback handed to the engine: reads the pending line of length
// characters and hands it to handle_engine_output.
void engine_output_callback(int32_t length);

// Reacts to one line of engine output: the game-end phrases ("White mates",
// "Black mates", "stalemate", "claim a draw"), a draw offer or resignation,
// "analyze complete", and the move line ("Black(1): e5 "). The engine's move
// is played only when its number is the one due and it is a legal move of
// the position; any other move line is dropped, the commands return to idle
// and the position is marked for re-sending.
void handle_engine_output(std::string_view line);

}  // namespace corvane::game
