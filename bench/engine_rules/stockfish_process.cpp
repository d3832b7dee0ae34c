// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/engine_rules/stockfish_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace corvane::bench {

namespace {
// Runs the engine as a child process and speaks UCI to it over two pipes, one for its input and
// one for its output. Start-up forks the child and completes the handshake before the object is
// handed out; each perft then sends a position, waits for the engine and times the count. All
// reading goes through one buffer, so replies are consumed strictly in order.
constexpr const char* kStockfish = "/usr/games/stockfish";
}

std::optional<StockfishProcess> StockfishProcess::start() {
  if (access(kStockfish, X_OK) != 0 && geteuid() == 0) {
    std::printf("stockfish missing: installing the Debian package\n");
    if (std::system("DEBIAN_FRONTEND=noninteractive apt-get install -y stockfish >/dev/null") != 0)
      return std::nullopt;
  }
  if (access(kStockfish, X_OK) != 0) return std::nullopt;
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return std::nullopt;
  const int pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    execl(kStockfish, kStockfish, static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit keeps the child from flushing its copy of the parent's
    // stdio buffers.
    _exit(127);
  }
  // The parent drops the child's ends: while it held out[1] open, read could never report end of
  // output.
  close(in[0]);
  close(out[1]);
  StockfishProcess sf(pid, in[1], out[0]);
  sf.send("uci");
  sf.wait_for("uciok");
  sf.send("setoption name Threads value 1");
  sf.send("isready");
  sf.wait_for("readyok");
  return sf;
}

StockfishProcess::StockfishProcess(int pid, int to_engine, int from_engine)
    : pid_(pid), to_engine_(to_engine), from_engine_(from_engine) {}

StockfishProcess::StockfishProcess(StockfishProcess&& other) noexcept
    : pid_(other.pid_),
      to_engine_(other.to_engine_),
      from_engine_(other.from_engine_),
      buffer_(std::move(other.buffer_)) {
  // A pid of -1 makes the moved-from object's destructor do nothing, so the child is stopped and
  // reaped once.
  other.pid_ = other.to_engine_ = other.from_engine_ = -1;
}

StockfishProcess::~StockfishProcess() {
  if (pid_ < 0) return;
  send("quit");
  close(to_engine_);
  close(from_engine_);
  waitpid(pid_, nullptr, 0);
}

void StockfishProcess::send(const std::string& line) {
  const std::string text = line + "\n";
  if (write(to_engine_, text.data(), text.size()) < 0) std::perror("stockfish");
}

std::optional<std::string> StockfishProcess::read_line() {
  for (;;) {
    // One read may bring part of a line or several lines; what follows the first newline stays
    // buffered for the next call.
    const size_t eol = buffer_.find('\n');
    if (eol != std::string::npos) {
      std::string line = buffer_.substr(0, eol);
      buffer_.erase(0, eol + 1);
      return line;
    }
    char chunk[4096];
    const ssize_t n = read(from_engine_, chunk, sizeof chunk);
    if (n <= 0) return std::nullopt;
    buffer_.append(chunk, size_t(n));
  }
}

void StockfishProcess::wait_for(const std::string& prefix) {
  for (auto line = read_line(); line && line->rfind(prefix, 0) != 0; line = read_line()) {
  }
}

StockfishProcess::PerftResult StockfishProcess::perft(const std::string& fen, int depth) {
  send("position fen " + fen);
  // Waiting for readyok keeps the position's set-up out of the timed span.
  send("isready");
  wait_for("readyok");
  const auto start = std::chrono::steady_clock::now();
  send("go perft " + std::to_string(depth));
  for (;;) {
    const auto line = read_line();
    if (!line) return {0, 0};
    if (line->rfind("Nodes searched: ", 0) == 0) {
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // The prefix is 16 characters long, so "Nodes searched: 400" is parsed from the "4".
      return {std::strtoull(line->c_str() + 16, nullptr, 10), seconds};
    }
  }
}

}  // namespace corvane::bench
