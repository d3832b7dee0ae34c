// SPDX-License-Identifier: GPL-3.0-or-later
// The Game menu's clipboard commands: the shown position as position text,
// the game up to it as PGN, and a position or a PGN game pasted in.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <string>
#include <variant>
#include <vector>

#include "core/engine_library.h"
#include "game/game_control.h"
#include "game/game_files.h"
#include "game/pgn_record.h"
#include "main_window/main_window.h"
#include "notation/game_text.h"
#include "notation/pgn_reader.h"
#include "notation/pgn_writer.h"

namespace corvane::main_window {

void MainWindow::copy_position() {
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(game::shown_position_fen(control_.game())));
}

void MainWindow::copy_game() {
  const auto game = game::pgn_game_of_record(control_.game(), game::pgn_date_today());
  if (!game) {
    control_.window().show_message(game::kUnwritableGameMessage);
    return;
  }
  QGuiApplication::clipboard()->setText(QString::fromStdString(notation::pgn_text(*game)));
}

void MainWindow::paste_game() {
  // Without the library no move replays: every text would look illegal.
  if (!core::engine_library::available()) {
    control_.window().show_message(core::engine_library::missing_library_message());
    return;
  }
  const std::string text = QGuiApplication::clipboard()->text().toStdString();
  auto read = notation::read_game_text(text);
  if (const auto* fault = std::get_if<notation::PgnFault>(&read)) {
    control_.window().show_message(fault->message());
    return;
  }
  // The user takes the side to move after the game's last move.
  const notation::PgnGame& game = std::get<notation::PgnGame>(read);
  game::show_pgn_game(control_, game, game::white_to_move_after(game));
  if (const int games = notation::pgn_game_count(text); games > 1)
    control_.window().show_message(game::several_games_message("clipboard", games));
}

}  // namespace corvane::main_window
