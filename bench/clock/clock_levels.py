#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The ten levels on a clock: each level of the menu, played through the
window program's own protocol lines ("skill S T", "clock W B I", ... by
bin/clock_level_uci), against Stockfish limited to a rating matched to the
level, with the strength runner's clock mode (bench/strength/match.py).
Prints per level the games, the score, the level's losses on time and the
share of its clock it used.

    bench/clock/clock_levels.py --tc 1+0 --games 10
    bench/clock/clock_levels.py --tc 3+2 --games 10 --levels 1,6,10
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "strength"))

from engines import LEVELS  # noqa: E402
from match import parser_of_arguments, play_match  # noqa: E402

# Stockfish's UCI_Elo for each level: about where the level plays.
OPPONENTS = {1: 1350, 2: 1500, 3: 1650, 4: 1800, 5: 2000,
             6: 2200, 7: 2400, 8: 2550, 9: 2700, 10: 2850}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tc", default="1+0", help="BASE+INC in seconds")
    parser.add_argument("--games", type=int, default=10, help="per level")
    parser.add_argument("--levels", default="1,2,3,4,5,6,7,8,9,10")
    parser.add_argument("--concurrency", type=int, default=3,
                        help="games at once (each needs a core while one of its engines thinks)")
    parser.add_argument("--out", default="/work/data/clock", help="folder for the PGN files")
    parser.add_argument("--build", default=os.path.join(os.path.dirname(os.path.dirname(HERE)),
                                                        "build"))
    parser.add_argument("--resign-score", default="1000")
    args = parser.parse_args()
    levels = [int(x) for x in args.levels.split(",")]
    os.makedirs(args.out, exist_ok=True)

    rows = []
    for level in levels:
        opponent = "sf%d" % OPPONENTS[level]
        match_args = parser_of_arguments().parse_args([
            "level%d" % level, opponent, "--tc", args.tc, "--games", str(args.games),
            "--concurrency", str(args.concurrency), "--build", args.build,
            "--resign-score", args.resign_score,
            "--pgn", os.path.join(args.out, "level%d-%s-%s.pgn" % (level, opponent, args.tc))])
        result = play_match(match_args)
        rows.append((level, opponent, result))

    print()
    print("Levels on a %s clock against Stockfish (UCI_LimitStrength)" % args.tc)
    print("%-5s %-5s %-7s %5s %-10s %6s %10s %10s %10s" % (
        "level", "skill", "against", "games", "+ = -", "score", "on time", "clock used",
        "least left"))
    for level, opponent, r in rows:
        games = r["w"] + r["d"] + r["l"]
        score = (r["w"] + 0.5 * r["d"]) / games if games else 0
        used = r["spent"][0] / r["given"][0] if r["given"][0] else 0
        print("%-5d %-5d %-7s %5d %-10s %5.0f%% %10d %9.0f%% %9.2fs" % (
            level, LEVELS[level][0], opponent, games, "%d %d %d" % (r["w"], r["d"], r["l"]),
            100 * score, r["flags"][0], 100 * used, r["least"][0]))
    print("Stockfish lost %d games on time." % sum(r["flags"][1] for _, _, r in rows))


if __name__ == "__main__":
    sys.exit(main())
