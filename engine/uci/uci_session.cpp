#include "engine/uci/uci_session.h"

#include <algorithm>
#include <sstream>

#include "engine/rules/uci_move.h"
#include "engine/search/score.h"

namespace corvane::engine {
namespace {

constexpr int kDefaultHashMb = 48;
constexpr int kMaxHashMb = 16384;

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
    const int plies = info.score > 0 ? kValueMate - info.score : kValueMate + info.score;
    const int moves = (plies + 1) / 2;
    text = "mate ";
    text += std::to_string(info.score > 0 ? moves : -moves);
  } else {
    text = "cp ";
    text += std::to_string(info.score);
  }
  if (info.lowerBound) text += " lowerbound";
  if (info.upperBound) text += " upperbound";
  return text;
}

int to_int(const std::string& text, int fallback) {
  try {
    return std::stoi(text);
  } catch (...) {
    return fallback;
  }
}

}  // namespace

UciSession::UciSession(std::ostream& out) : out_(out) { searcher_.setHashMb(kDefaultHashMb); }

UciSession::~UciSession() {
  searcher_.stop();
  searcher_.wait();
}

void UciSession::Write(const std::string& line) {
  std::lock_guard lock(outMutex_);
  out_ << line << '\n' << std::flush;
}

bool UciSession::Handle(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::string command;
  in >> command;
  if (command == "uci") {
    Write("id name Corvane Chess 3.06");
    Write("id author the Corvane Chess developers");
    Write("option name Hash type spin default " + std::to_string(kDefaultHashMb) + " min 1 max " +
          std::to_string(kMaxHashMb));
    Write("option name Threads type spin default 1 min 1 max 64");
    Write("option name Ponder type check default false");
    Write("option name Skill type spin default 100 min 1 max 100");
    Write("uciok");
  } else if (command == "isready") {
    Write("readyok");
  } else if (command == "ucinewgame") {
    Stop();
    searcher_.newGame();
    game_.reset();
  } else if (command == "setoption") {
    SetOption(line);
  } else if (command == "position") {
    Stop();
    SetPosition(line);
  } else if (command == "go") {
    Stop();
    Go(line);
  } else if (command == "stop") {
    Stop();
  } else if (command == "ponderhit") {
    searcher_.ponderhit();
    std::lock_guard lock(answerMutex_);
    holdAnswer_ = false;
    if (answerHeld_) {
      answerHeld_ = false;
      WriteBestMove(heldBest_, heldPonder_);
    }
  } else if (command == "quit") {
    Stop();
    return false;
  }
  return true;
}

void UciSession::SetOption(std::string_view line) {
  std::string name(after_word(line, "name "));
  const size_t value_at = name.find(" value ");
  const std::string value = value_at == std::string::npos ? "" : name.substr(value_at + 7);
  name = name.substr(0, value_at);
  std::transform(name.begin(), name.end(), name.begin(), ::tolower);
  if (name == "hash")
    searcher_.setHashMb(std::clamp(to_int(value, kDefaultHashMb), 1, kMaxHashMb));
  else if (name == "threads")
    searcher_.setThreads(std::clamp(to_int(value, 1), 1, 64));
  else if (name == "skill")
    searcher_.setSkill(std::clamp(to_int(value, 100), 1, 100));
  // "Ponder" only tells that "go ponder" may come; nothing to set.
}

void UciSession::SetPosition(std::string_view line) {
  std::string_view args = after_word(line, "position");
  const size_t moves_at = args.find("moves");
  const std::string_view setup = args.substr(0, moves_at);
  if (setup.rfind("startpos", 0) == 0)
    game_.reset();
  else if (setup.rfind("fen", 0) == 0 && !game_.set_fen(after_word(setup, "fen")))
    return;
  if (moves_at == std::string_view::npos) return;
  std::istringstream in{std::string(args.substr(moves_at + 5))};
  for (std::string text; in >> text;) {
    const Move m = move_from_uci(game_.position(), text);
    if (!m) break;
    game_.play(m);
  }
}

void UciSession::Go(std::string_view line) {
  SearchLimits limits;
  std::istringstream in{std::string(line)};
  std::string word;
  in >> word;  // "go"
  while (in >> word) {
    std::string value;
    if (word == "infinite") {
      limits.infinite = true;
      continue;
    }
    if (word == "ponder") {
      limits.ponder = true;
      continue;
    }
    if (!(in >> value)) break;
    const long long n = to_int(value, 0);
    if (word == "movetime")
      limits.moveTimeMs = int(std::max(0LL, n));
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
      limits.movesToGo = int(std::max(0LL, n));
  }
  {
    std::lock_guard lock(answerMutex_);
    holdAnswer_ = limits.infinite || limits.ponder;
    answerHeld_ = false;
  }
  searcher_.start(
      game_.start_fen(), game_.moves(), limits, [this](const SearchInfo& info) { Report(info); },
      [this](Move best, Move ponder) { Finish(best, ponder); });
}

void UciSession::Stop() {
  {
    std::lock_guard lock(answerMutex_);
    holdAnswer_ = false;
    if (answerHeld_) {
      answerHeld_ = false;
      WriteBestMove(heldBest_, heldPonder_);
    }
  }
  searcher_.stop();
  searcher_.wait();
}

void UciSession::Finish(Move best, Move ponder) {
  std::lock_guard lock(answerMutex_);
  if (holdAnswer_) {
    answerHeld_ = true;
    heldBest_ = best;
    heldPonder_ = ponder;
    return;
  }
  WriteBestMove(best, ponder);
}

void UciSession::WriteBestMove(Move best, Move ponder) {
  std::string line = "bestmove ";
  line += best ? move_to_uci(best) : "0000";
  if (best && ponder) line += " ponder " + move_to_uci(ponder);
  Write(line);
}

void UciSession::Report(const SearchInfo& info) {
  std::ostringstream line;
  line << "info depth " << info.depth << " seldepth " << info.selDepth << " score "
       << score_text(info) << " nodes " << info.nodes << " nps " << info.nps << " time "
       << info.timeMs << " hashfull " << info.hashFull;
  if (!info.pv.empty()) line << " pv";
  for (Move m : info.pv) line << ' ' << move_to_uci(m);
  Write(line.str());
}

}  // namespace corvane::engine
