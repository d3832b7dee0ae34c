// SPDX-License-Identifier: GPL-3.0-or-later
// The six C exports of the engine library, shared by the library (which
// defines them) and the program (which resolves them at run time).
#pragma once

#include <cstdint>

#include "core/records.h"

// The library marks its definitions with this so that they alone are
// exported from an otherwise hidden-by-default shared object.
#define CORVANE_EXPORT __attribute__((visibility("default")))

extern "C" {

typedef void (*InputCallback)(int32_t waitFlag);
typedef void (*OutputCallback)(int32_t length);

// Runs the engine on the calling thread; does not return while it runs.
CORVANE_EXPORT void corvane_EngineStart(InputCallback input, OutputCallback output);
// Inside the output callback: copies the pending line into buffer.
CORVANE_EXPORT void corvane_GetTxt(char* buffer);
// Inside the input callback, at most once per call: one command line.
CORVANE_EXPORT void corvane_ReceiveTxt(const char* line);
// Every legal move of side (low byte 0 White, else Black) into a zeroed list.
CORVANE_EXPORT void corvane_GetMove(const BoardPosition* position, int32_t side, MoveList* list);
// Non-zero low 16 bits when side's king (0 White, -1 Black) is attacked.
CORVANE_EXPORT int32_t corvane_KingAttacked(const BoardPosition* position, int32_t side);
// Applies move in place; blackToMove is left for the caller to flip.
CORVANE_EXPORT void corvane_MakeMove(BoardPosition* position, const MoveRec* move);

}  // extern "C"

// File name of the library, looked up in the program's own folder only.
inline constexpr const char* kEngineLibraryFile = "libCorvaneChess.so";
