// SPDX-License-Identifier: GPL-3.0-or-later
// The review judged against a strong reference on real games: every
// position of each game is searched by the oracle (Stockfish at a fixed
// depth, its results kept in a cache file so that runs resume) and by our
// engine at the review's budget; both are reviewed by the review's own
// code. Printed: the share of the oracle's blunders that our review marks
// "??", the share of our "??" that the oracle finds within 10 points of
// winning chance, and the time our analysis takes for an 80-half-move game.
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/engine_library.h"
#include "core/rules.h"
#include "notation/checked_move.h"
#include "notation/move_text.h"
#include "notation/pgn_reader.h"
#include "notation/position_text.h"
#include "review/game_review.h"
#include "review/winning_chance.h"
#include "uci_engine.h"

namespace corvane::review_bench {
namespace {

using review::Evaluation;
using review::GameReview;
using review::MoveClass;
using review::PositionAnalysis;

// Replays PGN games into lists of positions, has two UCI engines search them on worker threads,
// and compares the move classes that follow from each set of results. The indexing set up by
// read_games carries through to the end: move i leads from position i to position i + 1, and both
// engines' results are stored under the same game and position numbers. run finishes the oracle's
// pass before ours starts. Only the oracle's pass uses the cache, so the seconds reported for our
// engine come from searches made in this run.
struct Options {
  std::vector<std::string> files;
  int per_file = 10;
  std::string oracle = "/usr/games/stockfish";
  std::string oracle_go = "depth 18";
  std::string ours;  // our UCI front end; beside this program by default
  std::string ours_go = "movetime 100";
  // A second, longer search of the positions before and after each move
  // whose drop by the first is at least verify_from: where a verdict is in
  // doubt, as a review in two passes would do.
  std::string verify_go;
  // In points of winning chance, as drop_of gives them; it has an effect only when verify_go is
  // set.
  double verify_from = 15;
  // Applied to our centipawn scores only: mate distances are not scaled, and the oracle's budget
  // keeps its factor of 1.
  double ours_scale = review::kEngineCentipawnScale;  // our centipawns times this
  std::vector<std::pair<std::string, std::string>> ours_options;
  int jobs = 3;
  std::string cache = "/work/data/review-bench/oracle.tsv";
  bool verbose = false;
  std::string dump;  // a file for every position's two evaluations
};

struct Position {
  std::string fen;
  BoardPosition board{};
  bool white_to_move = true;
  bool forced = false;
  // When set, this is the position's evaluation and no engine is asked about it.
  std::optional<Evaluation> terminal;  // mate or stalemate on the board
};

struct Game {
  std::string name;
  std::vector<std::string> moves;
  std::vector<Position> positions;  // one more than the moves
};

// Because this never returns, callers such as the value lambda in read_options need no result
// after calling it.
[[noreturn]] void usage() {
  std::cerr << "review_bench [--per-file N] [--jobs J] [--oracle PATH] [--oracle-go 'depth 18']\n"
               "             [--ours PATH] [--ours-go 'movetime 100'] [--ours-option Name=value]\n"
               "             [--verify-go 'movetime 1000'] [--verify-from 15] [--ours-scale 1.2]\n"
               "             [--cache FILE] [--verbose] [--dump FILE] GAMES.pgn...\n";
  std::exit(2);
}

Options read_options(int argc, char** argv) {
  Options options;
  // "bin/review_bench" gives "bin/corvane-uci". Without a slash rfind returns npos, npos + 1 wraps
  // to 0 and the prefix is empty, so the bare name is looked up in the current directory.
  options.ours =
      std::string(argv[0]).substr(0, std::string(argv[0]).rfind('/') + 1) + "corvane-uci";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the argument after the option and moves the loop's own i past it, so that the value is
    // not read again as an option or a file name.
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage();
      return argv[++i];
    };
    if (arg == "--per-file")
      options.per_file = std::stoi(value());
    else if (arg == "--jobs")
      options.jobs = std::stoi(value());
    else if (arg == "--oracle")
      options.oracle = value();
    else if (arg == "--oracle-go")
      options.oracle_go = value();
    else if (arg == "--ours")
      options.ours = value();
    else if (arg == "--ours-go")
      options.ours_go = value();
    else if (arg == "--verify-go")
      options.verify_go = value();
    else if (arg == "--verify-from")
      options.verify_from = std::stod(value());
    else if (arg == "--ours-scale")
      options.ours_scale = std::stod(value());
    else if (arg == "--ours-option") {
      const std::string option = value();
      // Split at the first equals sign, so the value may contain others: "Name=a=b" gives "Name"
      // and "a=b".
      const size_t equals = option.find('=');
      if (equals == std::string::npos) usage();
      options.ours_options.emplace_back(option.substr(0, equals), option.substr(equals + 1));
    } else if (arg == "--cache")
      options.cache = value();
    else if (arg == "--verbose")
      options.verbose = true;
    else if (arg == "--dump")
      options.dump = value();
    else if (arg.rfind("--", 0) == 0)
      usage();
    else
      options.files.push_back(arg);
  }
  if (options.files.empty()) usage();
  return options;
}

