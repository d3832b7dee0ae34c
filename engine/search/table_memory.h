// SPDX-License-Identifier: GPL-3.0-or-later
// Memory for the search's large tables (the transposition table, the pawn
// tables): taken only as far as the machine has it, and zeroed on several
// threads, so that a table of many GiB neither exhausts the machine nor
// holds the engine up for seconds.
#pragma once

#include <bit>
#include <cstddef>
#include <memory>

namespace corvane::engine {

struct TableMemoryRelease {
  void operator()(void* memory) const;
};
using TableMemory = std::unique_ptr<void, TableMemoryRelease>;

// Zeroed memory for a table of `bytes`, aligned for the table's entries;
// when that much cannot be had, the largest half, quarter, ... of it that
// can, down to `floor` bytes, which is taken whatever the machine has left.
// Memory can be had when the allocator gives it and it leaves the machine a
// share of the memory it has available now. `bytes` becomes the size had;
// the result is null only when not even `floor` bytes can be had.
TableMemory allocate_table_memory(size_t& bytes, size_t floor);

// The size setting, in MiB, of a table of `had` bytes where mb MiB asked
// for `wanted`: mb halved as often as the memory was.
inline size_t mb_had(size_t mb, size_t wanted, size_t had) {
  return had >= wanted ? mb : mb >> std::bit_width(wanted / had - 1);
}

// Zeroes a table, on several threads when it is large.
void zero_table_memory(void* memory, size_t bytes);

}  // namespace corvane::engine
