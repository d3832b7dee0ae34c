// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/games_archive.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "archive/archive_tags.h"
#include "core/engine_library.h"
#include "notation/pgn_writer.h"
#include "platform/atomic_file.h"
#include "platform/data_folder.h"

namespace corvane::archive {
namespace {

// Holds the games file in memory and writes all of it back when the list changes. The constructor
// reads the file once and parts its games into readable and damaged ones; the methods that change
// games_ then end in write(). If that fails, the change stays in memory and goes out with the next
// write that succeeds. An index is a position in games_, so it may name another game after
// remove_games. The game being played is found by its tag, not by a remembered index.
std::string folder_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool result_is_open(const notation::PgnGame& game) { return game.result == "*"; }

// The whole file, "" when there is none; none when it exists but cannot be
// read (no permission, a folder, an input error).
std::optional<std::string> file_text(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is tried again, not taken for an error.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(fd);
      // Zero is the end of the file. On an error the text read so far is dropped, so that part of
      // a file does not pass for the whole.
      return got == 0 ? std::optional<std::string>(std::move(text)) : std::nullopt;
    }
    text.append(buffer, static_cast<size_t>(got));
  }
}

}  // namespace

std::string games_file_path() { return platform::data_folder() + "/games.pgn"; }

GamesArchive::GamesArchive(std::string path) : path_(std::move(path)) {
  const std::optional<std::string> text = file_text(path_);
  if (!text) {
    readable_ = false;
    return;
  }
  GamesRead read = read_pgn_games(*text);
  // Without the engine library no move can be checked, so every game would
  // read as damaged: such a reading must not replace the file.
  if (!read.damaged.empty() && !core::engine_library::available()) readable_ = false;
  games_ = std::move(read.games);
  damaged_ = std::move(read.damaged);
}

std::vector<GameEntry> GamesArchive::entries() const {
  std::vector<GameEntry> entries;
  for (const auto& game : games_) entries.push_back(game_entry(game));
  return entries;
}

std::optional<int> GamesArchive::in_progress() const {
  for (int index = size() - 1; index >= 0; --index)
    if (read_archive_tags(games_[index]).in_progress) return index;
  return std::nullopt;
}

bool GamesArchive::save_current_game(notation::PgnGame game) {
  if (result_is_open(game))
    set_tag(game, kInProgressTag, "Yes");
  else
    remove_tag(game, kInProgressTag);
  // The mark is looked for in the stored games, not in the new one, so a game that has just ended
  // still replaces its earlier copy instead of being added a second time.
  if (auto current = in_progress())
    games_[*current] = std::move(game);
  else
    games_.push_back(std::move(game));
  return write();
}

bool GamesArchive::abandon_current_game() {
  auto current = in_progress();
  if (!current) return true;
  remove_tag(games_[*current], kInProgressTag);
  return write();
}

bool GamesArchive::replace_game(int index, notation::PgnGame game) {
  if (index < 0 || index >= size()) return false;
  games_[index] = std::move(game);
  return write();
}

bool GamesArchive::import_games(std::span<const notation::PgnGame> games) {
  // Each game is copied, so the caller's games keep their tags.
  for (notation::PgnGame game : games) {
    remove_tag(game, kInProgressTag);
    // Without this tag rated_score gives none, so an imported game cannot move the user's rating.
    remove_tag(game, kRatedTag);
    games_.push_back(std::move(game));
  }
  return write();
}

bool GamesArchive::remove_games(std::span<const int> indexes) {
  std::vector<int> doomed(indexes.begin(), indexes.end());
  std::erase_if(doomed, [&](int index) { return index < 0 || index >= size(); });
  // Erasing shifts the games behind it, so the indexes are sorted, freed of duplicates and worked
  // through from the highest down: for 3, 1, 3 game 3 goes first, then game 1.
  std::sort(doomed.begin(), doomed.end());
  doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) games_.erase(games_.begin() + *it);
  return write();
}

std::string GamesArchive::export_pgn(std::span<const int> indexes) const {
  std::string text;
  for (int index : indexes)
    if (index >= 0 && index < size()) text += notation::pgn_text(games_[index]);
  return text;
}

bool GamesArchive::write() {
  if (!readable_ || !platform::make_folders(folder_of(path_))) return false;
  // The damaged texts are put aside before the main file is replaced; if that fails, the main
  // file, which still holds them, is left alone.
  if (!damaged_.empty()) {
    std::ofstream kept(path_ + ".damaged", std::ios::app | std::ios::binary);
    for (const DamagedGame& game : damaged_) kept << game.text << "\n\n";
    if (!kept.flush()) return false;
    // Keeps later writes from appending the same texts again; damaged_count() is 0 from here on.
    damaged_.clear();
  }
  std::string text;
  for (const auto& game : games_) text += notation::pgn_text(game);
  return platform::replace_file(path_, text);
}

}  // namespace corvane::archive
