// SPDX-License-Identifier: GPL-3.0-or-later
// clock_level_uci LIB.so: a UCI engine that plays the engine library as the
// window program plays a game with a clock. For each "go" it sends the
// program's lines, "force", "setboard FEN moves ...", the side to move,
// "movenumber N", "skill S T", "clock W B I" (with wtime/btime), "sync" and
// "go", and answers with the move of the move line "White(N): SAN " or
// "Black(N): SAN ", checked as the program checks it (the side, the number,
// a legal move). Faults are reported as "info string ERROR ...".
//
// Options: Skill (1..100) and MoveTime (tenths of a second) make the
// level's "skill S T" line; the clock replaces T wherever one is given.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/protocol/engine_game.h"
#include "engine/protocol/san.h"
#include "engine/rules/position.h"
#include "engine/rules/uci_move.h"
#include "library_engine.h"

namespace {

using corvane::engine::EngineGame;
using corvane::engine::Move;

// Longer than any move may take: one without an answer by then is a fault.
constexpr std::chrono::hours kPatience{1};

struct Session {
  LibraryEngine* engine = nullptr;
  int skill = 100;
  int tenths = 10;
  std::string fen{corvane::engine::Position::kStartFen};
  std::vector<std::string> moves;  // coordinate form, as UCI gives them
};

void say(const std::string& line) { std::cout << line << '\n' << std::flush; }

std::string option_value(const std::string& line, const std::string& name) {
  const std::string key = "name " + name + " value ";
  const size_t at = line.find(key);
  return at == std::string::npos ? "" : line.substr(at + key.size());
}

void set_position(Session& s, const std::string& line) {
  std::istringstream in(line);
  std::string word;
  in >> word >> word;  // "position", then "startpos" or "fen"
  s.fen = corvane::engine::Position::kStartFen;
  s.moves.clear();
  if (word == "fen") {
    std::string fen;
    while (in >> word && word != "moves") fen += (fen.empty() ? "" : " ") + word;
    s.fen = fen;
  } else {
    in >> word;  // "moves", if any
  }
  while (in >> word) s.moves.push_back(word);
}

// The game as the engine will know it, or an error text.
std::string replay(const Session& s, EngineGame& game) {
  if (!game.set_fen(s.fen)) return "the FEN cannot be read: " + s.fen;
  for (const std::string& text : s.moves) {
    const Move m = corvane::engine::move_from_uci(game.position(), text);
    if (!m) return "no legal move: " + text;
    game.play(m);
  }
  return "";
}

// The number after word in a "go" line, or fallback.
long long go_value(const std::string& line, const std::string& word, long long fallback) {
  std::istringstream in(line);
  for (std::string w; in >> w;)
    if (w == word && in >> w) return std::atoll(w.c_str());
  return fallback;
}

void go(Session& s, const std::string& line) {
  EngineGame game;
  if (const std::string fault = replay(s, game); !fault.empty()) {
    say("info string ERROR " + fault);
    say("bestmove 0000");
    return;
  }
  const bool black = game.position().side_to_move() == corvane::engine::kBlack;
  // The ply the FEN gives, then one for each move: what the program shows.
  EngineGame start;
  start.set_fen(s.fen);
  const int ply = start.ply() + int(s.moves.size());

  std::string setboard = "setboard " + s.fen;
  if (!s.moves.empty()) {
    setboard += " moves";
    for (const std::string& m : s.moves) setboard += " " + m;
  }
  LibraryEngine& e = *s.engine;
  e.send("force");
  e.send(setboard);
  e.send(black ? "black" : "white");
  e.send("movenumber " + std::to_string(ply));
  e.send("skill " + std::to_string(s.skill) + " " + std::to_string(s.tenths));
  const long long wtime = go_value(line, "wtime", -1), btime = go_value(line, "btime", -1);
  if (wtime >= 0 && btime >= 0) {
    const long long inc = go_value(line, black ? "binc" : "winc", 0);
    const auto ms = [](long long v) { return std::to_string(std::clamp(v, 0LL, 86'400'000LL)); };
    e.send("clock " + ms(wtime) + " " + ms(btime) + " " + ms(inc));
  }
  e.send("sync");
  e.send("go");

  static const std::regex form(R"(^(White|Black)\(([0-9]+)\): ([^ ]+) $)");
  const auto began = std::chrono::steady_clock::now();
  for (;;) {
    const std::optional<std::string> out = e.next_line(kPatience);
    if (!out) {
      say("info string ERROR no move line");
      say("bestmove 0000");
      return;
    }
    std::smatch m;
    if (!std::regex_match(*out, m, form)) {
      // "analyze complete" answers the "force"; a report of the last game's
      // end may still be on its way. Anything else is a fault.
      if (out->rfind("Error", 0) == 0 || out->rfind("Illegal", 0) == 0)
        say("info string ERROR " + *out);
      continue;
    }
    const Move move = corvane::engine::move_from_san(game.position(), m[3].str());
    if (m[1] != (black ? "Black" : "White") || std::stoi(m[2]) != ply / 2 + 1 || !move) {
      say("info string ERROR move line out of turn or not legal: " + *out);
      say("bestmove 0000");
      return;
    }
    const auto used = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - began);
    say("info time " + std::to_string(used.count()));
    say("bestmove " + corvane::engine::move_to_uci(move));
    return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIB.so\n", argv[0]);
    return 2;
  }
  Session s;
  s.engine = &LibraryEngine::start(argv[1]);
  // The program's start-up lines.
  for (const char* line : {"mt = 1", "hash=48M", "hashp=8M", "computer", "ponder off", "new"})
    s.engine->send(line);
  for (std::string line; std::getline(std::cin, line);) {
    if (line == "uci") {
      say("id name Corvane Chess levels on a clock");
      say("option name Skill type spin default 100 min 1 max 100");
      say("option name MoveTime type spin default 10 min 1 max 36000");
      say("uciok");
    } else if (line == "isready") {
      // Ready once the engine has acted on every line before: the start-up
      // lines set up its tables, which must not eat into a clock. It takes
      // lines in order and answers "force" while idle with "analyze complete".
      s.engine->send("force");
      for (std::optional<std::string> out; (out = s.engine->next_line(kPatience));)
        if (*out == "analyze complete") break;
      say("readyok");
    } else if (line == "ucinewgame") {
      s.engine->send("new");
    } else if (line.rfind("setoption", 0) == 0) {
      if (const std::string v = option_value(line, "Skill"); !v.empty()) s.skill = std::stoi(v);
      if (const std::string v = option_value(line, "MoveTime"); !v.empty()) s.tenths = std::stoi(v);
    } else if (line.rfind("position", 0) == 0) {
      set_position(s, line);
    } else if (line.rfind("go", 0) == 0) {
      go(s, line);
    } else if (line == "quit") {
      std::fflush(stdout);
      std::_Exit(0);  // the engine's thread never returns
    }
  }
  std::_Exit(0);
}