// The texts of the games of a PGN file, each from its first tag.
std::vector<std::string> game_texts(const std::string& file) {
  std::ifstream in(file);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  std::vector<std::string> games;
  // Anything before the first tag is dropped, and a file without the tag yields no games.
  size_t start = text.find("[Event ");
  while (start != std::string::npos) {
    // The leading newline makes a later game count only where its tag begins a line.
    const size_t next = text.find("\n[Event ", start + 1);
    // The newline stays with the earlier game: with start 0 and next 99 the count is 100, and the
    // next game starts at 100. For the last game npos takes all that is left.
    games.push_back(text.substr(start, next == std::string::npos ? next : next + 1 - start));
    start = next == std::string::npos ? next : next + 1;
  }
  return games;
}

Position position_of(const BoardPosition& board) {
  Position position;
  position.board = board;
  position.fen = notation::write_fen(board);
  position.white_to_move = !board.black_to_move();
  const MoveList legal = core::legal_moves(board, board.black_to_move());
  position.forced = legal.count == 1;
  // With no legal move, a side in check is mated, recorded as a mate at distance 0 seen from that
  // side; without check it is stalemate, worth 0 centipawns.
  if (legal.count == 0)
    position.terminal = core::king_in_check(board, board.black_to_move())
                            ? Evaluation::of_side_to_move(true, 0, position.white_to_move)
                            : Evaluation::of_centipawns(0);
  return position;
}

std::vector<Game> read_games(const Options& options) {
  std::vector<Game> games;
  for (const std::string& file : options.files) {
    int taken = 0;
    for (const std::string& text : game_texts(file)) {
      if (taken == options.per_file) break;
      const notation::PgnReadResult read = notation::read_pgn(text);
      const auto* pgn = std::get_if<notation::PgnGame>(&read);
      // Texts that cannot be read or hold no moves are passed over without counting towards
      // per_file, since taken grows only when a game is named below.
      if (!pgn || pgn->moves.empty()) continue;
      Game game;
      game.name = file.substr(file.rfind('/') + 1) + " #" + std::to_string(++taken);
      game.moves = pgn->moves;
      BoardPosition board{};
      notation::read_fen(pgn->start_fen, board);
      // The start position goes in before any move, which gives n moves their n + 1 positions.
      game.positions.push_back(position_of(board));
      for (const std::string& san : pgn->moves) {
        // The text of a move has meaning only on the board it is played from, so the moves are
        // resolved one at a time as the board advances. One that does not fit ends the whole run:
        // skipping it would put moves and positions out of step.
        const std::optional<MoveRec> move = notation::legal_move_of_text(board, san);
        if (!move) throw std::runtime_error(game.name + ": cannot replay " + san);
        notation::play_move(board, *move);
        game.positions.push_back(position_of(board));
      }
      games.push_back(std::move(game));
    }
  }
  return games;
}

