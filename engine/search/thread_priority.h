// SPDX-License-Identifier: GPL-3.0-or-later
// Scheduling priority of the calling thread, for search threads that must
// leave a processor to the thread that serves the window program.
#pragma once

namespace corvane::engine {

// Lowers the calling thread's priority a few steps; threads it starts
// inherit the lower priority. Does nothing where the system has no such
// setting or refuses it.
void lower_this_thread_priority();

}  // namespace corvane::engine
