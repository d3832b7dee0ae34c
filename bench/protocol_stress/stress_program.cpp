// SPDX-License-Identifier: GPL-3.0-or-later
#include "stress_program.h"

#include <unistd.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/protocol/san.h"
#include "engine/rules/movegen.h"

using corvane::engine::Color;
using corvane::engine::EngineGame;
using corvane::engine::GameEnd;
using corvane::engine::Move;
using corvane::engine::PieceType;
using corvane::engine::Square;

namespace {

// The engine takes plain function pointers with no context argument, so the two static callbacks
// reach the object through this pointer. The constructor sets it, and a second object in the same
// process would take over the callbacks.
StressProgram* program = nullptr;

// Pairs of skill and time per move in tenths of a second, so {100, 5} is skill 100 with 500 ms a
// move. pick_level caps the time at options_.max_tenths.
constexpr int kLevels[][2] = {{10, 5},  {20, 5},  {30, 5}, {50, 5}, {75, 5},
                              {100, 5}, {100, 1}, {50, 1}, {20, 1}, {100, 2}};
constexpr long kAllowedOverrunMs = 50;

// Board coordinates run from 1, with y = 1 at Black's back rank, while the rules core counts files
// and ranks from 0 at White's side: (5, 7) becomes file 4, rank 1, which is e2.
Square square_of(int x, int y) { return corvane::engine::make_square(x - 1, 8 - y); }

// The position text the program sends after "setboard ".
std::string make_fen(const BoardPosition& p) {
  // Piece codes 1 to 6 are White's and 7 to 12 Black's, in this order, so code 11 gives 'q'. Code
  // 0 is an empty square and is handled before the lookup.
  static constexpr char kLetters[] = "PNBRQKpnbrqk";
  std::string fen;
  for (int y = 1; y <= 8; ++y) {
    int gap = 0;
    for (int x = 1; x <= 8; ++x) {
      const uint8_t code = p.at(x, y);
      if (code == 0) {
        ++gap;
        continue;
      }
      if (gap) fen += char('0' + gap);
      gap = 0;
      fen += kLetters[code - 1];
    }
    if (gap) fen += char('0' + gap);
    fen += y < 8 ? '/' : ' ';
  }
  fen += p.blackToMove ? "b " : "w ";
  const char* rights[] = {"", "K", "Q", "KQ"};
  const char* black[] = {"", "k", "q", "kq"};
  // Bit 1 is the king's side and bit 2 the queen's: castleWhite 3 with castleBlack 1 gives "KQk".
  // With no rights at all both parts are empty, and FEN needs a dash there.
  std::string castling = std::string(rights[p.castleWhite & 3]) + black[p.castleBlack & 3];
  fen += (castling.empty() ? "-" : castling) + " ";
  if (p.epFile)
    fen += std::string{char('a' + p.epFile - 1), p.blackToMove ? '3' : '6'};
  else
    fen += "-";
  return fen + " 0 1";
}

// Draw claims are told apart by their reason, and a claim that names neither repetition nor the
// fifty moves counts as insufficient material. Lines that report no end give kNone, which callers
// use as "nothing to check".
GameEnd end_named_in(const std::string& line) {
  if (line.find("claim a draw") != std::string::npos) {
    if (line.find("repetition") != std::string::npos) return GameEnd::kRepetition;
    if (line.find("fifty") != std::string::npos) return GameEnd::kFiftyMoves;
    return GameEnd::kInsufficientMaterial;
  }
  if (line.find("stalemate") != std::string::npos) return GameEnd::kStalemate;
  if (line.find("White mates") != std::string::npos) return GameEnd::kWhiteMates;
  if (line.find("Black mates") != std::string::npos) return GameEnd::kBlackMates;
  return GameEnd::kNone;
}

// The move text of a move line, as the program cuts it: the word before
// the line's last space.
std::string move_text(const std::string& line) {
  const size_t end = line.rfind(' ');
  // The search starts one character before the end, to step over a trailing space: in "White(1):
  // e4 " the spaces at 9 and 12 enclose "e4". A line that does not end in a space gives an empty
  // text, which on_move_line then treats as no move.
  const size_t start = line.rfind(' ', line.size() >= 2 ? line.size() - 2 : 0) + 1;
  return end != std::string::npos && end > start ? line.substr(start, end - start) : "";
}

}  // namespace

