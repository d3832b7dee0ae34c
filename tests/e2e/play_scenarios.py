# SPDX-License-Identifier: GPL-3.0-or-later
"""Games on the clock through the real program under a private X server:
a 1+0 game lost on time, a takeback that restores the clocks, and a game
that survives a kill -9 after its tenth move and comes back at the next
start, listed in the Games window. What the clocks showed is read from
the games file the program keeps after every move. Run by e2e_test.py --play.
"""

import os
import re
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board_reader import start_position  # noqa: E402
from e2e_test import (Failure, ProgramUnderTest, close_message_box, engine_replied,  # noqa: E402
                      expect, moved, wait_for_message_box)


def prepare(work, clock):
    """A folder of its own for one run: the settings with the New game
    dialog's time control, and the games file's folder."""
    os.makedirs(work, exist_ok=True)
    config = os.path.join(work, "config", "corvane-chess")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "settings.ini"), "w") as f:
        f.write(f"[Settings]\nNewGameClock={clock}\nNewGameSide=white\nNewGameOpponent=level\n")
    return os.path.join(work, "data", "corvane-chess", "games.pgn")


def new_game_dialog(program):
    """Ctrl+Shift+N and Return: a game with the stored choice."""
    program.click_square("e4")  # the keys go to the window under the pointer
    program.session.key("ctrl+shift+n")
    expect(program.session.find_window("New game", timeout=10) is not None,
           "Ctrl+Shift+N opened no New game dialog")
    time.sleep(0.3)
    program.session.key("Return")
    time.sleep(0.5)
    expect(program.session.find_window("New game", timeout=1) is None,
           "Return did not close the New game dialog")


def games_file(path):
    with open(path, encoding="latin-1") as f:
        return f.read()


def tag(text, name):
    """The value of the tag in the last game of the file."""
    values = re.findall(rf'^\[{name} "([^"]*)"\]', text, re.MULTILINE)
    return values[-1] if values else None


def last_clocks(path):
    """White's and Black's time left after the last half-move, in ms."""
    value = tag(games_file(path), "CorvaneClock")
    expect(value is not None, "the games file keeps no clock")
    white, black = value.split("/")
    return int(white), int(black)


def listed_rows(session, window):
    """The rows of the Games window's list that hold text: dark pixels in
    the date column, row by row under the header."""
    shot = session.screenshot()
    gx, gy, _, _ = session.geometry(window)
    rows, top, height = 0, 56, 16
    for row in range(12):
        y0 = gy + top + row * height
        dark = any(sum(shot.rgb(gx + x, y)) < 200
                   for x in range(14, 100) for y in range(y0 + 2, y0 + height - 2))
        if not dark:
            break
        rows += 1
    return rows


def lost_on_time(session, binary, work):
    """1+0: the user plays 1. e4 and then lets the clock run out."""
    path = prepare(work, "1+0")
    program = ProgramUnderTest(session, binary, work)
    program.wait_for("the start position", lambda b: b == start_position())
    new_game_dialog(program)
    program.click_click("e2", "e4")
    program.wait_for("1. e4 and the reply", engine_replied(moved(start_position(), "e2", "e4")))
    windows_before = set(session.visible_windows())
    started = time.time()
    box = wait_for_message_box(session, windows_before, timeout=75)
    expect(box is not None, "no message box when the user's minute ran out")
    session.save_png(os.path.join(work, "flag.png"))
    elapsed = time.time() - started
    close_message_box(session, box)
    text = games_file(path)
    expect(tag(text, "Result") == "0-1", f"the game's result is {tag(text, 'Result')}")
    expect(tag(text, "Termination") == "time forfeit", "the game did not end on time")
    expect(tag(text, "TimeControl") == "60+0", f"time control {tag(text, 'TimeControl')}")
    expect(tag(text, "CorvaneInProgress") is None, "the ended game is still in progress")
    white, _ = last_clocks(path)
    expect(white > 40_000, f"White had {white} ms after 1. e4")
    print(f"1+0: the flag fell {elapsed:.0f} s after the reply; 0-1 on time in the games file")
    program.click_click("d2", "d4")
    time.sleep(0.5)
    expect(program.board()["d2"] == "w", "a move was accepted after the flag fell")
    session.request_close(program.window)
    program.process.wait(timeout=10)


