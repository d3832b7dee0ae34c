#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays quick games of a UCI engine against itself and prints positions.

Each game opens with a few random moves, then the engine plays at a few
hundred nodes a move, with an occasional random move so that the games
wander. A sample of the positions, and every position that ends a game,
offers an en-passant capture or a promotion, is printed, one per line, as the
position text, a tab and the number of legal moves the engine counts.

    make_positions.py [--engine /usr/games/stockfish] [--games 40] [--seed 5]
"""

import argparse
import random
import subprocess


class Engine:
    def __init__(self, path):
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True, bufsize=1)
        self.send("uci")
        self.read_until("uciok")
        self.send("setoption name Threads value 1")
        self.send("isready")
        self.read_until("readyok")

    def send(self, line):
        self.proc.stdin.write(line + "\n")

    def read_until(self, prefix):
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("engine ended")
            line = line.rstrip("\n")
            lines.append(line)
            if line.startswith(prefix):
                return lines

    def set_moves(self, moves):
        self.send("position startpos moves " + " ".join(moves) if moves else "position startpos")

    def legal_moves(self):
        self.send("go perft 1")
        lines = self.read_until("Nodes searched")
        return [line.split(":")[0] for line in lines if ": " in line and "Nodes" not in line]

    def fen(self):
        self.send("d")
        for line in self.read_until("Checkers"):
            if line.startswith("Fen: "):
                return line[5:].strip()
        raise RuntimeError("no position line")

    def best_move(self, nodes):
        self.send(f"go nodes {nodes}")
        return self.read_until("bestmove")[-1].split()[1]

    def close(self):
        self.send("quit")
        self.proc.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--engine", default="/usr/games/stockfish")
    parser.add_argument("--games", type=int, default=40)
    parser.add_argument("--seed", type=int, default=5)
    parser.add_argument("--sample", type=float, default=0.1,
                        help="share of the positions printed")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    engine = Engine(args.engine)
    seen = set()
    for _ in range(args.games):
        engine.send("ucinewgame")
        moves = []
        opening = rng.randint(2, 8)
        while len(moves) < 240:
            engine.set_moves(moves)
            legal = engine.legal_moves()
            fen = engine.fen()
            board_and_side = " ".join(fen.split()[:4])
            # Game ends, en-passant chances and promotions are rare: keep them all.
            rare = not legal or fen.split()[3] != "-" or any(len(m) == 5 for m in legal)
            if board_and_side not in seen and (rare or rng.random() < args.sample):
                seen.add(board_and_side)
                print(f"{fen}\t{len(legal)}", flush=True)
            if not legal:
                break
            if len(moves) < opening or rng.random() < 0.05:
                moves.append(rng.choice(legal))
            else:
                moves.append(engine.best_move(rng.randint(50, 400)))
    engine.close()


if __name__ == "__main__":
    main()
