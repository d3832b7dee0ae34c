// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation's weights: one flat table of tapered scores, so that the
// tuner can treat the evaluation as a weighted sum of features.
#pragma once

#include "engine/search/score.h"

namespace corvane::engine::eval {

// Where each group of weights starts in the table.
inline constexpr int kMaterial = 0;  // by piece type, pawn .. queen (index 1..5)
inline constexpr int kPst = kMaterial + 6;  // [type 1..6][square from White's side]
inline constexpr int kKnightMobility = kPst + 6 * 64;  // 0..8 reachable squares
inline constexpr int kBishopMobility = kKnightMobility + 9;  // 0..13
inline constexpr int kRookMobility = kBishopMobility + 14;  // 0..14
inline constexpr int kQueenMobility = kRookMobility + 15;  // 0..27
inline constexpr int kPassedPawn = kQueenMobility + 28;  // by relative rank
inline constexpr int kPassedFreePath = kPassedPawn + 8;  // passed pawn whose stop square is empty, by rank
inline constexpr int kPassedUnstoppable = kPassedFreePath + 8;  // no enemy piece can reach the path, by rank
inline constexpr int kPassedOwnKing = kPassedUnstoppable + 8;  // times own king's distance to the stop square, by rank
inline constexpr int kPassedEnemyKing = kPassedOwnKing + 8;  // times enemy king's distance to the stop square, by rank
inline constexpr int kConnectedPawn = kPassedEnemyKing + 8;  // supported or side by side, by rank
inline constexpr int kDoubledPawn = kConnectedPawn + 8;
inline constexpr int kIsolatedPawn = kDoubledPawn + 1;
inline constexpr int kBackwardPawn = kIsolatedPawn + 1;
inline constexpr int kBishopPair = kBackwardPawn + 1;
inline constexpr int kRookOpenFile = kBishopPair + 1;
inline constexpr int kRookSemiOpenFile = kRookOpenFile + 1;
inline constexpr int kKnightOutpost = kRookSemiOpenFile + 1;
inline constexpr int kBishopOutpost = kKnightOutpost + 1;
inline constexpr int kThreatByPawn = kBishopOutpost + 1;  // per enemy piece (not pawn) attacked by a pawn
inline constexpr int kThreatByMinor = kThreatByPawn + 1;  // [victim type 1..5], per attacked piece
inline constexpr int kThreatByRook = kThreatByMinor + 6;  // [victim type]
inline constexpr int kHangingPiece = kThreatByRook + 6;  // attacked and not defended
inline constexpr int kPawnShield = kHangingPiece + 1;  // [rank distance 1, 2, missing] per file in front of the king
inline constexpr int kPawnStorm = kPawnShield + 3;  // enemy pawn close to the king, [rank distance 1..3]
inline constexpr int kKingOpenFile = kPawnStorm + 3;
// King danger: units for the attacker, summed from the features below; the
// attacker gains units^2 / kDangerMgDivisor in the middlegame and
// units / kDangerEgDivisor in the endgame (nothing when the sum is below
// zero). Only the first half of each weight is used.
inline constexpr int kKingDanger = kKingOpenFile + 1;
inline constexpr int kParamCount = kKingDanger + 16;
inline constexpr int kTempo = kParamCount - 1;  // kept last in the table, outside the danger
inline constexpr int kDangerMgDivisor = 4096;
inline constexpr int kDangerEgDivisor = 16;

// The king danger features, offsets from kKingDanger.
enum KingDangerFeature {
  kDangerBase,         // 1 when any piece attacks the king zone
  kDangerAttackers,    // [knight .. queen] - 1: pieces of the type attacking the zone (4 entries)
  kDangerZoneAttacks = kDangerAttackers + 4,  // attacks on the zone's squares, all pieces
  kDangerSafeChecks,   // [knight .. queen] - 1: checks from squares the defender does not guard (4)
  kDangerUnsafeChecks = kDangerSafeChecks + 4,  // other checks that could be given
  kDangerWeakSquares,  // zone squares attacked and guarded by no defender but king or queen
  kDangerNoQueen,      // 1 when the attacker has no queen
  kDangerMissingShield,  // files next to the king with no pawn of the defender ahead of it
  kDangerKingBlockers,   // pieces of either side that alone stand between the king and a slider
  kDangerFeatureCount
};
static_assert(kKingDanger + kDangerFeatureCount + 1 == kParamCount);

// The weights, from White's side. Written by tools/tune.
extern const Score kWeights[kParamCount];

}  // namespace corvane::engine::eval