StressProgram::StressProgram(const StressOptions& options, const EngineExports& exports)
    : options_(options), x_(exports), rng_(options.seed) {
  program = this;
  if (const char* prefix = std::getenv("PROTOCOL_STRESS_LOG"))
    log_ = std::fopen((std::string(prefix) + "." + std::to_string(getpid())).c_str(), "w");
}

void StressProgram::log(const char* tag, const std::string& text) {
  if (log_ == nullptr) return;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began_);
  std::fprintf(log_, "%8lld %s %s\n", static_cast<long long>(ms.count()), tag, text.c_str());
  // Flushed line by line because the process ends through _exit, which drops whatever stdio still
  // holds.
  std::fflush(log_);
}

void StressProgram::fault(long& counter, const char* what) {
  ++counter;
  log("!", what);
}

void StressProgram::pick_level() {
  const auto [skill, tenths] = kLevels[random(std::size(kLevels))];
  skill_ = skill;
  tenths_ = std::min(tenths, options_.max_tenths);
}

void StressProgram::run() {
  pick_level();
  // The start-up lines, in the program's order.
  queue("ponder on");
  queue("mt = " + std::to_string(options_.threads));
  queue("hash=48M");
  queue("hashp=8M");
  queue("computer");
  // Only fills the queue, as the engine is not running yet. The lines go out one per input
  // callback once start has been called.
  new_game();
  next_action_at_ = Clock::now();
  last_input_at_ = Clock::now();
  x_.start(&StressProgram::input_callback, &StressProgram::output_callback);
  _exit(3);  // the engine loop never returns
}

void StressProgram::input_callback(int32_t waitFlag) { program->input(waitFlag); }

void StressProgram::output_callback(int32_t length) {
  StressProgram& p = *program;
  // The engine must not send output from within its input callback; in_input_ is set for the whole
  // of input().
  if (p.in_input_) ++p.stats_.contract_breaches;
  // As the program does: length + 1 blanks and a zero; a guard behind them.
  std::string buffer(length + 1, ' ');
  buffer += '\0';
  buffer += "GUARD";
  p.x_.get_txt(buffer.data());
  // For a length of 5 the blanks fill 0 to 5, the zero is at 6 and the guard at 7. The engine must
  // have replaced the blank at 5 with its terminator and left the guard alone.
  if (buffer.compare(length + 2, 5, "GUARD") != 0 || buffer[length] != '\0')
    ++p.stats_.contract_breaches;
  p.output(buffer.substr(0, length));
}

// One poll of the engine. The checks on what it owes come first, then act() may queue new lines,
// and at most one line is handed over. Checking after act() would judge the engine by requests it
// has not yet received.
void StressProgram::input(int32_t waitFlag) {
  in_input_ = true;
  const Clock::time_point now = Clock::now();
  const bool engine_idle = (waitFlag & 0xFFFF) != 0;
  // Measured from the end of the previous call to the start of this one, so time spent or slept
  // inside input() is not charged to the engine. Only the span after the go or the user's move was
  // delivered counts.
  if (thinking_ && trigger_delivered_) {
    const long gap =
        long(std::chrono::duration_cast<std::chrono::milliseconds>(now - last_input_at_).count());
    stats_.worst_poll_gap_ms = std::max(stats_.worst_poll_gap_ms, gap);
    if (gap > 10) {
      ++stats_.poll_gaps_over_10_ms;
      log("-", "input poll gap of " + std::to_string(gap) + " ms");
    }
  }
  if (owed_end_ != GameEnd::kNone) {
    // The end of the game was due right after the move that ended it.
    fault(stats_.wrong_end_reports, "no end report after the move that ended the game");
    owed_end_ = GameEnd::kNone;
    abandon();
  }
  // A queue that still holds lines excuses an idle engine, since the line that makes it think may
  // be among them.
  if (engine_idle && thinking_ && queue_.empty()) {
    fault(stats_.missing_move_lines, "the engine went idle owing a move line");
    abandon();
  }
  act(engine_idle);
  if (!queue_.empty()) {
    Queued q = std::move(queue_.front());
    queue_.pop_front();
    if (q.trigger) {
      // The clock starts at delivery, not when the line was queued, because the lines ahead of it
      // each take a poll. The end expected after a user's move also becomes due only now, and must
      // be reported before the next poll.
      trigger_at_ = Clock::now();
      trigger_delivered_ = true;
      owed_end_ = q.end_on_delivery;
    }
    log(">", q.line);
    x_.receive_txt(q.line.c_str());
  }
  last_input_at_ = Clock::now();
  in_input_ = false;
}

