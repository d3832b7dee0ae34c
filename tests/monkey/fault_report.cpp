// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/fault_report.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace corvane::monkey {

namespace {

// Two detectors share one RunProgress: a signal handler for crashes, and a detached thread that
// compares the time of the last turn with the steady clock. Both print the seed and the action to
// stderr and end the process. The progress is held here by pointer and in the thread by reference,
// so it must outlive both.
const RunProgress* crash_progress = nullptr;

// Writes a decimal number with write(2) only: safe inside a signal handler.
void write_number(unsigned long long value) {
  char digits[24];
  int n = 0;
  // The loop body runs before the test, so that 0 still gives one digit. Digits come out lowest
  // first: 305 is stored as 5, 0, 3 and turned round below.
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  char text[24];
  for (int i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
  (void)!write(STDERR_FILENO, text, n);
}

void write_text(const char* text) {
  size_t length = 0;
  while (text[length] != '\0') ++length;
  (void)!write(STDERR_FILENO, text, length);
}

void on_fatal_signal(int signal_number) {
  write_text("\nFAULT: crash (signal ");
  write_number(static_cast<unsigned>(signal_number));
  write_text(") at action ");
  write_number(static_cast<unsigned long long>(crash_progress->action.load()));
  write_text("; reproduce with seed ");
  write_number(crash_progress->seed);
  write_text("\n");
  // With the default action back in place, the raised signal ends the process instead of entering
  // this handler again.
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

}  // namespace

int64_t steady_milliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void report_crashes(const RunProgress& progress) {
  crash_progress = &progress;
  for (int signal_number : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
    std::signal(signal_number, on_fatal_signal);
}

void watch_for_silence(const RunProgress& progress, int silent_seconds) {
  std::thread([&progress, silent_seconds] {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const int64_t silent = steady_milliseconds() - progress.last_tick_ms.load();
      // Zero means that no turn has come yet, so a slow start is not counted as silence.
      if (progress.last_tick_ms.load() != 0 && silent > silent_seconds * 1000LL) {
        std::fprintf(stderr,
                     "\nFAULT: the window has not answered for %d s, at action %ld; "
                     "reproduce with seed %llu\n",
                     silent_seconds, progress.action.load(),
                     static_cast<unsigned long long>(progress.seed));
        std::fflush(stderr);
        std::_Exit(3);
      }
    }
  }).detach();
}

}  // namespace corvane::monkey
