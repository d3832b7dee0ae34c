// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/protocol/output_lines.h"

#include "engine/search/score.h"

namespace corvane::engine {

// Builds each protocol line as a new string from the values passed in. No state is kept and
// nothing is printed here, so the functions can be called in any order. Move texts arrive already
// in SAN and are copied as given, while a score gets its mate or centipawn form here. Both plies
// of a full move share one number: ply_before 6 and 7 both give 4.
std::string move_line(Color mover, int ply_before, std::string_view san) {
  return std::string(mover == kWhite ? "White(" : "Black(") + std::to_string(ply_before / 2 + 1) +
         "): " + std::string(san) + " ";
}

std::string game_end_line(GameEnd end) {
  switch (end) {
    case GameEnd::kWhiteMates:
      return "1-0 {White mates}";
    case GameEnd::kBlackMates:
      return "0-1 {Black mates}";
    case GameEnd::kStalemate:
      return "1/2-1/2 {stalemate}";
    case GameEnd::kRepetition:
      return "1/2-1/2 {Draw by repetition, I claim a draw}";
    case GameEnd::kFiftyMoves:
      return "1/2-1/2 {Draw by fifty-move rule, I claim a draw}";
    case GameEnd::kInsufficientMaterial:
      return "1/2-1/2 {Draw by insufficient material, I claim a draw}";
    case GameEnd::kNone:
      break;
  }
  // No default case stands above, so a compiler can warn about a GameEnd value that has no text;
  // such a value would come out as an empty string.
  return {};
}

std::string illegal_move_line(std::string_view move) {
  return "Illegal move: " + std::string(move);
}

std::string hint_line(std::string_view san) { return "Hint: " + std::string(san); }

std::string analysis_info_line(const SearchInfo& info, std::string_view san_moves) {
  // One integer carries both kinds of score, so is_mate_value has to decide before anything is
  // printed. A score of 35 that is no mate value gives "cp 35".
  const std::string score = is_mate_value(info.score)
                                ? "mate " + std::to_string(mate_moves(info.score))
                                : "cp " + std::to_string(info.score);
  return "info depth " + std::to_string(info.depth) + " line " + std::to_string(info.line) +
         " score " + score + " nodes " + std::to_string(info.nodes) + " time " +
         std::to_string(info.time_ms) + " pv " + std::string(san_moves);
}

std::string analysis_done_line(std::string_view best_san) {
  return best_san.empty() ? "analysis done" : "analysis done bestmove " + std::string(best_san);
}

std::string error_line(std::string_view reason) { return "Error: " + std::string(reason); }

std::string shortfall_reason(const SettingShortfall& shortfall) {
  const std::string asked = std::to_string(shortfall.asked), had = std::to_string(shortfall.had);
  std::string text;
  switch (shortfall.setting) {
    case SettingShortfall::Setting::kThreads:
      text = "the search has " + had + " threads, not the " + asked;
      break;
    case SettingShortfall::Setting::kHashMb:
      text = "the hash table has " + had + " MiB, not the " + asked + " MiB";
      break;
    case SettingShortfall::Setting::kPawnHashMb:
      text = "the pawn tables have " + had + " MiB each, not the " + asked + " MiB";
      break;
  }
  // Closes the text of each case: 8 threads asked for and 4 had give "the search has 4 threads,
  // not the 8 asked for: no more can be had".
  return text + " asked for: no more can be had";
}

}  // namespace corvane::engine
