// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/monkey.h"

#include <stdlib.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "board_view/board_view.h"
#include "core/rules.h"
#include "dialogs/message_window.h"
#include "dialogs/skinned_button.h"
#include "game/engine_player.h"
#include "game/engine_reactions.h"
#include "game/game_control.h"
#include "game/game_window.h"
#include "game/startup.h"
#include "main_window/main_window.h"
#include "main_window/toolbar_button.h"
#include "platform/program_title.h"
#include "platform/settings_store.h"
#include "platform/sound_output.h"
#include "tests/dialogs/box_driver.h"
#include "tests/monkey/board_oracle.h"
#include "tests/monkey/fault_report.h"
#include "tests/monkey/file_dialog_answers.h"
#include "tests/monkey/url_catcher.h"
#include "tests/monkey/watched_program.h"

namespace corvane::monkey {

namespace {

// Drives the real window by a chain of timer turns: a turn queues its successor, checks the board
// and the commands if the program is at rest, then may take one random action. A move is split
// into steps kept in plan_, so that other actions can fall between them. The random draws share
// one generator, seeded from the options. A turn can run nested inside an earlier action, so state
// that turns share, such as held_, plan_ and check_due_, is updated before the call that may let
// the next turn in.
constexpr int kTickMilliseconds = 2;
constexpr int kSilentSeconds = 30;
// Turns nested deeper than this only wait, so that the stack stays bounded.
constexpr int kDeepestDelivery = 24;
constexpr size_t kRecentActions = 16;
// Turns allowed after the last action for the program to come to rest.
constexpr long kSettlingTurns = 20000;
constexpr long kProgressEvery = 10000;
// Level 1 thinks half a second; a slow level tried in passing, ten.
constexpr int64_t kLongestThinkingMs = 30000;

// The queued timers and the dialog script hold the object's address, so it must stay in place for
// as long as events are delivered.
class Monkey {
 public:
  Monkey(WatchedApplication& app, corvane::main_window::MainWindow& frm, WatchedBridge& bridge,
         const MonkeyOptions& options, RunProgress& progress, std::string folder)
      : app_(app),
        frm_(frm),
        bridge_(bridge),
        options_(options),
        progress_(progress),
        folder_(std::move(folder)),
        rng_(options.seed),
        started_ms_(steady_milliseconds()) {
    add_menu_entries();
  }

  // Each turn schedules the next one before it acts, so that a turn can
  // come while the program is busy inside an earlier action (a drag loop,
  // an animation, a modal box), as a user's next input does.
  void start() {
    QTimer::singleShot(0, [this] { turn(); });
  }

  // The distribution includes both ends, hence n - 1: pick(6) gives 0 to 5. n must be at least 1,
  // so callers with a list that may be empty test it first.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

 private:
  using Step = std::function<void()>;
  struct MenuEntry {
    QAction* action;
    std::string name;
    double weight;  // chance that a pick of this entry is acted on
  };

  void add_menu_entries();
  void turn();
  void act();
  bool at_rest() const;
  bool box_shown() const { return shown_message_window() != nullptr; }
  const game::Game& game() const { return frm_.control().game(); }
  const game::EnginePlayer& engine() const { return frm_.control().engine(); }
  // The two flags are equal when the engine is to move: with the user as White, black_to_move is
  // true on the engine's turn and false on the user's.
  bool users_turn() const { return game().position.black_to_move() != game().user_plays_white; }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  void note(std::string text);

  void check_board();
  void check_commands();
  void check_engine_answers();
  [[noreturn]] void fail(const std::string& what);
  [[noreturn]] void finish(int status);

  // The actions, each one thing a user can do.
  void answer_box();
  void plan_move();
  void mouse_action();
  void press(Qt::MouseButton button, QPoint at);
  void move_to(QPoint at);
  void release(QPoint at);
  void press_key();
  void choose_menu_entry();
  void click_toolbar_image();
  void click_panel_button();

