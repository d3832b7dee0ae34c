// SPDX-License-Identifier: GPL-3.0-or-later
// The Game menu's entries for games on the clock and the games kept, after
// the menu's own: "New game..." (the New game dialog), "Pause", "Offer
// draw", "Resign" and "Games..." (the Games window); the two clocks at
// the top of the move list, which follow the game every tenth of a second
// and give it the time's passing; and the restore of the last game once
// the window is shown. The game as it is played (game::PlaySession) is
// attached by main(); without it the entries stay disabled.
#pragma once

#include <QObject>
#include <QTimer>
#include <vector>

class QAction;

namespace corvane::archive {
class GamesArchive;
}
namespace corvane::game {
class PlaySession;
struct NewGameChoice;
}  // namespace corvane::game
namespace corvane::games_view {
class ClockDisplay;
class GamesWindow;
struct GameRow;
}  // namespace corvane::games_view

namespace corvane::main_window {

class MainWindow;

class PlayCommands : public QObject {
  Q_OBJECT

 public:
  explicit PlayCommands(MainWindow& window);

  // The session the entries command; its games file (if any) is the one
  // the Games window lists. Once the window is shown the game in progress
  // there is restored.
  void attach(game::PlaySession& session);

  // "New game...": the dialog at the last choice, then the game chosen.
  void choose_new_game();
  // The game the choice describes (a random side drawn here): the level,
  // the opponent, the clock and the side; the choice is kept.
  void start_new_game(const game::NewGameChoice& choice);
  void pause(bool paused);
  void resign();
  void offer_draw();
  // The Games window, filled from the games file.
  void show_games();
  // The game at index of the games file on the board, to step through.
  void open_game(int index);
  // Asks for a PGN file and adds its games (the ones chosen when it holds
  // several) to the games file.
  void import_games();
  // Asks for a file and writes the games at these indexes into it.
  void export_games(const std::vector<int>& indexes);

  // The clocks shown and the entries offered as the game stands now, the
  // flag checked; the timer runs it every tenth of a second.
  void follow_game();

  // The player's rating now (1500 before any rated game).
  double player_rating() const;

  QAction* new_game_action() const { return new_game_action_; }
  QAction* pause_action() const { return pause_action_; }
  QAction* offer_draw_action() const { return offer_draw_action_; }
  QAction* resign_action() const { return resign_action_; }
  QAction* games_action() const { return games_action_; }
  games_view::ClockDisplay* clocks() const { return clocks_; }
  // Created on first use.
  games_view::GamesWindow* games_window() const { return games_window_; }

  // The rows of the Games window for the games file.
  static std::vector<games_view::GameRow> game_rows(const archive::GamesArchive& archive);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show_clocks();
  void fill_games_window();

  MainWindow& window_;
  game::PlaySession* session_ = nullptr;
  QAction* new_game_action_ = nullptr;
  QAction* pause_action_ = nullptr;
  QAction* offer_draw_action_ = nullptr;
  QAction* resign_action_ = nullptr;
  QAction* games_action_ = nullptr;
  games_view::ClockDisplay* clocks_ = nullptr;
  games_view::GamesWindow* games_window_ = nullptr;
  QTimer tick_;
  bool restore_tried_ = false;
};

}  // namespace corvane::main_window
