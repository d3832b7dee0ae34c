// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the position text reader and writer: any text read
// into a record and written back must read back as the same record, and the
// reader must write nothing outside the record's squares and fields.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "notation/position_text.h"

using namespace corvane::notation;

namespace {

#pragma pack(push, 1)
struct GuardedPosition {
  uint8_t before[16];
  BoardPosition position;
  uint8_t after[16];
};
#pragma pack(pop)

constexpr uint8_t kGuard = 0xA5;

void Check(bool condition) {
  if (!condition) std::abort();
}

// Guard bytes around the record and on its non-square bytes; the squares
// start empty, so that every square the text leaves alone reads back alike.
GuardedPosition Guarded() {
  GuardedPosition g;
  std::memset(&g, kGuard, sizeof g);
  for (int y = 1; y <= 8; ++y)
    for (int x = 1; x <= 8; ++x) g.position.set(x, y, 0);
  return g;
}

bool GuardsKept(const GuardedPosition& g) {
  for (int i = 0; i < 16; ++i)
    if (g.before[i] != kGuard || g.after[i] != kGuard) return false;
  for (int i = 0; i <= 8; ++i)
    if (g.position.squares[i] != kGuard) return false;
  for (int y = 1; y <= 8; ++y)
    if (g.position.squares[9 * y] != kGuard) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  GuardedPosition read = Guarded();
  read_fen(text, read.position);
  Check(GuardsKept(read));

  const std::string written = write_fen(read.position);
  GuardedPosition back = Guarded();
  read_fen(written, back.position);
  Check(GuardsKept(back));
  Check(std::memcmp(&back, &read, sizeof read) == 0);
  Check(write_fen(back.position) == written);
  return 0;
}
