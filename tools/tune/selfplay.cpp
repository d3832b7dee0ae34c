// SPDX-License-Identifier: GPL-3.0-or-later
// Plays fast games of the engine against itself and writes sampled quiet
// positions with the game's result, for the tuner.
//
//   corvane_selfplay OUT.txt [games=2000] [threads=4] [nodes=4000] [seed=1] [keep=4]
//
// Each line is "FEN;R;S" with R the result from White's side (1, 0.5, 0)
// and S the search's score of the position from White's side; about one
// quiet position in keep is written.
// Openings are eight random legal plies from the start position, so that
// the games differ; a game ends by the rules, by adjudication when one side
// has been winning by more than ten pawns for eight plies, or after 300 plies.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/rules/movegen.h"
#include "engine/rules/position.h"
#include "engine/search/searcher.h"

namespace {

using namespace corvane::engine;

struct Game {
  std::vector<std::string> samples;
  double white_score = 0.5;
};

Game play_game(Searcher& searcher, std::mt19937_64& rng, uint64_t nodes, unsigned keep) {
  Game game;
  std::deque<StateInfo> states(1);
  Position pos;
  pos.set_fen(Position::kStartFen, states.back());
  std::vector<Move> moves;
  int winning_plies = 0;
  int winning_side = 0;

  searcher.new_game();
  for (int ply = 0; ply < 300; ++ply) {
    const MoveList<kLegal> legal(pos);
    if (legal.size() == 0) {
      if (pos.in_check()) game.white_score = pos.side_to_move() == kWhite ? 0.0 : 1.0;
      return game;
    }
    if (is_draw(pos, 0) || pos.is_insufficient_material()) return game;

    Move move;
    if (ply < 8) {
      move = (legal.begin() + rng() % legal.size())->move;
    } else {
      SearchLimits limits;
      limits.nodes = nodes;
      Value score = 0;
      searcher.start(
          std::string(Position::kStartFen), moves, limits,
          [&score](const SearchInfo& info) {
            if (!info.lower_bound && !info.upper_bound)
              score = info.score;  // a completed iteration's
          },
          [&move](Move best, Move) { move = best; });
      searcher.wait();
      const int white_view = pos.side_to_move() == kWhite ? score : -score;
      if (std::abs(white_view) > 1000) {
        const int side = white_view > 0 ? 1 : -1;
        winning_plies = side == winning_side ? winning_plies + 1 : 1;
        winning_side = side;
        if (winning_plies >= 8) {
          game.white_score = side > 0 ? 1.0 : 0.0;
          return game;
        }
      } else {
        winning_plies = 0;
      }
      // Quiet positions only: the evaluation is fitted to static values.
      if (!pos.in_check() && !pos.capture_or_promotion(move) && std::abs(score) < 800 &&
          rng() % keep == 0)
        game.samples.push_back(pos.fen() + ';' + std::to_string(white_view));
    }
    moves.push_back(move);
    states.emplace_back();
    pos.do_move(move, states.back());
  }
  return game;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: corvane_selfplay OUT.txt [games] [threads] [nodes] [seed] [keep]\n");
    return 2;
  }
  const int games = argc > 2 ? std::atoi(argv[2]) : 2000;
  const int threads = argc > 3 ? std::atoi(argv[3]) : 4;
  const uint64_t nodes = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 4000;
  const uint64_t seed = argc > 5 ? std::strtoull(argv[5], nullptr, 10) : 1;
  const unsigned keep = argc > 6 ? unsigned(std::max(1, std::atoi(argv[6]))) : 4;

  std::ofstream out(argv[1]);
  std::mutex out_mutex;
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      Searcher searcher;
      searcher.set_hash_mb(8);
      std::mt19937_64 rng(seed * 1000003 + uint64_t(t));
      for (int g = next++; g < games; g = next++) {
        const Game game = play_game(searcher, rng, nodes, keep);
        std::lock_guard lock(out_mutex);
        for (const std::string& sample : game.samples) {
          const size_t score_at = sample.rfind(';');
          out << sample.substr(0, score_at) << ';' << game.white_score << sample.substr(score_at)
              << '\n';
        }
        if ((g + 1) % 100 == 0) std::fprintf(stderr, "%d games\n", g + 1);
      }
    });
  }
  for (std::thread& t : pool) t.join();
  return 0;
}
