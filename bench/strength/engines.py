# SPDX-License-Identifier: GPL-3.0-or-later
"""Engine players for the match runner: UCI and xboard engines as child
processes, asked for one move at a time with a fixed time per move, or (UCI
engines only) on a clock."""

import os
import queue
import re
import shlex
import shutil
import subprocess
import threading
import time

# Debian's engines: command, protocol, Debian package.
KNOWN_ENGINES = {
    "stockfish": ("/usr/games/stockfish", "uci", "stockfish"),
    "glaurung": ("/usr/games/glaurung", "uci", "glaurung"),
    "toga2": ("/usr/games/toga2", "uci", "toga2"),
    "fairymax": ("/usr/games/fairymax", "xboard", "fairymax"),
    "gnuchess": ("/usr/games/gnuchess --uci", "uci", "gnuchess"),
    "phalanx": ("/usr/games/phalanx -l- -r0", "xboard", "phalanx"),
    "sjeng": ("/usr/games/sjeng", "xboard", "sjeng"),
    "hoichess": ("/usr/games/hoichess", "xboard", "hoichess"),
}


# The menu's levels as the window program sends them: "skill S T", T in
# tenths of a second a move.
LEVELS = {1: (10, 5), 2: (20, 5), 3: (30, 5), 4: (50, 5), 5: (75, 5),
          6: (100, 5), 7: (100, 10), 8: (100, 30), 9: (100, 50), 10: (100, 100)}

# A UCI engine that drives the library through its six exports and the
# protocol lines exactly as the window program does.
LIB2UCI = os.environ.get("CORVANE_LIB2UCI", "/work/shared/tools/bin/lib2uci")
# Ours, for games on a clock: the same lines and the program's "clock W B I"
# (bench/clock, built as bin/clock_level_uci).
CLOCK_DRIVER = "clock_level_uci"


# Options set unless the command line names them: every engine plays with
# one thread, as ours does by default (Glaurung would take seven).
DEFAULT_OPTIONS = {
    "glaurung": {"Threads": "1"},
}


class EngineError(Exception):
    """The engine died, spoke out of turn or did not answer in time."""


class EngineSpec:
    """What a name on the command line stands for.

    Forms: "corvane" (our UCI front end), "corvane:Skill=30,Threads=2",
    "corvane@BUILD" (the front end of another build folder),
    "level3" (Level 3 of the menu, played through the library as the window
    program plays it), "level3@BUILD",
    "sf1800" (Stockfish with UCI_Elo 1800), "stockfish", "toga2", ... and
    any of these with ":Option=value,..." for UCI options.
    """

    def __init__(self, text, corvane_uci, on_clock=False):
        name, _, opts = text.partition(":")
        self.label = text
        self.options = {}
        for item in filter(None, opts.split(",")):
            key, _, value = item.partition("=")
            self.options[key] = value
        if name == "corvane":
            self.command, self.protocol, self.package = corvane_uci, "uci", None
        elif name.startswith("corvane@"):
            # Another build of ours, e.g. the previous one kept for comparison.
            build = name[len("corvane@"):]
            self.command, self.protocol, self.package = (
                shlex.quote(os.path.join(build, "bin", "corvane-uci")), "uci", None)
        elif re.fullmatch(r"level([1-9]|10)(@.+)?", name):
            level, _, build = name[len("level"):].partition("@")
            library = (os.path.join(build, "bin") if build else os.path.dirname(corvane_uci))
            skill, tenths = LEVELS[int(level)]
            driver = (os.path.join(library, CLOCK_DRIVER) if on_clock else LIB2UCI)
            self.command, self.protocol, self.package = (
                "%s %s" % (shlex.quote(driver),
                           shlex.quote(os.path.join(library, "libCorvaneChess.so"))), "uci", None)
            self.options = {"Skill": str(skill), "MoveTime": str(tenths), **self.options}
        elif name.startswith("sf") and name[2:].isdigit():
            self.command, self.protocol, self.package = KNOWN_ENGINES["stockfish"]
            self.options = {"UCI_LimitStrength": "true", "UCI_Elo": name[2:], **self.options}
        elif name in KNOWN_ENGINES:
            self.command, self.protocol, self.package = KNOWN_ENGINES[name]
            self.options = {**DEFAULT_OPTIONS.get(name, {}), **self.options}
        else:
            raise ValueError("unknown engine: " + name)

    def ensure_installed(self):
        program = shlex.split(self.command)[0]
        if shutil.which(program) or not self.package:
            return
        print("installing", self.package, flush=True)
        subprocess.run(["apt-get", "install", "-y", "--no-install-recommends", self.package],
                       check=True, stdout=subprocess.DEVNULL)

    def start(self):
        cls = UciEngine if self.protocol == "uci" else XboardEngine
        return cls(self.command, self.options)