  QPoint square_centre(int x, int y) const {
    return monkey::square_centre(x, y, frm_.board_view()->zoom(), !game().user_plays_white);
  }
  QPoint random_point();
  // An offset of -6 to 6 pixels each way, so that clicks do not all hit the exact middle of a
  // square.
  QPoint jitter() { return QPoint(pick(13) - 6, pick(13) - 6); }
  QWindow* window() const { return frm_.windowHandle(); }
  // The mouse events go to the window, while the board's points are counted from the client area's
  // corner.
  QPoint in_window(QPoint client_point) const {
    return frm_.client_area()->mapTo(&frm_, client_point);
  }

  WatchedApplication& app_;
  corvane::main_window::MainWindow& frm_;
  WatchedBridge& bridge_;
  MonkeyOptions options_;
  RunProgress& progress_;
  std::string folder_;
  std::mt19937_64 rng_;
  std::vector<MenuEntry> menu_entries_;
  std::deque<Step> plan_;  // the rest of a move being made
  std::deque<std::string> recent_;
  // The one button that is down, or NoButton. It changes before the event is sent, and the actions
  // read it to decide what a user could do next.
  Qt::MouseButton held_ = Qt::NoButton;
  long actions_ = 0, checks_ = 0, settling_turns_ = 0;
  long moves_seen_ = 0, games_ = 1, boxes_answered_ = 0;
  int last_ply_count_ = 0;
  // check_due_ asks for a check at the next rest after an action; checking_ makes turns that come
  // during a board check return at once.
  bool check_due_ = true, checking_ = false;
  int64_t started_ms_;
  // When a turn first saw the engine thinking, or 0 while it is idle.
  int64_t thinking_since_ms_ = 0;
};

void Monkey::add_menu_entries() {
  // New games and loads end the game in play; they are taken less often so
  // that games grow long enough to reach their ends.
  const std::vector<std::pair<int, std::string>> file_entries = {
      {0, "New Game as White"}, {1, "New Game as Black"}, {3, "Save Game"}, {4, "Load Game"}};
  // The numbers are positions in the menu's action list, so a change in the menu's order must be
  // followed here.
  for (const auto& [index, name] : file_entries)
    menu_entries_.push_back({frm_.game_menu()->actions()[index], name, index == 3 ? 0.5 : 0.1});
  const std::vector<std::pair<int, std::string>> moves_entries = {
      {0, "Back up one move"}, {1, "Forward one move"}, {2, "Back to start"},
      {3, "Forward to end"},   {5, "Move now"},         {6, "Stop thinking"}};
  for (const auto& [index, name] : moves_entries)
    menu_entries_.push_back({frm_.moves_menu()->actions()[index], name, index == 2 ? 0.3 : 1.0});
  for (int i = 0; i < 8; ++i)
    menu_entries_.push_back({frm_.zoom_actions()[i], "Zoom " + std::to_string(i), 0.3});
  for (int i = 0; i < 10; ++i)
    menu_entries_.push_back({frm_.level_actions()[i], "Level " + std::to_string(i + 1), 0.2});
  for (int i = 0; i < 4; ++i)
    menu_entries_.push_back({frm_.promotion_actions()[i], "Promote to " + std::to_string(i), 0.3});
  menu_entries_.push_back({frm_.help_action(), "Help", 0.3});
  menu_entries_.push_back({frm_.home_page_action(), "HomePage", 0.1});
}

void Monkey::turn() {
  // Stamped before anything can return, so that nested and idle turns also count as a sign of life
  // for the silence watch.
  progress_.last_tick_ms = steady_milliseconds();
  QTimer::singleShot(kTickMilliseconds, [this] { turn(); });
  if (!frm_.isVisible() || checking_) return;
  // If the program is busy the flag stays up and the check waits for a later turn; once made, the
  // check is not repeated until another action.
  if (check_due_ && at_rest()) {
    check_due_ = false;
    check_board();
    check_commands();
  }
  check_engine_answers();
  if (actions_ >= options_.actions) {
    // Done: let the program come to rest for a last check, answering a box
    // and letting go of a button if need be.
    if (at_rest() && !check_due_) finish(0);
    // At 2 ms a turn the limit is about 40 seconds, longer than kLongestThinkingMs, so an engine
    // that never answers is reported as a fault before the limit ends the run.
    if (++settling_turns_ > kSettlingTurns) finish(0);
    if (box_shown()) answer_box();
    if (held_ != Qt::NoButton) release(random_point());
    return;
  }
  if (app_.delivery_depth() > kDeepestDelivery) return;
  if (chance(0.5)) return;  // the user pauses; the engine and the animations go on
  act();
}

// Picks one action in order of urgency: mostly the box if one is up, then mostly the next step of
// a planned move, else a weighted draw. The chances below 1 let stray input reach the program in
// the middle of a box or a move.
void Monkey::act() {
  ++actions_;
  // Published before the action runs, so that a crash or silence report names the action under
  // way.
  progress_.action = actions_;
  check_due_ = true;
  if (actions_ % kProgressEvery == 0) {
    std::printf("monkey: %ld actions, %ld board checks, %ld half-moves played\n", actions_, checks_,
                moves_seen_);
    std::fflush(stdout);
  }
  if (box_shown() && chance(0.7)) return answer_box();
  if (!plan_.empty() && chance(0.8)) {
    // Taken off the queue before it runs: the step may let in nested turns, which would otherwise
    // run it again or clear the plan while it is in use.
    Step step = std::move(plan_.front());
    plan_.pop_front();
    return step();
  }
  // Each bound is a running total, so the shares are 30, 20, 15, 20, 10 and 5 percent. A roll of
  // 72 passes 30, 50 and 65 and chooses a menu entry.
  const int roll = pick(100);
  if (roll < 30) return plan_move();
  if (roll < 50) return mouse_action();
  if (roll < 65) return press_key();
  if (roll < 85) return choose_menu_entry();
  if (roll < 95) return click_toolbar_image();
  click_panel_button();
}

// True when the picture must match the record. The caller is a turn, itself a delivery, so a depth
// of 1 means that it is not nested in another. Boxes, popups, a dragged piece, a held button and
// the promotion chooser are ruled out because they can cover or change the board. A thinking
// engine is not ruled out; check_commands handles both cases.
bool Monkey::at_rest() const {
  return app_.delivery_depth() == 1 && bridge_.calls_in_progress() == 0 &&
         QApplication::activeModalWidget() == nullptr &&
         QApplication::activePopupWidget() == nullptr &&
         frm_.board_view()->marks().dragged_piece == 0 && held_ == Qt::NoButton &&
         !frm_.board_view()->promotion_chooser().is_open();
}

// Keeps the last kRecentActions entries for the report in fail. The actions call it before they
// send their event, so the list includes the one that led to the fault.
void Monkey::note(std::string text) {
  recent_.push_back(std::to_string(actions_) + " " + std::move(text));
  if (recent_.size() > kRecentActions) recent_.pop_front();
}

void Monkey::check_board() {
  // Set for the whole check, so that a turn let in meanwhile cannot act and change the game
  // between the comparisons.
  checking_ = true;
  ++checks_;
  // Only growth is counted: from 12 to 14 stored plies adds 2, while a new game's fall from 14 to
  // 0 adds nothing and the next growth counts from 0.
  if (game().stored_plies > last_ply_count_) moves_seen_ += game().stored_plies - last_ply_count_;
  last_ply_count_ = game().stored_plies;
  // Tested before the replay and the status line, which both rely on shown_ply lying within the
  // record.
  if (game().shown_ply < 0 || game().shown_ply > game().stored_plies)
    fail("ply " + std::to_string(game().shown_ply) + " shown of " +
         std::to_string(game().stored_plies));
  // The replay is compared first with the game state and then with the pixels, so the fault tells
  // whether the rules side or the drawing is off.
  const Replay replay = replay_game_record(game());
  if (!replay.fault.empty()) fail("game record: " + replay.fault);
  const std::string position = position_difference(replay.position, game().position);
  if (!position.empty()) fail("the game state is not the record's position: " + position);
  const QRect hidden = frm_.help_panel()->isVisible() ? frm_.help_panel()->geometry() : QRect();
  // At most one turn marker, on the side to move; none after a mate.
  const bool user_marker = frm_.user_turn_marker()->isVisible();
  const bool computer_marker = frm_.computer_turn_marker()->isVisible();
  if (user_marker && computer_marker) fail("both turn markers are shown");
  // A marker on its own must agree with the side to move: if only the computer's is visible,
  // user_marker is false and users_turn() must be false too.
  if ((user_marker || computer_marker) && user_marker != users_turn())
    fail(std::string("the turn marker shows the ") + (user_marker ? "user" : "computer") +
         " to move");
  const std::string status = frm_.status_line()->text().toStdString();
  // The greeting is accepted at any ply; any other text must name the half-move shown, or "none"
  // at the start position.
  if (status != "Welcome") {
    const std::string due =
        "Move: " +
        (game().shown_ply == 0 ? std::string("none") : game().half_move_text(game().shown_ply));
    if (status != due) fail("the status line reads \"" + status + "\", not \"" + due + "\"");
  }
  const QImage picture = frm_.client_area()->grab().toImage();
  const SquareLooks shown =
      read_looks(picture, frm_.board_view()->zoom(), !game().user_plays_white, hidden);
  const std::string pixels = looks_difference(expected_looks(replay.position), shown);
  if (!pixels.empty()) {
    const std::string saved = "monkey-seed-" + std::to_string(options_.seed) + "-action-" +
                              std::to_string(actions_) + ".png";
    // Saved before fail, which does not return, and under a relative name, because finish deletes
    // the private folder.
    picture.save(QString::fromStdString(saved));
    fail("the board shown is not the record's position (picture in " + saved + "): " + pixels);
  }
  // Cleared only on the passing path, since a failed check ends the process.
  checking_ = false;
}

void Monkey::check_commands() {
  // Idle: the navigation commands and Move now; thinking: Stop thinking
  // alone. After Stop thinking the engine owes an answer to it; Stop
  // thinking may be offered again then (a new game as Black has already
  // asked for the next move) or not.
  const bool thinking = engine().thinking();
  const bool stopping = engine().stopping();
  const auto state = [&] {
    return std::string(stopping   ? " after Stop thinking"
                       : thinking ? " while the engine thinks"
                                  : " while the engine is idle");
  };
  for (int index : {0, 1, 2, 3, 5, 6}) {
    if (index == 6 && stopping) continue;
    // Entry 6 is Stop thinking, due exactly when the others are not. While the engine thinks,
    // entries 0, 1, 2, 3 and 5 must be disabled and 6 enabled.
    const bool due = index == 6 ? thinking : !thinking;
    if (frm_.moves_menu()->actions()[index]->isEnabled() != due)
      fail("Moves menu entry " + std::to_string(index) + (due ? " disabled" : " enabled") +
           state());
  }
  for (int index = 0; index < 6; ++index) {
    if (index == 5 && stopping) continue;
    const bool due = index == 5 ? thinking : !thinking;
    // Equal values are the fault: an image that is due must not be hidden, and one that is not due
    // must be. Image 5 follows the rule of Stop thinking.
    if (frm_.toolbar_buttons()[index]->isHidden() == due)
      fail("toolbar image " + std::to_string(index) + (due ? " hidden" : " shown") + state());
  }
}

// Called on turns at rest or not, so a lock shows up even while a box is open. The clock restarts
// only when a turn finds the engine idle; two searches with no such turn between them count as
// one.
void Monkey::check_engine_answers() {
  if (!engine().thinking()) {
    thinking_since_ms_ = 0;
    return;
  }
  const int64_t now = steady_milliseconds();
  if (thinking_since_ms_ == 0) thinking_since_ms_ = now;
  if (now - thinking_since_ms_ > kLongestThinkingMs)
    fail("the engine has not answered for " + std::to_string(kLongestThinkingMs / 1000) +
         " s: the commands stay locked");
}

// Ends the process through finish, so the checks need no way back after a fault.
void Monkey::fail(const std::string& what) {
  std::fprintf(stderr, "FAULT at action %ld (seed %llu): %s\nrecent actions:\n", actions_,
               static_cast<unsigned long long>(options_.seed), what.c_str());
  for (const std::string& action : recent_) std::fprintf(stderr, "  %s\n", action.c_str());
  finish(1);
}

void Monkey::finish(int status) {
  const double seconds = (steady_milliseconds() - started_ms_) / 1000.0;
  std::printf(
      "monkey: seed %llu, %ld actions, %ld board checks, %ld half-moves played, %ld games, "
      "%ld message boxes answered, %.1f s, %.0f actions per second%s\n",
      static_cast<unsigned long long>(options_.seed), actions_, checks_, moves_seen_, games_,
      boxes_answered_, seconds, seconds > 0 ? actions_ / seconds : 0.0,
      status == 0 ? "" : ", FAULT");
  // _Exit neither flushes streams nor runs destructors, so the output is flushed and the folder
  // removed by hand first.
  std::fflush(stdout);
  std::fflush(stderr);
  std::error_code ignored;
  // With the error code a failed removal does not throw, and the run's own status is still
  // returned.
  std::filesystem::remove_all(folder_, ignored);
  std::_Exit(status);
}

// A box must be up, as the pointer is used untested; both callers ask box_shown() first.
void Monkey::answer_box() {
  corvane::dialogs::MessageWindow& box = *shown_message_window();
  ++boxes_answered_;
  const int way = pick(10);
  // Draws 0 to 6 press OK, 7 and 8 the close button, 9 the Return key. A box without a visible
  // close button gets OK for every draw.
  if (way < 7 || !box.close_button->isVisible()) {
    note("box: OK");
    click_on(box.ok_button);
  } else if (way < 9) {
    note("box: close button");
    click_on(box.close_button);
  } else {
    note("box: Return key");
    QTest::keyClick(box.windowHandle(), Qt::Key_Return);
  }
}

// Chooses a legal move and sends only its first press; the other steps wait in plan_ and are taken
// by later actions.
void Monkey::plan_move() {
  if (held_ != Qt::NoButton || !users_turn()) return mouse_action();
  const MoveList moves = core::legal_moves(game().position, game().position.black_to_move());
  // The game may have ended, and pick needs at least one move to draw from.
  if (moves.count == 0) return mouse_action();
  const MoveRec move = moves.moves[pick(moves.count)];
  // The points are fixed now, in client pixels. If the zoom or the side changes before a later
  // step, that step just lands on another square.
  const QPoint from = square_centre(move.fromX, move.fromY) + jitter();
  const QPoint to = square_centre(move.toX, move.toY) + jitter();
  // Drops what is left of an earlier move, so that its steps do not mix with this one's.
  plan_.clear();
  if (chance(0.5)) {  // click, click
    plan_.push_back([this, from] { release(from); });
    plan_.push_back([this, to] { press(Qt::LeftButton, to); });
    plan_.push_back([this, to] { release(to); });
  } else {  // drag and drop
    const QPoint middle = (from + to) / 2 + jitter();
    plan_.push_back([this, middle] { move_to(middle); });
    plan_.push_back([this, to] { move_to(to); });
    plan_.push_back([this, to] { release(to); });
  }
  // Comes last because the press may start a drag loop, whose nested turns already take their
  // steps from plan_.
  press(Qt::LeftButton, from);
}

void Monkey::mouse_action() {
  // A held button is moved with a chance of 0.6 and otherwise released, so random drags have
  // varying lengths but do end.
  if (held_ != Qt::NoButton) {
    if (chance(0.6)) return move_to(random_point());
    return release(random_point());
  }
  // Out of 20 draws 16 give the left button, 3 the right and 1 the middle.
  const int roll = pick(20);
  press(roll < 16   ? Qt::LeftButton
        : roll < 19 ? Qt::RightButton
                    : Qt::MiddleButton,
        random_point());
}

void Monkey::press(Qt::MouseButton button, QPoint at) {
  // Only one button is down at a time. A planned press that comes after a stray one therefore lets
  // go of that button instead.
  if (held_ != Qt::NoButton) return release(at);
  // Set first: the press may start a drag loop, inside which the next turns
  // come and must know that the button is down.
  held_ = button;
  note("press " + std::to_string(button) + " at " + std::to_string(at.x()) + "," +
       std::to_string(at.y()));
  QTest::mousePress(window(), button, {}, in_window(at));
}

void Monkey::move_to(QPoint at) {
  note("move to " + std::to_string(at.x()) + "," + std::to_string(at.y()));
  QTest::mouseMove(window(), in_window(at));
}

void Monkey::release(QPoint at) {
  // A stray action may have released the button between two planned steps; a second release
  // without a press is not sent.
  if (held_ == Qt::NoButton) return note("release (no button held)");
  const Qt::MouseButton button = held_;
  // Cleared before the event, since the release may complete a move or open a box, and turns that
  // come inside it must see the button as up.
  held_ = Qt::NoButton;
  note("release " + std::to_string(button) + " at " + std::to_string(at.x()) + "," +
       std::to_string(at.y()));
  QTest::mouseRelease(window(), button, {}, in_window(at));
}

void Monkey::press_key() {
  static constexpr Qt::Key kShortcuts[] = {Qt::Key_B, Qt::Key_F, Qt::Key_S,
                                           Qt::Key_E, Qt::Key_M, Qt::Key_H};
  if (chance(0.9)) {
    const Qt::Key key = kShortcuts[pick(6)];
    // Qt's key codes for letters equal their ASCII capitals, so the cast gives the letter itself.
    note(std::string("Ctrl+") + static_cast<char>(key));
    QTest::keyClick(window(), key, Qt::ControlModifier);
  } else {
    static constexpr Qt::Key kOthers[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space};
    const Qt::Key key = kOthers[pick(3)];
    note("key " + std::to_string(key));
    QTest::keyClick(window(), key);
  }
}

void Monkey::choose_menu_entry() {
  // The menus cannot be reached while a box is up or a button is held.
  if (QApplication::activeModalWidget() != nullptr || held_ != Qt::NoButton) return press_key();
  const MenuEntry& entry = menu_entries_[pick(static_cast<int>(menu_entries_.size()))];
  // Entries are drawn evenly, then kept by weight. With 34 entries, New Game as White is acted on
  // in about one of 340 draws (1/34 times 0.1); a rejected draw becomes a mouse action.
  if (!chance(entry.weight)) return mouse_action();
  if (!entry.action->isVisible() || !entry.action->isEnabled()) {
    note("menu " + entry.name + " (not offered)");
    return;
  }
  note("menu " + entry.name);
  // Finding the text at position 0 makes this a test for a prefix, which both New Game entries
  // pass. The count starts at 1 for the game in play at the start.
  if (entry.name.rfind("New Game", 0) == 0) ++games_;
  // The slow levels are tried, then left at once, so that games go on.
  if (entry.action == frm_.level_actions()[6] || entry.action == frm_.level_actions()[7] ||
      entry.action == frm_.level_actions()[8] || entry.action == frm_.level_actions()[9]) {
    // Put ahead of any planned move steps and before the trigger below, so that Level 1 is the
    // next step taken, even by a turn nested inside the trigger.
    plan_.push_front([this] {
      note("menu Level 1");
      frm_.level_actions()[0]->trigger();
    });
  }
  entry.action->trigger();
}

void Monkey::click_toolbar_image() {
  if (held_ != Qt::NoButton) return mouse_action();
  const int index = pick(6);
  // The images come and go with the engine's state, so a hidden one is noted and not clicked.
  if (!frm_.toolbar_buttons()[index]->isVisible()) {
    note("toolbar " + std::to_string(index) + " (hidden)");
    return;
  }
  note("toolbar " + std::to_string(index));
  click_on(frm_.toolbar_buttons()[index]);
}

void Monkey::click_panel_button() {
  if (held_ != Qt::NoButton || !frm_.help_panel()->isVisible()) return mouse_action();
  note("panel OK");
  click_on(frm_.help_ok_button());
}

// Most points fall near a square's centre. The rest are spread over the client area widened by 15
// pixels on each side: for a width of 400, x runs from -15 to 414, so presses and releases also
// happen outside.
QPoint Monkey::random_point() {
  if (chance(0.7)) return square_centre(1 + pick(8), 1 + pick(8)) + jitter();
  const QRect area = frm_.client_area()->rect().adjusted(-15, -15, 15, 15);
  return QPoint(area.left() + pick(area.width()), area.top() + pick(area.height()));
}

// The offscreen platform's notes on what it cannot do, and QTest's on
// pointer positions outside the window (which the monkey means), are left
// out; every other message is shown.
void show_messages_of_note(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith("This plugin does not support") || text.contains("outside target window"))
    return;
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
}

std::string private_folder() {
  // A writable array, because mkdtemp replaces the six X's in place with the name it made.
  char name[] = "/tmp/corvane-monkey-XXXXXX";
  if (mkdtemp(name) == nullptr) {
    std::perror("mkdtemp");
    std::_Exit(1);
  }
  return name;
}

}  // namespace

