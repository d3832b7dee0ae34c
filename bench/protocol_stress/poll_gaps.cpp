// SPDX-License-Identifier: GPL-3.0-or-later
// poll_gaps: the longest time the engine keeps the window program waiting
// between two calls of its input callback, for the commands that used to
// make it wait: a thread count right after start, a large hash table, a new
// game with a large table, and a search on many threads. Each case runs in
// a process of its own, as the engine loop never returns.
//
//   poll_gaps [--lib PATH] [--against PATH] [--runs 3] [--hash 4G] [--threads 15]
//
// --against measures another build's library in the same run, case by case
// in turns with this one, for figures side by side. The last two lines are
// the machine's part: the same figures for a thread that only waits,
// without the engine, beside one busy thread and beside as many as the
// search uses, with the share of processor time a virtual machine's host
// took meanwhile. While idle the engine is served as the program serves it,
// which sleeps until a window message.
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/engine_exports.h"
#include "library_symbol.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Case {
  std::string name;
  std::vector<std::string> lines;  // handed over one per call, as the command queue does
  bool until_move = false;         // observe until the engine's move line, not only a while
  int observe_ms = 0;              // after the last line (and the move line)
};

struct Engine {
  void (*start)(InputCallback, OutputCallback);
  void (*get_txt)(char*);
  void (*receive_txt)(const char*);
};

struct Gaps {
  double longest_ms = -1;  // negative when the child failed
  double longest_at_ms = 0;  // when the longest gap began, after the first line
  int over_10_ms = 0;

  void note(double gap_ms, double began_ms) {
    if (gap_ms > 10) ++over_10_ms;
    if (gap_ms > longest_ms) {
      longest_ms = gap_ms;
      longest_at_ms = began_ms;
    }
  }
};

double ms_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The state of the one case this process runs.
struct Run {
  Engine engine;
  Case c;
  size_t next_line = 0;
  bool moved = false;
  Clock::time_point first_line, last_return, observe_from;
  Gaps gaps{0, 0, 0};
  int result_fd = 1;
} run_state;

void finish() {
  char text[96];
  const Gaps& g = run_state.gaps;
  const int n =
      std::snprintf(text, sizeof text, "%.1f %.0f %d\n", g.longest_ms, g.longest_at_ms, g.over_10_ms);
  if (write(run_state.result_fd, text, size_t(n)) != n) _exit(1);
  _exit(0);
}

void on_input(int32_t wait_flag) {
  Run& r = run_state;
  const Clock::time_point now = Clock::now();
  if (r.next_line > 0)
    r.gaps.note(ms_between(r.last_return, now), ms_between(r.first_line, r.last_return));
  else
    r.first_line = now;
  if (r.next_line < r.c.lines.size()) {
    r.engine.receive_txt(r.c.lines[r.next_line++].c_str());
    if (r.next_line == r.c.lines.size()) r.observe_from = now;
  } else if ((!r.c.until_move || r.moved) &&
             now - r.observe_from >= std::chrono::milliseconds(r.c.observe_ms)) {
    finish();
  } else if ((wait_flag & 0xFFFF) != 0) {
    // The program sleeps until a window message while the engine is idle;
    // a busy window has one about every millisecond.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  r.last_return = Clock::now();
}

void on_output(int32_t length) {
  std::string buffer(size_t(length) + 1, ' ');
  run_state.engine.get_txt(buffer.data());
  // A move line: "White(" or "Black(" and the move number.
  if (buffer.rfind("White(", 0) == 0 || buffer.rfind("Black(", 0) == 0) {
    run_state.moved = true;
    run_state.observe_from = Clock::now();
  }
}

Gaps measure(const std::string& library_path, const Case& c) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    void* library = dlopen(library_path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) _exit(2);
    run_state.engine = {
        library_symbol<decltype(Engine::start)>(library, "corvane_EngineStart"),
        library_symbol<decltype(Engine::get_txt)>(library, "corvane_GetTxt"),
        library_symbol<decltype(Engine::receive_txt)>(library, "corvane_ReceiveTxt")};
    run_state.c = c;
    run_state.result_fd = fds[1];
    run_state.engine.start(&on_input, &on_output);
    _exit(3);
  }
  close(fds[1]);
  char text[64] = {};
  const ssize_t n = read(fds[0], text, sizeof text - 1);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  Gaps gaps;
  if (n > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
      std::sscanf(text, "%lf %lf %d", &gaps.longest_ms, &gaps.longest_at_ms, &gaps.over_10_ms) != 3)
    gaps.longest_ms = -1;
  return gaps;
}

// The share of processor time, over all processors, that the host of a
// virtual machine took for other guests ("steal" in /proc/stat); negative
// where the system does not tell.
class StealMeter {
 public:
  StealMeter() : start_(read()) {}
  double percent() const {
    const Ticks now = read();
    const double total = double(now.total - start_.total);
    return now.total == 0 || total <= 0 ? -1 : 100.0 * double(now.steal - start_.steal) / total;
  }

