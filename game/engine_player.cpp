// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/engine_player.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/leading_number.h"

namespace corvane::game {

namespace {

// Translates both ways between the game and the engine's text protocol. Requests become lines
// appended to queue_, which link_ hands over later, and the inputs that change what the engine
// owes go through apply(), the one place state_ is replaced. Coming back, read_output() turns a
// line into events and settles the pending hint, the analyses owed and the dropped-move flag, but
// leaves state_ alone. The caller must then pass a move line, "analyze complete" or "analysis
// done" to the matching take method, or the state stays as it was.
constexpr std::string_view kHintPrefix = "Hint: ";

bool contains(std::string_view line, std::string_view phrase) {
  return line.find(phrase) != std::string_view::npos;
}

// Matched against the line delivered last, to tell whether a refusal answers the setboard line or
// the side to move after it.
bool tells_position(std::string_view line) {
  return line.starts_with("setboard ") || line == "white" || line == "black";
}

// The engine's answers to a position it cannot take; its other "Error: ..."
// lines (an unknown command, a setting it cannot meet in full) are not.
bool refuses_position(std::string_view line) {
  return line.starts_with("Error: illegal position") ||
         line.starts_with("Error: illegal move after the position");
}

// The word before the line's last blank: the engine ends its move line with
// the move, one blank and at most one more character.
std::string_view move_text_of(std::string_view line) {
  // Also keeps the size() - 3 below from wrapping around.
  if (line.size() < 3) return {};
  const size_t end = line.rfind(' ');
  // Starting three from the end steps over the closing blank, whether or not a character follows
  // it. In "White(1): e4 " end is 12 and before is 9, which leaves "e4"; without the closing blank
  // both are 9 and the result is empty.
  const size_t before = line.rfind(' ', line.size() - 3);
  if (end == std::string_view::npos || before == std::string_view::npos || end <= before) return {};
  return line.substr(before + 1, end - before - 1);
}

// The blank-separated words of text.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start = 0; start < text.size();) {
    // The min turns "no more blanks" into the end of the text, so the last word is kept and the
    // next start ends the loop. Two blanks in a row give end == start and no word.
    const size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// A whole signed decimal number; 0 for other text.
long number_of(std::string_view word) {
  // from_chars takes a minus sign but not a plus.
  if (word.starts_with('+')) word.remove_prefix(1);
  long value = 0;
  const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Trailing characters or an overflow also give 0: "12x" is 0, not 12.
  return fault == std::errc() && end == word.data() + word.size() ? value : 0;
}

// "info depth D line K score cp X|mate M nodes N time MS pv SAN ...": the
// words before "pv" in pairs of name and value, in any order.
AnalysisLine analysis_line_of(std::string_view line) {
  const std::vector<std::string_view> words = words_of(line);
  AnalysisLine analysis;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word == "pv") {
      for (size_t move = i + 1; move < words.size(); ++move)
        analysis.moves.emplace_back(words[move]);
      break;
    }
    if (i + 1 >= words.size()) break;
    const std::string_view value = words[i + 1];
    if (word == "depth") analysis.depth = static_cast<int>(number_of(value));
    if (word == "line") analysis.line = static_cast<int>(number_of(value));
    if (word == "nodes") analysis.nodes = number_of(value);
    if (word == "time") analysis.milliseconds = number_of(value);
    // A score takes three words, so i moves once more than for a plain pair. In "info depth 12
    // score cp 35" the name is word 3 and the number word 5, and the next name would be word 6.
    if (word == "score" && i + 2 < words.size()) {
      analysis.mate = value == "mate";
      analysis.score = static_cast<int>(number_of(words[i + 2]));
      ++i;
    }
    ++i;
  }
  return analysis;
}

EngineMoveLine move_line_of(std::string_view line) {
  const size_t close = line.find("): ");
  // Searching back from the close finds the nearest parenthesis: "White(12): " has open 5 and
  // close 8, giving "12". The caller has already checked that "): " is there.
  const size_t open = line.rfind('(', close);
  EngineMoveLine move;
  if (open != std::string_view::npos)
    move.number = core::leading_number(line.substr(open + 1, close - open - 1));
  move.text = move_text_of(line);
  return move;
}

}  // namespace

