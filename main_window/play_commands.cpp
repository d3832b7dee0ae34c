// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/play_commands.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QRandomGenerator>
#include <variant>

#include "archive/archive_rating.h"
#include "archive/archive_tags.h"
#include "archive/games_archive.h"
#include "board_view/board_view.h"
#include "game/game_control.h"
#include "game/new_game_choice.h"
#include "game/pgn_record.h"
#include "game/play_session.h"
#include "game/time_control.h"
#include "games_view/clock_display.h"
#include "games_view/games_window.h"
#include "games_view/import_choice_dialog.h"
#include "games_view/new_game_dialog.h"
#include "main_window/main_window.h"
#include "main_window/move_list_window.h"
#include "platform/atomic_file.h"
#include "platform/codepage_text.h"
#include "platform/file_dialog.h"

namespace corvane::main_window {

namespace {

// Adds the clocked-game and archive entries to the window's Game menu, keeps the two clocks
// current, and moves games between the archive, the board and PGN files. The session pointer is
// null until attach, and the commands return early without it. The 100 ms timer and the commands
// that change the game end in follow_game, which ticks the session and then takes the entries'
// state from it. A game's index in the archive doubles as its row id in the Games window, and
// comes back as that id to open or export it.
constexpr int kTickMilliseconds = 100;
// 64u << 20 is 67,108,864 bytes (64 MiB), the limit import_games passes to read_text_file.
constexpr size_t kMostImportBytes = 64u << 20;

const std::vector<platform::FileFilter> kPgnFilters = {{"PGN files (*.pgn)", "*.pgn"},
                                                       {"All files (*)", "*"}};

QDateTime date_of(const archive::GameEntry& entry) {
  const QDate date = QDate::fromString(QString::fromStdString(entry.date), "yyyy.MM.dd");
  const QTime time = QTime::fromString(QString::fromStdString(entry.time), "hh:mm:ss");
  return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

// "5+0", "none" for a game without a clock, "" when the file does not say.
QString time_control_of(const archive::GameEntry& entry) {
  if (entry.time_control_tag.empty()) return {};
  const std::optional<game::TimeControl> control =
      game::read_pgn_time_control(entry.time_control_tag);
  // A tag that is present but does not parse is shown as written.
  if (!control) return QString::fromStdString(entry.time_control_tag);
  return control->timed() ? QString::fromStdString(game::time_control_text(*control)) : "none";
}

// The result, with how the game ended when that is not the board's.
QString result_of(const notation::PgnGame& game, const archive::GameEntry& entry) {
  QString text = QString::fromStdString(entry.result);
  // The end tag wins over the termination tag, so at most one of the two endings is added: a game
  // won on the clock without an end tag reads "1-0 on time".
  if (const std::string_view end = notation::tag_value(game, game::kEndTag); !end.empty())
    text += " " + QString::fromUtf8(end.data(), static_cast<int>(end.size()));
  else if (notation::tag_value(game, archive::kTerminationTag) == archive::kTimeForfeit)
    text += " on time";
  if (entry.in_progress) text += " (in progress)";
  return text;
}

// A line for the game in the import's choice: "White - Black, 1-0, 34 moves".
QString import_line(const notation::PgnGame& game) {
  const archive::GameEntry entry = archive::game_entry(game);
  return QString("%1 - %2, %3, %4 moves")
      .arg(QString::fromStdString(entry.white), QString::fromStdString(entry.black),
           QString::fromStdString(entry.result))
      .arg(entry.moves);
}

}  // namespace

// The window is this object's parent and so deletes it. Its Game menu and move list must already
// exist, because both are used here.
PlayCommands::PlayCommands(MainWindow& window) : QObject(&window), window_(window) {
  new_game_action_ = new QAction("New game...", this);
  new_game_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
  pause_action_ = new QAction("Pause", this);
  pause_action_->setCheckable(true);
  offer_draw_action_ = new QAction("Offer draw", this);
  resign_action_ = new QAction("Resign", this);
  games_action_ = new QAction("Games...", this);
  connect(new_game_action_, &QAction::triggered, this, &PlayCommands::choose_new_game);
  // triggered carries the entry's new check state, which becomes the argument of pause. It fires
  // on the user's action but not on setChecked, so follow_game can set the tick without calling
  // pause again.
  connect(pause_action_, &QAction::triggered, this, &PlayCommands::pause);
  connect(offer_draw_action_, &QAction::triggered, this, &PlayCommands::offer_draw);
  connect(resign_action_, &QAction::triggered, this, &PlayCommands::resign);
  connect(games_action_, &QAction::triggered, this, &PlayCommands::show_games);
  // After the Game menu's other entries, before its last part (Quit).
  QMenu* menu = window_.game_menu();
  const QList<QAction*> entries = menu->actions();
  // With a separator and Quit at the end, size - 2 is that separator, so the new group lands above
  // it. With fewer than two entries the null pointer makes Qt append instead.
  QAction* before = entries.size() >= 2 ? entries[entries.size() - 2] : nullptr;
  QAction* separator = menu->insertSeparator(before);
  menu->insertActions(
      before, {new_game_action_, pause_action_, offer_draw_action_, resign_action_, games_action_});
  Q_UNUSED(separator);
  // attach enables "New game..." and, if there is an archive, "Games..."; follow_game decides the
  // other three.
  for (QAction* action :
       {new_game_action_, pause_action_, offer_draw_action_, resign_action_, games_action_})
    action->setEnabled(false);

  clocks_ = new games_view::ClockDisplay;
  // Stays hidden until show_clocks finds a timed game.
  clocks_->hide();
  window_.move_list_window()->add_above_list(clocks_);
  tick_.setInterval(kTickMilliseconds);
  connect(&tick_, &QTimer::timeout, this, &PlayCommands::follow_game);
  window_.installEventFilter(this);
}

// Keeps a pointer only, so the session must outlive its use by the timer and the commands. Whether
// there is an archive is checked for the menu entry just once, here.
void PlayCommands::attach(game::PlaySession& session) {
  session_ = &session;
  new_game_action_->setEnabled(true);
  games_action_->setEnabled(session.archive() != nullptr);
  tick_.start();
  follow_game();
}

bool PlayCommands::eventFilter(QObject* watched, QEvent* event) {
  // The last game comes back once the window is shown and its messages
  // flow (from inside the engine's loop).
  if (watched == &window_ && event->type() == QEvent::Show && session_ && !restore_tried_) {
    // Set before the timer is queued, so a later Show event cannot restore a second time. A Show
    // that comes before attach leaves it false, and the next one can still restore.
    restore_tried_ = true;
    QTimer::singleShot(0, this, [this] {
      session_->restore_game_in_progress([this](int level) { window_.choose_level(level); });
      follow_game();
    });
  }
  // The event is only observed: the base class returns false, and the window handles it as usual.
  return QObject::eventFilter(watched, event);
}

// Nothing is cached here: the rating is worked out from the archive's games on each call, so it
// includes games added since the last one.
double PlayCommands::player_rating() const {
  if (!session_ || !session_->archive()) return rating::Rating{}.rating;
  return archive::current_rating(session_->archive()->games()).rating;
}

void PlayCommands::choose_new_game() {
  if (!session_) return;
  QStringList levels;
  for (QAction* level : window_.level_actions()) levels << level->text();
  games_view::NewGameDialog dialog(&window_, game::stored_new_game_choice(player_rating()), levels);
  // Cancelling leaves both the current game and the stored choice as they were.
  if (dialog.exec() != QDialog::Accepted) return;
  start_new_game(dialog.choice());
}

void PlayCommands::start_new_game(const game::NewGameChoice& choice) {
  if (!session_) return;
  // Stored before the side is drawn, so a random choice is kept as random and the next game draws
  // again.
  game::store_new_game_choice(choice);
  bool user_white = choice.side == game::SideChoice::kWhite;
  // bounded(2) gives 0 or 1 and 0 means White, so the odds are even.
  if (choice.side == game::SideChoice::kRandom)
    user_white = QRandomGenerator::global()->bounded(2) == 0;
  window_.choose_level(choice.level);
  game::GameSetup setup;
  setup.time_control = choice.clock;
  // Without a rated opponent the setup keeps its default opponent rating.
  if (choice.rated_opponent) setup.opponent_rating = choice.opponent_rating;
  // The session gets its setup before the window starts the game, so the clock and opponent are
  // already in place when new_game runs.
  session_->prepare(setup);
  pause_action_->setChecked(false);
  window_.new_game(user_white ? PlayerSide::kWhite : PlayerSide::kBlack);
  follow_game();
}

void PlayCommands::pause(bool paused) {
  if (!session_) return;
  session_->set_paused(paused);
  // Reads the paused state back from the session, so the tick shows what the session holds rather
  // than what was clicked.
  follow_game();
}

void PlayCommands::resign() {
  if (!session_) return;
  session_->resign();
  follow_game();
}

void PlayCommands::offer_draw() {
  if (!session_) return;
  session_->offer_draw();
  follow_game();
}

void PlayCommands::follow_game() {
  if (!session_) return;
  // Shown before the flag is checked: a clock that has run out shows
  // 0:00.0 while the message says so.
  show_clocks();
  session_->tick();
  show_clocks();
  // Read after tick, so that a game which ended during it is no longer offered resignation.
  const bool in_play = session_->in_play();
  const bool timed = session_->timed();
  // Stays enabled while paused even if the session does not count as in play, since this entry is
  // also the way to resume.
  pause_action_->setEnabled(timed && (in_play || session_->paused()));
  pause_action_->setChecked(session_->paused());
  resign_action_->setEnabled(in_play);
  offer_draw_action_->setEnabled(session_->may_offer_draw());
}

// Uses session_ unchecked; follow_game, its caller, has already tested it.
void PlayCommands::show_clocks() {
  const bool timed = session_->timed();
  clocks_->setVisible(timed);
  if (!timed) return;
  const game::ClockTimes times = session_->shown_times();
  using Mover = games_view::ClockDisplay::Mover;
  // Neither side is marked as the mover while no clock runs.
  const Mover mover = !session_->clock_running()     ? Mover::kNone
                      : session_->black_clock_runs() ? Mover::kBlack
                                                     : Mover::kWhite;
  clocks_->show_times(times.white_ms, times.black_ms, mover);
  // On an unflipped board White sits at the bottom, so Black's clock goes on top to match.
  clocks_->set_black_on_top(!window_.board_view()->flipped());
  clocks_->set_paused(session_->paused());
  // Painted now: the message box that a flag fall opens stops the loop.
  if (clocks_->isVisible()) clocks_->repaint();
}

std::vector<games_view::GameRow> PlayCommands::game_rows(const archive::GamesArchive& archive) {
  std::vector<games_view::GameRow> rows;
  for (int index = 0; index < archive.size(); ++index) {
    const notation::PgnGame& game = archive.games()[index];
    const archive::GameEntry entry = archive.entry(index);
    const archive::ArchiveTags tags = archive::read_archive_tags(game);
    games_view::GameRow row;
    // The id is the archive index, so rows must be rebuilt whenever the archive's order or
    // contents change.
    row.id = index;
    row.date = date_of(entry);
    // Left empty when the game does not say which side the user had.
    if (entry.user_white) row.side = *entry.user_white ? "White" : "Black";
    // A rated opponent takes precedence over a level. Levels count from 0, so a stored 6 reads
    // "Level 7". Otherwise the opponent's name is shown, or both players' names when the user's
    // side is unknown.
    if (tags.rated)
      row.opponent = "Rated opponent";
    else if (tags.level)
      row.opponent = QString("Level %1").arg(*tags.level + 1);
    else
      row.opponent = QString::fromStdString(entry.user_white ? entry.opponent()
                                                             : entry.white + " - " + entry.black);
    // 0 stands for an unknown rating.
    row.opponent_rating = entry.opponent_rating().value_or(0);
    row.time_control = time_control_of(entry);
    row.result = result_of(game, entry);
    row.moves = entry.moves;
    row.accuracy = entry.user_accuracy();
    rows.push_back(row);
  }
  return rows;
}

void PlayCommands::show_games() {
  if (!session_ || !session_->archive()) return;
  // Created and connected once, then reused; connecting on each call would run every request
  // several times.
  if (!games_window_) {
    games_window_ = new games_view::GamesWindow(&window_);
    connect(games_window_, &games_view::GamesWindow::open_requested, this,
            [this](qint64 id) { open_game(static_cast<int>(id)); });
    connect(games_window_, &games_view::GamesWindow::import_requested, this,
            &PlayCommands::import_games);
    connect(games_window_, &games_view::GamesWindow::export_requested, this,
            [this](const QList<qint64>& ids) {
              export_games(std::vector<int>(ids.begin(), ids.end()));
            });
  }
  // Refilled at each opening, so games added since the last one appear.
  fill_games_window();
  games_window_->show();
  games_window_->raise();
}

// Needs both the archive and games_window_; show_games and import_games make sure of them before
// calling.
void PlayCommands::fill_games_window() {
  const archive::GamesArchive& archive = *session_->archive();
  games_window_->show_games(game_rows(archive));
  const std::vector<rating::Rating> history = archive::archive_rating_history(archive.games());
  // The points: the start at the first rated game's date, then one after
  // each rated game.
  std::vector<games_view::RatingPoint> points;
  size_t rated = 0;
  // history[0] is the starting rating and history[k] the one after the k-th rated game. Two rated
  // games on 2 and 5 January give three points: history[0] and history[1] on the 2nd, history[2]
  // on the 5th. The size test keeps history[rated] in range, and an empty history gives no points.
  for (int index = 0; index < archive.size() && rated + 1 < history.size(); ++index) {
    if (!archive::rated_score(archive.games()[index])) continue;
    const QDateTime when = date_of(archive.entry(index));
    if (rated == 0) points.push_back({when, history[0].rating, history[0].deviation});
    ++rated;
    points.push_back({when, history[rated].rating, history[rated].deviation});
  }
  const rating::Rating now = history.empty() ? rating::Rating{} : history.back();
  if (rated == 0)
    games_window_->show_rating(now.rating, now.deviation, {});
  else
    games_window_->show_rating(now.rating, now.deviation, std::move(points));
}

void PlayCommands::open_game(int index) {
  if (!session_ || !session_->archive() || index < 0 || index >= session_->archive()->size())
    return;
  // A copy, so showing the game does not depend on the archive's list staying unchanged meanwhile.
  const notation::PgnGame game = session_->archive()->games()[index];
  const archive::ArchiveTags tags = archive::read_archive_tags(game);
  // A game that does not record the user's side is shown as if the user had White.
  game::show_pgn_game(window_.control(), game, tags.user_white.value_or(true));
  window_.raise();
  window_.activateWindow();
  follow_game();
}

void PlayCommands::import_games() {
  if (!session_ || !session_->archive()) return;
  // Dialogs belong to the Games window once it exists, otherwise to the main window.
  QWidget* owner = games_window_ ? static_cast<QWidget*>(games_window_) : &window_;
  const std::string path = platform::show_file_dialog(owner, platform::FileDialogMode::kOpen,
                                                      "Import games", kPgnFilters, "");
  if (path.empty()) return;
  const auto bytes = platform::read_text_file(path, kMostImportBytes);
  // Null when the variant holds something other than text, which is how a failed read shows.
  const std::string* text = std::get_if<std::string>(&bytes);
  if (!text) {
    window_.control().window().show_message("The file cannot be read.");
    return;
  }
  const archive::GamesRead read = archive::read_pgn_games(*text);
  if (read.games.empty()) {
    window_.control().window().show_message("The file holds no game that can be read.");
    return;
  }
  std::vector<notation::PgnGame> chosen = read.games;
  // A single game is imported without asking. Cancelling the choice returns before the archive is
  // touched.
  if (read.games.size() > 1) {
    QStringList lines;
    for (const notation::PgnGame& game : read.games) lines << import_line(game);
    games_view::ImportChoiceDialog dialog(owner, lines);
    if (dialog.exec() != QDialog::Accepted) return;
    chosen.clear();
    // The dialog's lines were built in the order of read.games, so its indexes apply to that list
    // directly.
    for (int index : dialog.chosen()) chosen.push_back(read.games[index]);
  }
  // Taken before the import, because the added games are recognised by index: with 40 games kept
  // and 3 added, ids 40, 41 and 42 are selected. This relies on new games going at the end.
  const int first = session_->archive()->size();
  session_->archive()->import_games(chosen);
  if (games_window_) {
    fill_games_window();
    std::vector<int64_t> added;
    for (int id = first; id < session_->archive()->size(); ++id) added.push_back(id);
    games_window_->select_ids(added);
  }
}

void PlayCommands::export_games(const std::vector<int>& indexes) {
  // An empty selection returns before any file is asked for.
  if (!session_ || !session_->archive() || indexes.empty()) return;
  QWidget* owner = games_window_ ? static_cast<QWidget*>(games_window_) : &window_;
  const std::string path = platform::show_file_dialog(owner, platform::FileDialogMode::kSave,
                                                      "Export games", kPgnFilters, "");
  if (path.empty()) return;
  if (!platform::replace_file(path, session_->archive()->export_pgn(indexes)))
    window_.control().window().show_message("The games could not be written to the file.");
}

}  // namespace corvane::main_window