 private:
  struct Ticks {
    unsigned long long total = 0, steal = 0;
  };
  static Ticks read() {
    Ticks t;
    if (FILE* f = std::fopen("/proc/stat", "r")) {
      unsigned long long v[8] = {};
      if (std::fscanf(f, "cpu %llu %llu %llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2], &v[3],
                      &v[4], &v[5], &v[6], &v[7]) == 8) {
        for (unsigned long long x : v) t.total += x;
        t.steal = v[7];
      }
      std::fclose(f);
    }
    return t;
  }
  Ticks start_;
};

// The machine's own part, without the engine: the gaps of a thread that
// only waits 2 ms at a time (the engine loop's interval) for 3 s while
// `busy_threads` other threads of the process keep processors busy.
Gaps machine_gaps(int busy_threads, double& steal_percent) {
  std::atomic<bool> done{false};
  std::vector<std::thread> busy;
  for (int i = 0; i < busy_threads; ++i)
    busy.emplace_back([&done] {
      while (!done.load(std::memory_order_relaxed)) {
      }
    });
  const StealMeter steal;
  Gaps gaps{0, 0, 0};
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  while (last - start < std::chrono::seconds(3)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const Clock::time_point now = Clock::now();
    gaps.note(ms_between(last, now), ms_between(start, last));
    last = now;
  }
  steal_percent = steal.percent();
  done = true;
  for (std::thread& t : busy) t.join();
  return gaps;
}

// The figures of one library over the runs of one case: the median and the
// worst of each run's longest gap, where the worst gap came, and the gaps
// over 10 ms of all runs.
std::string summary(std::vector<Gaps> runs) {
  if (std::any_of(runs.begin(), runs.end(), [](const Gaps& g) { return g.longest_ms < 0; }))
    return "failed";
  std::sort(runs.begin(), runs.end(),
            [](const Gaps& a, const Gaps& b) { return a.longest_ms < b.longest_ms; });
  int over = 0;
  for (const Gaps& g : runs) over += g.over_10_ms;
  char text[128];
  std::snprintf(text, sizeof text, "%6.1f %6.1f at %5.0f ms %4d", runs[runs.size() / 2].longest_ms,
                runs.back().longest_ms, runs.back().longest_at_ms, over);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::string library =
      (std::filesystem::path(argv[0]).parent_path() / kEngineLibraryFile).string();
  std::string reference;  // another build's library, measured in the same run
  std::string hash = "4G";
  int threads = 15;
  int runs = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--lib")) library = argv[i + 1];
    if (!std::strcmp(argv[i], "--against")) reference = argv[i + 1];
    if (!std::strcmp(argv[i], "--hash")) hash = argv[i + 1];
    if (!std::strcmp(argv[i], "--threads")) threads = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(argv[i + 1]));
  }
  const std::string mt = "mt = " + std::to_string(threads);
  const Case cases[] = {
      {"\"mt = 8\" right after start", {"mt = 8"}, false, 500},
      {"\"hash=" + hash + "\"", {"hash=" + hash}, false, 3000},
      {"\"new\" with a " + hash + " table", {"hash=" + hash, "new"}, false, 3000},
      {"search on " + std::to_string(threads) + " threads, 3 s",
       {mt, "skill 100 30", "go"},
       true,
       300},
  };
  std::printf(
      "longest gap between two polls of %d runs (ms): median, worst, when the worst began "
      "after the first line, gaps over 10 ms in all runs\n",
      runs);
  std::printf("%-40s %-36s%s\n", "case", "this library",
              reference.empty() ? "" : "reference library");
  for (const Case& c : cases) {
    std::vector<Gaps> mine, theirs;
    // Taken in turns, so that both meet the same load.
    for (int i = 0; i < runs; ++i) {
      mine.push_back(measure(library, c));
      if (!reference.empty()) theirs.push_back(measure(reference, c));
    }
    std::printf("%-40s %-36s%s\n", c.name.c_str(), summary(mine).c_str(),
                reference.empty() ? "" : summary(theirs).c_str());
    std::fflush(stdout);
  }
  // The search case's threads keep as many processors busy; on a virtual
  // machine the host may then take some of them for a while, which the
  // steal share shows.
  for (const int busy : {1, threads}) {
    std::vector<Gaps> machine;
    double steal = 0, most_steal = -1;
    for (int i = 0; i < runs; ++i) {
      machine.push_back(machine_gaps(busy, steal));
      most_steal = std::max(most_steal, steal);
    }
    const std::string name = "no engine: 2 ms waits, " + std::to_string(busy) + " busy thread" +
                             (busy == 1 ? "" : "s");
    std::printf("%-40s %-36s", name.c_str(), summary(machine).c_str());
    if (most_steal >= 0) std::printf(" host took up to %.1f %% of the processors", most_steal);
    std::printf("\n");
  }
  return 0;
}
