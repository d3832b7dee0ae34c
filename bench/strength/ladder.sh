#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The strength-level ladder: Levels 1 to 6 (skill 10, 20, 30, 50, 75, 100 at
# 0.5 s a move), Level 1 against Stockfish at UCI_Elo 1350 and each level
# above against the one below; then Stockfish judges the moves of every
# level in those games (judge.py); last, Level 7 (full strength at 1 s)
# against Stockfish at UCI_Elo 2400 at the same time, which pins the top of
# the rating scale. A game is over once both engines' scores have agreed
# for four moves each that it is lost by ten pawns (--resign-score 1000).
#
#   bench/strength/ladder.sh [GAMES] [BUILD_DIR] [CONCURRENCY] [TOP_GAMES]
#   (defaults: 60, build, 2, GAMES)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
games=${1:-60}
build=${2:-$here/../../build}
concurrency=${3:-2}
top_games=${4:-$games}
out=$here/results/ladder
mkdir -p "$out"
run() {  # FIRST SECOND NAME GAMES MOVETIME
  python3 "$here/match.py" "$1" "$2" --games "$4" --movetime "$5" --build "$build" \
    --concurrency "$concurrency" --resign-score 1000 --pgn "$out/$3.pgn" | tail -3
}

skills=(10 20 30 50 75 100)
run corvane:Skill=10 sf1350 level1-sf1350 "$games" 500
for i in 1 2 3 4 5; do
  run "corvane:Skill=${skills[$i]}" "corvane:Skill=${skills[$((i - 1))]}" \
    "level$((i + 1))-level$i" "$games" 500
done
python3 "$here/judge.py" "$out"/level[1-6]-*.pgn --build "$build" \
  --concurrency "$concurrency"
run corvane sf2400 level7-sf2400 "$top_games" 1000
