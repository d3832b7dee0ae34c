#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Move quality of the players in played games, with Stockfish as the judge.

Replays the games of PGN files written by match.py and has Stockfish score,
to a fixed depth, the best move and the move played in every position after
the opening line: the difference is the move's loss in centipawns (scores
are capped at 10 pawns either way, so that a won game that stays won costs
nothing). Moves without a choice (one legal move) are left out. Prints per
player: the share of moves within 20, 50 and 100 centipawns of the best,
the share of blunders (a loss of 300 or more) and the median and mean loss.

    bench/strength/judge.py results/*.pgn --depth 12 --concurrency 2
    bench/strength/judge.py games.pgn --players corvane:Skill=10 sf1350
"""

import argparse
import os
import re
import statistics
import sys
import threading

from engines import KNOWN_ENGINES, UciEngine
from match import load_openings
from referee import Board, RulesLibrary, START_FEN

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CAP = 1000
BLUNDER = 300
MATE = 100000


def read_pgn(path):
    """(headers, SAN moves) of each game in the file."""
    games, headers, text = [], {}, []
    def flush():
        if headers or text:
            body = re.sub(r"\{[^}]*\}", " ", " ".join(text))
            sans = [w for w in body.split()
                    if not re.match(r"^(\d+\.+|1-0|0-1|1/2-1/2|\*)$", w)]
            games.append((dict(headers), sans))
    with open(path) as f:
        for line in f:
            line = line.strip()
            tag = re.match(r'^\[(\w+) "(.*)"\]$', line)
            if tag:
                if text:
                    flush()
                    headers.clear()
                    text.clear()
                headers[tag.group(1)] = tag.group(2)
            elif line:
                text.append(line)
    flush()
    return games


def uci_moves(rules, sans):
    """The game's moves as UCI text, with the number of legal moves before each."""
    board = Board(rules, START_FEN)
    moves, choices = [], []
    for san in sans:
        legal = board.legal_moves()
        wanted = san.rstrip("+#")
        m = next((m for m in legal if board.san_of(m).rstrip("+#") == wanted), None)
        if m is None:
            raise ValueError("move %s is not legal" % san)
        moves.append(board.uci_of(m))
        choices.append(len(legal))
        board.play(m)
    return moves, choices


def book_length(moves, openings):
    return max((len(o) for o in openings if moves[:len(o)] == o), default=0)


def score_of(line):
    m = re.search(r" score (cp|mate) (-?\d+)", line)
    if not m:
        return None
    value = int(m.group(2))
    if m.group(1) == "mate":
        value = MATE - abs(value) if value > 0 else -MATE + abs(value)
    return max(-CAP, min(CAP, value))


def analyse(engine, moves, depth, only=None):
    """Stockfish's score (capped) and best move after the moves, from the
    side to move's view; with only, the score of that move alone."""
    engine.send("position startpos" + (" moves " + " ".join(moves) if moves else ""))
    engine.send("go depth %d%s" % (depth, " searchmoves " + only if only else ""))
    last = [None]
    def accept(line):
        if line.startswith("info") and " pv " in line and "bound" not in line:
            last[0] = score_of(line)
        return line.startswith("bestmove")
    best = engine.expect(accept, 300).split()[1]
    return last[0], best


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("pgn", nargs="+")
    parser.add_argument("--depth", type=int, default=12)
    parser.add_argument("--players", nargs="*", help="judge only these players (as the PGN names them)")
    parser.add_argument("--concurrency", type=int, default=2)
    parser.add_argument("--openings", default=os.path.join(HERE, "openings.txt"))
    parser.add_argument("--build", default=os.path.join(ROOT, "build"),
                        help="build folder holding bin/libCorvaneChess.so (the referee)")
    args = parser.parse_args()

    rules = RulesLibrary(os.path.join(os.path.abspath(args.build), "bin", "libCorvaneChess.so"))
    openings = load_openings(args.openings)
    tasks = []
    for path in args.pgn:
        for headers, sans in read_pgn(path):
            moves, choices = uci_moves(rules, sans)
            for ply in range(book_length(moves, openings), len(moves)):
                player = headers.get("White" if ply % 2 == 0 else "Black", "?")
                if choices[ply] > 1 and (not args.players or player in args.players):
                    tasks.append((player, moves[:ply], moves[ply]))

    losses, lock, next_task = {}, threading.Lock(), [0]
    def worker():
        engine = UciEngine(KNOWN_ENGINES["stockfish"][0], {"Threads": "1", "Hash": "32"})
        try:
            while True:
                with lock:
                    if next_task[0] >= len(tasks):
                        return
                    player, before, played = tasks[next_task[0]]
                    next_task[0] += 1
                best_score, best = analyse(engine, before, args.depth)
                played_score = best_score if best == played else \
                    analyse(engine, before, args.depth, played)[0]
                with lock:
                    losses.setdefault(player, []).append(max(0, best_score - played_score))
        finally:
            engine.close()

    threads = [threading.Thread(target=worker) for _ in range(max(1, args.concurrency))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()

    print("Stockfish depth %d, %d moves judged" % (args.depth, len(tasks)))
    print("%-24s %6s %7s %7s %7s %9s %7s %7s" % ("player", "moves", "<=20cp", "<=50cp",
                                                  "<=100cp", "blunders", "median", "mean"))
    for player in sorted(losses):
        loss = losses[player]
        share = lambda test: 100.0 * sum(1 for x in loss if test(x)) / len(loss)
        print("%-24s %6d %6.1f%% %6.1f%% %6.1f%% %8.1f%% %7.0f %7.0f" % (
            player, len(loss), share(lambda x: x <= 20), share(lambda x: x <= 50),
            share(lambda x: x <= 100), share(lambda x: x >= BLUNDER),
            statistics.median(loss), statistics.mean(loss)))


if __name__ == "__main__":
    sys.exit(main())