void StressProgram::output(const std::string& line) {
  log("<", line);
  // A dropped move's end can only come right after its move line.
  const bool after_dropped_line = std::exchange(dropped_line_, false);
  if (line.find("analyze complete") != std::string::npos) {
    show_engine_idle();
    discard_next_ = false;
  }
  if (line.find("offer a draw") != std::string::npos ||
      line.find("resigns}") != std::string::npos) {
    ++stats_.contract_breaches;
    force_engine();
  }
  if (const GameEnd end = end_named_in(line); end != GameEnd::kNone)
    on_end_report(end, after_dropped_line);
  if ((line.find("White(") != std::string::npos || line.find("Black(") != std::string::npos) &&
      line.find("): ") != std::string::npos) {
    on_move_line(line);
    return;
  }
  if (line.rfind("Illegal move", 0) == 0) {
    fault(stats_.illegal_moves, "a legal move of the user refused");
    abandon();
  } else if (line.rfind("Error", 0) == 0) {
    fault(stats_.contract_breaches, "an error line");
    abandon();
  }
}

void StressProgram::on_end_report(GameEnd end, bool after_dropped_line) {
  ++stats_.end_reports;
  // After a step back or a new game the engine may still finish the old search with a mate or a
  // draw. That report belongs to the old board, so it must neither end the current game nor count
  // as wrong.
  if (after_dropped_line && end == dropped_move_end_) {
    // The end of the move the program dropped, on the engine's own board.
    ++stats_.discarded_end_reports;
    log("-", "the end of a dropped move");
    return;
  }
  if (end != owed_end_) {
    fault(stats_.wrong_end_reports,
          ("an end report (" + std::to_string(int(end)) + ") where the end is (" +
           std::to_string(int(owed_end_)) + ") in " + referee_.position().fen())
              .c_str());
    abandon();
  }
  owed_end_ = GameEnd::kNone;
  result_ = true;
  show_engine_idle();
}

