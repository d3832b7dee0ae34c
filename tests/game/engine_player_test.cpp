// SPDX-License-Identifier: GPL-3.0-or-later
// The engine player: every command in every state (the state after it and
// the lines it queues), and the events it reads from the engine's lines.
#include "game/engine_player.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "game/command_state.h"

using namespace corvane::game;

namespace {

using Lines = std::vector<std::string>;
using S = EngineState;

// The position of a state in this array is its column in the test table: after[i] and forces[i] of
// each command belong to kStates[i]. Reordering the states without reordering those rows would
// pair results with the wrong state, and a new state needs the three array sizes raised together.
constexpr std::array<S, 9> kStates = {S::kIdle,         S::kThinking,
                                      S::kStopping,     S::kStoppingThenThinking,
                                      S::kDropping,     S::kDroppingThenThinking,
                                      S::kIdleDropping, S::kThinkingDropping,
                                      S::kAnalysing};

// After the position come the lines (3), the time (300) and the threads (4), and kRequestLine must
// carry the same numbers. The position text has spaces and its own move list in it, and stands
// last in the line.
const AnalysisRequest kRequest{"8/8/8/4k3/8/8/8/4K2R w K - 0 1 moves Rh2", 3, 300, 4};
const char* const kRequestLine =
    "analyze lines 3 time 300 threads 4 fen 8/8/8/4k3/8/8/8/4K2R w K - 0 1 moves Rh2";

// There is no default case, so a compiler that warns about switches can point to a state left out
// here. The "?" is reached only by a value that is none of the cases.
const char* name_of(S state) {
  switch (state) {
    case S::kIdle:
      return "idle";
    case S::kThinking:
      return "thinking";
    case S::kStopping:
      return "stopping";
    case S::kStoppingThenThinking:
      return "stopping then thinking";
    case S::kDropping:
      return "dropping";
    case S::kDroppingThenThinking:
      return "dropping then thinking";
    case S::kIdleDropping:
      return "idle dropping";
    case S::kThinkingDropping:
      return "thinking dropping";
    case S::kAnalysing:
      return "analysing";
  }
  return "?";
}

// Reading empties the queue, so each call returns just the lines queued since the last one. Tests
// rely on this to check one step at a time, and a second call straight after the first gives an
// empty list.
Lines take_lines(EnginePlayer& player) {
  const std::string text = player.command_queue().take_all();
  Lines lines;
  size_t start = 0;
  // The line feed ends a line and is not part of it: in "skill 50 5\nskill 100 5\n" the first end
  // is 10 and the next start 11. An empty line is kept as an empty string, while text after the
  // last line feed would be left out.
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// A player brought to state by the program's own commands, its queue empty.
void bring_to(EnginePlayer& player, S state) {
  // Analysing is reached straight from idle. A player that is already thinking would stay in its
  // state on analyze, so the player handed in must not owe a move.
  if (state == S::kAnalysing) {
    player.analyze(kRequest);
    player.command_queue().take_all();
    ASSERT_EQ(player.state(), state);
    return;
  }
  // The steps build on each other and start from an idle player, so their order matters. For
  // kThinkingDropping they are go, stop_and_drop, commands_back, go, which pass through thinking,
  // dropping and idle dropping. For kIdle none of them runs.
  if (state != S::kIdle) player.go();
  const bool stopping = state == S::kStopping || state == S::kStoppingThenThinking;
  if (stopping) player.stop();
  if (state == S::kStoppingThenThinking) player.go();
  // What is left here are the four dropping states, since kAnalysing has already returned. They
  // all begin with the same dropped search and are told apart by the steps below.
  if (state != S::kIdle && state != S::kThinking && !stopping) player.stop_and_drop();
  if (state == S::kDroppingThenThinking) player.go();
  // Giving the commands back ends the thinking but not the dropping: the player goes from dropping
  // to idle dropping, and a go after that makes it thinking dropping.
  if (state == S::kIdleDropping || state == S::kThinkingDropping) player.commands_back();
  if (state == S::kThinkingDropping) player.go();
  // The "go" and "force" lines of the setup are thrown away, otherwise they would show up among
  // the lines of the command under test.
  player.command_queue().take_all();
  // A failed ASSERT returns from this helper only, and the calling test runs on. The state name in
  // the message tells which setup went wrong.
  ASSERT_EQ(player.state(), state) << name_of(state);
}

// One row of the table below. A row that leaves out forces gets nine times false. An after list
// that is too short would still compile, its missing entries filled with the state of value zero,
// so the nine entries have to be counted by hand.
struct Command {
  const char* name;
  std::function<void(EnginePlayer&)> run;
  Lines queued;                  // in every state, but for "force" (below)
  std::array<S, 9> after;        // the state after it, for each of kStates
  std::array<bool, 9> forces{};  // "force" queued (the first stop of a search)
};

// Ten commands in nine states make 90 cases. Both the new state and the exact queued lines are
// compared, so a command that queues one line too many fails even when its state is right.
TEST(EnginePlayerTest, EveryCommandInEveryState) {
  // The columns, in the order of kStates: idle, thinking, stopping,
  // stopping then thinking, dropping, dropping then thinking, idle
  // dropping, thinking dropping, analysing.
  const Command commands[] = {
      {"go",
       [](EnginePlayer& p) { p.go(); },
       {"go"},
       {S::kThinking, S::kThinking, S::kStoppingThenThinking, S::kStoppingThenThinking,
        S::kDroppingThenThinking, S::kDroppingThenThinking, S::kThinkingDropping,
        S::kThinkingDropping, S::kThinking}},
      {"the user's move",
       [](EnginePlayer& p) { p.answer_move("e4"); },
       {"e4"},
       {S::kThinking, S::kThinking, S::kStoppingThenThinking, S::kStoppingThenThinking,
        S::kDroppingThenThinking, S::kDroppingThenThinking, S::kThinkingDropping,
        S::kThinkingDropping, S::kThinking}},
      {"stop",
       [](EnginePlayer& p) { p.stop(); },
       {},
       {S::kIdle, S::kStopping, S::kStopping, S::kStoppingThenThinking, S::kDropping,
        S::kDroppingThenThinking, S::kIdleDropping, S::kDropping, S::kAnalysing},
       {false, true, false, false, false, false, false, true, false}},
      {"stop and drop",
       [](EnginePlayer& p) { p.stop_and_drop(); },
       {},
       {S::kIdle, S::kDropping, S::kDropping, S::kDroppingThenThinking, S::kDropping,
        S::kDroppingThenThinking, S::kIdleDropping, S::kDropping, S::kAnalysing},
       {false, true, false, false, false, false, false, true, false}},
      {"commands back",
       [](EnginePlayer& p) { p.commands_back(); },
       {},
       {S::kIdle, S::kIdle, S::kIdle, S::kIdle, S::kIdleDropping, S::kIdleDropping,
        S::kIdleDropping, S::kIdleDropping, S::kAnalysing}},
      {"analyze complete",
       [](EnginePlayer& p) { p.take_analyze_complete(); },
       {},
       {S::kIdle, S::kIdle, S::kIdle, S::kIdle, S::kIdle, S::kThinking, S::kIdle, S::kThinking,
        S::kAnalysing}},
      // The clocks change no state: they only time the search that follows.
      {"the clocks",
       [](EnginePlayer& p) { p.tell_clocks(59'500, 60'000, 1'000); },
       {"clock 59500 60000 1000"},
       kStates},
      {"move line",
       [](EnginePlayer& p) { p.take_move_line(); },
       {},
       {S::kIdle, S::kThinking, S::kThinking, S::kThinking, S::kIdle, S::kThinking, S::kIdle,
        S::kThinking, S::kAnalysing}},
      // The program asks for an analysis only while the engine owes no move
      // (may_analyze); in the other states the line changes nothing here.
      {"analyze",
       [](EnginePlayer& p) { p.analyze(kRequest); },
       {kRequestLine},
       {S::kAnalysing, S::kThinking, S::kStopping, S::kStoppingThenThinking, S::kDropping,
        S::kDroppingThenThinking, S::kIdleDropping, S::kThinkingDropping, S::kAnalysing}},
      {"analysis done",
       [](EnginePlayer& p) { p.take_analysis_done(); },
       {},
       {S::kIdle, S::kThinking, S::kStopping, S::kStoppingThenThinking, S::kDropping,
        S::kDroppingThenThinking, S::kIdleDropping, S::kThinkingDropping, S::kIdle}},
  };
  for (const Command& command : commands) {
    for (size_t i = 0; i < kStates.size(); ++i) {
      SCOPED_TRACE(std::string(command.name) + " while " + name_of(kStates[i]));
      // Each case gets a new player, so that neither a state nor an owed answer carries over from
      // the case before.
      EnginePlayer player([](std::string_view) {});
      bring_to(player, kStates[i]);
      command.run(player);
      EXPECT_EQ(player.state(), command.after[i]) << name_of(player.state());
      // The common lines are copied because "force" is added for single columns only. For stop the
      // expected list is "force" while thinking, but empty while stopping, where the search has
      // already been told to end.
      Lines queued = command.queued;
      if (command.forces[i]) queued.push_back("force");
      EXPECT_EQ(take_lines(player), queued);
    }
  }
}

// The queries of each state, and the commands the user is offered in it.
TEST(EnginePlayerTest, QueriesAndCommandsOfEachState) {
  // kNone matches neither side of the comparison below, so in such a row no command at all may be
  // offered.
  enum Offered { kNone, kStopAlone, kAllButStop };
  struct Row {
    S state;
    bool thinking, stopping, dropping;
    Offered offered;
    bool analysing = false;
  };
  // These rows are not tied to kStates: a new state is tested here only once it gets a row of its
  // own. Only the last row sets analysing; the others keep the default of false.
  const Row rows[] = {
      {S::kIdle, false, false, false, kAllButStop},
      {S::kThinking, true, false, false, kStopAlone},
      {S::kStopping, true, true, false, kNone},
      {S::kStoppingThenThinking, true, true, false, kStopAlone},
      {S::kDropping, true, true, true, kNone},
      {S::kDroppingThenThinking, true, true, true, kStopAlone},
      {S::kIdleDropping, false, false, true, kAllButStop},
      {S::kThinkingDropping, true, false, true, kStopAlone},
      {S::kAnalysing, false, false, false, kAllButStop, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(name_of(row.state));
    EXPECT_EQ(is_thinking(row.state), row.thinking);
    EXPECT_EQ(is_stopping(row.state), row.stopping);
    EXPECT_EQ(is_dropping(row.state), row.dropping);
    EXPECT_EQ(is_analysing(row.state), row.analysing);
    const CommandState offered = commands_offered(row.state);
    for (GameCommand command : kGameCommands) {
      const bool stop = command == GameCommand::kStopThinking;
      // The stop command is expected just in the kStopAlone rows, each other command just in the
      // kAllButStop rows. While thinking, stop must therefore be offered and the rest refused;
      // while idle it is the other way round.
      EXPECT_EQ(offered.offers(command), row.offered == (stop ? kStopAlone : kAllButStop))
          << static_cast<int>(command);
    }
  }
}

// While a review runs the engine analyses; the user may step through the
// game, nothing else. Were it to think on a move, the review would not be
// running.
TEST(EnginePlayerTest, WhileAReviewRunsOnlyTheStepsAreOffered) {
  for (S state : {S::kIdle, S::kAnalysing}) {
    const CommandState offered = commands_offered(state, true);
    for (GameCommand command : kGameCommands) {
      // These four are the whole list, so the check also demands that stop and the remaining
      // commands are refused while the review runs.
      const bool step =
          command == GameCommand::kBackToStart || command == GameCommand::kBackOneMove ||
          command == GameCommand::kForwardOneMove || command == GameCommand::kForwardToEnd;
      EXPECT_EQ(offered.offers(command), step) << name_of(state) << static_cast<int>(command);
    }
  }
  // While the engine thinks, the review flag makes no difference, so stop is still offered.
  EXPECT_EQ(commands_offered(S::kThinking, true), commands_offered(S::kThinking));
}

// A move line answering a "force" whose answer is dropped is not to be
// played, and the engine's next report is about its own board.
TEST(EnginePlayerTest, ADroppedMoveLineHidesTheNextReport) {
  EnginePlayer player([](std::string_view) {});
  bring_to(player, S::kDropping);
  // False means that the move is not to be played. The call also ends the dropping and leaves the
  // player idle, with the next report still to be hidden.
  EXPECT_FALSE(player.take_move_line());
  EXPECT_TRUE(player.read_output("1-0 {White mates}").empty());
  EXPECT_EQ(player.read_output("1-0 {White mates}").size(), 1u) << "only the next line";
  // The setup works on the same player because the dropped move line has brought it back to idle.
  // This time the move line answers a search that was not dropped, so the call returns true.
  bring_to(player, S::kThinking);
  EXPECT_TRUE(player.take_move_line());
}

// A rated opponent's rating follows every strength line, since a skill
// line ends the rating on the engine's side; without one nothing follows.
TEST(EnginePlayerTest, RatingFollowsEveryStrengthLine) {
  EnginePlayer player([](std::string_view) {});
  player.set_rating(1650);
  player.set_level(6);
  player.send_strength();
  player.set_rating(std::nullopt);
  // set_rating queues nothing by itself; a rating goes out behind the next strength line. The five
  // expected lines are two pairs, from set_level(6) and send_strength, and then one skill line
  // alone, since the rating has been taken away by then.
  player.set_level(2);
  EXPECT_EQ(take_lines(player),
            (Lines{"skill 100 10", "rating 1650", "skill 100 10", "rating 1650", "skill 30 5"}));
}

TEST(EnginePlayerTest, StrengthAndPonderLines) {
  EnginePlayer player([](std::string_view) {});
  player.set_level(3);
  player.set_level(12);  // keeps the time, takes the skill above level 4
  player.send_strength();
  // Each set_level queues its line at once, and send_strength repeats the strength in force. Level
  // 12 after level 3 changes the skill from 50 to 100 and leaves the 5 as it was.
  EXPECT_EQ(take_lines(player), (Lines{"skill 50 5", "skill 100 5", "skill 100 5"}));

  player.go();
  // The choice is only remembered here. It goes out with send_pending_ponder_choice once the
  // engine has stopped thinking, and sending it clears it, so the second call queues nothing.
  player.choose_ponder(true);
  EXPECT_EQ(take_lines(player), Lines{"go"}) << "not while the engine thinks";
  player.commands_back();
  player.send_pending_ponder_choice();
  player.send_pending_ponder_choice();
  EXPECT_EQ(take_lines(player), Lines{"ponder on"}) << "once";
  // Pondering is switched off and straight on again, so the user's choice still stands afterwards.
  player.stop_ponder_without_reply();
  EXPECT_EQ(take_lines(player), (Lines{"ponder off", "ponder on"}));
  EXPECT_TRUE(player.ponders());
}

TEST(EnginePlayerTest, ClockLineKeepsEachTimeToWhatTheEngineReads) {
  // A clock run out (a user who has lost on time) is 0, more than a day a day.
  EnginePlayer player([](std::string_view) {});
  player.tell_clocks(0, 180'000, 2'000);
  player.tell_clocks(-250, 86'400'000, 0);
  // A day is 24 * 60 * 60 * 1000 = 86400000 milliseconds, so 90000000 is cut to that and the 1
  // passes unchanged. The last value, 2 to the power of 40, does not fit in 32 bits and would show
  // a time narrowed before it is limited; the cast has to come before the shift for the same
  // reason.
  player.tell_clocks(90'000'000, 1, int64_t(1) << 40);
  EXPECT_EQ(take_lines(player), (Lines{"clock 0 180000 2000", "clock 0 86400000 0",
                                      "clock 86400000 1 86400000"}));
}

// The events as text, to compare a line's events with a row of the table.
std::string text_of(const EngineEvent& event) {
  // std::visit needs an overload for each type of event, so a new type stops this test from
  // compiling until it has its text here.
  struct {
    std::string operator()(const HintAnswer& e) const { return "hint " + e.san; }
    std::string operator()(const HintRefused& e) const {
      return e.reason == HintRefused::Reason::kNoMove ? "no hint: no move" : "no hint: busy";
    }
    std::string operator()(const AnalyzeComplete&) const { return "analyze complete"; }
    std::string operator()(const DrawOfferOrResignation&) const {
      return "draw offer or resignation";
    }
    std::string operator()(const GameEndReport& e) const {
      // The value of the kind is the index, so the names must stay in the order of its
      // enumerators, and a new kind needs its name at the matching place.
      static const char* kNames[] = {"draw claimed", "stalemate", "White mates", "Black mates"};
      return kNames[static_cast<int>(e.kind)];
    }
    std::string operator()(const EngineRefusal& e) const {
      return e.of_position ? "position refused" : "move refused";
    }
    // The quotes make an empty move visible, as in "move 1 ''".
    std::string operator()(const EngineMoveLine& e) const {
      return "move " + std::to_string(e.number) + " '" + e.text + "'";
    }
    std::string operator()(const AnalysisLine& e) const {
      std::string text = "line " + std::to_string(e.line) + " depth " + std::to_string(e.depth) +
                         (e.mate ? " mate " : " cp ") + std::to_string(e.score) + " nodes " +
                         std::to_string(e.nodes) + " time " + std::to_string(e.milliseconds) + ":";
      // Each move brings its own leading space, so a line without moves ends at the colon.
      for (const std::string& move : e.moves) text += " " + move;
      return text;
    }
    std::string operator()(const AnalysisDone& e) const {
      return "analysis done '" + e.best_move + "'";
    }
  } visitor;
  return std::visit(visitor, event);
}

TEST(EnginePlayerTest, ReadsTheEnginesLinesIntoEvents) {
  struct Row {
    const char* line;
    bool hint_asked;
    Lines events;
  };
  // The rows pin down the edges of the reading: a missing number gives 0, a move without its
  // closing space gives an empty text, and a line without brackets gives no event. One line may
  // give two events, and then their order counts. Hint answers and their refusals are read only
  // after a hint was asked for, while a move line is read either way.
  const Row rows[] = {
      {"Black(1): e5 ", false, {"move 1 'e5'"}},
      {"White( 12): Nxf7+ \n", false, {"move 12 'Nxf7+'"}},
      {"White(1): e4", false, {"move 1 ''"}},
      {"Black(): e5 ", false, {"move 0 'e5'"}},
      {"White 1: e4 ", false, {}},
      {"analyze complete", false, {"analyze complete"}},
      {"offer: I offer a draw", false, {"draw offer or resignation"}},
      {"0-1 {White resigns}", false, {"draw offer or resignation"}},
      {"1/2-1/2 {stalemate, I claim a draw}", false, {"draw claimed", "stalemate"}},
      {"1-0 {White mates}", false, {"White mates"}},
      {"0-1 {Black mates}", false, {"Black mates"}},
      {"Illegal move: e4", false, {"move refused"}},
      {"Error: unknown command", false, {}},
      {"Hint: Nf3", false, {}},
      {"Hint: Nf3", true, {"hint Nf3"}},
      {"Hint: Qxh7# \r", true, {"hint Qxh7#"}},
      {"Error: no move to hint", true, {"no hint: no move"}},
      {"Error: busy thinking", true, {"no hint: busy"}},
      {"Black(1): e5 ", true, {"move 1 'e5'"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EnginePlayer player([](std::string_view) {});
    // The request has to come before the line is read, as it is what makes the player take a
    // "Hint:" or "Error:" line for an answer.
    if (row.hint_asked) player.ask_hint(BoardPosition{});
    Lines events;
    for (const EngineEvent& event : player.read_output(row.line)) events.push_back(text_of(event));
    EXPECT_EQ(events, row.events);
  }
}

TEST(EnginePlayerTest, ReadsAnAnalysisIntoEvents) {
  struct Row {
    const char* line;
    Lines events;
  };
  // The values are found by the word before them and not by their place, as the row with time
  // before score shows. The words after pv are the moves. A score keeps its sign, for centipawns
  // as well as for mates, and a carriage return at the end is not part of the best move.
  const Row rows[] = {
      {"info depth 12 line 1 score cp 35 nodes 123456789 time 2300 pv e4 e5 Nf3",
       {"line 1 depth 12 cp 35 nodes 123456789 time 2300: e4 e5 Nf3"}},
      {"info depth 3 line 2 score cp -120 nodes 900 time 4 pv Qxf7+ Kxf7",
       {"line 2 depth 3 cp -120 nodes 900 time 4: Qxf7+ Kxf7"}},
      {"info depth 9 line 1 score mate 2 nodes 5000 time 12 pv Qh5+ g6 Qxg6#",
       {"line 1 depth 9 mate 2 nodes 5000 time 12: Qh5+ g6 Qxg6#"}},
      {"info depth 9 line 3 score mate -1 nodes 5000 time 12 pv Kg1 Qg2#",
       {"line 3 depth 9 mate -1 nodes 5000 time 12: Kg1 Qg2#"}},
      {"info depth 1 line 1 score cp 0 nodes 0 time 0 pv", {"line 1 depth 1 cp 0 nodes 0 time 0:"}},
      {"info depth 5 time 7 score cp 12 line 2 nodes 80 pv d4",
       {"line 2 depth 5 cp 12 nodes 80 time 7: d4"}},
      {"analysis done bestmove Nf3", {"analysis done 'Nf3'"}},
      {"analysis done bestmove O-O-O+\r", {"analysis done 'O-O-O+'"}},
      {"analysis done", {"analysis done ''"}},
      {"Error: unreadable position", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EnginePlayer player([](std::string_view) {});
    // Without a running analysis the same lines would give no events, so each row asks for one
    // first.
    player.analyze(kRequest);
    Lines events;
    for (const EngineEvent& event : player.read_output(row.line)) events.push_back(text_of(event));
    EXPECT_EQ(events, row.events);
  }
}

// A new analysis asked for while one runs: the engine closes the old one
// first, and what it still says of it belongs to no analysis asked for.
TEST(EnginePlayerTest, TheLinesOfAnAnalysisReplacedAreNotRead) {
  EnginePlayer player([](std::string_view) {});
  const char* info = "info depth 4 line 1 score cp 10 nodes 10 time 1 pv e4";
  EXPECT_TRUE(player.read_output(info).empty()) << "no analysis asked for";
  EXPECT_TRUE(player.read_output("analysis done bestmove e4").empty());
  player.analyze(kRequest);
  // The second request leaves one old analysis to be closed. Its info line and its done line are
  // swallowed, and from that done line on the player reads the new analysis. The third done line
  // finds nothing open and gives no event.
  player.analyze(kRequest);
  EXPECT_TRUE(player.read_output(info).empty());
  EXPECT_TRUE(player.read_output("analysis done bestmove e4").empty());
  EXPECT_EQ(player.read_output(info).size(), 1u);
  ASSERT_EQ(player.read_output("analysis done bestmove d4").size(), 1u);
  EXPECT_TRUE(player.read_output("analysis done bestmove c4").empty()) << "closed once";
}

TEST(EnginePlayerTest, AnAnalysisIsStoppedOnceAndEndsByItsDone) {
  EnginePlayer player([](std::string_view) {});
  player.stop_analysis();
  EXPECT_EQ(take_lines(player), Lines{}) << "nothing to stop";
  player.analyze({"8/8/8/4k3/8/8/8/4K2R w K - 0 1", 1, 0, 0});
  EXPECT_EQ(take_lines(player), Lines{"analyze lines 1 fen 8/8/8/4k3/8/8/8/4K2R w K - 0 1"})
      << "no time and no threads: until stopped, with the threads set";
  EXPECT_TRUE(player.analysing());
  EXPECT_FALSE(player.thinking()) << "the user's commands stay";
  player.stop_analysis();
  // The second stop queues nothing, because one has already been sent for this analysis. The state
  // stays analysing until take_analysis_done, and the next analyze allows a stop again.
  player.stop_analysis();
  EXPECT_EQ(take_lines(player), Lines{"stop"});
  player.take_analysis_done();
  EXPECT_EQ(player.state(), S::kIdle);
  player.analyze(kRequest);
  player.stop_analysis();
  EXPECT_EQ(take_lines(player), (Lines{kRequestLine, "stop"})) << "each analysis is stopped";
}

TEST(EnginePlayerTest, AnAnalysisMayStartOnlyWhileNoMoveIsOwed) {
  // This player is idle and owes no move, so the missing library alone makes the answer false.
  EXPECT_FALSE(EnginePlayer([](std::string_view) {}).may_analyze()) << "without the library";
  for (S state : kStates) {
    EnginePlayer player([](std::string_view) {});
    // Without this call the answer would be false for the wrong reason. Three states are expected
    // to allow an analysis: idle, idle dropping and analysing, the last because a new request may
    // replace a running one.
    player.set_library_found(true);
    bring_to(player, state);
    EXPECT_EQ(player.may_analyze(), !is_thinking(state)) << name_of(state);
  }
}

}  // namespace