// The oracle's results by position, kept in a file of lines
// "go<TAB>fen<TAB>cp|mate<TAB>value<TAB>line".
class OracleCache {
 public:
  explicit OracleCache(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string go, fen, kind, value, moves;
      // A line with fewer than four fields is skipped, so its position is simply searched again.
      if (!std::getline(fields, go, '\t') || !std::getline(fields, fen, '\t') ||
          !std::getline(fields, kind, '\t') || !std::getline(fields, value, '\t'))
        continue;
      // Not checked for success, because a stored result may have an empty line of moves.
      std::getline(fields, moves);
      UciAnalysis analysis{kind == "mate", std::stoi(value), {}};
      std::istringstream words(moves);
      for (std::string move; words >> move;) analysis.line.push_back(move);
      // The search command is part of the key, so results at "depth 18" are not used for a run at
      // another depth. If a key occurs twice in the file, the later line wins.
      results_[go + "\t" + fen] = analysis;
    }
  }

  // Returns a copy made under the lock, so the caller holds nothing that another worker's keep
  // could change.
  std::optional<UciAnalysis> find(const std::string& go, const std::string& fen) {
    const std::lock_guard lock(mutex_);
    const auto found = results_.find(go + "\t" + fen);
    if (found == results_.end()) return std::nullopt;
    return found->second;
  }

  void keep(const std::string& go, const std::string& fen, const UciAnalysis& analysis) {
    // The lock covers the file as well as the map, which keeps the lines of different workers from
    // mixing.
    const std::lock_guard lock(mutex_);
    results_[go + "\t" + fen] = analysis;
    // Opened, appended to and closed for each result, so the searches finished so far are on file
    // if the run is stopped.
    std::ofstream out(path_, std::ios::app);
    out << go << '\t' << fen << '\t' << (analysis.mate ? "mate" : "cp") << '\t' << analysis.value
        << '\t';
    for (const std::string& move : analysis.line) out << move << ' ';
    out << '\n';
  }

 private:
  std::string path_;
  std::mutex mutex_;
  std::map<std::string, UciAnalysis> results_;
};