void StressProgram::on_move_line(const std::string& line) {
  if (discard_next_) {
    // The engine's board as it was when the program stopped it.
    EngineGame board;
    // The referee may already hold the next position, so the dropped move is read on the copy that
    // stop_engine_for_setup saved. Its end is kept for the report that may follow directly.
    board.set_fen(stopped_game_.fen);
    for (const Move m : stopped_game_.moves) board.play(m);
    const Move dropped = corvane::engine::move_from_san(board.position(), move_text(line));
    dropped_move_end_ = dropped ? board.end_after(dropped) : GameEnd::kNone;
    dropped_line_ = true;
    // When the user has Black, new_game has already queued a "go" for the next game, so the
    // program goes on thinking and only the force mark is cleared. When the user has White nothing
    // more is owed.
    if (user_plays_white_)
      show_engine_idle();
    else
      force_sent_ = false;
    discard_next_ = false;
    return;
  }
  if (result_ || !thinking_) {
    fault(stats_.doubled_move_lines, "a move line nobody asked for");
    abandon();
    return;
  }
  // The move number, read as the program reads it.
  const size_t close = line.find("): ");
  const size_t open = line.rfind('(', close);
  // Two plies make one move: with ply_index_ 5 the number must be 3. It stays right after a step
  // back because send_position tells the engine the ply count.
  if (open == std::string::npos || std::atoi(line.c_str() + open + 1) != ply_index_ / 2 + 1) {
    fault(stats_.wrong_move_numbers, "a wrong move number");
    abandon();
    return;
  }
  const std::string text = move_text(line);
  const Move move = corvane::engine::move_from_san(referee_.position(), text);
  const std::vector<MoveRec> legal = legal_moves();
  const auto rec = std::find_if(legal.begin(), legal.end(),
                                [&](const MoveRec& r) { return to_engine_move(r) == move; });
  // The move must be legal to the referee and also be among the moves of the rules exports. The
  // test for no move is needed on its own, as to_engine_move returns none for a record it cannot
  // match, and that would compare equal.
  if (!move || rec == legal.end()) {
    fault(stats_.illegal_moves, "an illegal engine move");
    abandon();
    return;
  }
  // A forced move is left out, as its time no longer tells whether the engine kept to its level.
  // At 5 tenths a move after 560 ms is 60 ms over and beyond the allowance.
  if (!force_sent_ && trigger_delivered_) {
    const long overrun =
        long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - trigger_at_)
                 .count()) -
        100L * tenths_;
    stats_.worst_overrun_ms = std::max(stats_.worst_overrun_ms, overrun);
    if (overrun > kAllowedOverrunMs)
      fault(stats_.over_time, ("over time by " + std::to_string(overrun) + " ms").c_str());
  }
  ++stats_.engine_moves;
  last_engine_to_x_ = rec->toX;
  last_engine_to_y_ = rec->toY;
  commit(*rec, move);
  // Read after commit, so it is the end on the board with the engine's move played. If it is not
  // kNone, the report has to arrive before the next input call.
  owed_end_ = referee_.end();
  show_engine_idle();
}

void StressProgram::act(bool engine_idle) {
  // The lines of one action all go out before the next is chosen, so sequences such as "setboard",
  // side and "movenumber" are never interleaved with others.
  if (!queue_.empty()) return;
  const Clock::time_point now = Clock::now();
  if (thinking_) {
    if (force_sent_ || discard_next_) return;
    if (now >= new_game_at_) {
      finish_game();
      new_game();
    } else if (now >= step_back_at_ && user_plays_white_ && ply_index_ >= 2) {
      step_back(1 + random(std::min(ply_index_, 4)));
    } else if (now >= force_at_) {
      ++stats_.forces;
      force_engine();
    }
    return;
  }
  if (now < next_action_at_) {
    if (!engine_idle) return;  // the engine ponders meanwhile
    // Sleeping inside the callback is harmless only while the engine is idle; a pondering engine
    // would be held up by it.
    std::this_thread::sleep_until(next_action_at_);
  }
  next_action_at_ = Clock::now() + std::chrono::milliseconds(random(options_.user_think_max_ms));
  if (result_ || abandoned_ || ply_index_ >= options_.max_plies || legal_moves().empty()) {
    finish_game();
    new_game();
    return;
  }
  // Out of 100: 0 and 1 change the level, 2 to 4 step back, and up to 59 the user moves if it is
  // the user's turn. Everything else asks the engine to move, even for the user's side. At ply 0
  // the step back falls through to the later cases.
  const int r = random(100);
  const bool users_turn = (current_.blackToMove == 0) == user_plays_white_;
  if (r < 2)
    set_level();
  else if (r < 5 && ply_index_ >= 1)
    step_back(1 + random(std::min(ply_index_, 4)));
  else if (users_turn && r < 60)
    user_move();
  else
    computer_move();
}