void run_monkey(int argc, char** argv, const MonkeyOptions& options) {
  const std::string folder = private_folder();
  // Replaces a value already set, so that the user's own settings stay untouched, and must come
  // before the first setting is written.
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  // Does not replace a value already set, so the caller can choose another platform; Qt reads it
  // when the application object is built.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::write_setting(platform::kProgramTitle, "Settings", "Level", "0");  // Level 1

  qInstallMessageHandler(show_messages_of_note);
  WatchedApplication app(argc, argv);
  game::GameControl control{game::react_to_engine_output};
  // The real sound output: with no audio device the program must go on.
  corvane::main_window::MainWindow frm(control, platform::make_sound_output());
  WatchedBridge bridge(frm);
  // The window needs the control and the bridge needs the window, so the control gets its bridge
  // only after all three exist.
  control.set_window(bridge);
  UrlCatcher urls;

  // Static, because the signal handler and the watching thread use it until the process ends.
  static RunProgress progress;
  // The seed is not atomic, so it is set before the handler and the thread that read it are in
  // place.
  progress.seed = options.seed;
  report_crashes(progress);
  watch_for_silence(progress, kSilentSeconds);

  Monkey monkey(app, frm, bridge, options, progress, folder);
  // The dialogs' answers draw from the monkey's own generator, so they depend on the seed as well.
  answer_file_dialogs(folder, [&monkey](int n) { return monkey.pick(n); });
  // This only queues the first turn, which runs once start_program lets events be delivered.
  monkey.start();
  // With the engine library the program lives inside its callbacks from
  // here on; the monkey ends the process.
  game::start_program(control);
  std::fprintf(stderr, "The engine library is missing: the monkey needs it\n");
  std::_Exit(1);
}

}  // namespace corvane::monkey
