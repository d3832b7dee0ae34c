// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine_driver.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <regex>

#include "core/engine_exports.h"

namespace {

// Generous, so that only a real hang fails: the engine answers in tenths.
constexpr auto kPatience = std::chrono::minutes(2);

// Looked for anywhere inside a line, not as whole lines, so one of these in the middle of an error
// or hint text is enough for a fault.
constexpr const char* kProgramPhrases[] = {
    "White(",       "Black(",       "): ",      "mates",           "stalemate",
    "claim a draw", "offer a draw", "resigns}", "analyze complete"};
// Compared as whole lines. A match exempts the line from the phrase check, which "1-0 {White
// mates}" would otherwise fail on "mates".
const char* const kReportLines[] = {"analyze complete",
                                    "1-0 {White mates}",
                                    "0-1 {Black mates}",
                                    "1/2-1/2 {stalemate}",
                                    "1/2-1/2 {Draw by repetition, I claim a draw}",
                                    "1/2-1/2 {Draw by fifty-move rule, I claim a draw}",
                                    "1/2-1/2 {Draw by insufficient material, I claim a draw}"};

// The cast is unchecked, so T has to be the export's exact function pointer type.
template <typename T>
T symbol(void* library, const char* name) {
  void* symbol = dlsym(library, name);
  if (symbol == nullptr) throw std::runtime_error(std::string("missing export ") + name);
  return reinterpret_cast<T>(symbol);
}

}  // namespace

// The blank after the move is part of the form: "White(12): Nf3 " gives White, 12 and Nf3, while
// the same text without it is refused. On false, parts keeps its old value.
bool parse_move_line(const std::string& line, MoveLineParts& parts) {
  static const std::regex form(R"(^(White|Black)\(([0-9]+)\): ([^ ]+) $)");
  std::smatch m;
  if (!std::regex_match(line, m, form)) return false;
  parts = MoveLineParts{m[1], std::stoi(m[2]), m[3]};
  return true;
}

EngineDriver& EngineDriver::instance() {
  // A callback that arrives while the constructor still runs blocks here until it is done, so the
  // engine thread finds engine_thread_ and the function pointers set.
  static EngineDriver* driver = new EngineDriver();  // lives as long as the engine
  return *driver;
}

EngineDriver::EngineDriver() {
  void* library = dlopen(CORVANE_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) throw std::runtime_error(dlerror());
  get_txt_ = symbol<void (*)(char*)>(library, "corvane_GetTxt");
  receive_txt_ = symbol<void (*)(const char*)>(library, "corvane_ReceiveTxt");
  auto start = symbol<void (*)(InputCallback, OutputCallback)>(library, "corvane_EngineStart");
  std::thread engine([start] { start(&EngineDriver::input, &EngineDriver::output_line); });
  // Read before detach(), after which get_id() no longer names the thread.
  engine_thread_ = engine.get_id();
  engine.detach();  // corvane_EngineStart does not return
}

void EngineDriver::input(int32_t waitFlag) {
  EngineDriver& d = instance();
  d.in_input_ = true;
  std::unique_lock lock(d.mutex_);
  // Only the low 16 bits count: 0x10000 is a poll, 0x10001 a wait.
  const bool wait = (waitFlag & 0xFFFF) != 0;
  d.events_.push_back({wait ? EngineEvent::kWait : EngineEvent::kPoll, {}});
  if (!wait) {
    d.polled_since_send_ = true;
    d.changed_.notify_all();
  }
  if (wait) {
    // The program sleeps until a window message; here, until a line is queued.
    d.idle_ = d.queue_.empty();
    d.changed_.notify_all();
    // Waiting releases the mutex, so send() can queue a line; if one is queued already, this
    // returns at once.
    d.changed_.wait(lock, [&] { return !d.queue_.empty(); });
    d.idle_ = false;
  }
  if (!d.queue_.empty()) {
    const std::string line = d.queue_.front();
    d.queue_.pop_front();
    d.events_.push_back({EngineEvent::kDelivered, line});
    // The mutex is not recursive, and output_line() and fault() take it too, so it must not be
    // held while the engine's code runs.
    lock.unlock();
    d.receive_txt_(line.c_str());
  }
  // Cleared only after the delivery, so output given out from within corvane_ReceiveTxt counts as
  // a fault as well.
  d.in_input_ = false;
}

