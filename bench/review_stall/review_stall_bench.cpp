// SPDX-License-Identifier: GPL-3.0-or-later
// review_stall_bench [game.pgn]: how long the window keeps a user waiting
// while a game review runs. The real program with the real engine library,
// built as main() builds it (offscreen unless QT_QPA_PLATFORM says
// otherwise), loads a game (a fixed 63-half-move game unless a file is
// named), starts the review from its Game menu entry and, until the review
// ends, measures
//   - the gaps between the timeouts of a 5 ms timer beyond its interval,
//   - the delay of key releases (Shift) posted to the board every 20 ms
//     until they are delivered,
//   - steps through the game (Ctrl+B, Ctrl+F as a user types them) every
//     250 ms: the time the step takes and the time until the board is
//     repainted,
// and prints the positions reviewed, the review's time, the longest stall,
// the 99th percentile, the gaps over 50 ms, and what the window was doing
// during the longest gaps. The exit status is 1 when the review could not
// be run.
#include <stdlib.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "board_view/board_view.h"
#include "dialogs/message_window.h"
#include "game/engine_reactions.h"
#include "game/game_control.h"
#include "game/review_session.h"
#include "game/startup.h"
#include "main_window/coach_panel.h"
#include "main_window/main_window.h"
#include "main_window/window_bridge.h"
#include "platform/sound_output.h"
#include "tests/dialogs/box_driver.h"

namespace {

using corvane::main_window::MainWindow;

// A game of the strength bench's ladder (Level 3 against Level 2), ended by
// mate: 63 half-moves, 64 positions, 63 of them with a move to analyse.
constexpr const char* kGame = R"([Event "Corvane strength bench"]
[Site "local"]
[Date "2027.01.04"]
[Round "5"]
[White "level3"]
[Black "level2"]
[Result "1-0"]

1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 Nbd7 6. Bd3 Ne5 7. Be2 Qd7 8.
O-O e6 9. Bf4 a6 10. Bg3 Ng6 11. f4 d5 12. f5 Nxe4 13. Nxe4 dxe4 14. fxg6 hxg6
15. Nb3 b6 16. a3 Be7 17. Qd2 Bf6 18. Qb4 Bxb2 19. Ra2 a5 20. Qxe4 Bb7 21. Qe3
Qd5 22. Bf3 Bd4 23. Nxd4 Qd7 24. Nxe6 fxe6 25. Bxb7 Ra7 26. Be4 Rh6 27. Qf4
Qd4+ 28. Kh1 e5 29. Qf8+ Kd7 30. Rf7+ Ke6 31. Qe8+ Re7 32. Qxe7# 1-0
)";

constexpr int kTickMs = 5;
constexpr int kPostEveryMs = 20;
constexpr int kStepEveryMs = 250;
constexpr int kStallMs = 50;
constexpr int kLongestShown = 5;
// Time allowed for the game to load, and for each position of the review.
constexpr int kLoadSeconds = 30;
constexpr int kPositionSeconds = 30;
// How long the window stays ready after the load before the review starts.
constexpr int kSettleMs = 300;

// What happened during a gap, for telling where a stall comes from.
struct Gap {
  double ms = 0;               // beyond the timer's interval
  double began_ms = 0;         // after the review's start
  int position = 0;            // positions analysed when it began
  bool next_position = false;  // the review went on to the next position meanwhile
  bool step = false;           // a step through the game was in progress meanwhile
};

// The engine's last output lines, with the time they were read, for the
// report of a review that does not go on.
class EngineLog {
 public:
  EngineLog() { clock_.start(); }
  void note(std::string_view line) {
    lines_.push_back(QString::asprintf("%.3f s ", clock_.nsecsElapsed() / 1e9).toStdString() +
                     std::string(line));
    if (lines_.size() > kKept) lines_.pop_front();
  }
  void print() const {
    for (const std::string& line : lines_) std::fprintf(stderr, "  engine: %s\n", line.c_str());
  }

 private:
  static constexpr size_t kKept = 12;
  QElapsedTimer clock_;
  std::deque<std::string> lines_;
};

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t index = std::min(values.size() - 1, static_cast<size_t>(share * values.size()));
  return values[index];
}

