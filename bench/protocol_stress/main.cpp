// SPDX-License-Identifier: GPL-3.0-or-later
// protocol_stress: self-play through the engine library's six exports, the
// way the window program drives them, in several worker processes (the
// engine runs once per process and never returns). Counts illegal moves,
// crashes, sanitizer reports, missing and doubled move lines, wrong move
// numbers, wrong game end reports and moves over their time by more than
// 50 ms.
//
//   protocol_stress [--games N] [--workers W] [--seed S] [--mt N] [--max-plies P]
//                   [--max-tenths T] [--think-ms M] [--lib PATH]
//
// --max-tenths caps every level's move time at T tenths of a second (the
// levels range from 1 to 5), --think-ms the user's time to answer (150 ms).
#include <dlfcn.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "library_symbol.h"
#include "stress_program.h"

#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// A worker that AddressSanitizer stops exits with this code (set just
// above main), which the tool's own exits (0, and 2 to 4 on its failures)
// never use; so a sanitizer's report is told apart from a crash.
constexpr int kSanitizerExitCode = 86;

enum class WorkerEnd { kClean, kSanitizerReport, kCrash };

WorkerEnd worker_end(int status) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return WorkerEnd::kClean;
  if (WIFEXITED(status) && WEXITSTATUS(status) == kSanitizerExitCode)
    return WorkerEnd::kSanitizerReport;
  return WorkerEnd::kCrash;
}

std::string describe_end(int status) {
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  if (WEXITSTATUS(status) == kSanitizerExitCode) return "a sanitizer's report (above)";
  return "exit code " + std::to_string(WEXITSTATUS(status));
}

// One child process as the parent sees it. `partial` holds bytes read from the pipe that do not
// yet make up a whole line.
struct Worker {
  int fd = -1;
  int assigned = 0;
  StressStats last;  // its latest progress line
  std::string partial;
};

// Runs in the forked child and must not return, or the child would go on in the parent's code.
[[noreturn]] void run_worker(const std::string& library_path, StressOptions options) {
  // RTLD_NOW resolves every symbol at load, so an incomplete library fails here and not in the
  // middle of a game.
  void* library = dlopen(library_path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    _exit(2);
  }
  // The initializers fill the fields by position, so their order must match EngineExports.
  // decltype only takes a type from x and reads nothing of it before it is initialized.
  EngineExports x{library_symbol<decltype(x.start)>(library, "corvane_EngineStart"),
                  library_symbol<decltype(x.get_txt)>(library, "corvane_GetTxt"),
                  library_symbol<decltype(x.receive_txt)>(library, "corvane_ReceiveTxt"),
                  library_symbol<decltype(x.get_move)>(library, "corvane_GetMove"),
                  library_symbol<decltype(x.king_attacked)>(library, "corvane_KingAttacked"),
                  library_symbol<decltype(x.make_move)>(library, "corvane_MakeMove")};
  static StressProgram program(options, x);
  program.run();
}

// Forks a worker that plays `games` games and reports through a pipe. The parent gets the pid, and
// `worker` the read end, which the parent closes once the worker has ended.
pid_t spawn(const std::string& library_path, StressOptions options, int games, Worker& worker) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) std::exit(2);
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipe_fds[0]);
    options.games = games;
    options.report_fd = pipe_fds[1];
    run_worker(library_path, options);
  }
  // The parent must drop its write end: the pipe reports its end only when no process holds one.
  // Doing so before the next fork also keeps later workers from inheriting it.
  close(pipe_fds[1]);
  worker = Worker{pipe_fds[0], games, {}, {}};
  return pid;
}

// The machine's load, printed with the figures: move times and poll gaps
// mean little on an oversubscribed machine.
std::string load_average() {
  // "?" stays as the text when the file cannot be opened.
  char text[128] = "?";
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fgets(text, sizeof text, f) == nullptr) text[0] = '\0';
    std::fclose(f);
  }
  std::string s(text);
  return s.substr(0, s.find('\n'));
}

// Looks for the library beside the executable, whatever the current directory is. argv[0] serves
// only when /proc/self/exe cannot be resolved.
std::string default_library(const char* argv0) {
  std::error_code error;
  const auto self = std::filesystem::canonical("/proc/self/exe", error);
  return ((error ? std::filesystem::path(argv0) : self).parent_path() / kEngineLibraryFile)
      .string();
}

}  // namespace

#if defined(CORVANE_ADDRESS_SANITIZER)
// Read at start-up, before the workers are forked: kSanitizerExitCode.
extern "C" const char* __asan_default_options() { return "exitcode=86"; }
#endif

