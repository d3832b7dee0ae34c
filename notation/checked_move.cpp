#include "notation/checked_move.h"

#include "core/engine_library.h"
#include "core/game_state.h"
#include "core/move_commit.h"
#include "core/rules.h"
#include "notation/move_text.h"

namespace corvane::notation {
namespace {

constexpr std::string_view kPieceLetters = "NBRQZLTD";  // the kings never need telling apart
constexpr std::string_view kSigns = "x:-+#!?,X";

std::string without_signs(std::string_view text) {
  std::string plain;
  for (const char c : text)
    if (kSigns.find(c) == std::string_view::npos) plain += c;
  return plain;
}

// A piece move must carry at least the from-file or from-rank that SAN
// writes for it; the move text reader would otherwise take the first rival.
bool names_too_little(const BoardPosition& position, std::string_view text, const MoveRec& move) {
  const std::string plain = without_signs(text);
  if (plain.empty() || kPieceLetters.find(plain[0]) == std::string_view::npos) return false;
  const std::string san = CoordToSAN(position, MoveToCoord(position, move), position.blackToMove);
  return plain.size() < without_signs(san).size();
}

}  // namespace

std::optional<MoveRec> legal_move_of_text(const BoardPosition& position, std::string_view text) {
  const Truth side = position.blackToMove;
  const std::string coord = SANToCoord(position, text, side);
  if (Game.MoveTextFailed != 0 || coord.empty() || IsResultToken(coord)) return std::nullopt;
  const MoveRec named = CoordToMove(position, coord);
  const MoveList legal = GetLegalMoves(position, side);
  for (int i = 0; i < legal.count; ++i) {
    if (!IsTrue(MovesEqual(legal.moves[i], named))) continue;
    if (names_too_little(position, text, legal.moves[i])) return std::nullopt;
    return legal.moves[i];
  }
  return std::nullopt;
}

std::string record_san(const BoardPosition& position, const MoveRec& move) {
  const std::string coord = MoveToCoord(position, move);
  return CoordToSAN(position, coord, position.blackToMove) + MoveCheckSuffix(position, coord);
}

void play_move(BoardPosition& position, const MoveRec& move) {
  EngineLibrary::MakeMove(&position, &move);
  position.blackToMove = Not(position.blackToMove);
}

}  // namespace corvane::notation