void EngineDriver::output_line(int32_t length) {
  EngineDriver& d = instance();
  if (d.in_input_) d.fault("output from inside the input callback");
  if (std::this_thread::get_id() != d.engine_thread_) d.fault("output from a foreign thread");
  // The program's buffer: length + 1 blanks and a zero; guard bytes behind it.
  constexpr int kGuard = 8;
  // For length 5: blanks at 0 to 5, the zero at 6, guard bytes at 7 to 14. The engine's own zero
  // belongs at 5, over the last blank.
  std::string buffer(length + 1, ' ');
  buffer += '\0';
  buffer += std::string(kGuard, '#');
  d.get_txt_(buffer.data());
  if (buffer.compare(length + 2, kGuard, std::string(kGuard, '#')) != 0 ||
      buffer[length + 1] != '\0')
    d.fault("corvane_GetTxt wrote past the line and its zero");
  if (buffer[length] != '\0') d.fault("corvane_GetTxt left the line unterminated");
  const std::string line = buffer.substr(0, length);
  MoveLineParts parts;
  const bool report =
      parse_move_line(line, parts) ||
      std::find(std::begin(kReportLines), std::end(kReportLines), line) != std::end(kReportLines);
  for (const char* phrase : kProgramPhrases)
    if (!report && line.find(phrase) != std::string::npos)
      d.fault("free-text line with a program phrase: " + line);
  // Locked only now, because fault() above takes the same mutex.
  std::lock_guard lock(d.mutex_);
  d.events_.push_back({EngineEvent::kOutput, line});
  d.changed_.notify_all();
}

// Call without holding mutex_. Faults are stored because they arise on the engine's thread; the
// fixture's TearDown turns them into test failures.
void EngineDriver::fault(std::string what) {
  std::lock_guard lock(mutex_);
  faults_.push_back(std::move(what));
}

void EngineDriver::send(const std::string& line) {
  std::lock_guard lock(mutex_);
  queue_.push_back(line);
  idle_ = false;
  // Reset together with the push, so that a poll made before this line cannot satisfy
  // wait_until_polling().
  polled_since_send_ = false;
  changed_.notify_all();
}

void EngineDriver::run_until_idle() {
  std::unique_lock lock(mutex_);
  // A failed ASSERT leaves only this function; the calling test goes on unless it checks for fatal
  // failures. An engine that ponders never gets here to idle.
  ASSERT_TRUE(changed_.wait_for(lock, kPatience, [&] { return idle_ && queue_.empty(); }))
      << "the engine did not become idle";
}

void EngineDriver::wait_for_output(const std::function<bool(const std::string&)>& accept) {
  std::unique_lock lock(mutex_);
  // Lines already recorded count too. The predicate runs under mutex_, possibly several times for
  // one line, so accept must not call the driver.
  ASSERT_TRUE(changed_.wait_for(lock, kPatience, [&] {
    for (const EngineEvent& e : events_)
      if (e.kind == EngineEvent::kOutput && accept(e.line)) return true;
    return false;
  })) << "the expected line did not come";
}

void EngineDriver::wait_for_output_count(size_t count) {
  std::unique_lock lock(mutex_);
  ASSERT_TRUE(changed_.wait_for(lock, kPatience, [&] {
    return size_t(std::count_if(events_.begin(), events_.end(), [](const EngineEvent& e) {
             return e.kind == EngineEvent::kOutput;
           })) >= count;
  })) << "fewer lines than expected";
}

void EngineDriver::wait_until_polling() {
  std::unique_lock lock(mutex_);
  ASSERT_TRUE(changed_.wait_for(lock, kPatience, [&] {
    // The empty queue matters when several lines were sent: a poll between two deliveries is not
    // enough.
    return polled_since_send_ && queue_.empty();
  })) << "the engine did not start searching";
}

std::vector<EngineEvent> EngineDriver::events() {
  std::lock_guard lock(mutex_);
  // Returns a copy, since the engine thread may append as soon as the lock is gone.
  return events_;
}

std::vector<std::string> EngineDriver::output() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  for (const EngineEvent& e : events_)
    if (e.kind == EngineEvent::kOutput) lines.push_back(e.line);
  return lines;
}

void EngineDriver::clear_events() {
  std::lock_guard lock(mutex_);
  // Queued lines, the idle state and the faults stay; only the record that the output waits search
  // starts afresh.
  events_.clear();
}

std::vector<std::string> EngineDriver::take_faults() {
  std::lock_guard lock(mutex_);
  return std::exchange(faults_, {});
}
