// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's stockfish as a reference: started once, asked for perft counts
// with the time each takes, measured from the command to the total line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvane::bench {

class StockfishProcess {
 public:
  // Starts /usr/games/stockfish (installing the package with apt-get when
  // missing and running as root); nullopt when it cannot be had.
  static std::optional<StockfishProcess> start();
  StockfishProcess(StockfishProcess&& other) noexcept;
  StockfishProcess& operator=(StockfishProcess&&) = delete;
  ~StockfishProcess();

  struct PerftResult {
    uint64_t nodes;
    double seconds;
  };
  // Single thread, as "go perft" always is.
  PerftResult perft(const std::string& fen, int depth);

 private:
  StockfishProcess(int pid, int to_engine, int from_engine);
  void send(const std::string& line);
  std::optional<std::string> read_line();  // nullopt at end of output
  void wait_for(const std::string& prefix);

  int pid_ = -1, to_engine_ = -1, from_engine_ = -1;
  std::string buffer_;
};

}  // namespace corvane::bench
