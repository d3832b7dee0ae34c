// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/play_session.h"

#include <chrono>
#include <ctime>

#include "archive/archive_tags.h"
#include "archive/clock_history.h"
#include "archive/games_archive.h"
#include "game/game_control.h"
#include "game/mating_material.h"
#include "game/pgn_record.h"
#include "game/stored_choices.h"
#include "notation/position_text.h"

namespace corvane::game {

namespace {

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

// Whether the game's start position has Black to move.
bool black_starts(const std::string& start_fen) {
  BoardPosition start{};
  notation::read_fen(start_fen, start);
  return start.black_to_move();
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
  clock_ = GameClock(setup_.time_control);
  paused_ = false;
  end_ = SessionEnd::kNone;
  start_date_ = pgn_date_today();
  start_time_ = time_now_text();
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
  }
}

void PlaySession::run_clock() {
  const Game& game = control_.game();
  if (paused_ || game.over || end_ != SessionEnd::kNone) return;
  if (game.shown_ply == clock_.ply()) clock_.start(now());
}

void PlaySession::engine_about_to_move() {
  take_clocks_back_to(control_.game().shown_ply);
  if (!clock_.timed()) return;
  run_clock();
  const ClockTimes times = clock_.times(now());
  control_.engine().send_clock(times.white_ms, times.black_ms, setup_.time_control.increment_ms);
}

void PlaySession::move_committed() {
  const int ply_before = control_.game().shown_ply - 1;
  take_clocks_back_to(ply_before);
  // A clock that is behind the record (a game loaded without its clocks)
  // counts nothing. A flag that fell before the move was made is the
  // tick's to report; the move stays in the record.
  if (clock_.ply() == ply_before) clock_.move_made(now());
  save();
}

void PlaySession::position_replayed(int ply) {
  if (ply < clock_.ply())
    clock_.stop(now());
  else
    run_clock();
}

void PlaySession::game_ended() {
  clock_.stop(now());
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
  if (clock_.timed()) {
    archive::set_tag(*pgn, archive::kTimeControlTag, pgn_time_control_tag(setup_.time_control));
    std::vector<archive::ClockReading> readings;
    for (const ClockTimes& times : clock_.history())
      readings.push_back({times.white_ms, times.black_ms});
    // The readings stand for the record's moves: the last one counts.
    readings.resize(std::min(readings.size(), pgn->moves.size() + 1));
    archive::write_clock_history(*pgn, readings);
  }
  if (end_ == SessionEnd::kOnTime)
    archive::set_tag(*pgn, archive::kTerminationTag, archive::kTimeForfeit);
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
  GameSetup setup;
  setup.time_control = read_pgn_time_control(notation::tag_value(kept, archive::kTimeControlTag))
                           .value_or(TimeControl{});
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

  const int64_t start = setup.time_control.starting_ms();
  std::vector<ClockTimes> history;
  for (const archive::ClockReading& reading :
       archive::read_clock_history(kept, archive::ClockReading{start, start}))
    history.push_back({reading.white_ms, reading.black_ms});
  clock_ = GameClock(setup.time_control, black_starts(kept.start_fen), std::move(history));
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
