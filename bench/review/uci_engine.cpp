// SPDX-License-Identifier: GPL-3.0-or-later
#include "uci_engine.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

namespace corvane::review_bench {

// Runs a UCI engine as a child process and talks to it line by line over two pipes. The
// constructor returns only after the engine has answered the handshake and taken its options;
// analyse then sends one search and reads up to its bestmove, so an object handles one search at a
// time. If the engine ends early, read_line throws.
UciEngine::UciEngine(const std::string& program,
                     const std::vector<std::pair<std::string, std::string>>& options) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipe for " + program);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start " + program);
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails. The parent then meets the end of the pipe while waiting for
    // "uciok" and throws.
    _exit(127);
  }
  close(in[0]);
  // While the parent held this write end, it would never see end of file after the engine exits.
  close(out[1]);
  to_engine_ = fdopen(in[1], "w");
  from_engine_ = fdopen(out[0], "r");
  send("uci");
  wait_for("uciok");
  for (const auto& [name, value] : options) send("setoption name " + name + " value " + value);
  send("isready");
  wait_for("readyok");
}

UciEngine::~UciEngine() {
  if (to_engine_) {
    std::fputs("quit\n", to_engine_);
    std::fclose(to_engine_);
  }
  if (from_engine_) std::fclose(from_engine_);
  // Collects the ended child, which would otherwise remain as a zombie.
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

void UciEngine::send(const std::string& line) {
  std::fputs((line + "\n").c_str(), to_engine_);
  // Without the flush the command could sit in the buffer while both sides wait.
  std::fflush(to_engine_);
}

std::string UciEngine::read_line() {
  std::string line;
  for (int c = std::fgetc(from_engine_); c != '\n'; c = std::fgetc(from_engine_)) {
    if (c == EOF) throw std::runtime_error("the engine ended");
    line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void UciEngine::wait_for(const std::string& first_word) {
  while (read_line().rfind(first_word, 0) != 0) {
  }
}

UciAnalysis UciEngine::analyse(const std::string& position, const std::string& go) {
  send("position " + position);
  send("go " + go);
  UciAnalysis analysis;
  for (;;) {
    const std::string line = read_line();
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "bestmove") return analysis;
    if (word != "info" || line.find(" score ") == std::string::npos) continue;
    // Bounds are a search's guesses on its way, not its result.
    if (line.find("lowerbound") != std::string::npos ||
        line.find("upperbound") != std::string::npos)
      continue;
    if (line.find(" multipv ") != std::string::npos &&
        line.find(" multipv 1 ") == std::string::npos)
      continue;
    UciAnalysis next;
    while (words >> word) {
      if (word == "score") {
        std::string kind;
        words >> kind >> next.value;
        next.mate = kind == "mate";
      } else if (word == "pv") {
        // The moves run to the end of the line, so this also ends the outer loop.
        for (std::string move; words >> move;) next.line.push_back(move);
      }
    }
    // Each accepted line replaces the one before, so the last before bestmove is returned.
    analysis = std::move(next);
  }
}

}  // namespace corvane::review_bench