// UCI's text of a move ("e2e4", "e7e8q", "e1g1") from the coordinate text
// ("e2-e4", "e7-e8=Q", "o-o").
std::string uci_text(const BoardPosition& board, const MoveRec& move) {
  const std::string coord = notation::move_to_coord(board, move);
  // The castling text names no squares, so the rank comes from the side to move: "o-o" is "e1g1"
  // for White and "e8g8" for Black.
  const std::string rank = board.black_to_move() ? "8" : "1";
  if (coord == "o-o") return "e" + rank + "g" + rank;
  if (coord == "o-o-o") return "e" + rank + "c" + rank;
  std::string uci;
  for (const char c : coord) {
    if (c == '-' || c == 'x' || c == '=') continue;
    // Lower case matters for promotions: "e7-e8=Q" loses its dash and equals sign and becomes
    // "e7e8q". The cast to unsigned char is there because tolower is undefined for negative
    // values.
    uci += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return uci;
}

// Spells out every legal move and compares the texts instead of parsing the engine's, so a
// malformed or illegal move simply matches nothing.
std::optional<MoveRec> move_of_uci(const BoardPosition& board, const std::string& uci) {
  const MoveList legal = core::legal_moves(board, board.black_to_move());
  for (int i = 0; i < legal.count; ++i)
    if (uci_text(board, legal.moves[i]) == uci) return legal.moves[i];
  return std::nullopt;
}

// The engine's line in SAN, as far as its moves are legal.
std::vector<std::string> san_line(BoardPosition board, const std::vector<std::string>& line) {
  std::vector<std::string> sans;
  for (const std::string& uci : line) {
    const std::optional<MoveRec> move = move_of_uci(board, uci);
    if (!move) break;
    // The SAN is written before the move is played, because it describes the move from the
    // position it starts in. The board is this function's own copy, so the caller's stays as it
    // was.
    sans.push_back(notation::record_san(board, *move));
    notation::play_move(board, *move);
  }
  return sans;
}

PositionAnalysis analysis_of(const Position& position, const UciAnalysis& uci, double scale) {
  PositionAnalysis analysis;
  analysis.forced = position.forced;
  // A finished game takes its evaluation from the board; the engine result passed in is ignored
  // and the best line stays empty.
  if (position.terminal) {
    analysis.evaluation = *position.terminal;
    return analysis;
  }
  // With a scale of 1.2, 150 centipawns become 180, rounded to the nearest whole number. A mate's
  // value is a number of moves and must stay as it is.
  const int value = uci.mate ? uci.value : static_cast<int>(std::lround(uci.value * scale));
  analysis.evaluation = Evaluation::of_side_to_move(uci.mate, value, position.white_to_move);
  analysis.best_line = san_line(position.board, uci.line);
  return analysis;
}

struct Analysed {
  std::vector<std::vector<PositionAnalysis>> positions;  // by game
  std::vector<double> seconds;                           // by game
};

// How one engine searches.
struct Budget {
  std::string go;
  std::string verify_go;  // none when empty
  double verify_from = 15;
  double scale = 1;
};

// An oracle's blunder beyond doubt: well past the threshold.
constexpr double kClearBlunderDrop = 40;

// Both chances are taken for the same side, so a positive result is what the move cost it: from 70
// down to 25 is a drop of 45, beyond kClearBlunderDrop.
double drop_of(const review::ReviewedMove& move) {
  return review::winning_chance(move.best, move.white) -
         review::winning_chance(move.after, move.white);
}

// Every position of every game searched, the games shared among jobs
// engines, each game's positions in order by one of them; then, with a
// verifying search, the positions around each doubtful move again.
Analysed analyse(const std::vector<Game>& games, const std::string& program,
                 const std::vector<std::pair<std::string, std::string>>& engine_options,
                 const Budget& budget, int jobs, OracleCache* cache) {
  Analysed analysed;
  // Sized before any thread starts, so the outer vectors never move. Each worker then writes only
  // to the slots of the games it has drawn, which is why no lock guards the results.
  analysed.positions.resize(games.size());
  analysed.seconds.resize(games.size());
  std::atomic<size_t> next{0};
  std::mutex print;
  std::vector<std::thread> workers;
  for (int job = 0; job < jobs; ++job)
    workers.emplace_back([&] {
      // One engine per worker, started at the first search that needs it: a worker that finds all
      // its positions in the cache starts no process.
      std::optional<UciEngine> engine;
      const auto search = [&](const Position& position, const std::string& go) {
        // Filled from the first source that applies: an empty result for a finished position, then
        // the cache, then the engine. Only the engine's results are written to the cache.
        std::optional<UciAnalysis> uci;
        if (position.terminal)
          uci = UciAnalysis{};
        else if (cache)
          uci = cache->find(go, position.fen);
        if (!uci) {
          if (!engine) engine.emplace(program, engine_options);
          uci = engine->analyse("fen " + position.fen, go);
          if (cache) cache->keep(go, position.fen, *uci);
        }
        return analysis_of(position, *uci, budget.scale);
      };
      // The atomic increment hands each index to one worker only, so a long game holds up its own
      // worker while the others draw the next ones.
      for (size_t g = next++; g < games.size(); g = next++) {
        const Game& game = games[g];
        std::vector<PositionAnalysis>& positions = analysed.positions[g];
        const auto start = std::chrono::steady_clock::now();
        for (const Position& position : game.positions)
          positions.push_back(search(position, budget.go));
        int verified = 0;
        if (!budget.verify_go.empty()) {
          const bool black_first = !game.positions[0].white_to_move;
          // This review of the first results serves only to pick out the doubtful moves; run
          // reviews the final ones again.
          const GameReview first = review::review_game(game.moves, positions, black_first);
          // Flags rather than immediate searches, because neighbouring moves share a position: if
          // moves 7 and 8 are both doubtful, positions 7, 8 and 9 are searched once each.
          std::vector<bool> again(positions.size(), false);
          // Forced moves and moves that match the engine's own choice are left out, whatever their
          // drop.
          for (size_t i = 0; i < first.moves.size(); ++i)
            if (!first.moves[i].forced && first.moves[i].best_move() != first.moves[i].san &&
                drop_of(first.moves[i]) >= budget.verify_from)
              again[i] = again[i + 1] = true;
          for (size_t i = 0; i < positions.size(); ++i)
            if (again[i]) {
              positions[i] = search(game.positions[i], budget.verify_go);
              ++verified;
            }
        }
        // Wall-clock time for the game, including the second pass and, where the engine was first
        // needed in this game, its start.
        analysed.seconds[g] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::lock_guard lock(print);
        std::cerr << "  " << game.name << ": " << game.positions.size() << " positions, "
                  << verified << " verified, " << analysed.seconds[g] << " s\n";
      }
    });
  // The workers hold references to this function's locals, so all must end before it returns.
  for (std::thread& worker : workers) worker.join();
  return analysed;
}

}  // namespace

