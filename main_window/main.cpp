// SPDX-License-Identifier: GPL-3.0-or-later
// Corvane Chess: one window, one game against the engine library; a game
// file named on the command line is opened at start.
#include <QApplication>
#include <QFile>
#include <QStringList>

#include "archive/games_archive.h"
#include "game/draw_offer_analysis.h"
#include "game/engine_reactions.h"
#include "game/game_control.h"
#include "game/play_session.h"
#include "game/startup.h"
#include "main_window/main_window.h"
#include "main_window/play_commands.h"
#include "main_window/window_bridge.h"
#include "platform/sound_output.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setDesktopFileName("corvane-chess");
  corvane::game::GameControl control{corvane::game::react_to_engine_output};
  corvane::main_window::MainWindow window(control, corvane::platform::make_sound_output());
  corvane::main_window::WindowBridge bridge(window);
  control.set_window(bridge);
  // The game as it is played: its clocks, and every game kept in the
  // player's games file.
  corvane::archive::GamesArchive archive;
  corvane::game::PlaySession play(control);
  play.attach_archive(&archive);
  control.set_play_hooks(play);
  // A draw offer is answered by the engine's own evaluation.
  corvane::game::DrawOfferAnalysis draw_offer(control);
  play.set_evaluator([&draw_offer](auto done) { draw_offer.evaluate(std::move(done)); });
  corvane::main_window::PlayCommands play_commands(window);
  play_commands.attach(play);
  // A game file named on the command line (as a file manager passes it)
  // opens as Load Game would open it.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1)
    window.open_when_shown(QFile::encodeName(arguments.at(1)).toStdString());

  // With the engine library present the program lives inside the engine's
  // callbacks from here on and this call does not return.
  corvane::game::start_program(control);
  return app.exec();
}
