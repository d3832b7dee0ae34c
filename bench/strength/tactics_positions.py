#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the tactics bench's position set from real games.

Stockfish plays games against itself at modest strengths (UCI_Elo 1350 to
1800 for each side, drawn at random), from the opening lines of
openings.txt; full-strength Stockfish then looks at every position after
the opening and keeps those where the side to move has one clearly
winning move, sorted into three kinds:

- mate: a mate in one (every mating move counts as found);
- free: a capture of a minor piece or more that wins at least three pawns
  of material outright: the gain holds after the second, third and fourth
  ply of Stockfish's line, and the move before was not a capture (so a
  recapture is never free material);
- combination: any other win whose gain does not show after the move and
  its reply: fewer than two pawns won by then, and two or more (or a mate)
  later in the line, so it needs at least two further plies to see.

A position qualifies only if its winning move scores at least +200 and at
least 200 cp more than the second best (Stockfish at depth 12), which
scores at most +300. At most two positions of a kind come from one game.

Writes one line per position: kind, FEN, the moves that count as found
(UCI, space-separated), and the game it came from.

    taskset -c 11-14 bench/strength/tactics_positions.py /work/data/levels/pool.txt --games 400
    bench/strength/tactics_positions.py --select /work/data/levels/pool.txt 60 > bench/strength/tactics.txt
"""

import argparse
import os
import random
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed

from engines import KNOWN_ENGINES, UciEngine
from match import load_openings
from referee import Board, RulesLibrary

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
STOCKFISH = KNOWN_ENGINES["stockfish"][0]
MATE = 100000
MIN_GAP = 200
MIN_WIN = 200
MAX_SECOND = 300
KINDS = ("mate", "free", "combination")
MINOR_OR_MORE = (1, 2, 3, 4)  # knight, bishop, rook, queen by kind


def analyse(engine, fen, depth, multipv):
    """[(score, principal variation)] of the best multipv moves at depth,
    best first, from the mover's side; a mate in N scores MATE - N."""
    engine.send("setoption name MultiPV value %d" % multipv)
    engine.send("position fen " + fen)
    engine.send("go depth %d" % depth)
    lines = {}

    def accept(line):
        words = line.split()
        if words[:1] == ["info"] and "multipv" in words and "pv" in words and "score" in words:
            at = words.index("score")
            kind, value = words[at + 1], int(words[at + 2])
            if kind == "mate":
                value = MATE - value if value > 0 else -MATE - value
            lines[int(words[words.index("multipv") + 1])] = (value, words[words.index("pv") + 1:])
        return line.startswith("bestmove")
    engine.expect(accept, 120)
    return [lines[k] for k in sorted(lines)]


def captured_kind(board, move):
    """Kind (0 pawn .. 5 king) of the piece the move captures, or None."""
    if move.epX:
        return 0
    code = board.pos.squares[move.toX + 9 * move.toY]
    return (code - 1) % 6 if code else None


def material_gains(board, line):
    """The mover's material gain in pawns after each ply of the line."""
    def balance(b):
        total = 0
        for code in b.pos.squares:
            if code and (code - 1) % 6 != 5:
                value = (1, 3, 3, 5, 9)[(code - 1) % 6]
                total += value if code <= 6 else -value
        return -total if board.black_to_move() else total
    start, after, gains = balance(board), board.copy(), []
    for text in line:
        move = after.find_uci(text)
        if move is None:
            break
        after.play(move)
        gains.append(balance(after) - start)
    return gains


def classify(oracle, board, last_was_capture):
    """(kind, found moves) of a position worth a place in the set, or None."""
    if len(board.legal_moves()) < 2:
        return None
    fen = board.fen()
    # A quick look first: most positions have no clear win.
    quick = analyse(oracle, fen, 6, 2)
    if len(quick) < 2 or (quick[0][0] < MATE - 20 and (
            quick[0][0] < MIN_WIN / 2 or quick[0][0] - quick[1][0] < MIN_GAP / 2)):
        return None
    deep = analyse(oracle, fen, 12, 3)
    if len(deep) < 2:
        return None
    (best, line), (second, _) = deep[0], deep[1]
    if best == MATE - 1:
        mates = [pv[0] for s, pv in analyse(oracle, fen, 4, 8) if s == MATE - 1]
        return "mate", mates
    if best < MIN_WIN or best - second < MIN_GAP or second > MAX_SECOND:
        return None
    gains = material_gains(board, line[:8])
    if len(gains) < 4:
        return None
    captured = captured_kind(board, board.find_uci(line[0]))
    if captured in MINOR_OR_MORE and min(gains[1:4]) >= 3:
        return None if last_was_capture else ("free", [line[0]])
    if gains[1] < 2 and (best >= MATE - 20 or max(gains[2:]) >= 2):
        return "combination", [line[0]]
    return None


def play_and_sort(game_number, opening, rules, seed):
    """The positions of one game that qualify, as output lines."""
    rng = random.Random(seed * 100003 + game_number)
    elos = [rng.choice(range(1350, 1801, 50)) for _ in range(2)]
    players = [UciEngine(STOCKFISH, {"UCI_LimitStrength": "true", "UCI_Elo": str(e)}) for e in elos]
    oracle = UciEngine(STOCKFISH, {"Hash": "32"})
    board, moves, found = Board(rules), [], []
    per_kind = {k: 0 for k in KINDS}
    last_was_capture = False
    try:
        for text in opening:
            board.play(board.find_uci(text))
            moves.append(text)
        while board.outcome() is None and len(moves) < 240:
            sort = classify(oracle, board, last_was_capture)
            if sort and per_kind[sort[0]] < 2:
                per_kind[sort[0]] += 1
                found.append("%s\t%s\t%s\tgame %d ply %d (%d-%d)" % (
                    sort[0], board.fen(), " ".join(sort[1]), game_number, len(moves), *elos))
            text, _ = players[len(moves) % 2].best_move(None, moves, 50, 5)
            move = board.find_uci(text)
            last_was_capture = captured_kind(board, move) is not None
            board.play(move)
            moves.append(text)
    finally:
        for engine in players + [oracle]:
            engine.close()
    return found


def select(pool_path, per_kind, seed):
    by_kind = {k: [] for k in KINDS}
    with open(pool_path) as f:
        for line in f:
            kind = line.split("\t", 1)[0]
            if kind in by_kind:
                by_kind[kind].append(line.rstrip("\n"))
    rng = random.Random(seed)
    for kind in KINDS:
        chosen = by_kind[kind][:]
        rng.shuffle(chosen)
        print("\n".join(sorted(chosen[:per_kind])))
        print("%s: %d of %d" % (kind, min(per_kind, len(chosen)), len(chosen)), file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("pool", help="output file of the positions found (appended)")
    parser.add_argument("--games", type=int, default=400)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--concurrency", type=int, default=4)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--select", type=int, metavar="PER_KIND",
                        help="print PER_KIND positions of each kind from the pool instead")
    args = parser.parse_args()
    if args.select:
        select(args.pool, args.select, args.seed)
        return
    rules = RulesLibrary(os.path.join(args.build, "bin", "libCorvaneChess.so"))
    openings = load_openings(os.path.join(HERE, "openings.txt"))
    with open(args.pool, "a") as out, ThreadPoolExecutor(args.concurrency) as pool:
        jobs = [pool.submit(play_and_sort, n, openings[n % len(openings)], rules, args.seed)
                for n in range(args.games)]
        for job in as_completed(jobs):
            lines = job.result()
            if lines:
                out.write("\n".join(lines) + "\n")
                out.flush()


if __name__ == "__main__":
    main()
