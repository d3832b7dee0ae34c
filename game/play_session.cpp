// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/play_session.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "archive/archive_rating.h"
#include "archive/archive_tags.h"
#include "archive/games_archive.h"
#include "core/rules.h"
#include "game/game_control.h"
#include "game/kept_clock.h"
#include "game/mating_material.h"
#include "game/pgn_record.h"
#include "game/stored_choices.h"

namespace corvane::game {

namespace {

// The plies since the last capture or pawn move at the record's end, as
// its SAN shows them: a capture has an "x", a pawn move begins with its
// file.
int quiet_plies_at_end(const Game& game) {
  int quiet = 0;
  for (int ply = game.stored_plies; ply >= 1; --ply) {
    const std::string move = game.half_move_text(ply);
    if (is_result_token(move)) continue;
    if (move.find('x') != std::string::npos || (!move.empty() && move[0] >= 'a' && move[0] <= 'h'))
      break;
    ++quiet;
  }
  return quiet;
}

// How a game over on the board ended: a mate or stalemate, or the draw the
// engine claimed, told apart by the material and the moves since the last
// capture or pawn move.
std::string end_on_board(const Game& game) {
  const BoardPosition& position = game.position;
  const bool mover = position.black_to_move();
  if (core::legal_moves(position, mover).count == 0)
    return core::king_in_check(position, mover) ? "Checkmate" : "Stalemate";
  if (!has_mating_material(position, false) && !has_mating_material(position, true))
    return "Draw: insufficient material";
  if (quiet_plies_at_end(game) >= 100) return "Draw by the fifty-move rule";
  return "Draw by repetition";
}

int64_t steady_now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string time_now_text() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

// The clocks after each half-move as a kept game's "[%clk]"s give them
// (each the mover's time, the other clock as it stood), the last exact as
// the games file keeps it; none when a move has no clock.
std::optional<std::vector<ClockTimes>> clocks_of_moves(const notation::PgnGame& game,
                                                       const GameClock& kept) {
  if (game.annotations.size() != game.moves.size()) return std::nullopt;
  const int64_t start = kept.control().starting_ms();
  std::vector<ClockTimes> history{ClockTimes{start, start}};
  bool black = kept.black_moves_first();
  for (const notation::PgnMoveAnnotation& annotation : game.annotations) {
    if (!annotation.clock_ms) return std::nullopt;
    ClockTimes next = history.back();
    (black ? next.black_ms : next.white_ms) = *annotation.clock_ms;
    history.push_back(next);
    black = !black;
  }
  history.back() = kept.history().back();
  return history;
}

}  // namespace

PlaySession::PlaySession(GameControl& control) : control_(control), now_(steady_now_ms) {}

void PlaySession::game_begins() {
  // The game in progress that the last run left is given up only once the
  // session has had the chance to restore it (start-up's first new game
  // comes before that).
  if (!restoring_ && archive_ && may_give_up_) archive_->abandon_current_game();
  setup_ = pending_.value_or(GameSetup{});
  pending_.reset();
  EnginePlayer& engine = control_.engine();
  const bool rating_changes = engine.rating() != setup_.opponent_rating;
  engine.set_rating(setup_.opponent_rating);
  // A thinking engine gets no "new" and no level line, after which the
  // rating would have come.
  if (rating_changes && engine.thinking()) engine.send_strength();
  if (const int level = stored_level(); level >= 0) level_ = level;
  // The user's rating as the game begins, for a rated game's Elo tag.
  user_rating_.reset();
  if (archive_ && setup_.opponent_rating)
    user_rating_ = static_cast<int>(std::lround(archive::current_rating(archive_->games()).rating));
  clock_ = GameClock(setup_.time_control);
  paused_ = false;
  end_ = SessionEnd::kNone;
  end_reason_.clear();
  start_date_ = pgn_date_today();
  start_time_ = time_now_text();
  // The first replay after this shows a loaded game when it has one.
  just_begun_ = true;
  // White's clock runs from the start.
  clock_.start(now());
}

bool PlaySession::in_play() const {
  const Game& game = control_.game();
  return !game.over && end_ == SessionEnd::kNone && game.shown_ply == game.last_shown_ply();
}

void PlaySession::take_clocks_back_to(int ply) {
  if (ply < clock_.ply()) {
    clock_.take_back_to(ply, now());
    // Play goes on from there: the game is on again.
    end_ = SessionEnd::kNone;
    end_reason_.clear();
  }
}

void PlaySession::run_clock() {
  const Game& game = control_.game();
  if (paused_ || game.over || end_ != SessionEnd::kNone) return;
  if (game.shown_ply == clock_.ply()) clock_.start(now());
}

void PlaySession::engine_about_to_move() {
  just_begun_ = false;
  take_clocks_back_to(control_.game().shown_ply);
  if (!clock_.timed()) return;
  run_clock();
  const ClockTimes times = clock_.times(now());
  control_.engine().tell_clocks(times.white_ms, times.black_ms, setup_.time_control.increment_ms);
}

void PlaySession::move_committed() {
  just_begun_ = false;
  const int ply_before = control_.game().shown_ply - 1;
  take_clocks_back_to(ply_before);
  // A clock that is behind the record (a game loaded without its clocks)
  // counts nothing. A flag that fell before the move was made is the
  // tick's to report; the move stays in the record.
  if (clock_.ply() == ply_before) clock_.move_made(now());
  keep_clock_tags();
  save();
}

void PlaySession::keep_clock_tags() {
  if (!clock_.timed()) return;
  Game& game = control_.game();
  notation::PgnGame tagged;
  // A game begun here has no tags yet: its roster's come first.
  if (game.pgn_tags.empty()) {
    if (const auto roster = pgn_game_of_record(game, start_date_)) tagged.tags = roster->tags;
  } else {
    tagged.tags = game.pgn_tags;
  }
  keep_clock(tagged, clock_);
  game.pgn_tags = std::move(tagged.tags);
  // Save as PGN writes them after each move, beside a review's marks.
  keep_move_clocks(game.pgn_annotations, clock_);
}

void PlaySession::position_replayed(int ply) {
  if (std::exchange(just_begun_, false) && !control_.game().pgn_tags.empty()) {
    // A game loaded with its clock shows the clocks as they stood at its
    // end, stopped (they run once play goes on).
    const Game& game = control_.game();
    notation::PgnGame kept;
    kept.tags = game.pgn_tags;
    kept.start_fen = game.start_fen;
    kept.moves.resize(ply);
    GameClock clock = kept_clock(kept);
    if (clock.timed() && clock.ply() == ply) {
      clock_ = std::move(clock);
      setup_.time_control = clock_.control();
    }
    return;
  }
  if (ply < clock_.ply())
    clock_.stop(now());
  else
    run_clock();
}

void PlaySession::game_ended() {
  clock_.stop(now());
  if (end_ == SessionEnd::kNone) end_reason_ = end_on_board(control_.game());
  keep_clock_tags();
  save();
}

bool PlaySession::user_may_move() {
  const Game& game = control_.game();
  const bool at_end = game.shown_ply == clock_.ply();
  if (!clock_.timed() || !at_end) return true;
  if (paused_ || end_ != SessionEnd::kNone) return false;
  if (!game.over && clock_.flag_fallen(now())) {
    end_on_time();
    return false;
  }
  return true;
}

void PlaySession::tick() {
  if (!clock_.timed() || !clock_.running() || control_.game().over) return;
  if (clock_.flag_fallen(now())) end_on_time();
}

void PlaySession::set_paused(bool paused) {
  if (!clock_.timed()) return;
  if (paused) {
    clock_.stop(now());
    paused_ = true;
  } else {
    paused_ = false;
    run_clock();
  }
}

void PlaySession::end_on_time() {
  const bool flagged_black = clock_.black_to_move();
  clock_.stop(now());
  const FlagFall fall = flag_fall(control_.game().position, flagged_black);
  end_with(SessionEnd::kOnTime, fall.result, fall.message);
}

void PlaySession::resign() {
  if (!in_play()) return;
  const bool white = control_.game().user_plays_white;
  end_with(SessionEnd::kResigned, white ? "0-1" : "1-0", white ? "White resigns" : "Black resigns");
}

void PlaySession::agree_draw() {
  if (!in_play()) return;
  end_with(SessionEnd::kAgreedDraw, "1/2-1/2", "Draw by agreement");
}

bool engine_accepts_draw(int engine_score_cp) {
  return engine_score_cp <= kDrawAcceptedUpToCentipawns;
}

void PlaySession::offer_draw() {
  if (!may_offer_draw()) return;
  if (!evaluator_) {
    control_.window().show_message(kDrawDeclinedMessage);
    return;
  }
  draw_offered_ = true;
  const int ply = control_.game().shown_ply;
  const bool engine_to_move =
      control_.game().position.black_to_move() == control_.game().user_plays_white;
  evaluator_([this, ply, engine_to_move](std::optional<int> score) {
    draw_offered_ = false;
    // An answer about a position the game has left counts for nothing.
    if (!in_play() || control_.game().shown_ply != ply) return;
    if (score && engine_accepts_draw(engine_to_move ? *score : -*score))
      agree_draw();
    else
      control_.window().show_message(kDrawDeclinedMessage);
  });
}

void PlaySession::end_with(SessionEnd end, const std::string& result, const std::string& message) {
  end_ = end;
  end_reason_ = message;
  control_.stop_thinking_engine();
  // The result closes the record after its last move, as a loaded game's
  // does: the move list shows it and the game's PGN carries it.
  Game& game = control_.game();
  const int ply = game.stored_plies + 1;
  const int row = (ply + 1) / 2;
  if (ply % 2 == 1) game.set_record_row_label(row, std::to_string(row) + ".");
  game.set_record_cell(row, ply % 2 == 1 ? 1 : 2, result);
  game.stored_plies = ply;
  control_.window().redraw_board();
  control_.end_game(message);
}

ClockTimes PlaySession::shown_times() const {
  const int shown = control_.game().shown_ply;
  if (shown < clock_.ply()) return clock_.times_at(shown);
  return clock_.times(now());
}

std::optional<notation::PgnGame> PlaySession::kept_game() const {
  const Game& game = control_.game();
  std::optional<notation::PgnGame> pgn = pgn_game_of_record(game, start_date_);
  if (!pgn) return std::nullopt;
  archive::ArchiveTags tags = archive::read_archive_tags(*pgn);
  tags.user_white = game.user_plays_white;
  tags.rated = setup_.opponent_rating.has_value();
  tags.level = level_;
  write_archive_tags(*pgn, tags);
  archive::set_tag(*pgn, archive::kTimeTag, start_time_);
  if (setup_.opponent_rating)
    archive::set_tag(*pgn, game.user_plays_white ? archive::kBlackEloTag : archive::kWhiteEloTag,
                     std::to_string(*setup_.opponent_rating));
  if (user_rating_)
    archive::set_tag(*pgn, game.user_plays_white ? archive::kWhiteEloTag : archive::kBlackEloTag,
                     std::to_string(*user_rating_));
  keep_clock(*pgn, clock_);
  if (clock_.history().size() == pgn->moves.size() + 1) keep_move_clocks(pgn->annotations, clock_);
  if (end_ == SessionEnd::kOnTime)
    archive::set_tag(*pgn, archive::kTerminationTag, archive::kTimeForfeit);
  if (end_reason_.empty())
    archive::remove_tag(*pgn, kEndTag);
  else
    archive::set_tag(*pgn, kEndTag, end_reason_);
  return pgn;
}

void PlaySession::save() {
  if (!archive_) return;
  may_give_up_ = true;
  if (std::optional<notation::PgnGame> pgn = kept_game()) archive_->save_current_game(*pgn);
}

bool PlaySession::restore_game_in_progress(const std::function<void(int level)>& choose_level) {
  if (!archive_) return false;
  may_give_up_ = true;
  const std::optional<int> index = archive_->in_progress();
  if (!index) return false;
  const notation::PgnGame kept = archive_->games().at(*index);
  const archive::ArchiveTags tags = archive::read_archive_tags(kept);
  const bool user_white = tags.user_white.value_or(true);
  GameClock clock = kept_clock(kept);
  if (const auto history = clocks_of_moves(kept, clock))
    clock = GameClock(clock.control(), clock.black_moves_first(), *history);
  GameSetup setup;
  setup.time_control = clock.control();
  if (tags.rated) {
    const std::string elo(
        notation::tag_value(kept, user_white ? archive::kBlackEloTag : archive::kWhiteEloTag));
    if (!elo.empty()) setup.opponent_rating = std::atoi(elo.c_str());
  }
  if (tags.level && *tags.level >= 0 && *tags.level <= 9) choose_level(*tags.level);
  prepare(setup);
  restoring_ = true;
  show_pgn_game(control_, kept, user_white);
  restoring_ = false;

  clock_ = std::move(clock);
  if (const std::string_view date = notation::tag_value(kept, "Date"); !date.empty())
    start_date_ = date;
  if (const std::string_view time = notation::tag_value(kept, archive::kTimeTag); !time.empty())
    start_time_ = time;
  run_clock();
  const Game& game = control_.game();
  const bool engine_to_move = game.position.black_to_move() == game.user_plays_white;
  if (!game.over && engine_to_move) control_.move_now();
  control_.window().show_message(kGameRestoredMessage);
  return true;
}

}  // namespace corvane::game