int main(int argc, char** argv) {
  int games = 40, workers = 4;
  StressOptions options;
  std::string library = default_library(argv[0]);
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const char* value = argv[i + 1];
    if (key == "--games")
      games = std::atoi(value);
    else if (key == "--workers")
      workers = std::atoi(value);
    else if (key == "--seed")
      options.seed = unsigned(std::atoi(value));
    else if (key == "--mt")
      options.threads = std::atoi(value);
    else if (key == "--max-plies")
      options.max_plies = std::atoi(value);
    else if (key == "--max-tenths")
      options.max_tenths = std::max(1, std::atoi(value));
    else if (key == "--think-ms")
      options.user_think_max_ms = std::max(1, std::atoi(value));
    else if (key == "--lib")
      library = value;
    else {
      std::fprintf(stderr, "unknown option %s\n", key.c_str());
      return 2;
    }
  }
  workers = std::max(1, std::min(workers, games));

  const std::string load_before = load_average();
  std::map<pid_t, Worker> running;
  StressStats total;
  long crashes = 0, sanitizer_reports = 0;
  int to_assign = games;
  unsigned next_seed = options.seed;
  const auto start = [&](int count) {
    StressOptions o = options;
    o.seed = next_seed++ * 7919u + 17u;
    Worker w;
    const pid_t pid = spawn(library, o, count, w);
    running[pid] = w;
    to_assign -= count;
  };
  for (int i = 0; i < workers; ++i) start(games / workers + (i < games % workers ? 1 : 0));

  while (!running.empty()) {
    std::vector<pollfd> fds;
    for (auto& [pid, w] : running) fds.push_back({w.fd, POLLIN, 0});
    poll(fds.data(), fds.size(), 1000);
    for (auto it = running.begin(); it != running.end();) {
      Worker& w = it->second;
      char buffer[4096];
      const ssize_t n = read(w.fd, buffer, sizeof buffer);
      if (n > 0) {
        w.partial.append(buffer, size_t(n));
        for (size_t nl; (nl = w.partial.find('\n')) != std::string::npos;
             w.partial.erase(0, nl + 1))
          if (w.partial.rfind("game ", 0) == 0)
            StressStats::parse(w.partial.substr(5, nl - 5), w.last);
        ++it;
        continue;
      }
      // End of its pipe: the worker has ended.
      int status = 0;
      waitpid(it->first, &status, 0);
      close(w.fd);
      const Worker ended = std::move(w);
      it = running.erase(it);
      total.add(ended.last);
      const int unplayed = ended.assigned - int(ended.last.games);
      const WorkerEnd end = worker_end(status);
      if (end != WorkerEnd::kClean) {
        ++(end == WorkerEnd::kSanitizerReport ? sanitizer_reports : crashes);
        std::fprintf(stderr, "worker ended with %s after %ld games\n", describe_end(status).c_str(),
                     ended.last.games);
      }
      if (unplayed > 0 && crashes + sanitizer_reports < 20) {
        to_assign += unplayed;
        start(unplayed);
      }
    }
    std::fprintf(stderr, "\r%ld games", total.games);
    for (auto& [pid, w] : running) std::fprintf(stderr, " %ld", w.last.games);
    std::fflush(stderr);
  }

  std::printf("\n%d workers, move times capped at %d tenths, the user answers within %d ms\n",
              workers, options.max_tenths, options.user_think_max_ms);
  std::printf("load average before %s, after %s\n", load_before.c_str(), load_average().c_str());
  std::printf(
      "games %ld (engine moves %ld, user moves %ld, move now %ld, force %ld, "
      "step back %ld, level changes %ld, end reports %ld, of them %ld of a move the program "
      "dropped)\n",
      total.games, total.engine_moves, total.user_moves, total.move_nows, total.forces,
      total.step_backs, total.level_changes, total.end_reports, total.discarded_end_reports);
  std::printf(
      "crashes %ld\nsanitizer reports %ld\nillegal moves %ld\nmissing move lines %ld\n"
      "doubled move lines %ld\nwrong move numbers %ld\nwrong end reports %ld\n"
      "over time by more than 50 ms %ld\ncontract breaches %ld\n",
      crashes, sanitizer_reports, total.illegal_moves, total.missing_move_lines,
      total.doubled_move_lines, total.wrong_move_numbers, total.wrong_end_reports, total.over_time,
      total.contract_breaches);
  std::printf(
      "worst overrun of the move time %ld ms; longest input poll gap while searching "
      "%ld ms (%ld gaps over 10 ms)\n",
      total.worst_overrun_ms, total.worst_poll_gap_ms, total.poll_gaps_over_10_ms);
  return crashes + sanitizer_reports + total.faults() == 0 ? 0 : 1;
}
