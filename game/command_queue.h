// The engine command queue and the input callback that is the program's
// message pump while the engine runs.
#pragma once

#include <cstdint>
#include <string_view>

// Appends command and a line feed to Game.CommandQueue, unchanged.
void QueueEngineCommand(std::string_view command);

// The input callback handed to the engine: processes window messages,
// sleeps while the engine is idle and nothing is queued, and delivers at
// most one queued line per call.
void EngineInputCallback(int32_t waitFlag);