int run(int argc, char** argv) {
  const Options options = read_options(argc, argv);
  if (!core::engine_library::available()) {
    std::cerr << "the engine library is missing: " << core::engine_library::library_path() << "\n";
    return 1;
  }
  const std::vector<Game> games = read_games(options);
  int plies = 0;
  for (const Game& game : games) plies += static_cast<int>(game.moves.size());
  std::cout << "Games: " << games.size() << ", half-moves: " << plies << "\n";

  std::cerr << "Oracle " << options.oracle << " (" << options.oracle_go << "):\n";
  // One cache is shared by all of the oracle's workers, and its own mutex keeps that orderly.
  OracleCache cache(options.cache);
  Budget oracle_budget;
  oracle_budget.go = options.oracle_go;
  const Analysed oracle = analyse(games, options.oracle, {{"Threads", "1"}, {"Hash", "64"}},
                                  oracle_budget, options.jobs, &cache);
  std::cerr << "Ours " << options.ours << " (" << options.ours_go << "):\n";
  std::vector<std::pair<std::string, std::string>> ours_options = options.ours_options;
  // analyse has joined the oracle's workers by now, so their engines take no processor time from
  // ours while it is timed. The null cache makes every unfinished position a real search.
  const Analysed ours =
      analyse(games, options.ours, ours_options,
              Budget{options.ours_go, options.verify_go, options.verify_from, options.ours_scale},
              options.jobs, nullptr);

  if (!options.dump.empty()) {
    // game, ply, White's centipawns by the oracle and by ours (a mate as +-100000)
    std::ofstream out(options.dump);
    const auto cp = [](const Evaluation& e) {
      return e.mate ? (e.white_mates ? 100000 : -100000) : e.centipawns;
    };
    for (size_t g = 0; g < games.size(); ++g)
      for (size_t i = 0; i < games[g].positions.size(); ++i)
        out << g << '\t' << i << '\t' << cp(oracle.positions[g][i].evaluation) << '\t'
            << cp(ours.positions[g][i].evaluation) << '\n';
  }

  int oracle_blunders = 0, found = 0, marked = 0, false_marks = 0;
  int clear_blunders = 0, clear_found = 0, found_as_mistake = 0;
  int oracle_mistakes = 0, ours_mistakes = 0, agreed_classes = 0, moves = 0;
  double seconds = 0;
  int positions = 0;
  for (size_t g = 0; g < games.size(); ++g) {
    const bool black_first = !games[g].positions[0].white_to_move;
    // Both reviews get the same moves and the same first side and differ only in the evaluations,
    // so entry i in each is the same move.
    const GameReview truth = review::review_game(games[g].moves, oracle.positions[g], black_first);
    const GameReview review = review::review_game(games[g].moves, ours.positions[g], black_first);
    for (size_t i = 0; i < truth.moves.size(); ++i) {
      const review::ReviewedMove& t = truth.moves[i];
      const review::ReviewedMove& r = review.moves[i];
      ++moves;
      // The comparisons here and below add 1 or 0 to their counters.
      agreed_classes += t.move_class == r.move_class;
      oracle_mistakes += t.move_class == MoveClass::kMistake;
      ours_mistakes += r.move_class == MoveClass::kMistake;
      const bool oracle_blunder = t.move_class == MoveClass::kBlunder;
      const bool ours_blunder = r.move_class == MoveClass::kBlunder;
      oracle_blunders += oracle_blunder;
      found += oracle_blunder && ours_blunder;
      // Relies on MoveClass being ordered by severity. Blunders that we mark as blunders count
      // here too, so this figure is never below found.
      found_as_mistake += oracle_blunder && r.move_class >= MoveClass::kMistake;
      const bool clear = oracle_blunder && drop_of(t) >= kClearBlunderDrop;
      clear_blunders += clear;
      clear_found += clear && ours_blunder;
      marked += ours_blunder;
      const bool false_mark = ours_blunder && drop_of(t) < review::kInaccuracyDrop;
      false_marks += false_mark;
      // Prints only the moves on which the two disagree about a blunder; the ply shown counts from
      // 1.
      if (options.verbose && (oracle_blunder != ours_blunder))
        std::printf("  %s ply %zu %s: oracle %.1f (%s, best %s), ours %.1f (%s, best %s)%s\n",
                    games[g].name.c_str(), i + 1, t.san.c_str(), drop_of(t),
                    std::string(review::glyph_of(t.move_class)).c_str(), t.best_move().c_str(),
                    drop_of(r), std::string(review::glyph_of(r.move_class)).c_str(),
                    r.best_move().c_str(), false_mark ? " FALSE" : "");
    }
    seconds += ours.seconds[g];
    positions += static_cast<int>(games[g].positions.size());
  }
  // An empty whole gives 0 instead of a division by zero, for instance when the oracle finds no
  // blunders.
  const auto share = [](int part, int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; };
  std::printf("Our engine: %s", options.ours_go.c_str());
  for (const auto& [name, value] : options.ours_options)
    std::printf(", %s=%s", name.c_str(), value.c_str());
  if (!options.verify_go.empty())
    std::printf(", verified from a drop of %g with %s", options.verify_from,
                options.verify_go.c_str());
  if (options.ours_scale != 1) std::printf(", centipawns times %g", options.ours_scale);
  std::printf("; oracle: %s\n", options.oracle_go.c_str());
  std::printf("Oracle's blunders marked ??: %d of %d (%.1f %%)\n", found, oracle_blunders,
              share(found, oracle_blunders));
  std::printf(
      "  marked ?? or ?: %d (%.1f %%); of those dropping %g or more, ??: %d of %d (%.1f %%)\n",
      found_as_mistake, share(found_as_mistake, oracle_blunders), kClearBlunderDrop, clear_found,
      clear_blunders, share(clear_found, clear_blunders));
  std::printf("Our ?? within 10 points by the oracle: %d of %d (%.1f %%)\n", false_marks, marked,
              share(false_marks, marked));
  std::printf("Same class as the oracle's: %.1f %% of %d moves; mistakes: oracle %d, ours %d\n",
              share(agreed_classes, moves), moves, oracle_mistakes, ours_mistakes);
  // Average time per position times 81: 400 positions in 48 s are 0.12 s each, so 9.7 s. The
  // seconds are summed over the games, so running several jobs side by side does not divide the
  // figure.
  std::printf("Review of an 80-half-move game (81 positions): %.1f s\n",
              positions == 0 ? 0.0 : seconds / positions * 81);
  return 0;
}

}  // namespace corvane::review_bench

int main(int argc, char** argv) {
  // Errors thrown on this thread, such as a move that cannot be replayed or an option whose number
  // does not parse, end here with status 1; wrong usage exits with 2.
  try {
    return corvane::review_bench::run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}
