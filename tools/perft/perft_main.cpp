// SPDX-License-Identifier: GPL-3.0-or-later
// perft FEN DEPTH [--divide] [--exports]
//
// Counts the leaves of the legal-move tree of FEN to DEPTH ("startpos" for
// the standard start), on the rules core or, with --exports, through the
// engine library's rules exports as the program uses them. --divide prints
// the count below each root move first.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/exports/board_conversion.h"
#include "engine/rules/perft.h"
#include "engine/rules/position.h"
#include "engine/rules/uci_move.h"
#include "tools/perft/export_perft.h"

using namespace corvane::engine;

namespace {

int usage() {
  std::fprintf(stderr, "usage: perft FEN|startpos DEPTH [--divide] [--exports]\n");
  return 2;
}

// The record move as coordinate text, e.g. e7e8=5 for a promotion to code 5.
std::string record_move_text(const MoveRec& m) {
  char text[24];
  const int n = std::snprintf(text, sizeof text, "%c%d%c%d", 'a' + m.fromX - 1, 9 - m.fromY,
                              'a' + m.toX - 1, 9 - m.toY);
  if (m.promo) std::snprintf(text + n, sizeof text - n, "=%d", m.promo);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string_view fen_arg = argv[1];
  const int depth = std::atoi(argv[2]);
  bool divide = false, exports = false;
  for (int i = 3; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--divide")
      divide = true;
    else if (flag == "--exports")
      exports = true;
    else
      return usage();
  }

  Position pos;
  StateInfo st;
  if (!pos.set_fen(fen_arg == "startpos" ? Position::kStartFen : fen_arg, st)) {
    std::fprintf(stderr, "perft: unusable FEN\n");
    return 2;
  }

  const auto start = std::chrono::steady_clock::now();
  uint64_t nodes = 0;
  if (exports) {
    const BoardPosition record = record_from_position(pos);
    if (divide) {
      for (const auto& [move, count] : corvane::tools::export_perft_divide(record, depth)) {
        std::printf("%s: %llu\n", record_move_text(move).c_str(), (unsigned long long)count);
        nodes += count;
      }
    } else {
      nodes = corvane::tools::export_perft(record, depth);
    }
  } else if (divide) {
    for (const DivideEntry& e : perft_divide(pos, depth)) {
      std::printf("%s: %llu\n", move_to_uci(e.move).c_str(), (unsigned long long)e.nodes);
      nodes += e.nodes;
    }
  } else {
    nodes = perft(pos, depth);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("nodes %llu\ntime %.3f s\nspeed %.1f Mnodes/s\n", (unsigned long long)nodes, seconds,
              seconds > 0 ? nodes / seconds / 1e6 : 0.0);
  return 0;
}
