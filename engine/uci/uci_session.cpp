// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/uci/uci_session.h"

#include <algorithm>
#include <sstream>

#include "engine/protocol/output_lines.h"
#include "engine/rules/uci_move.h"
#include "engine/search/evaluate.h"
#include "engine/search/score.h"

namespace corvane::engine {
namespace {

// Turns lines of UCI text into calls on the searcher and the game, and the searcher's callbacks
// back into UCI text. handle() runs on the thread that reads the commands, while report() and
// finish() are called back from the search. answer_mutex_ guards the state of a held answer and
// out_mutex_ the stream; where both are needed, answer_mutex_ is taken first. Commands that
// replace the position or start a search first end the one running, so its answer goes out before
// the next begins.
constexpr int kDefaultHashMb = 48;
constexpr int kMaxHashMb = 16384;
constexpr int kMaxMultiPv = 8;

// Returns the text after the first occurrence of word, less leading spaces, or an empty view when
// word is missing or only spaces follow. The result points into line's characters and must not
// outlive them.
std::string_view after_word(std::string_view line, std::string_view word) {
  const size_t at = line.find(word);
  if (at == std::string_view::npos) return {};
  line.remove_prefix(at + word.size());
  const size_t first = line.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : line.substr(first);
}

std::string score_text(const SearchInfo& info) {
  std::string text;
  if (is_mate_value(info.score)) {
    text = "mate ";
    text += std::to_string(mate_moves(info.score));
  } else {
    text = "cp ";
    text += std::to_string(info.score);
  }
  if (info.lower_bound) text += " lowerbound";
  if (info.upper_bound) text += " upperbound";
  return text;
}

// stoi reads a leading number, so "12x" gives 12; it throws when there is none or it does not fit
// an int, and then fallback counts.
int to_int(const std::string& text, int fallback) {
  try {
    return std::stoi(text);
  } catch (...) {
    return fallback;
  }
}

}  // namespace

// The searcher may report a shortfall through write(), which needs out_ and out_mutex_; both are
// declared before searcher_ and so exist by then.
UciSession::UciSession(std::ostream& out)
    : out_(out), searcher_(Searcher::Priority::kEqual, [this](const SettingShortfall& shortfall) {
        write("info string " + shortfall_reason(shortfall));
      }) {
  searcher_.set_hash_mb(kDefaultHashMb);
}

// The search must have ended before the members go: its callbacks use answer_mutex_ and the held
// moves, which are destroyed before searcher_.
UciSession::~UciSession() {
  searcher_.stop();
  searcher_.wait();
}

// Line, line feed and flush go out under one lock, so lines from the search and from the reading
// thread cannot mix, and a GUI at the other end of a pipe gets each at once.
void UciSession::write(const std::string& line) {
  std::lock_guard lock(out_mutex_);
  out_ << line << '\n' << std::flush;
}

bool UciSession::handle(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::string command;
  in >> command;
  if (command == "uci") {
    write("id name Corvane Chess 3.06");
    write("id author the Corvane Chess developers");
    write("option name Hash type spin default " + std::to_string(kDefaultHashMb) + " min 1 max " +
          std::to_string(kMaxHashMb));
    write("option name Threads type spin default 1 min 1 max 64");
    write("option name Ponder type check default false");
    write("option name Skill type spin default 100 min 1 max 100");
    write("option name MultiPV type spin default 1 min 1 max " + std::to_string(kMaxMultiPv));
    write("option name Evaluation type combo default HandWritten var Network var HandWritten");
    write("uciok");
  } else if (command == "isready") {
    // Ready once the settings are carried out (a large table takes a while),
    // so that they do not eat into the next search's time; a search goes on.
    searcher_.wait_for_settings();
    write("readyok");
  } else if (command == "ucinewgame") {
    stop();
    searcher_.new_game();
    game_.reset();
  } else if (command == "setoption") {
    set_option(line);
  } else if (command == "position") {
    stop();
    set_position(line);
  } else if (command == "go") {
    stop();
    go(line);
  } else if (command == "stop") {
    stop();
  } else if (command == "ponderhit") {
    searcher_.ponderhit();
    std::lock_guard lock(answer_mutex_);
    // If the search has already ended, its held answer goes out here; if not, finish() finds the
    // hold lifted and writes it later.
    hold_answer_ = false;
    if (answer_held_) {
      answer_held_ = false;
      write_best_move(held_best_, held_ponder_);
    }
  } else if (command == "quit") {
    stop();
    return false;
  }
  return true;
}

// "setoption name Hash value 64" leaves "Hash value 64" in name; " value " is found at 4, so the
// value starts at 4 + 7 = 11 and the name is cut to "Hash". Without " value " the whole rest is
// the name and the value is empty.
void UciSession::set_option(std::string_view line) {
  std::string name(after_word(line, "name "));
  const size_t value_at = name.find(" value ");
  const std::string value = value_at == std::string::npos ? "" : name.substr(value_at + 7);
  name = name.substr(0, value_at);
  std::transform(name.begin(), name.end(), name.begin(), ::tolower);
  // Numbers out of range are clamped to the limits and unreadable ones give the default: "Hash"
  // with 0 sets 1, with "abc" 48.
  if (name == "hash")
    searcher_.set_hash_mb(std::clamp(to_int(value, kDefaultHashMb), 1, kMaxHashMb));
  else if (name == "threads")
    searcher_.set_threads(std::clamp(to_int(value, 1), 1, 64));
  else if (name == "multipv")
    multi_pv_ = std::clamp(to_int(value, 1), 1, kMaxMultiPv);
  else if (name == "skill")
    searcher_.set_skill(std::clamp(to_int(value, 100), 1, 100));
  else if (name == "evaluation")
    set_evaluation(value == "Network" || value == "network" ? Evaluation::kNetwork
                                                            : Evaluation::kHandWritten);
  // "Ponder" only tells that "go ponder" may come; nothing to set.
}

void UciSession::set_position(std::string_view line) {
  std::string_view args = after_word(line, "position");
  const size_t moves_at = args.find("moves");
  const std::string_view setup = args.substr(0, moves_at);
  if (setup.rfind("startpos", 0) == 0)
    game_.reset();
  else if (setup.rfind("fen", 0) == 0 && !game_.set_fen(after_word(setup, "fen"))) {
    write("info string the position is unchanged: its FEN cannot be read");
    return;
  }
  if (moves_at == std::string_view::npos) return;
  std::istringstream in{std::string(args.substr(moves_at + 5))};
  for (std::string text; in >> text;) {
    // Each move is read against the position the earlier ones led to, so it has to be played
    // before the next is read.
    const Move m = move_from_uci(game_.position(), text);
    if (!m) {
      // A GUI that sent it has lost track of the game; say where we stopped.
      write("info string " + text + " is no legal move here; the moves from it on are left out");
      break;
    }
    game_.play(m);
  }
}

void UciSession::go(std::string_view line) {
  SearchLimits limits;
  limits.lines = multi_pv_;
  std::istringstream in{std::string(line)};
  std::string word;
  in >> word;  // "go"
  bool word_pending = false;  // a word that ended a list of moves, still to be read
  while (word_pending || in >> word) {
    word_pending = false;
    std::string value;
    if (word == "searchmoves") {
      // The list runs until the first word that is no move of the position.
      while (in >> word) {
        const Move m = move_from_uci(game_.position(), word);
        if (!m) {
          // The word is already taken from the stream, so the outer loop must use it without
          // reading again: in "go searchmoves e2e4 depth 8", "depth" ends the list and then takes
          // 8 as its value.
          word_pending = true;
          break;
        }
        limits.search_moves.push_back(m);
      }
      continue;
    }
    if (word == "infinite") {
      limits.infinite = true;
      continue;
    }
    if (word == "ponder") {
      limits.ponder = true;
      continue;
    }
    if (!(in >> value)) break;
    // Unreadable numbers count as 0. Negative ones are raised to 0, clock times to at least 1:
    // "movetime -35" gives 0, "wtime -35" gives 1.
    const long long n = to_int(value, 0);
    if (word == "movetime")
      limits.move_time_ms = int(std::max(0LL, n));
    else if (word == "depth")
      limits.depth = int(std::max(0LL, n));
    else if (word == "nodes")
      limits.nodes = uint64_t(std::max(0LL, n));
    else if (word == "wtime")
      limits.time[kWhite] = int(std::max(1LL, n));
    else if (word == "btime")
      limits.time[kBlack] = int(std::max(1LL, n));
    else if (word == "winc")
      limits.inc[kWhite] = int(std::max(0LL, n));
    else if (word == "binc")
      limits.inc[kBlack] = int(std::max(0LL, n));
    else if (word == "movestogo")
      limits.moves_to_go = int(std::max(0LL, n));
  }
  {
    std::lock_guard lock(answer_mutex_);
    // Set before the search starts, since finish() may run on another thread as soon as it does
    // and must not see the flags of the previous search.
    hold_answer_ = limits.infinite || limits.ponder;
    answer_held_ = false;
  }
  searcher_.start(
      game_.start_fen(), game_.moves(), limits, [this](const SearchInfo& info) { report(info); },
      [this](Move best, Move ponder) { finish(best, ponder); });
}

// Gets the answer out by one of two ways: a held one is written here, and a search still running
// writes its own through finish(), which no longer finds a hold.
void UciSession::stop() {
  {
    std::lock_guard lock(answer_mutex_);
    hold_answer_ = false;
    if (answer_held_) {
      answer_held_ = false;
      write_best_move(held_best_, held_ponder_);
    }
  }
  // The lock is released by now: finish() takes it as the search ends, and waiting for the search
  // while holding it could hang both.
  searcher_.stop();
  searcher_.wait();
}

void UciSession::finish(Move best, Move ponder) {
  std::lock_guard lock(answer_mutex_);
  if (hold_answer_) {
    answer_held_ = true;
    held_best_ = best;
    held_ponder_ = ponder;
    return;
  }
  write_best_move(best, ponder);
}

void UciSession::write_best_move(Move best, Move ponder) {
  std::string line = "bestmove ";
  // Without a best move the answer is UCI's null move, "0000", and no ponder move follows.
  line += best ? move_to_uci(best) : "0000";
  if (best && ponder) line += " ponder " + move_to_uci(ponder);
  write(line);
}

void UciSession::report(const SearchInfo& info) {
  // The line is put together first and written by one write(), so no other output can land inside
  // it.
  std::ostringstream line;
  line << "info depth " << info.depth << " seldepth " << info.sel_depth << " multipv " << info.line
       << " score " << score_text(info) << " nodes " << info.nodes << " nps " << info.nps
       << " time " << info.time_ms << " hashfull " << info.hash_full;
  if (!info.pv.empty()) line << " pv";
  for (Move m : info.pv) line << ' ' << move_to_uci(m);
  write(line.str());
}

void run_uci(std::istream& in, std::ostream& out) {
  in.tie(nullptr);
  // Both ways out of the loop, "quit" and the end of the input, destroy the session, which waits
  // for the search.
  UciSession session(out);
  for (std::string line; std::getline(in, line);)
    if (!session.handle(line)) break;
}

}  // namespace corvane::engine
