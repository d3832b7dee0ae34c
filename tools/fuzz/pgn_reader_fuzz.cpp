// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the PGN reader and the game text reader of the
// clipboard: any text gives a game or a fault on one of its lines, and a
// game written as PGN reads back to the same game and the same bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "notation/game_text.h"
#include "notation/pgn_reader.h"
#include "notation/pgn_writer.h"

namespace {

using corvane::notation::PgnFault;
using corvane::notation::PgnGame;

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckRead(std::string_view text, const corvane::notation::PgnReadResult& read) {
  if (const auto* fault = std::get_if<PgnFault>(&read)) {
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    Check(fault->line >= 1 && fault->line <= lines && !fault->reason.empty());
    return;
  }
  const PgnGame& game = std::get<PgnGame>(read);
  const std::string written = corvane::notation::pgn_text(game);
  const auto again = corvane::notation::read_pgn(written);
  Check(std::holds_alternative<PgnGame>(again));
  const PgnGame& reread = std::get<PgnGame>(again);
  Check(reread.moves == game.moves && reread.start_fen == game.start_fen &&
        reread.result == game.result);
  Check(corvane::notation::pgn_text(reread) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckRead(text, corvane::notation::read_pgn(text));
  CheckRead(text, corvane::notation::read_game_text(text));
  return 0;
}