void StressProgram::user_move() {
  const std::vector<MoveRec> legal = legal_moves();
  // Recaptures are what the engine most often expects while it ponders, so
  // preferring them makes ponder hits common.
  std::vector<MoveRec> recaptures;
  for (const MoveRec& r : legal)
    if (r.toX == last_engine_to_x_ && r.toY == last_engine_to_y_ && current_.at(r.toX, r.toY) != 0)
      recaptures.push_back(r);
  const MoveRec rec = !recaptures.empty() && random(100) < 70
                          ? recaptures[random(int(recaptures.size()))]
                          : legal[random(int(legal.size()))];
  queue("sync");
  // A changed position must be sent before the move is translated, because send_position also sets
  // the referee, and both to_engine_move and the SAN text depend on its board.
  if (setboard_pending_) {
    setboard_pending_ = false;
    send_position();
  }
  const Move move = to_engine_move(rec);
  if (!move) {
    fault(stats_.illegal_moves, "the rules exports offered a move the rules core refuses");
    log("!", "shown " + make_fen(current_) + " referee " + referee_.position().fen());
    abandon();
    return;
  }
  // SAN is written from the position before the move, so this comes before commit. The end passed
  // to queue is read after it.
  const std::string san = corvane::engine::move_to_san(referee_.position(), move);
  commit(rec, move);
  queue(san, true, referee_.end());
  show_engine_thinking();
  ++stats_.user_moves;
}

void StressProgram::computer_move() {
  if (legal_moves().empty()) return;
  if (setboard_pending_) {
    setboard_pending_ = false;
    send_position();
  }
  queue("sync");
  queue("go", true);
  show_engine_thinking();
  ++stats_.move_nows;
}

void StressProgram::step_back(int plies) {
  // Must run before the board changes hands, as it saves the referee's game for reading the
  // dropped move. The new position is not sent here but with the next move, so several steps back
  // cost one "setboard".
  stop_engine_for_setup();
  ply_index_ -= plies;
  current_ = shown_[ply_index_];
  // shown_ holds the start position and one board per ply, hence ply_index_ + 1 entries. Going
  // back 2 from ply 6 leaves ply 4 and five boards.
  shown_.resize(ply_index_ + 1);
  result_ = false;
  ++stats_.step_backs;
}

void StressProgram::set_level() {
  pick_level();
  queue("skill " + std::to_string(skill_) + " " + std::to_string(tenths_));
  ++stats_.level_changes;
}

void StressProgram::new_game() {
  current_ = BoardPosition{};
  const uint8_t back[] = {4, 2, 3, 5, 6, 3, 2, 4};
  for (int x = 1; x <= 8; ++x) {
    current_.set(x, 1, back[x - 1] + 6);
    current_.set(x, 2, 7);
    current_.set(x, 7, 1);
    current_.set(x, 8, back[x - 1]);
  }
  current_.castleWhite = current_.castleBlack = 3;
  shown_.assign(1, current_);
  ply_index_ = 0;
  result_ = false;
  abandoned_ = false;
  user_plays_white_ = random(2) == 0;
  // A thinking engine is not sent "new": it is forced, its move line is dropped, and the start
  // position follows as a "setboard" before the next move.
  if (thinking_) {
    stop_engine_for_setup();
  } else {
    queue("new");
    referee_.reset();
    queue("skill " + std::to_string(skill_) + " " + std::to_string(tenths_));
  }
  if (!user_plays_white_) computer_move();
}

void StressProgram::force_engine() {
  if (!thinking_ || force_sent_) return;
  force_sent_ = true;
  queue("force");
}

void StressProgram::stop_engine_for_setup() {
  if (thinking_) {
    stopped_game_ = {referee_.start_fen(), referee_.moves()};
    discard_next_ = true;
    force_engine();
  }
  setboard_pending_ = true;
}

void StressProgram::send_position() {
  const std::string fen = make_fen(current_);
  queue("setboard " + fen);
  queue(current_.blackToMove ? "black" : "white");
  queue("movenumber " + std::to_string(ply_index_));
  // Keeps the referee on the same position as the engine; its earlier moves are gone from here on.
  referee_.set_fen(fen);
}

