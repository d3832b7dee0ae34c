#!/usr/bin/env bash
# The strength-level ladder: Levels 1 to 6 (skill 10, 20, 30, 50, 75, 100 at
# 0.5 s a move), each against the level below, Level 1 against Stockfish at
# UCI_Elo 1350 and Level 6 against UCI_Elo 1800.
#
#   bench/strength/ladder.sh [GAMES] [BUILD_DIR]     (defaults: 40, build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
games=${1:-40}
build=${2:-$here/../../build}
run() { python3 "$here/match.py" "$1" "$2" --games "$games" --movetime 500 --build "$build" | tail -3; }

skills=(10 20 30 50 75 100)
run corvane:Skill=10 sf1350
for i in 1 2 3 4 5; do
  run "corvane:Skill=${skills[$i]}" "corvane:Skill=${skills[$((i - 1))]}"
done
run corvane:Skill=100 sf1800
