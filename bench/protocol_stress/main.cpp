// protocol_stress: self-play through the engine library's six exports, the
// way the window program drives them, in several worker processes (the
// engine runs once per process and never returns). Counts illegal moves,
// crashes, missing and doubled move lines, wrong move numbers, wrong game
// end reports and moves over their time by more than 50 ms.
//
//   protocol_stress [--games N] [--workers W] [--seed S] [--mt N] [--max-plies P] [--lib PATH]
#include <dlfcn.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "stress_program.h"

namespace {

struct Worker {
  int fd = -1;
  int assigned = 0;
  StressStats last;  // its latest progress line
  std::string partial;
};

template <typename T>
T Export(void* library, const char* name) {
  void* symbol = dlsym(library, name);
  if (symbol == nullptr) {
    std::fprintf(stderr, "missing export %s\n", name);
    _exit(2);
  }
  return reinterpret_cast<T>(symbol);
}

[[noreturn]] void RunWorker(const std::string& libraryPath, StressOptions options) {
  void* library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    _exit(2);
  }
  EngineExports x{Export<decltype(x.start)>(library, "corvane_EngineStart"),
                  Export<decltype(x.getTxt)>(library, "corvane_GetTxt"),
                  Export<decltype(x.receiveTxt)>(library, "corvane_ReceiveTxt"),
                  Export<decltype(x.getMove)>(library, "corvane_GetMove"),
                  Export<decltype(x.kingAttacked)>(library, "corvane_KingAttacked"),
                  Export<decltype(x.makeMove)>(library, "corvane_MakeMove")};
  static StressProgram program(options, x);
  program.Run();
}

pid_t Spawn(const std::string& libraryPath, StressOptions options, int games, Worker& worker) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) std::exit(2);
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    options.games = games;
    options.reportFd = pipeFds[1];
    RunWorker(libraryPath, options);
  }
  close(pipeFds[1]);
  worker = Worker{pipeFds[0], games, {}, {}};
  return pid;
}

// The machine's load, printed with the figures: move times and poll gaps
// mean little on an oversubscribed machine.
std::string LoadAverage() {
  char text[128] = "?";
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fgets(text, sizeof text, f) == nullptr) text[0] = '\0';
    std::fclose(f);
  }
  std::string s(text);
  return s.substr(0, s.find('\n'));
}

std::string DefaultLibrary(const char* argv0) {
  std::error_code error;
  const auto self = std::filesystem::canonical("/proc/self/exe", error);
  return ((error ? std::filesystem::path(argv0) : self).parent_path() / kEngineLibraryFile)
      .string();
}

}  // namespace

int main(int argc, char** argv) {
  int games = 40, workers = 4;
  StressOptions options;
  std::string library = DefaultLibrary(argv[0]);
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
      options.maxPlies = std::atoi(value);
    else if (key == "--lib")
      library = value;
    else {
      std::fprintf(stderr, "unknown option %s\n", key.c_str());
      return 2;
    }
  }
  workers = std::max(1, std::min(workers, games));

  const std::string loadBefore = LoadAverage();
  std::map<pid_t, Worker> running;
  StressStats total;
  long crashes = 0;
  int toAssign = games;
  unsigned nextSeed = options.seed;
  const auto start = [&](int count) {
    StressOptions o = options;
    o.seed = nextSeed++ * 7919u + 17u;
    Worker w;
    const pid_t pid = Spawn(library, o, count, w);
    running[pid] = w;
    toAssign -= count;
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
            StressStats::Parse(w.partial.substr(5, nl - 5), w.last);
        ++it;
        continue;
      }
      // End of its pipe: the worker has ended.
      int status = 0;
      waitpid(it->first, &status, 0);
      close(w.fd);
      total.Add(w.last);
      const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      const int unplayed = w.assigned - int(w.last.games);
      it = running.erase(it);
      if (!clean) {
        ++crashes;
        std::fprintf(stderr, "worker ended with status %d after %ld games\n", status, w.last.games);
      }
      if (unplayed > 0 && crashes < 20) {
        toAssign += unplayed;
        start(unplayed);
      }
    }
    std::fprintf(stderr, "\r%ld games", total.games);
    for (auto& [pid, w] : running) std::fprintf(stderr, " %ld", w.last.games);
    std::fflush(stderr);
  }

  std::printf("\n%d workers; load average before %s, after %s\n", workers, loadBefore.c_str(),
              LoadAverage().c_str());
  std::printf(
      "games %ld (engine moves %ld, user moves %ld, move now %ld, force %ld, "
      "step back %ld, level changes %ld, end reports %ld)\n",
      total.games, total.engineMoves, total.userMoves, total.moveNows, total.forces,
      total.stepBacks, total.levelChanges, total.endReports);
  std::printf(
      "crashes %ld\nillegal moves %ld\nmissing move lines %ld\ndoubled move lines %ld\n"
      "wrong move numbers %ld\nwrong end reports %ld\nover time by more than 50 ms %ld\n"
      "contract breaches %ld\n",
      crashes, total.illegalMoves, total.missingMoveLines, total.doubledMoveLines,
      total.wrongMoveNumbers, total.wrongEndReports, total.overTime, total.contractBreaches);
  std::printf(
      "worst overrun of the move time %ld ms; longest input poll gap while searching "
      "%ld ms (%ld gaps over 10 ms)\n",
      total.worstOverrunMs, total.worstPollGapMs, total.pollGapsOver10Ms);
  return crashes + total.Faults() == 0 ? 0 : 1;
}
