// SPDX-License-Identifier: GPL-3.0-or-later
// Running the program against the real engine library. The engine's loop
// never returns, so a run takes place in a child process of the test (a
// death test) that ends with _exit.
#pragma once

// Whether the engine library with its text protocol is built next to the
// tests; a test without it is skipped.
bool real_engine_built();

// Prepares the child process for a run: it is ended after seconds if it
// hangs, has a settings store of its own named after name with the stored
// strength level, and gives the engine two threads.
void prepare_real_engine_run(const char* name, unsigned seconds, const char* level);
