// SPDX-License-Identifier: GPL-3.0-or-later
// Mates in one and two that a search of every depth from 2 on must find:
// quiet mating moves late in the move order, checks that the late-move
// pruning must not drop, and sacrifices that open a mate; and threats
// of mate in one that it must see and parry.
#pragma once

namespace corvane::engine::testing {

struct MatePosition {
  const char* name;
  const char* fen;    // "startpos" for the initial position
  const char* moves;  // coordinate moves played from fen, space-separated
  int mate_in;        // moves of the side to move
  const char* best;   // the mating first moves, space-separated
};

inline constexpr MatePosition kMatePositions[] = {
    {"BishopMatesOnF7AfterAnOpening", "startpos",
     "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 b7b5 a4b3 a6a5 b3d5 g8e7 b1c3 b5b4 c3a4 c8a6 a4c5 a6c8 "
     "d5b3 d7d6 f3g5 f7f6",
     1, "b3f7"},
    {"QueenMatesInTheFoolsMate", "startpos", "f2f3 e7e5 g2g4", 1, "d8h4"},
    {"SmotheredMate", "6rk/6pp/8/6N1/8/8/PPP5/1K6 w - - 0 1", "", 1, "g5f7"},
    {"QueenMatesOnTheBackRankAmongPieces", "6k1/5ppp/8/8/8/2N1B3/Q1P2PPP/R5K1 w - - 0 1", "", 1,
     "a2a8"},
    {"RookMatesOnTheFirstRank", "6k1/5ppp/8/8/8/8/r4PPP/6K1 b - - 0 1", "", 1, "a2a1"},
    {"KnightSacrificeThenMate", "r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1",
     "", 2, "d5f6"},
    {"BlackKnightSacrificeThenMate",
     "r2Bk2r/ppp2ppp/3p4/2bNp3/2Pnn1b1/3P4/PP2NPPP/R2QKB1R b KQkq - 1 1", "", 2, "d4f3"},
    {"QueenSacrificeOpensTheBackRank", "r1b2k1r/ppp1bppp/8/1B1Q4/5q2/2P5/PPP2PPP/R3R1K1 w - - 1 1",
     "", 2, "d5d8"},
    // The lone king has no move to make a null move with, so only a
    // search that takes the threat seriously finds the quiet king steps.
    {"KingStepThenRookMates", "k7/8/2K5/8/8/8/8/7R w - - 0 1", "", 2, "c6b6 c6c7"},
    {"KingStepThenQueenMates", "7k/8/5K2/8/8/8/8/1Q6 w - - 0 1", "", 2, "f6g6"},
};

// The side to move is threatened with mate in one, or tempted into one,
// by a quiet move, and can parry it.
struct MateThreat {
  const char* name;
  const char* fen;
  const char* moves;
};

inline constexpr MateThreat kMateThreats[] = {
    // A game was lost with 11...f6 12.Bf7#.
    {"BishopThreatensMateOnF7", "startpos",
     "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 b7b5 a4b3 a6a5 b3d5 g8e7 b1c3 b5b4 c3a4 c8a6 a4c5 a6c8 "
     "d5b3 d7d6 f3g5"},
    {"QueenThreatensMateOnH4", "startpos", "f2f3 e7e5 g2g4 d7d6"},
    // Taking the queen, which threatens Qe8#, leaves the back rank to Rd8#.
    {"QueenBaitOpensTheBackRank", "6k1/5ppp/2n5/4Q3/8/NB6/5PPP/3R2K1 b - - 0 1", ""},
};

}  // namespace corvane::engine::testing