class StallProbe : public QObject {
 public:
  StallProbe(MainWindow& window, const EngineLog& log, std::string folder)
      : window_(window), log_(log), folder_(std::move(folder)) {
    tick_.setTimerType(Qt::PreciseTimer);
    tick_.setInterval(kTickMs);
    connect(&tick_, &QTimer::timeout, this, [this] { on_tick(); });
    // A timer does not time out again while its own handler runs, and a
    // step may slide a piece in a loop of its own: the steps come from a
    // timer of their own, so that the ticks go on during the slide.
    step_timer_.setInterval(kStepEveryMs);
    connect(&step_timer_, &QTimer::timeout, this, [this] { step(); });
    window_.board_view()->installEventFilter(this);
    clock_.start();
    QTimer::singleShot(0, this, [this] { wait_for_game(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_.board_view()) return false;
    if (event->type() == QEvent::KeyRelease && posted_at_ms_ >= 0) {
      post_delays_.push_back(now() - posted_at_ms_);
      posted_at_ms_ = -1;
    } else if (event->type() == QEvent::Paint && step_at_ms_ >= 0) {
      repaint_delays_.push_back(now() - step_at_ms_);
      step_at_ms_ = -1;
    }
    return false;
  }

 private:
  double now() const { return clock_.nsecsElapsed() / 1e6; }
  corvane::game::GameControl& control() { return window_.control(); }
  const corvane::game::ReviewSession& review() { return window_.coach_panel()->review(); }
  // The positions analysed: the start and those after the half-moves done.
  int positions_done() { return review().moves_done() + 1; }

  // The review starts once the game has been loaded and the window has
  // stayed ready a while: a box telling the game's end comes a moment after
  // the load, and a review started under it would wait for its answer.
  void wait_for_game() {
    answer_box();
    if (window_.isVisible() && !window_.isActiveWindow()) window_.activateWindow();
    const bool ready = window_.isActiveWindow() && QApplication::activeModalWidget() == nullptr &&
                       control().game().stored_plies > 0 &&
                       window_.coach_panel()->review_game_action()->isEnabled();
    if (!ready)
      ready_since_ms_ = -1;
    else if (ready_since_ms_ < 0)
      ready_since_ms_ = now();
    if (ready && now() - ready_since_ms_ >= kSettleMs) return start_review();
    if (now() > kLoadSeconds * 1000.0) fail("the game was not loaded, or no review was offered");
    QTimer::singleShot(10, this, [this] { wait_for_game(); });
  }

  // A box on screen is answered with OK, as a user would, and told.
  void answer_box() {
    corvane::dialogs::MessageWindow* box = shown_message_window();
    if (box == nullptr) return;
    ++boxes_;
    std::fprintf(stderr, "review_stall_bench: at %.2f s (%s) a box: \"%s\"\n", now() / 1000,
                 review().running() ? "reviewing" : "before the review",
                 box->prompt->text().toLocal8Bit().constData());
    click_on(box->ok_button);
  }

  void start_review() {
    window_.coach_panel()->review_game_action()->trigger();
    if (!review().running()) fail("the review did not start");
    positions_ = static_cast<int>(review().record().positions.size());
    started_ms_ = now();
    last_tick_ms_ = started_ms_;
    last_post_ms_ = started_ms_;
    last_positions_ = positions_done();
    position_at_ms_ = started_ms_;
    tick_.start();
    step_timer_.start();
  }

  void on_tick() {
    const double at = now();
    const int positions = positions_done();
    Gap gap{.ms = std::max(0.0, at - last_tick_ms_ - kTickMs),
            .began_ms = last_tick_ms_ - started_ms_,
            .position = last_positions_,
            .next_position = positions != last_positions_,
            .step = stepped_ || in_step_};
    gaps_.push_back(gap);
    last_tick_ms_ = at;
    last_positions_ = positions;
    stepped_ = false;

    if (!review().running()) return finish(at);
    answer_box();
    if (positions != gap.position) position_at_ms_ = at;
    if (at > position_at_ms_ + kPositionSeconds * 1000.0) fail("the review does not go on");
    if (at - last_post_ms_ >= kPostEveryMs && posted_at_ms_ < 0) post_key(at);
  }

  // The release of a Shift key, which the board takes and ignores.
  void post_key(double at) {
    last_post_ms_ = at;
    posted_at_ms_ = at;
    QCoreApplication::postEvent(window_.board_view(),
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier));
  }

  // Back through the game, then forward again, a step at a time.
  void step() {
    if (in_step_) return;
    in_step_ = true;
    const double at = now();
    const auto& game = control().game();
    if (game.shown_ply <= game.first_shown_ply()) forward_ = true;
    if (game.shown_ply >= game.last_shown_ply()) forward_ = false;
    const int before = game.shown_ply;
    step_at_ms_ = at;
    QTest::keyClick(window_.windowHandle(), forward_ ? Qt::Key_F : Qt::Key_B, Qt::ControlModifier);
    const double took = now() - at;
    step_times_.push_back(took);
    if (game.shown_ply != before)
      ++steps_taken_;
    else
      step_at_ms_ = -1;  // no step, no repaint owed
    stepped_ = true;
    in_step_ = false;
  }

  void finish(double at) {
    tick_.stop();
    step_timer_.stop();
    const double review_ms = at - started_ms_;
    std::vector<double> gaps;
    for (const Gap& gap : gaps_) gaps.push_back(gap.ms);
    const long over =
        std::count_if(gaps.begin(), gaps.end(), [](double g) { return g > kStallMs; });
    const double post_longest =
        post_delays_.empty() ? 0 : *std::max_element(post_delays_.begin(), post_delays_.end());
    const double longest = std::max(gaps.empty() ? 0 : percentile(gaps, 1.0), post_longest);
    std::printf("positions reviewed: %d of %d, review time %.1f s (%.0f ms a position)\n",
                positions_done(), positions_, review_ms / 1000, review_ms / positions_done());
    std::printf("longest stall: %.1f ms (the limit %d ms)\n", longest, kStallMs);
    std::printf(
        "timer gaps beyond %d ms (%zu timeouts): longest %.1f ms, 99th percentile %.1f ms, "
        "median %.2f ms, %ld over %d ms\n",
        kTickMs, gaps.size(), percentile(gaps, 1.0), percentile(gaps, 0.99), percentile(gaps, 0.5),
        over, kStallMs);
    std::printf(
        "posted key releases (%zu): delay longest %.1f ms, 99th percentile %.1f ms, "
        "median %.2f ms\n",
        post_delays_.size(), post_longest, percentile(post_delays_, 0.99),
        percentile(post_delays_, 0.5));
    std::printf(
        "steps through the game: %d of %zu tried; handling longest %.1f ms, median %.1f "
        "ms; until the board's repaint longest %.1f ms, median %.1f ms\n",
        steps_taken_, step_times_.size(), percentile(step_times_, 1.0),
        percentile(step_times_, 0.5), percentile(repaint_delays_, 1.0),
        percentile(repaint_delays_, 0.5));
    if (boxes_ > 1) std::printf("message boxes answered: %d\n", boxes_);
    std::vector<Gap> longest_gaps = gaps_;
    std::sort(longest_gaps.begin(), longest_gaps.end(),
              [](const Gap& a, const Gap& b) { return a.ms > b.ms; });
    longest_gaps.resize(std::min<size_t>(longest_gaps.size(), kLongestShown));
    std::printf("longest gaps:");
    for (const Gap& gap : longest_gaps)
      std::printf(" %.1f ms at %.2f s (position %d%s%s);", gap.ms, gap.began_ms / 1000,
                  gap.position, gap.next_position ? ", to the next position" : "",
                  gap.step ? ", a step" : "");
    std::printf("\n");
    end(0);
  }

  [[noreturn]] void fail(const char* what) {
    const auto& engine = control().engine();
    std::fprintf(stderr,
                 "review_stall_bench: %s (%d positions analysed, engine state %d, %s queued, "
                 "half-move %d shown, %s step in progress, modal window %s)\n",
                 what, positions_done(), static_cast<int>(engine.state()),
                 engine.command_queue().empty() ? "nothing" : "lines", control().game().shown_ply,
                 in_step_ ? "a" : "no",
                 QApplication::activeModalWidget() == nullptr
                     ? "none"
                     : QApplication::activeModalWidget()->metaObject()->className());
    log_.print();
    end(1);
  }

  // The engine loop never returns: the probe ends the process.
  [[noreturn]] void end(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    std::_Exit(status);
  }

  MainWindow& window_;
  const EngineLog& log_;
  std::string folder_;
  int positions_ = 0, boxes_ = 0;
  QElapsedTimer clock_;
  QTimer tick_, step_timer_;
  double started_ms_ = 0, last_tick_ms_ = 0, last_post_ms_ = 0;
  double ready_since_ms_ = -1, position_at_ms_ = 0, posted_at_ms_ = -1, step_at_ms_ = -1;
  int last_positions_ = 0, steps_taken_ = 0;
  bool stepped_ = false, in_step_ = false, forward_ = false;
  std::vector<Gap> gaps_;
  std::vector<double> post_delays_, step_times_, repaint_delays_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: review_stall_bench [game.pgn]\n");
    return 2;
  }
  char folder[] = "/tmp/corvane-review-stall-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  setenv("XDG_CONFIG_HOME", folder, 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string pgn = kGame;
  if (argc == 2) {
    std::ifstream in(argv[1]);
    pgn.assign(std::istreambuf_iterator<char>(in), {});
    if (pgn.empty()) {
      std::fprintf(stderr, "review_stall_bench: cannot read %s\n", argv[1]);
      return 1;
    }
  }
  const std::string path = std::string(folder) + "/game.pgn";
  std::ofstream(path) << pgn;

  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  EngineLog log;
  corvane::game::GameControl control{
      [&log](corvane::game::GameControl& control, std::string_view line) {
        log.note(line);
        corvane::game::react_to_engine_output(control, line);
      }};
  MainWindow window(control, corvane::platform::make_sound_output());
  corvane::main_window::WindowBridge bridge(window);
  control.set_window(bridge);
  window.open_when_shown(path);
  // The settings and the game live in the private folder until the end.
  StallProbe probe(window, log, folder);
  corvane::game::start_program(control);
  std::fprintf(stderr, "review_stall_bench: the engine library is missing\n");
  return 1;
}
