// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in engine library that records the lines it receives.
#include <string>

#include "core/engine_exports.h"

namespace {
std::string received;
}

extern "C" CORVANE_EXPORT void corvane_ReceiveTxt(const char* line) {
  received += line;
  received += '|';
}

// Test access: the lines received so far, each followed by '|'.
extern "C" CORVANE_EXPORT const char* double_Received() { return received.c_str(); }
extern "C" CORVANE_EXPORT void double_Clear() { received.clear(); }