// The link keeps a reference to queue_, which is declared before it and so is built first. The
// pump may sleep only when the engine is neither thinking nor analysing.
EnginePlayer::EnginePlayer(std::function<void(std::string_view line)> handle_line)
    : link_(
          queue_, [this] { return !thinking() && !analysing(); }, std::move(handle_line)) {}

bool EnginePlayer::apply(EngineInput input) {
  // Decided from the old state, so it must come before state_ is replaced.
  const bool force = sends_force(state_, input);
  state_ = next_engine_state(state_, input);
  if (force) queue_.append("force");
  return force;
}

bool EnginePlayer::take_stale_position() { return std::exchange(position_stale_, false); }

void EnginePlayer::send_options() {
  queue_.append("mt = " + std::to_string(thread_count_));
  queue_.append("hash=48M");
  queue_.append("hashp=8M");
  queue_.append("computer");
}

void EnginePlayer::start_new_game() { queue_.append("new"); }

void EnginePlayer::set_level(int level) {
  static constexpr int kSkill[] = {10, 20, 30, 50, 75};
  if (level >= 0) skill_percent_ = level < 5 ? kSkill[level] : 100;
  static constexpr int kTenths[] = {10, 30, 50, 100};  // levels 6..9
  // Negative levels land here too: the skill stays but the time becomes 5.
  if (level < 6)
    move_time_tenths_ = 5;
  else if (level < 10)
    move_time_tenths_ = kTenths[level - 6];
  send_strength();
}

void EnginePlayer::send_strength() {
  queue_.append("skill " + std::to_string(skill_percent_) + " " +
                std::to_string(move_time_tenths_));
  if (rating_) queue_.append("rating " + std::to_string(*rating_));
}

void EnginePlayer::sync_clock() { queue_.append("sync"); }

void EnginePlayer::tell_clocks(int64_t white_ms, int64_t black_ms, int64_t increment_ms) {
  const auto ms = [](int64_t value) {
    // The most the engine reads: a day.
    return std::to_string(std::clamp<int64_t>(value, 0, 86'400'000));
  };
  queue_.append("clock " + ms(white_ms) + " " + ms(black_ms) + " " + ms(increment_ms));
}

// Leaves the stale mark as it is; take_stale_position() clears it.
void EnginePlayer::tell_position(std::string_view setboard_line, bool black_to_move,
                                 int shown_ply) {
  queue_.append(setboard_line);
  queue_.append(black_to_move ? "black" : "white");
  queue_.append("movenumber " + std::to_string(shown_ply));
}

void EnginePlayer::go() {
  queue_.append("go");
  apply(EngineInput::kGo);
}

void EnginePlayer::answer_move(std::string_view san) {
  queue_.append(san);
  apply(EngineInput::kGo);
}

bool EnginePlayer::stop() { return apply(EngineInput::kStop); }
bool EnginePlayer::stop_and_drop() { return apply(EngineInput::kStopAndDrop); }
void EnginePlayer::commands_back() { apply(EngineInput::kCommandsBack); }

void EnginePlayer::choose_ponder(bool on) {
  ponder_enabled_ = on;
  ponder_change_pending_ = true;
  // While the engine thinks, only the latest choice is kept: on and then off queues a single
  // "ponder off" later.
  if (!thinking()) send_pending_ponder_choice();
}

void EnginePlayer::send_pending_ponder_choice() {
  if (!ponder_change_pending_) return;
  queue_.append(ponder_enabled_ ? "ponder on" : "ponder off");
  ponder_change_pending_ = false;
}

void EnginePlayer::stop_ponder_without_reply() {
  if (!ponder_enabled_) return;
  // "ponder off" ends the ponder search at once; the choice itself stays on.
  queue_.append("ponder off");
  queue_.append("ponder on");
}

bool EnginePlayer::may_ask_hint() const {
  return !thinking() && library_found() && !hint_asked_for_;
}

void EnginePlayer::ask_hint(const BoardPosition& position) {
  queue_.append("hint");
  // A copy, so the answer is tied to this position even if the board has changed by then.
  hint_asked_for_ = position;
}

bool EnginePlayer::may_analyze() const { return library_found() && !thinking(); }

