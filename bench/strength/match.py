#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Strength benchmark: plays engine matches at a fixed time per move, or on
a clock (--tc BASE+INC, in seconds).

Each opening of the set is played twice with the colours swapped. Our own
referee (the rules exports of the project's engine library) judges every
move and the game's end; long games are adjudicated drawn. Games are
written as PGN, and the score is printed with the Elo difference and its
95% interval.

    bench/strength/match.py corvane sf1800 --games 100 --movetime 1000
    bench/strength/match.py corvane:Skill=10 sf1350 --movetime 500
    bench/strength/match.py corvane:Threads=4 corvane --games 200
    bench/strength/match.py level3 sf1650 --games 20 --tc 3+2

On a clock each side's time is counted by the runner from "go" to its move;
a side whose time runs out loses on time, and the runner prints how much of
its clock each side used (the time it spent over the time it was given: the
base and every increment).

Engine names: corvane (our UCI front end, with :Option=value,... for its
UCI options), sfNNNN (Stockfish with UCI_Elo NNNN), stockfish, glaurung,
toga2, fairymax, gnuchess, phalanx, sjeng, hoichess. Missing Debian
engines are installed with apt-get.
"""

import argparse
import datetime
import math
import os
import sys
import threading

from engines import EngineError, EngineSpec
from referee import Board, RulesLibrary, START_FEN

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def load_openings(path):
    openings = []
    with open(path) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                openings.append(line.split())
    return openings


class GameRecord:
    def __init__(self, white, black, opening_moves):
        self.white, self.black = white, black
        self.opening = opening_moves
        self.sans = []
        self.result = "*"
        self.reason = ""
        # On a clock, by side: seconds spent, seconds given, the side that lost on time.
        self.spent = {"w": 0.0, "b": 0.0}
        self.given = {"w": 0.0, "b": 0.0}
        self.flagged = None
        self.least = {"w": float("inf"), "b": float("inf")}


class ResignRule:
    """A game is over once the loser's own score has said lost, and the
    winner's won, for the given number of moves each in a row."""

    def __init__(self, score, moves):
        self.score, self.moves = score, moves
        self.lost_run = {"w": 0, "b": 0}
        self.won_run = {"w": 0, "b": 0}

    def after_move(self, side, score):
        """(result, reason) once the game is decided, else None."""
        known = score is not None
        self.lost_run[side] = self.lost_run[side] + 1 if known and score <= -self.score else 0
        self.won_run[side] = self.won_run[side] + 1 if known and score >= self.score else 0
        for loser in ("w", "b"):
            winner = "b" if loser == "w" else "w"
            if self.lost_run[loser] >= self.moves and self.won_run[winner] >= self.moves:
                return ("0-1" if loser == "w" else "1-0",
                        "adjudicated: both scores agreed for %d moves" % self.moves)
        return None


def play_game(rules, white_spec, black_spec, opening, args):
    """Plays one game; returns its GameRecord. Engines are started per game so
    that a crash or a hang costs one game only."""
    record = GameRecord(white_spec.label, black_spec.label, opening)
    board = Board(rules, START_FEN)
    moves = []
    for text in opening:
        m = board.find_uci(text)
        if m is None:
            raise ValueError("opening move %s is not legal" % text)
        record.sans.append(board.san_of(m))
        board.play(m)
        moves.append(text)
    players = {}
    resign = ResignRule(args.resign_score, args.resign_moves)
    clocks = None
    if args.tc:
        clocks = {"w": args.tc[0], "b": args.tc[0]}
        record.given = {"w": args.tc[0], "b": args.tc[0]}
    try:
        players = {"w": white_spec.start(), "b": black_spec.start()}
        for p in players.values():
            p.new_game()
        while True:
            ended = board.outcome()
            if ended:
                record.result, record.reason = ended
                break
            if len(moves) >= args.max_plies:
                record.result, record.reason = "1/2-1/2", "adjudicated after %d plies" % len(moves)
                break
            side = "b" if board.black_to_move() else "w"
            loser = "0-1" if side == "w" else "1-0"
            clock = None
            if clocks is not None:
                clock = (int(clocks["w"] * 1000), int(clocks["b"] * 1000),
                         int(args.tc[1] * 1000), int(args.tc[1] * 1000))
            try:
                text, used = players[side].best_move(None, moves, args.movetime, args.grace,
                                                     clock)
            except EngineError as error:
                record.result, record.reason = loser, "%s: %s" % (
                    (white_spec if side == "w" else black_spec).label, error)
                if clocks is not None and "in time" in str(error):
                    record.flagged = side
                break
            if clocks is not None:
                record.spent[side] += used
                clocks[side] -= used
                if clocks[side] < 0:
                    record.flagged = side
                    record.result, record.reason = loser, "%s lost on time" % (
                        (white_spec if side == "w" else black_spec).label)
                    break
                record.least[side] = min(record.least[side], clocks[side])
                clocks[side] += args.tc[1]
                record.given[side] += args.tc[1]
            m = board.find_uci(text)
            if m is None:
                record.result, record.reason = loser, "illegal move %s" % text
                break
            record.sans.append(board.san_of(m))
            board.play(m)
            moves.append(text)
            if args.resign_score and not board.outcome():
                ended = resign.after_move(side, players[side].last_score)
                if ended:
                    record.result, record.reason = ended
                    break
    finally:
        for p in players.values():
            p.close()
    return record


def pgn_of(record, round_number):
    date = datetime.date.today().strftime("%Y.%m.%d")
    head = ['[Event "Corvane strength bench"]', '[Site "local"]', '[Date "%s"]' % date,
            '[Round "%d"]' % round_number, '[White "%s"]' % record.white,
            '[Black "%s"]' % record.black, '[Result "%s"]' % record.result,
            '[Termination "%s"]' % record.reason]
    body = []
    for i, san in enumerate(record.sans):
        if i % 2 == 0:
            body.append("%d." % (i // 2 + 1))
        body.append(san)
    body.append(record.result)
    lines, line = [], ""
    for word in body:
        if len(line) + len(word) + 1 > 79:
            lines.append(line)
            line = word
        else:
            line = word if not line else line + " " + word
    lines.append(line)
    return "\n".join(head) + "\n\n" + "\n".join(lines) + "\n\n"


def elo(score):
    score = min(max(score, 1e-6), 1 - 1e-6)
    return -400 * math.log10(1 / score - 1)


def summary(first, wins, draws, losses):
    """Score of `first` with the Elo difference and its 95% interval."""
    n = wins + draws + losses
    if n == 0:
        return "no games"
    score = (wins + 0.5 * draws) / n
    variance = (wins * (1 - score) ** 2 + draws * (0.5 - score) ** 2 + losses * score ** 2) / n
    margin = 1.96 * math.sqrt(variance / n)
    if variance == 0:
        margin = min(1.0, 3.0 / n)  # all games alike: the rule of three
    low, high = max(score - margin, 0.0), min(score + margin, 1.0)
    def shown(x):
        return "%+.0f" % (elo(x) + 0.0) if 0 < x < 1 else ("+inf" if x >= 1 else "-inf")
    return ("%s: +%d =%d -%d of %d, score %.1f%%, Elo %s (95%%: %s .. %s)"
            % (first, wins, draws, losses, n, 100 * score, shown(score), shown(low), shown(high)))


def time_control(text):
    """(base, increment) in seconds from "BASE+INC"."""
    base, _, inc = text.partition("+")
    try:
        return float(base), float(inc or 0)
    except ValueError:
        raise argparse.ArgumentTypeError("not BASE+INC: " + text)


def clock_summary(label, flags, spent, given, least):
    return ("%s: %d losses on time, used %.0f%% of its clock (%.1f s of %.1f s), "
            "at least %.2f s left after each move"
            % (label, flags, 100 * spent / given if given else 0, spent, given, least))


def parser_of_arguments():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("first")
    parser.add_argument("second")
    parser.add_argument("--games", type=int, default=20, help="rounded up to an even number")
    parser.add_argument("--movetime", type=int, default=500, help="milliseconds per move")
    parser.add_argument("--tc", type=time_control, default=None,
                        help="a clock for each side in place of --movetime: BASE+INC in "
                             "seconds, e.g. 1+0, 3+2, 10+0.1")
    parser.add_argument("--grace", type=float, default=3.0,
                        help="seconds past the move time before an engine loses on time")
    parser.add_argument("--max-plies", type=int, default=300)
    parser.add_argument("--resign-score", type=int, default=0,
                        help="adjudicate a game as lost once its loser's own score has been at or "
                             "below minus this many centipawns, and its winner's at or above it, "
                             "for --resign-moves moves each (UCI engines only; 0: never)")
    parser.add_argument("--resign-moves", type=int, default=4)
    parser.add_argument("--concurrency", type=int, default=max(1, (os.cpu_count() or 2) // 2 - 1))
    parser.add_argument("--openings", default=os.path.join(HERE, "openings.txt"))
    parser.add_argument("--build", default=os.path.join(ROOT, "build"),
                        help="build folder holding bin/corvane-uci and bin/libCorvaneChess.so")
    parser.add_argument("--pgn", help="PGN output file (default: results/<first>-<second>.pgn)")
    return parser


def play_match(args):
    """Plays the match the arguments describe, printing each game; returns
    the first engine's wins, draws and losses ("w", "d", "l") and, by engine
    (0 the first, 1 the second), its losses on time ("flags"), the seconds
    of clock it spent and was given ("spent", "given") and the least time
    it had left after a move ("least")."""
    binaries = os.path.join(os.path.abspath(args.build), "bin")
    rules = RulesLibrary(os.path.join(binaries, "libCorvaneChess.so"))
    corvane = os.path.join(binaries, "corvane-uci")
    specs = [EngineSpec(args.first, corvane, args.tc is not None),
             EngineSpec(args.second, corvane, args.tc is not None)]
    for spec in specs:
        spec.ensure_installed()

    openings = load_openings(args.openings)
    pairs = (args.games + 1) // 2
    schedule = []
    for i in range(pairs):
        opening = openings[i % len(openings)]
        schedule.append((opening, 0))  # first engine has White
        schedule.append((opening, 1))
    pgn_path = args.pgn or os.path.join(HERE, "results", "%s-vs-%s.pgn" % (
        args.first.replace(":", "_"), args.second.replace(":", "_")))
    os.makedirs(os.path.dirname(os.path.abspath(pgn_path)), exist_ok=True)

    lock = threading.Lock()
    tally = {"w": 0, "d": 0, "l": 0}
    # On a clock, by engine (0 the first, 1 the second): losses on time, seconds spent and given.
    flags, spent, given = [0, 0], [0.0, 0.0], [0.0, 0.0]
    least = [float("inf"), float("inf")]
    next_index = [0]
    pgn = open(pgn_path, "w")

    def worker():
        while True:
            with lock:
                if next_index[0] >= len(schedule):
                    return
                index = next_index[0]
                next_index[0] += 1
            opening, flip = schedule[index]
            white, black = (specs[0], specs[1]) if flip == 0 else (specs[1], specs[0])
            record = play_game(rules, white, black, opening, args)
            first_white = flip == 0
            with lock:
                for side in ("w", "b"):
                    engine = 0 if (side == "w") == first_white else 1
                    flags[engine] += record.flagged == side
                    spent[engine] += record.spent[side]
                    given[engine] += record.given[side]
                    least[engine] = min(least[engine], record.least[side])
                if record.result == "1/2-1/2":
                    tally["d"] += 1
                elif (record.result == "1-0") == first_white:
                    tally["w"] += 1
                else:
                    tally["l"] += 1
                pgn.write(pgn_of(record, index + 1))
                pgn.flush()
                print("game %3d %s - %s %s (%s)   %s" % (
                    index + 1, record.white, record.black, record.result, record.reason,
                    summary(args.first, tally["w"], tally["d"], tally["l"])), flush=True)

    threads = [threading.Thread(target=worker) for _ in range(max(1, args.concurrency))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    pgn.close()
    print("PGN:", pgn_path)
    return {"w": tally["w"], "d": tally["d"], "l": tally["l"], "flags": flags, "spent": spent,
            "given": given, "least": least}


def main():
    args = parser_of_arguments().parse_args()
    result = play_match(args)
    print()
    if args.tc:
        print("%s vs %s, %g+%g" % (args.first, args.second, args.tc[0], args.tc[1]))
    else:
        print("%s vs %s, %d ms per move" % (args.first, args.second, args.movetime))
    print(summary(args.first, result["w"], result["d"], result["l"]))
    if args.tc:
        for engine in (0, 1):
            print(clock_summary((args.first, args.second)[engine], result["flags"][engine],
                                result["spent"][engine], result["given"][engine],
                                result["least"][engine]))


if __name__ == "__main__":
    sys.exit(main())
