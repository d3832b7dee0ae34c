#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tactics bench: how often each player finds the winning move.

Every player plays every position of the set (tactics.txt: mates in one,
free material, combinations, all from real games) a number of times, each
try a new game, and the bench prints per player and kind the share of
tries that played a move counted as found. The levels ("level1" ..
"level10") play through the library as the window program plays them, at
their own time; Stockfish ("sf1350", "sf1800", ...) at --movetime.

    taskset -c 11-14 bench/strength/tactics.py level1 level2 level3 level4 level5 level6 sf1350 sf1800
    bench/strength/tactics.py level1 level1@/tmp/previous-build --tries 2
"""

import argparse
import os
import threading
from concurrent.futures import ThreadPoolExecutor

from engines import EngineSpec
from tactics_positions import KINDS

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def load_positions(path):
    """[(kind, FEN, moves counted as found)]."""
    positions = []
    with open(path) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                kind, fen, found = line.rstrip("\n").split("\t")[:3]
                positions.append((kind, fen, set(found.split())))
    return positions


def found_counts(spec, positions, args):
    """{kind: (tries that found the move, tries)} of one player."""
    local = threading.local()
    engines, lock = [], threading.Lock()

    def attempt(position):
        if not hasattr(local, "engine"):
            local.engine = spec.start()
            with lock:
                engines.append(local.engine)
        kind, fen, found = position
        local.engine.new_game()
        move, _ = local.engine.best_move(fen, [], args.movetime, args.grace)
        return kind, move in found

    counts = {k: [0, 0] for k in KINDS}
    try:
        with ThreadPoolExecutor(args.concurrency) as pool:
            for kind, hit in pool.map(attempt, [p for p in positions for _ in range(args.tries)]):
                counts[kind][0] += hit
                counts[kind][1] += 1
    finally:
        for engine in engines:
            engine.close()
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("players", nargs="+")
    parser.add_argument("--tries", type=int, default=4, help="tries of each position")
    parser.add_argument("--movetime", type=int, default=500,
                        help="milliseconds per move for engines without a time of their own")
    parser.add_argument("--grace", type=float, default=3.0)
    parser.add_argument("--concurrency", type=int, default=4)
    parser.add_argument("--positions", default=os.path.join(HERE, "tactics.txt"))
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    args = parser.parse_args()
    positions = load_positions(args.positions)
    corvane = os.path.join(args.build, "bin", "corvane-uci")
    sizes = {k: sum(1 for p in positions if p[0] == k) for k in KINDS}
    print("%d tries of each position (%s)" % (
        args.tries, ", ".join("%d %s" % (sizes[k], k) for k in KINDS)), flush=True)
    print("| player | " + " | ".join(KINDS) + " |")
    print("|---|" + "---|" * len(KINDS))
    for text in args.players:
        spec = EngineSpec(text, corvane)
        spec.ensure_installed()
        counts = found_counts(spec, positions, args)
        cells = ["%.0f %%" % (100.0 * hit / tries) if tries else "-" for hit, tries in
                 (counts[k] for k in KINDS)]
        print("| %s | %s |" % (text, " | ".join(cells)), flush=True)


if __name__ == "__main__":
    main()
