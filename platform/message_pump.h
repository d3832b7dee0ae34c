// SPDX-License-Identifier: GPL-3.0-or-later
// The window message pump of the one GUI thread.
#pragma once

namespace corvane::platform {

// Handles every pending window message, deferred deletions included.
void process_pending_messages();
// Sleeps until a window message arrives and handles it; uses no CPU while
// it waits.
void wait_for_message();
// Handles window messages as they arrive for the given time, sleeping
// between them; uses no CPU while none arrives.
void process_messages_for(int milliseconds);

}  // namespace corvane::platform
