// SPDX-License-Identifier: GPL-3.0-or-later
#include "library_engine.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "core/engine_exports.h"

namespace {
// Loads an engine from a shared library and turns its two callbacks into a queue of lines each
// way. What send() queues, input() hands to the engine; what output() fetches, next_line() gives
// to the caller. The engine runs on a thread of its own, so both queues share one mutex and one
// condition variable. The callbacks are given no object and find it through this pointer, which
// start() must set before the thread begins.
LibraryEngine* running = nullptr;

void* symbol(void* library, const char* name) {
  void* address = dlsym(library, name);
  if (address == nullptr) {
    std::fprintf(stderr, "missing export %s\n", name);
    std::exit(2);
  }
  return address;
}
}  // namespace

LibraryEngine& LibraryEngine::start(const std::string& path) {
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), dlerror());
    std::exit(2);
  }
  // Static, because the detached thread goes on using it after this function returns.
  static LibraryEngine engine;
  engine.get_txt_ = reinterpret_cast<void (*)(char*)>(symbol(library, "corvane_GetTxt"));
  engine.receive_txt_ =
      reinterpret_cast<void (*)(const char*)>(symbol(library, "corvane_ReceiveTxt"));
  const auto engine_start = reinterpret_cast<void (*)(InputCallback, OutputCallback)>(
      symbol(library, "corvane_EngineStart"));
  running = &engine;
  std::thread([engine_start] {
    engine_start(&LibraryEngine::input, &LibraryEngine::output);
  }).detach();
  return engine;
}

void LibraryEngine::send(const std::string& line) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(line);
  }
  // The engine in input() and a caller in next_line() may wait on the same variable, so waking
  // just one could wake the wrong one.
  changed_.notify_all();
}

std::optional<std::string> LibraryEngine::next_line(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, timeout, [this] { return !lines_.empty(); })) return std::nullopt;
  std::string line = std::move(lines_.front());
  lines_.pop_front();
  return line;
}

void LibraryEngine::input(int32_t wait_flag) {
  LibraryEngine& e = *running;
  std::unique_lock lock(e.mutex_);
  // Idle, the program sleeps until it has something to say.
  if (wait_flag != 0) e.changed_.wait(lock, [&e] { return !e.queue_.empty(); });
  if (e.queue_.empty()) return;
  const std::string line = std::move(e.queue_.front());
  e.queue_.pop_front();
  // Released before the call, so that the engine can reach output(), which takes the same mutex,
  // while it handles the line.
  lock.unlock();
  e.receive_txt_(line.c_str());
}

void LibraryEngine::output(int32_t length) {
  LibraryEngine& e = *running;
  // The program's buffer: the line, a blank and the terminating zero.
  std::vector<char> buffer(size_t(length) + 2, '\0');
  e.get_txt_(buffer.data());
  {
    std::lock_guard lock(e.mutex_);
    e.lines_.emplace_back(buffer.data());
  }
  e.changed_.notify_all();
}
