// The window message pump of the one GUI thread.
#pragma once

namespace Platform {

// Handles every pending window message, deferred deletions included.
void ProcessPendingMessages();
// Sleeps until a window message arrives and handles it; uses no CPU while
// it waits.
void WaitForMessage();
// Handles window messages as they arrive for the given time, sleeping
// between them; uses no CPU while none arrives.
void ProcessMessagesFor(int milliseconds);

}  // namespace Platform