def takeback_restores_the_clocks(session, binary, work):
    """5+0: five seconds for 1. e4, six for 2. Nf3; two half-moves back, ten
    seconds' wait, 2. d4: White's clock stands where it stood after 1...e5."""
    path = prepare(work, "5+0")
    program = ProgramUnderTest(session, binary, work)
    program.wait_for("the start position", lambda b: b == start_position())
    new_game_dialog(program)
    time.sleep(5)
    program.click_click("e2", "e4")
    after_reply1 = program.wait_for("1. e4 and the reply",
                                    engine_replied(moved(start_position(), "e2", "e4")))
    white_after_reply1, _ = last_clocks(path)
    time.sleep(6)
    program.click_click("g1", "f3")
    program.wait_for("2. Nf3 and the reply",
                     engine_replied(moved(after_reply1, "g1", "f3")), timeout=40)
    white_after_nf3, _ = last_clocks(path)
    expect(white_after_nf3 < white_after_reply1 - 5_000,
           f"Nf3's six seconds were not charged: {white_after_reply1} -> {white_after_nf3}")
    program.session.key("ctrl+b")
    program.session.key("ctrl+b")
    program.wait_for("two half-moves back", lambda b: b == after_reply1)
    time.sleep(10)
    program.click_click("d2", "d4")
    program.wait_for("2. d4 from there and the reply",
                     lambda b: b["d2"] == "" and b["g1"] == "w"
                     and engine_replied(after_reply1)(b), timeout=40)
    white_after_d4, _ = last_clocks(path)
    text = games_file(path)
    expect(" d4 " in text and "Nf3" not in text.split("\n\n")[-1],
           "the record was not cut at the takeback")
    expect(abs(white_after_d4 - white_after_reply1) < 1_500,
           f"after the takeback White had {white_after_d4} ms, "
           f"not the {white_after_reply1} ms of half-move 2")
    print(f"takeback: White's clock back at {white_after_reply1 / 1000:.1f} s, "
          f"{white_after_d4 / 1000:.1f} s after 2. d4")

    # The game saved as PGN keeps its control and clocks; loaded again, it
    # goes on with them: White's next move starts from the clock saved.
    saved = os.path.join(work, "timed.pgn")
    content = program.save_game(saved, "the timed game").decode("latin-1")
    expect('[TimeControl "300+0"]' in content, f"no time control in the PGN: {content!r}")
    saved_clock = re.search(r'\[CorvaneClock "(\d+)/(\d+)"\]', content)
    expect(saved_clock is not None, f"no clock in the PGN: {content!r}")
    before_load = program.board()
    program.menu(0, "Down", "Return")  # New Game as White
    program.wait_for("a new game", lambda b: b == start_position())
    program.menu(0, "Down", "Down", "Down", "Down", "Return")  # Load Game
    program.file_dialog(saved)
    program.wait_for("the loaded timed game", lambda b: b == before_load, expected=before_load)
    time.sleep(4)
    for origin, target in (("c2", "c3"), ("h2", "h3"), ("a2", "a3"), ("b1", "c3")):
        program.click_click(origin, target)
        time.sleep(0.5)
        if program.board()[origin] == "":
            break
    expect(program.board() != before_load, "no move could be played in the loaded game")
    time.sleep(1.0)
    text = games_file(path)
    expect(tag(text, "TimeControl") == "300+0", "the loaded game is not on the clock")
    white_after_load, _ = last_clocks(path)
    expect(abs(white_after_load - int(saved_clock.group(1))) < 1_500,
           f"White had {white_after_load} ms after the loaded game's move, "
           f"the PGN kept {saved_clock.group(1)}")
    print(f"PGN round trip: the loaded game went on from White's {white_after_load / 1000:.1f} s")
    session.request_close(program.window)
    program.process.wait(timeout=10)


def survives_a_kill(session, binary, work):
    """1+0 with the engine playing both sides (Move now): ten moves, kill -9,
    the next start restores the game with its clocks; the Games window opens."""
    path = prepare(work, "1+0")
    program = ProgramUnderTest(session, binary, work)
    program.wait_for("the start position", lambda b: b == start_position())
    new_game_dialog(program)
    board = program.board()
    for half_move in range(20):
        before = board
        program.click_square("e4" if board["e4"] == "" else "e5")
        program.session.key("ctrl+m")
        board = program.wait_for(f"half-move {half_move + 1}", lambda b, old=before: b != old,
                                 timeout=40)
    text = games_file(path)
    expect(tag(text, "CorvaneInProgress") == "Yes", "the game is not kept as in progress")
    clocks = last_clocks(path)
    os.kill(program.process.pid, signal.SIGKILL)
    program.process.wait(timeout=10)
    print("ten moves played; the program killed with clocks", clocks)

    windows_before = set(session.visible_windows())
    program = ProgramUnderTest(session, binary, work)
    box = wait_for_message_box(session, windows_before | {program.window})
    expect(box is not None, "no message at the start after the kill")
    session.save_png(os.path.join(work, "restored.png"))
    close_message_box(session, box)
    restored = program.wait_for("the restored position", lambda b: b == board, expected=board)
    expect(restored == board, "the position did not come back")
    print("restored after kill -9: the position of half-move 20")
    program.click_square("e4" if restored["e4"] == "" else "e5")
    program.open_menu(0)
    # Down to Games..., the entry before Quit's separator: Up from the bottom.
    program.session.key("Up", "Up", "Return")
    games = session.find_window("Games", timeout=10)
    expect(games is not None, "the Games window did not open")
    time.sleep(1.0)
    session.save_png(os.path.join(work, "games.png"))
    expect(listed_rows(session, games) == 1,
           f"the Games window shows {listed_rows(session, games)} rows, not the one game")
    print("the Games window lists the game")
    session.request_close(program.window)
    program.process.wait(timeout=10)
    expect(tag(games_file(path), "CorvaneInProgress") == "Yes",
           "closing the program gave up the game in progress")


def play_on_the_clock(session, binary, work):
    lost_on_time(session, binary, os.path.join(work, "flag"))
    takeback_restores_the_clocks(session, binary, os.path.join(work, "takeback"))
    survives_a_kill(session, binary, os.path.join(work, "kill"))
