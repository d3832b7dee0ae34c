// The engine command queue and the input callback that is the program's
// message pump while the engine runs.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane::game {

// Appends command and a line feed to engine_session().command_queue, unchanged.
void queue_engine_command(std::string_view command);

// The input callback handed to the engine: processes window messages,
// sleeps while the engine is idle and nothing is queued, and delivers at
// most one queued line per call.
void engine_input_callback(int32_t wait_flag);

}  // namespace corvane::game
