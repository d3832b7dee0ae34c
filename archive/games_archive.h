// SPDX-License-Identifier: GPL-3.0-or-later
// The player's games file: every game played, kept as PGN in the data
// folder and written whole, atomically, after every change, so that the
// file always holds either the old games or the new. The game being played
// is saved after each move with the mark CorvaneInProgress (archive_tags.h)
// and found again at the next start.
//
// A game in the file that does not read (a damaged end, say) is left out of
// the list; its text is appended to "<file>.damaged" before the file is
// first written again, so nothing is lost. A file that exists but cannot be
// read is never written over, nor is one read without the engine library
// (which checks every move, so without it every game reads as damaged).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archive/game_entry.h"
#include "archive/pgn_games.h"
#include "notation/pgn_game.h"

namespace corvane::archive {

// data_folder() + "/games.pgn": ~/.local/share/corvane-chess/games.pgn.
std::string games_file_path();

class GamesArchive {
 public:
  // Reads the file at path; a missing file is an empty archive.
  explicit GamesArchive(std::string path = games_file_path());

  const std::string& path() const { return path_; }
  // False when the file exists but could not be read (or its games could
  // not be checked, the engine library missing): every write is refused.
  bool readable() const { return readable_; }
  // The games of the file that could not be read.
  int damaged_count() const { return static_cast<int>(damaged_.size()); }

  // The games in the order of the file, oldest first.
  const std::vector<notation::PgnGame>& games() const { return games_; }
  int size() const { return static_cast<int>(games_.size()); }
  GameEntry entry(int index) const { return game_entry(games_.at(index)); }
  std::vector<GameEntry> entries() const;

  // The game being played when the program last ran (the last game marked
  // in progress), to restore; none when there is none.
  std::optional<int> in_progress() const;

  // Saves the game being played: it replaces the game marked in progress,
  // or is added at the end when none is. It keeps the mark while its
  // result is "*" and loses it once the game has ended. False when the
  // file could not be written: the archive holds the game all the same, so
  // the next save writes it.
  bool save_current_game(notation::PgnGame game);
  // The game in progress is given up (a new game begins before it ended):
  // it stays in the archive, result "*", without the mark.
  bool abandon_current_game();

  // Replaces the game at index (a review adds its accuracy, say).
  bool replace_game(int index, notation::PgnGame game);
  // Adds games at the end, as games of others: the marks of a game in
  // progress and of a rated game are dropped.
  bool import_games(std::span<const notation::PgnGame> games);
  // Removes the games at these indexes.
  bool remove_games(std::span<const int> indexes);

  // The games at these indexes, in that order, as one PGN text.
  std::string export_pgn(std::span<const int> indexes) const;

 private:
  bool write();

  std::string path_;
  bool readable_ = true;
  std::vector<notation::PgnGame> games_;
  std::vector<DamagedGame> damaged_;  // not yet kept in "<file>.damaged"
};

}  // namespace corvane::archive