class _Process:
    def __init__(self, command):
        self.proc = subprocess.Popen(shlex.split(command), stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, bufsize=1)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def send(self, line):
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError) as error:
            raise EngineError("engine closed its input") from error

    def expect(self, accept, timeout):
        """The first line for which accept(line) is true, within timeout s."""
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise EngineError("no answer in time")
            try:
                line = self.lines.get(timeout=left)
            except queue.Empty:
                continue
            if line is None:
                raise EngineError("engine exited")
            if accept(line):
                return line

    def close(self, quit_line):
        try:
            self.send(quit_line)
            self.proc.wait(timeout=2)
        except (EngineError, subprocess.TimeoutExpired):
            self.proc.kill()
            self.proc.wait()


def score_of_info(line):
    """The score of an info line in centipawns from the mover's side, mates
    as +-100000; None when the line has none."""
    words = line.split()
    if "score" not in words:
        return None
    at = words.index("score")
    try:
        kind, value = words[at + 1], int(words[at + 2])
    except (IndexError, ValueError):
        return None
    if kind == "mate":
        return 100000 if value > 0 else -100000
    return value if kind == "cp" else None


class UciEngine(_Process):
    def __init__(self, command, options):
        super().__init__(command)
        self.last_score = None  # of the last move, from its side; None if unknown
        self.send("uci")
        self.expect(lambda l: l == "uciok", 10)
        for key, value in options.items():
            self.send("setoption name %s value %s" % (key, value))
        self._sync()

    def _sync(self):
        self.send("isready")
        self.expect(lambda l: l == "readyok", 30)

    def new_game(self):
        self.send("ucinewgame")
        self._sync()

    def best_move(self, start_fen, moves, movetime_ms, grace_s, clock=None):
        """(move text, seconds used). clock: (wtime, btime, winc, binc) in
        milliseconds, in place of the fixed time per move."""
        position = "position startpos" if start_fen is None else "position fen " + start_fen
        if moves:
            position += " moves " + " ".join(moves)
        self.send(position)
        began = time.monotonic()
        if clock is None:
            self.send("go movetime %d" % movetime_ms)
        else:
            self.send("go wtime %d btime %d winc %d binc %d" % tuple(clock))
            # Until the side's own time is out, and the grace after it.
            movetime_ms = clock[1 if len(moves) % 2 else 0]
        scores = []

        def accept(l):
            if l.startswith("info"):
                score = score_of_info(l)
                if score is not None:
                    scores.append(score)
            return l.startswith("bestmove")
        line = self.expect(accept, movetime_ms / 1000 + grace_s)
        used = time.monotonic() - began
        self.last_score = scores[-1] if scores else None
        parts = line.split()
        return (parts[1] if len(parts) > 1 else ""), used

    def close(self):
        super().close("quit")


class XboardEngine(_Process):
    """An xboard engine kept in force mode except while it thinks; its clock
    is set so that it spends about the fixed time per move."""

    def __init__(self, command, options):
        super().__init__(command)
        self.last_score = None  # the thinking output is not read
        self.send("xboard")
        self.send("protover 2")
        try:
            self.expect(lambda l: "done=1" in l, 2)
        except EngineError:
            pass  # engines that do not announce their features
        self.played = []

    def new_game(self):
        self.send("new")
        self.send("force")
        self.send("post")
        self.played = []

    def best_move(self, start_fen, moves, movetime_ms, grace_s, clock=None):
        if clock is not None:
            raise EngineError("games on a clock are for UCI engines here")
        if start_fen is not None:
            raise EngineError("xboard engines here start from the initial position")
        if moves[:len(self.played)] != self.played:
            self.new_game()
        for m in moves[len(self.played):]:
            self.send(m)
        self.played = list(moves)
        # 40 moves' worth of the fixed time on both clocks, in centiseconds.
        clock = max(1, movetime_ms * 40 // 10)
        self.send("time %d" % clock)
        self.send("otim %d" % clock)
        began = time.monotonic()
        self.send("go")
        line = self.expect(lambda l: l.startswith("move "), movetime_ms / 1000 + grace_s)
        used = time.monotonic() - began
        self.send("force")
        move = line.split()[-1]
        self.played.append(move)
        return move, used

    def close(self):
        super().close("quit")
