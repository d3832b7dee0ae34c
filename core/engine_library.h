// The engine library as the program sees it: the six exports, resolved on
// first use from the program's own folder only (never the working directory
// or a library search path). When the library or one of its functions is
// missing, each call keeps what its buffers held: an empty move list, an
// unchanged position, a result of 0, a line lost.
#pragma once

#include <cstdint>
#include <string>

#include "core/engine_exports.h"

namespace EngineLibrary {

// Loads the library once and keeps the handle; true when it is present.
bool Load();
bool Present();

void EngineStart(InputCallback input, OutputCallback output);
void GetTxt(char* buffer);
void ReceiveTxt(const char* line);
void GetMove(const BoardPosition* position, int32_t side, MoveList* list);
int32_t KingAttacked(const BoardPosition* position, int32_t side);
void MakeMove(BoardPosition* position, const MoveRec* move);

// The full path the library is loaded from: the program's folder and
// kEngineLibraryFile, unless a test chose another file before the first use.
std::string LibraryPath();
void UseLibraryFileForTesting(const std::string& path);

// What the user is told when the library is missing: nothing can be played
// or replayed without it, and the path shows where it belongs.
std::string MissingLibraryMessage();

}  // namespace EngineLibrary