void StressProgram::show_engine_thinking() {
  thinking_ = true;
  force_sent_ = false;
  trigger_delivered_ = false;
  const auto now = Clock::now();
  const int ms = 100 * tenths_;
  // The three interruptions are drawn independently, with chances of 4 %, 1 % and 0.5 %, each at a
  // random moment within the move's time. act() checks the new game first, then the step back,
  // then the force.
  force_at_ = random(100) < 4 ? now + std::chrono::milliseconds(random(ms)) : kNever;
  step_back_at_ = random(100) < 1 ? now + std::chrono::milliseconds(random(ms)) : kNever;
  new_game_at_ = random(200) < 1 ? now + std::chrono::milliseconds(random(ms)) : kNever;
}

void StressProgram::show_engine_idle() {
  thinking_ = false;
  force_sent_ = false;
  trigger_delivered_ = false;
}

void StressProgram::queue(std::string line, bool trigger, GameEnd end) {
  queue_.push_back(Queued{std::move(line), trigger, end});
}

void StressProgram::abandon() {
  abandoned_ = true;
  thinking_ = force_sent_ = discard_next_ = false;
  owed_end_ = GameEnd::kNone;
  // Lines still waiting belong to the game given up and would reach the engine after the "new".
  // The next act() sees abandoned_ and begins a fresh game.
  queue_.clear();
  setboard_pending_ = false;
  // A plain "new" realigns the engine whatever it was doing.
  queue("new");
  referee_.reset();
  queue("skill " + std::to_string(skill_) + " " + std::to_string(tenths_));
  current_ = shown_.front();
  shown_.resize(1);
  ply_index_ = 0;
}

void StressProgram::finish_game() {
  ++stats_.games;
  const std::string progress = "game " + stats_.serialize() + "\n";
  if (write(options_.report_fd, progress.data(), progress.size()) < 0) _exit(4);
  // Leaves from inside a callback, since the engine loop gives no other way out. The progress line
  // has been written by then.
  if (stats_.games >= options_.games) _exit(0);
}

std::vector<MoveRec> StressProgram::legal_moves() const {
  MoveList list{};
  x_.get_move(&current_, current_.blackToMove ? 1 : 0, &list);
  return {list.moves, list.moves + list.count};
}

// Finds the referee's move for a record of the rules exports by comparing it with each legal move.
// None means that the two disagree, and callers count that as a fault.
Move StressProgram::to_engine_move(const MoveRec& rec) const {
  const corvane::engine::Position& pos = referee_.position();
  for (const corvane::engine::ExtMove& e :
       corvane::engine::MoveList<corvane::engine::kLegal>(pos)) {
    const Move m = e.move;
    if (rec.castle) {
      if (m.kind() == corvane::engine::kCastling &&
          corvane::engine::file_of(m.to()) == (rec.castle == 1 ? 6 : 2))
        return m;
      continue;
    }
    if (m.kind() == corvane::engine::kCastling || m.from() != square_of(rec.fromX, rec.fromY) ||
        m.to() != square_of(rec.toX, rec.toY))
      continue;
    const bool promotes = m.kind() == corvane::engine::kPromotion;
    if (promotes != (rec.promo != 0)) continue;
    // Promotion pieces carry the colour in their code, and the remainder removes it: 5 and 11 both
    // give 5.
    if (promotes && m.promotion_type() != PieceType((rec.promo - 1) % 6 + 1)) continue;
    return m;
  }
  return Move::none();
}

void StressProgram::commit(const MoveRec& rec, Move move) {
  x_.make_move(&current_, &rec);
  // The side to move is 0 for White and -1 for Black, so callers test it against zero. This board,
  // the ply count, shown_ and the referee must advance together, or later moves would be checked
  // against different positions.
  current_.blackToMove = current_.blackToMove ? 0 : -1;
  ++ply_index_;
  shown_.push_back(current_);
  referee_.play(move);
}
