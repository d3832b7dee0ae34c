// SPDX-License-Identifier: GPL-3.0-or-later
// The lines the engine prints, in the exact forms the window program reads.
// The program scans every line for its phrases ("White(", "mates",
// "claim a draw", ...), so only these functions may produce them.
#pragma once

#include <string>
#include <string_view>

#include "engine/protocol/engine_game.h"
#include "engine/rules/types.h"
#include "engine/search/searcher.h"

namespace corvane::engine {

inline constexpr std::string_view kAnalyzeComplete = "analyze complete";

// "White(N): <san> " or "Black(N): <san> ": the side that moved, N the
// full-move number ply / 2 + 1 of the ply before the move, one blank after.
std::string move_line(Color mover, int ply_before, std::string_view san);

// "1-0 {White mates}", "1/2-1/2 {stalemate}", "1/2-1/2 {<reason>, I claim
// a draw}"; empty for GameEnd::kNone.
std::string game_end_line(GameEnd end);

// "Illegal move: <move>" for a line that parsed as a move (so it holds only
// move characters and cannot carry a phrase).
std::string illegal_move_line(std::string_view move);

// "Hint: <san>": the move the engine suggests for the side to move.
std::string hint_line(std::string_view san);

// "info depth D line K score cp X nodes N time MS pv <san> ...", or with
// "score mate M": one line of an analysis after an iteration, its moves in
// SAN from the analysed position.
std::string analysis_info_line(const SearchInfo& info, std::string_view san_moves);

// "analysis done bestmove <san>", or "analysis done" when the analysed
// position has no legal move (best_san empty).
std::string analysis_done_line(std::string_view best_san);

// "Error: <reason>" for reasons of the engine's own wording, never an echo.
std::string error_line(std::string_view reason);

// What a setting has instead of what was asked for ("the hash table has
// 256 MiB, not the 16384 MiB asked for: no more can be had"), as a reason
// for error_line or a UCI "info string".
std::string shortfall_reason(const SettingShortfall& shortfall);

}  // namespace corvane::engine
