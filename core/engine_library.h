// SPDX-License-Identifier: GPL-3.0-or-later
// The engine library as the program sees it: the six exports, resolved on
// first use from the program's own folder only (never the working directory
// or a library search path). When the library or one of its functions is
// missing, each call keeps what its buffers held: an empty move list, an
// unchanged position, a result of 0, a line lost.
#pragma once

#include <cstdint>
#include <string>

#include "core/engine_exports.h"

namespace corvane::core::engine_library {

// Loads the library on first use and keeps the handle for the whole run;
// true when it is present.
bool available();

// corvane_EngineStart: runs the engine on the calling thread.
void start(InputCallback input, OutputCallback output);
// corvane_GetTxt: copies the pending output line into buffer.
void read_output_line(char* buffer);
// corvane_ReceiveTxt: hands the engine one command line.
void send_command_line(const char* line);
// corvane_GetMove, corvane_KingAttacked, corvane_MakeMove.
void generate_moves(const BoardPosition* position, int32_t side, MoveList* list);
int32_t king_attacked(const BoardPosition* position, int32_t side);
void make_move(BoardPosition* position, const MoveRec* move);

// The full path the library is loaded from: the program's folder and
// kEngineLibraryFile, unless a test chose another file before the first use.
std::string library_path();
void use_library_file_for_testing(const std::string& path);

// What the user is told when the library is missing: nothing can be played
// or replayed without it, and the path shows where it belongs.
std::string missing_library_message();

}  // namespace corvane::core::engine_library
