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
#include "game/pgn_record.h"
#include "main_window/main_window.h"
#include "notation/fen_check.h"
#include "notation/game_text.h"
#include "notation/pgn_writer.h"

namespace corvane::main_window {

namespace {

// The user takes the side to move after the game's last move.
void give_user_the_side_to_move(notation::PgnGame& game) {
  const auto start = notation::check_fen(game.start_fen);
  const auto* checked = std::get_if<notation::CheckedFen>(&start);
  const bool black_began = checked && checked->position.black_to_move();
  const bool white_to_move = black_began == (game.moves.size() % 2 == 1);
  std::erase_if(game.tags,
                [](const auto& tag) { return tag.first == "White" || tag.first == "Black"; });
  const std::string_view white = white_to_move ? game::kPgnUserName : game::kPgnEngineName;
  const std::string_view black = white_to_move ? game::kPgnEngineName : game::kPgnUserName;
  game.tags.emplace_back("White", std::string(white));
  game.tags.emplace_back("Black", std::string(black));
}

}  // namespace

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
  auto read = notation::read_game_text(QGuiApplication::clipboard()->text().toStdString());
  if (const auto* fault = std::get_if<notation::PgnFault>(&read)) {
    control_.window().show_message(fault->message());
    return;
  }
  notation::PgnGame& game = std::get<notation::PgnGame>(read);
  give_user_the_side_to_move(game);
  control_.show_pgn_game(game);
}

}  // namespace corvane::main_window
