// SPDX-License-Identifier: GPL-3.0-or-later
// The UCI front end, driven from strings; its answers are collected line by
// line as the search's threads write them.
#include "engine/uci/uci_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <istream>
#include <mutex>
#include <ostream>
#include <regex>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "address_space_limit.h"
#include "engine/search/evaluate.h"

namespace corvane::engine {
namespace {

// Collects whole lines from any thread; tests wait for the line they expect.
class LineSink : public std::streambuf {
 public:
  // The first line from index `from` on that starts with prefix; fails the
  // test (and returns -1) when none comes within a minute.
  int wait_for(const std::string& prefix, size_t from = 0) {
    std::unique_lock lock(mutex_);
    int found = -1;
    const bool ok = arrived_.wait_for(lock, std::chrono::minutes(1), [&] {
      for (size_t i = from; i < lines_.size(); ++i)
        if (lines_[i].rfind(prefix, 0) == 0) return found = int(i), true;
      return false;
    });
    EXPECT_TRUE(ok) << "no line starting with " << prefix;
    return found;
  }
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  int count(const std::string& prefix) {
    const std::vector<std::string> seen = lines();
    return int(std::count_if(seen.begin(), seen.end(),
                             [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }

 protected:
  int overflow(int c) override {
    std::lock_guard lock(mutex_);
    if (c == '\n') {
      lines_.push_back(partial_);
      partial_.clear();
      arrived_.notify_all();
    } else if (c != EOF) {
      partial_ += char(c);
    }
    return c;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::string> lines_;
  std::string partial_;
};

class UciSessionTest : public testing::Test {
 protected:
  LineSink sink;
  std::ostream out{&sink};
  UciSession session{out};
};

TEST_F(UciSessionTest, IdentifiesItselfWithItsOptions) {
  session.handle("uci");
  sink.wait_for("uciok");
  const std::vector<std::string> lines = sink.lines();
  for (const char* option :
       {"option name Hash type spin", "option name Threads type spin",
        "option name Ponder type check", "option name Skill type spin default 100 min 1 max 100",
        "option name MultiPV type spin default 1 min 1 max 8"})
    EXPECT_EQ(sink.count(option), 1) << option;
  EXPECT_EQ(lines.back(), "uciok");
  session.handle("isready");
  sink.wait_for("readyok");
}

TEST_F(UciSessionTest, PlaysTheOnlyMoveOfThePositionAfterTheMoves) {
  session.handle("setoption name Skill value 100");
  // After Ra7 the black king has g8 only.
  session.handle("position fen 7k/8/6K1/8/8/8/8/R7 w - - 0 1 moves a1a7");
  session.handle("go depth 3");
  const int at = sink.wait_for("bestmove");
  EXPECT_EQ(sink.lines()[at].substr(0, 13), "bestmove h8g8");
}

TEST_F(UciSessionTest, EvaluationOptionChoosesTheNetworkAndBack) {
  session.handle("uci");
  sink.wait_for("uciok");
  EXPECT_EQ(sink.count("option name Evaluation type combo default HandWritten var Network "
                       "var HandWritten"),
            1);
  session.handle("setoption name Evaluation value Network");
  EXPECT_EQ(evaluation(), Evaluation::kNetwork);
  session.handle("setoption name Evaluation value HandWritten");
  EXPECT_EQ(evaluation(), Evaluation::kHandWritten);
}

TEST_F(UciSessionTest, FollowsMovesFromTheStartPosition) {
  // 1. f3 e5 2. g4: the only mate in one is Qh4.
  session.handle("position startpos moves f2f3 e7e5 g2g4");
  session.handle("go depth 4");
  const int at = sink.wait_for("bestmove");
  EXPECT_EQ(sink.lines()[at].substr(0, 13), "bestmove d8h4");
}

TEST_F(UciSessionTest, SaysWhereAMoveListStopsBeingPlayable) {
  // The second e2e4 is no move for Black: the position stays after 1. e4.
  session.handle("position startpos moves e2e4 e2e4 e7e5");
  const int at = sink.wait_for("info string");
  EXPECT_EQ(sink.lines()[at],
            "info string e2e4 is no legal move here; the moves from it on are left out");
  session.handle("go depth 2");
  const int answer = sink.wait_for("bestmove");
  const std::string best = sink.lines()[answer];
  EXPECT_TRUE(best[10] == '7' || best[10] == '8') << best << " is no move of Black";

  session.handle("position fen not a position");
  EXPECT_GE(sink.wait_for("info string the position is unchanged", at + 1), 0);
}

TEST_F(UciSessionTest, SearchesOnlyTheMovesItIsGiven) {
  // Qh4 mates at once, yet only the listed moves may be chosen, at full
  // strength and at a weak level, however the list ends: at the end of the
  // line or before another word of "go".
  session.handle("position startpos moves f2f3 e7e5 g2g4");
  for (const char* skill : {"100", "10"}) {
    session.handle(std::string("setoption name Skill value ") + skill);
    for (const char* go : {"go searchmoves a7a6 b7b6", "go searchmoves a7a6 b7b6 depth 4"}) {
      const size_t from = sink.lines().size();
      session.handle(go);
      if (std::string(go).find("depth") == std::string::npos) session.handle("stop");
      const int at = sink.wait_for("bestmove", from);
      const std::string best = sink.lines()[at].substr(0, 13);
      EXPECT_TRUE(best == "bestmove a7a6" || best == "bestmove b7b6")
          << "skill " << skill << ", " << go << ": " << best;
    }
  }
}

TEST_F(UciSessionTest, MultiPvGivesEachIterationItsBestLinesInOrder) {
  // Nc7+ wins the rook; three lines, then one again.
  session.handle("setoption name MultiPV value 3");
  session.handle("position fen r3k3/8/8/1N6/8/8/4PP2/4K3 w - - 0 1");
  session.handle("go depth 5");
  const int answer = sink.wait_for("bestmove");
  static const std::regex form(
      R"(^info depth ([0-9]+) seldepth [0-9]+ multipv ([0-9]+) score cp (-?[0-9]+) .* pv ([a-h][1-8][a-h][1-8]).*)");
  std::vector<std::string> first_moves;
  int lines = 0, previous_score = 0;
  std::string best_at_five;
  for (int i = 0; i < answer; ++i) {
    const std::string line = sink.lines()[size_t(i)];
    std::smatch m;
    if (line.find("bound") != std::string::npos || !std::regex_match(line, m, form)) continue;
    const int depth = std::stoi(m[1]), k = std::stoi(m[2]), score = std::stoi(m[3]);
    EXPECT_EQ(k, lines % 3 + 1) << line;
    EXPECT_EQ(depth, lines / 3 + 1) << line;
    if (k == 1) first_moves.clear();
    if (k > 1) {
      EXPECT_LE(score, previous_score) << line;
    }
    EXPECT_EQ(std::count(first_moves.begin(), first_moves.end(), m[4].str()), 0) << line;
    first_moves.push_back(m[4]);
    if (depth == 5 && k == 1) best_at_five = m[4];
    previous_score = score;
    ++lines;
  }
  EXPECT_EQ(lines, 15);
  EXPECT_EQ(best_at_five, "b5c7");
  EXPECT_EQ(sink.lines()[size_t(answer)].substr(0, 13), "bestmove b5c7");

  session.handle("setoption name MultiPV value 1");
  const size_t from = sink.lines().size();
  session.handle("go depth 3");
  const int again = sink.wait_for("bestmove", from);
  const std::vector<std::string> after = sink.lines();
  const auto has = [&](const char* word) {
    return std::count_if(after.begin() + from, after.begin() + again, [word](const std::string& l) {
      return l.find(word) != std::string::npos;
    });
  };
  EXPECT_EQ(has(" multipv 1 "), 3);
  EXPECT_EQ(has(" multipv 2 "), 0);
}

TEST_F(UciSessionTest, InfiniteSearchAnswersOnceOnStop) {
  session.handle("position startpos");
  session.handle("go infinite");
  session.handle("stop");
  sink.wait_for("bestmove");
  session.handle("isready");
  sink.wait_for("readyok");
  EXPECT_EQ(sink.count("bestmove"), 1);
}

TEST_F(UciSessionTest, PonderSearchHoldsItsAnswerUntilPonderhit) {
  session.handle("position startpos moves e2e4");
  session.handle("go ponder depth 1");
  const int info = sink.wait_for("info depth 1");
  session.handle("isready");
  sink.wait_for("readyok", info);
  EXPECT_EQ(sink.count("bestmove"), 0);
  session.handle("ponderhit");
  sink.wait_for("bestmove");
  session.handle("stop");
  EXPECT_EQ(sink.count("bestmove"), 1);
}

TEST_F(UciSessionTest, SettingsWhoseMemoryCannotBeHadTakeWhatCanAndSaySo) {
  if (!AddressSpaceLimit::kWorks) GTEST_SKIP() << "no address-space limit under the sanitizers";
  // Room for a few hundred MiB more: neither 16 GiB of table nor 64 threads
  // with a pawn table each fit.
  constexpr size_t kRoom = size_t(512) << 20;
  const struct {
    const char* option;
    const char* shortfall;  // the line that says what was had
  } cases[] = {
      {"Hash value 16384",
       "info string the hash table has [1-9][0-9]* MiB, not the 16384 MiB asked for: no more "
       "can be had"},
      {"Threads value 64",
       "info string (the search has [1-9][0-9]* threads, not the 64|the pawn tables have "
       "[1-9][0-9]* MiB each, not the 8 MiB) asked for: no more can be had"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    const size_t from = sink.lines().size();
    {
      AddressSpaceLimit limit(kRoom);
      session.handle(std::string("setoption name ") + c.option);
      const int at = sink.wait_for("info string the ", from);
      if (at >= 0) {
        const std::string line = sink.lines()[size_t(at)];
        EXPECT_TRUE(std::regex_match(line, std::regex(c.shortfall))) << line;
      }
    }
    // The engine searches on with what it has.
    session.handle("position startpos");
    session.handle("go depth 3");
    sink.wait_for("bestmove", from);
  }
}

TEST_F(UciSessionTest, ReadyOnlyOnceTheSettingsAreCarriedOut) {
  if (!AddressSpaceLimit::kWorks) GTEST_SKIP() << "no address-space limit under the sanitizers";
  // A table that cannot be had at its size says so once it is set up: that
  // line must come before "readyok".
  AddressSpaceLimit limit(size_t(512) << 20);
  session.handle("setoption name Hash value 16384");
  session.handle("isready");
  const int ready = sink.wait_for("readyok");
  const int set_up = sink.wait_for("info string the hash table has");
  EXPECT_LT(set_up, ready);
}

// An output that notices two threads inside it at once. The first write
// from a thread other than the reader's stays inside for up to half a
// second, waiting for anyone else to come in, so that an unguarded flush
// from the reading thread meets it for certain.
class ExclusiveSink : public std::streambuf {
 public:
  explicit ExclusiveSink(std::thread::id reader) : reader_(reader) {}
  bool overlapped() const { return overlapped_; }
  bool best_move_seen() const { return best_move_seen_; }

 protected:
  int overflow(int c) override {
    enter();
    if (c == '\n') {
      if (line_.rfind("bestmove", 0) == 0) best_move_seen_ = true;
      line_.clear();
    } else if (c != EOF) {
      line_ += char(c);
    }
    if (!held_ && std::this_thread::get_id() != reader_) {
      held_ = true;
      std::unique_lock lock(mutex_);
      entered_.wait_for(lock, std::chrono::milliseconds(500),
                        [this] { return overlapped_.load(); });
    }
    leave();
    return c;
  }
  int sync() override {
    enter();
    leave();
    return 0;
  }

 private:
  void enter() {
    if (inside_.fetch_add(1) == 0) return;
    std::lock_guard lock(mutex_);
    overlapped_ = true;
    entered_.notify_all();
  }
  void leave() { inside_.fetch_sub(1); }

  const std::thread::id reader_;
  std::atomic<int> inside_{0};
  std::atomic<bool> overlapped_{false}, best_move_seen_{false};
  bool held_ = false;
  std::string line_;
  std::mutex mutex_;
  std::condition_variable entered_;
};

// The given lines, then empty lines (a millisecond apart) until the sink has
// seen a best move, then "quit".
class ScriptedInput : public std::streambuf {
 public:
  ScriptedInput(std::vector<std::string> lines, const ExclusiveSink& sink)
      : lines_(std::move(lines)), sink_(sink) {
    for (std::string& line : lines_) line += '\n';
  }

 protected:
  int underflow() override {
    if (quit_sent_) return EOF;
    if (next_ < lines_.size()) {
      std::string& line = lines_[next_++];
      serve(line.data(), line.size());
    } else if (sink_.best_move_seen() || ++idle_lines_ > 60000) {
      serve(quit_, sizeof quit_ - 1);
      quit_sent_ = true;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      serve(empty_, sizeof empty_ - 1);
    }
    return traits_type::to_int_type(*gptr());
  }

 private:
  void serve(char* text, size_t size) { setg(text, text, text + size); }

  std::vector<std::string> lines_;
  const ExclusiveSink& sink_;
  size_t next_ = 0;
  int idle_lines_ = 0;
  bool quit_sent_ = false;
  char empty_[2] = "\n";
  char quit_[6] = "quit\n";
};

TEST(RunUciTest, ReadingTheNextCommandNeverFlushesTheOutputTheSearchWrites) {
  // The input tied to the output, as std::cin is to std::cout: reading the
  // next command must not flush the output while the search writes to it.
  ExclusiveSink sink(std::this_thread::get_id());
  std::ostream out(&sink);
  // After Ra7 the black king has g8 only: the answer comes at once.
  ScriptedInput script(
      {"position fen 7k/8/6K1/8/8/8/8/R7 w - - 0 1 moves a1a7", "go movetime 1000"}, sink);
  std::istream in(&script);
  in.tie(&out);
  run_uci(in, out);
  EXPECT_TRUE(sink.best_move_seen());
  EXPECT_FALSE(sink.overlapped()) << "the reading thread used the output while the search wrote";
}

}  // namespace
}  // namespace corvane::engine
