// The window message pump of the one GUI thread.
#pragma once

namespace Platform {

// Handles every pending window message, deferred deletions included.
void ProcessPendingMessages();
// Sleeps until a window message arrives and handles it; uses no CPU while
// it waits.
void WaitForMessage();

}  // namespace Platform