void EnginePlayer::analyze(const AnalysisRequest& request) {
  std::string line = "analyze lines " + std::to_string(request.lines);
  if (request.milliseconds > 0) line += " time " + std::to_string(request.milliseconds);
  if (request.threads > 0) line += " threads " + std::to_string(request.threads);
  queue_.append(line + " fen " + request.position);
  // Counted rather than flagged: with two owed, info lines are ignored until the first "analysis
  // done" brings the count to 1.
  ++analyses_owed_;
  analysis_stop_sent_ = false;
  apply(EngineInput::kAnalyze);
}

void EnginePlayer::stop_analysis() {
  if (!analysing() || analysis_stop_sent_) return;
  queue_.append("stop");
  analysis_stop_sent_ = true;
}

void EnginePlayer::take_analysis_done() { apply(EngineInput::kAnalysisDone); }

void EnginePlayer::take_analyze_complete() { apply(EngineInput::kAnalyzeComplete); }

bool EnginePlayer::take_move_line() {
  // Read before apply(), which may leave the dropping state.
  const bool dropped = dropping();
  apply(EngineInput::kMoveLine);
  if (dropped) move_line_dropped_ = true;
  return !dropped;
}

std::vector<EngineEvent> EnginePlayer::read_output(std::string_view line) {
  // The flag covers just the next line, whatever it says, so it is read here and then cleared.
  const bool about_another_game = move_line_dropped_ || dropping();
  move_line_dropped_ = false;

  if (hint_asked_for_) {
    static constexpr struct {
      std::string_view answer;
      HintRefused::Reason reason;
    } kRefusals[] = {{"Error: no move to hint", HintRefused::Reason::kNoMove},
                     {"Error: busy thinking", HintRefused::Reason::kBusy}};
    for (const auto& refusal : kRefusals) {
      if (!line.starts_with(refusal.answer)) continue;
      hint_asked_for_.reset();
      return {HintRefused{refusal.reason}};
    }
    if (line.starts_with(kHintPrefix)) {
      std::string_view san = line.substr(kHintPrefix.size());
      // With no blank after the move, the rest of the line is taken whole.
      san = san.substr(0, san.find_first_of(" \t\r\n"));
      const BoardPosition asked_for = *std::exchange(hint_asked_for_, std::nullopt);
      return {HintAnswer{asked_for, std::string(san)}};
    }
  }

  if (line.starts_with("info depth ")) {
    if (analyses_owed_ != 1) return {};
    return {analysis_line_of(line)};
  }
  if (line.starts_with("analysis done")) {
    // With none owed the count is not lowered, so it can't go negative. From 2 it falls to 1 and
    // the line is swallowed; from 1 it falls to 0 and the event goes out.
    if (analyses_owed_ == 0 || --analyses_owed_ > 0) return {};
    const std::vector<std::string_view> words = words_of(line);
    AnalysisDone done;
    if (words.size() >= 4 && words[2] == "bestmove") done.best_move = words[3];
    return {done};
  }

  // One line can yield several events. "analyze complete", draw offers, resignations and move
  // lines are reported even when the line is about another game; for a move line, take_move_line()
  // decides whether it counts.
  std::vector<EngineEvent> events;
  if (contains(line, "analyze complete")) events.emplace_back(AnalyzeComplete{});
  if (contains(line, "I offer a draw") || contains(line, "resigns}"))
    events.emplace_back(DrawOfferOrResignation{});
  if (!about_another_game) {
    using Kind = GameEndReport::Kind;
    static constexpr struct {
      std::string_view phrase;
      Kind kind;
    } kEnds[] = {{"claim a draw", Kind::kDrawClaimed},
                 {"stalemate", Kind::kStalemate},
                 {"White mates", Kind::kWhiteMates},
                 {"Black mates", Kind::kBlackMates}};
    for (const auto& end : kEnds)
      if (contains(line, end.phrase)) events.emplace_back(GameEndReport{end.kind});
    // The same error text after some other command is not taken as a refused position.
    const bool position_refused = refuses_position(line) && tells_position(link_.last_delivered());
    if (line.starts_with("Illegal move: ") || position_refused)
      events.emplace_back(EngineRefusal{position_refused});
  }
  if ((contains(line, "White(") || contains(line, "Black(")) && contains(line, "): "))
    events.emplace_back(move_line_of(line));
  return events;
}

int thread_count_from_processors(std::string_view text) {
  long n = core::leading_number(text);
  // Capped while still a long, so the cast below can't lose digits.
  if (n > 8) n = 8;
  return n >= 2 ? static_cast<int>(n) : 1;
}

}  // namespace corvane::game
