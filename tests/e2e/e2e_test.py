#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real program under a private X server, driven from outside like
a person: pointer and key events, the board read back from screenshots.

usage: e2e_test.py BIN_FOLDER WORK_FOLDER [--missing-library | --first-move | --play]

--first-move plays only 1. e4 and waits for the answer (the installed
package's check). --play plays games on the clock (play_scenarios.py).
"""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board_reader import BoardView, describe, find_board_origin, start_position  # noqa: E402
from x11_session import X11Session  # noqa: E402

CAPTION = "Corvane Chess v3.06"

# Run as a script, this module is also the e2e_test that play_scenarios
# imports, so that both raise and catch the one Failure.
sys.modules.setdefault("e2e_test", sys.modules[__name__])


class Failure(Exception):
    pass


class ProgramUnderTest:
    def __init__(self, session, binary, work, locate=True, args=()):
        self.session, self.work = session, work
        # Settings and the games file of the test's own, whatever the caller's
        # environment says: a game kept by one test is never restored in another.
        env = dict(session.env, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "data"), HOME=work)
        env.pop("NUMBER_OF_PROCESSORS", None)
        self.log = open(os.path.join(work, "program.log"), "ab")
        self.process = subprocess.Popen([binary, *args], env=env, cwd=work,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.window = session.find_window(CAPTION, timeout=30)
        if self.window is None:
            raise Failure("the main window did not appear")
        self.zoom = 1.0
        self.view = None
        if locate:
            self.locate_board()

    def locate_board(self, timeout=15.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            shot = self.session.screenshot()
            origin = find_board_origin(shot, self.session.geometry(self.window))
            if origin:
                self.view = BoardView(origin, self.zoom)
                return
            time.sleep(0.2)
        raise Failure("no board in the window")

    def board(self):
        return self.view.read(self.session.screenshot())

    def wait_for(self, what, condition, timeout=30.0, expected=None):
        """The board once it meets condition and has stood still for a
        moment, so that a piece caught mid-slide is not taken for a move."""
        deadline = time.time() + timeout
        board = None
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise Failure(f"the program ended (status {self.process.returncode}) "
                              f"while waiting for {what}")
            board = self.board()
            if condition(board):
                time.sleep(0.45)
                settled = self.board()
                if settled == board:
                    return board
                continue
            time.sleep(0.15)
        self.session.save_png(os.path.join(self.work, "failure.png"))
        raise Failure(f"timed out waiting for {what}; board {describe(board)}"
                      + (f", expected {describe(expected)}" if expected else ""))

    def click_square(self, square):
        self.session.click(*self.view.square_centre(square))
        time.sleep(0.15)

    def click_click(self, origin, target):
        self.click_square(origin)
        self.click_square(target)

    def drag(self, origin, target):
        self.session.drag(*self.view.square_centre(origin), *self.view.square_centre(target))
        time.sleep(0.15)

    def toolbar(self, index):
        offsets = [0, 16, 40, 56, 96, 112]
        self.session.click(*self.view.client_point(25 + offsets[index] + 8, 347 + 7))
        time.sleep(0.3)

    def open_menu(self, rights):
        """Opens the first menu of the bar, then moves right to the wanted one."""
        gx, gy, _, _ = self.session.geometry(self.window)
        menu_bar_middle = (gy + self.view.oy) // 2
        self.session.click(gx + 18, menu_bar_middle)
        time.sleep(0.3)
        self.session.key(*(["Right"] * rights))

    def menu(self, rights, *keys):
        self.open_menu(rights)
        self.session.key(*keys)
        time.sleep(0.4)

    def file_dialog(self, path):
        time.sleep(1.0)
        self.session.type_text(path)
        time.sleep(0.2)
        self.session.key("Return")
        time.sleep(0.8)

    def save_game(self, path, what):
        """Saves the game through the Game menu under path; the file's bytes."""
        self.menu(0, "Down", "Down", "Down", "Return")  # Save Game at current positon
        self.file_dialog(path)
        expect(os.path.exists(path), f"{what} was not saved")
        with open(path, "rb") as f:
            return f.read()


def engine_replied(before):
    """True once a black piece has left a square it held before."""
    def check(board):
        moved_from = [s for s, v in before.items() if v == "b" and board[s] != "b"]
        return bool(moved_from) and sum(v == "b" for v in board.values()) >= 15
    return check


def moved(board, origin, target):
    after = dict(board)
    after[target], after[origin] = after[origin], ""
    return after


def expect(condition, message):
    if not condition:
        raise Failure(message)


def wait_for_message_box(session, windows_before, timeout=20.0):
    """The program's message box: a new window of the box's size, as
    (window, x, y, width, height); None when none appears."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for w in session.visible_windows():
            if w in windows_before:
                continue
            gx, gy, gw, gh = session.geometry(w)
            if 150 <= gw <= 260 and 80 <= gh <= 160:
                return (w, gx, gy, gw, gh)
        time.sleep(0.2)
    return None


def close_message_box(session, box):
    """Clicks OK, which sits centred a little above the box's lower edge
    however many lines the message has."""
    window, bx, by, bw, bh = box
    session.click(bx + bw // 2, by + bh - 30)
    deadline = time.time() + 10
    while time.time() < deadline and window in session.visible_windows():
        time.sleep(0.2)
    expect(window not in session.visible_windows(), "the message box did not close on OK")


def play_a_game(session, binary, work):
    program = ProgramUnderTest(session, binary, work)
    board = program.wait_for("the start position", lambda b: b == start_position())
    print("start position shown")

    # 1. e4 by click-click, then the engine's animated reply (which may come
    # at once when it pondered on e4).
    program.click_click("e2", "e4")
    after_e4 = moved(start_position(), "e2", "e4")
    after_reply1 = program.wait_for(
        "1. e4 and the engine's first reply",
        lambda b: b["e4"] == "w" and b["e2"] == "" and engine_replied(after_e4)(b))
    print("1. e4 played by click-click; engine replied:", describe(after_reply1))

    # 2. Nf3 by drag and drop.
    program.drag("g1", "f3")
    after_nf3 = moved(after_reply1, "g1", "f3")
    after_reply2 = program.wait_for(
        "2. Nf3 by drag and drop and the engine's reply",
        lambda b: b["f3"] == "w" and b["g1"] == "" and engine_replied(after_nf3)(b))
    print("2. Nf3 played by drag and drop; engine replied")

    # Stepping back and forward: shortcuts and toolbar images.
    program.session.key("ctrl+b")
    program.wait_for("Ctrl+B to the position before the reply", lambda b: b == after_nf3)
    program.session.key("ctrl+f")
    program.wait_for("Ctrl+F to the reply", lambda b: b == after_reply2)
    program.toolbar(0)  # back to start
    program.wait_for("the toolbar's back to start", lambda b: b == start_position())
    program.toolbar(2)  # forward one
    program.wait_for("the toolbar's forward one", lambda b: b == after_e4)
    program.session.key("ctrl+e")
    program.wait_for("Ctrl+E to the end", lambda b: b == after_reply2)
    program.toolbar(1)  # back one
    program.toolbar(1)
    program.wait_for("two steps back with the toolbar", lambda b: b == after_reply1)
    print("navigation by Ctrl+B, Ctrl+F, Ctrl+E and the toolbar works")

    # Play on from the earlier position: the record is cut there.
    program.click_click("d2", "d4")
    # The reply may come at once and may take on d4: wait for both together.
    after_reply3 = program.wait_for(
        "2. d4 from the earlier position and the engine's reply",
        lambda b: b["d2"] == "" and b["g1"] == "w" and b["f3"] == ""
        and b["d4"] != "" and engine_replied(after_reply1)(b))
    print("played on from an earlier position")

    # Save, start a new game, load the file again.
    saved = os.path.join(work, "my game.txt")
    content = program.save_game(saved, "the game")
    expect(content.startswith(b"\tWhite(You)\tBlack\r\n1.\te4\t"), f"unexpected file {content!r}")
    expect(content.count(b"\r\n") == 3, f"expected two move lines: {content!r}")
    program.menu(0, "Down", "Return")  # New Game as White
    program.wait_for("a new game", lambda b: b == start_position())
    program.menu(0, "Down", "Down", "Down", "Down", "Return")  # Load Game
    program.file_dialog(saved)
    program.wait_for("the loaded game", lambda b: b == after_reply3, expected=after_reply3)
    print("saved, started anew and loaded the game back")

    # Zoom to 150 %: the window grows and the board is found at the new size.
    _, _, width_before, _ = session.geometry(program.window)
    # Moving right onto Options makes its first entry, Zoom, the current one.
    program.menu(2, "Right", "Down", "Down", "Down", "Return")
    time.sleep(0.8)
    _, _, width_after, _ = session.geometry(program.window)
    expect(abs(width_after - 1.5 * width_before) < 12,
           f"150 % zoom: window width {width_before} -> {width_after}")
    program.zoom = 1.5
    program.locate_board()
    program.wait_for("the board at 150 %", lambda b: b == after_reply3)
    print("zoom 150 %: window", width_before, "->", width_after)

    # Level 1 (the first entry of Computer strength) is stored.
    program.menu(2, "Down", "Right", "Return")
    time.sleep(0.5)
    settings = os.path.join(work, "config", "corvane-chess", "settings.ini")
    with open(settings) as f:
        stored = f.read()
    expect("Level=0" in stored.replace(" ", "") and "Wsize=3" in stored.replace("WSize", "Wsize"),
           f"settings not stored: {stored!r}")
    print("level and zoom stored:", stored.strip().replace("\n", " "))

    # "Stop thinking" (Ctrl+H) makes the engine play at once, long before
    # the ten seconds of Level 10 are up.
    program.menu(2, "Down", "Right", *(["Down"] * 9), "Return")
    program.menu(0, "Down", "Return")  # New Game as White
    program.wait_for("a new game at Level 10", lambda b: b == start_position())
    program.click_click("e2", "e4")
    time.sleep(1.0)
    program.session.key("ctrl+h")
    started = time.time()
    program.wait_for("the move played on Stop thinking",
                     engine_replied(moved(start_position(), "e2", "e4")), timeout=6.0)
    print(f"Stop thinking: the engine moved {time.time() - started:.1f} s after Ctrl+H")

    # A forced line to mate: load a position where White mates in one.
    mate_file = os.path.join(work, "mate.txt")
    with open(mate_file, "wb") as f:
        f.write(b"\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tBc4\tNc6\r\n3.\tQh5\tNf6\r\n")
    program.menu(0, "Down", "Down", "Down", "Down", "Return")
    program.file_dialog(mate_file)
    ready = program.wait_for("the mating position", lambda b: b["h5"] == "w" and b["f6"] == "b")
    windows_before = set(session.visible_windows())
    program.click_click("h5", "f7")
    program.wait_for("4. Qxf7#", lambda b: b["f7"] == "w" and b["h5"] == "")
    box = wait_for_message_box(session, windows_before)
    expect(box is not None, "no message box appeared after the mate")
    session.save_png(os.path.join(work, "checkmate.png"))
    expect(program.view.is_red(session.screenshot(), "e8"), "the mated king's square is not red")
    print("checkmate shown in the message box", box[3:], "and e8 is red")
    close_message_box(session, box)
    program.click_click("d2", "d3")  # the game is over: nothing moves
    time.sleep(0.5)
    expect(program.board()["d2"] == "w", "a move was accepted after the mate")

    session.request_close(program.window)
    try:
        code = program.process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        program.process.kill()
        raise Failure("the program did not end when its window was closed")
    expect(code == 0, f"the program ended with code {code}")
    print("closing the window ended the program")


def without_library(session, binary, work):
    lonely = os.path.join(work, "no-engine")
    os.makedirs(lonely, exist_ok=True)
    copy = os.path.join(lonely, os.path.basename(binary))
    shutil.copy2(binary, copy)
    windows_before = set(session.visible_windows())
    program = ProgramUnderTest(session, copy, work, locate=False)
    box = wait_for_message_box(session, windows_before | {program.window})
    expect(box is not None, "no message named the missing library")
    close_message_box(session, box)
    print("without the library: the window opens with a message box", box[3:])
    program.locate_board()
    program.wait_for("the start position", lambda b: b == start_position())
    program.click_click("e2", "e4")
    program.drag("d2", "d4")
    time.sleep(1.0)
    expect(program.board() == start_position(), "a move was accepted without the engine")
    expect(program.process.poll() is None, "the program ended without the engine")

    windows_before = set(session.visible_windows())
    program.menu(0, "Down", "Down", "Down", "Down", "Return")  # Load Game
    box = wait_for_message_box(session, windows_before)
    expect(box is not None, "Load Game without the library showed no message")
    close_message_box(session, box)
    expect(program.board() == start_position(), "Load Game changed the board without the engine")
    print("Load Game without the library names it instead of asking for a file")

    session.request_close(program.window)
    program.process.wait(timeout=10)
    print("without the library: no move is accepted, nothing crashes")


def move_list_pgn_and_paste(session, binary, work):
    """The move list stands at the main window's right edge and Ctrl+L hides
    it; a game saved as PGN loads back; a copied position pastes back."""
    work = os.path.join(work, "move-list")  # a settings store of its own
    os.makedirs(work, exist_ok=True)
    program = ProgramUnderTest(session, binary, work)
    program.wait_for("the start position", lambda b: b == start_position())
    listing = session.find_window("Move list", timeout=10)
    expect(listing is not None, "no move list window")
    mx, my, mw, _ = session.geometry(program.window)
    lx, ly, _, _ = session.geometry(listing)
    expect(abs(lx - (mx + mw)) <= 2 and abs(ly - my) <= 2,
           f"the move list at {lx},{ly}, the main window at {mx},{my} width {mw}")
    print("the move list stands at the main window's right edge")

    program.click_click("e2", "e4")
    after_e4 = moved(start_position(), "e2", "e4")
    after_reply = program.wait_for("1. e4 and the reply", engine_replied(after_e4))
    session.save_png(os.path.join(work, "move-list.png"))

    saved = os.path.join(work, "game.pgn")
    content = program.save_game(saved, "the PGN game")
    expect(content.startswith(b"[Event ") and b"\n1. e4 " in content, f"unexpected PGN {content!r}")
    program.menu(0, "Down", "Return")  # New Game as White
    program.wait_for("a new game", lambda b: b == start_position())
    program.menu(0, "Down", "Down", "Down", "Down", "Return")  # Load Game
    program.file_dialog(saved)
    program.wait_for("the loaded PGN game", lambda b: b == after_reply, expected=after_reply)
    print("saved as PGN, started anew and loaded it back")

    program.menu(0, *(["Down"] * 5), "Return")  # Copy position (FEN)
    program.menu(0, "Down", "Return")  # New Game as White
    program.wait_for("a new game", lambda b: b == start_position())
    program.click_square("e4")  # an empty square: the keys go to the window under the pointer
    program.session.key("ctrl+v")
    program.wait_for("the pasted position", lambda b: b == after_reply, expected=after_reply)
    print("a copied position pasted back")

    program.session.key("ctrl+l")
    expect(session.find_window("Move list", timeout=2) is None, "Ctrl+L did not hide the list")
    print("Ctrl+L hides the move list")
    session.request_close(program.window)
    program.process.wait(timeout=10)


def first_move(session, binary, work):
    """1. e4 and the engine's answer: enough to show that an installed
    program found its engine library."""
    program = ProgramUnderTest(session, binary, work)
    program.wait_for("the start position", lambda b: b == start_position())
    program.click_click("e2", "e4")
    program.wait_for("the engine's answer to 1. e4",
                     engine_replied(moved(start_position(), "e2", "e4")))
    session.save_png(os.path.join(work, "first-move.png"))
    print("1. e4 answered")
    session.request_close(program.window)
    program.process.wait(timeout=10)


def ask_for_a_hint(session, binary, work):
    """Ctrl+I frames the move the engine advises on two squares without
    playing it; the frames go with the next move."""
    work = os.path.join(work, "hint")  # a settings store of its own: Level 7
    os.makedirs(work, exist_ok=True)
    program = ProgramUnderTest(session, binary, work)
    program.wait_for("the start position", lambda b: b == start_position())
    program.click_square("e4")  # an empty square: the keys go to the window under the pointer
    program.session.key("ctrl+i")
    deadline = time.time() + 20
    framed = set()
    while time.time() < deadline and len(framed) != 2:
        time.sleep(0.2)
        framed = program.view.hint_squares(session.screenshot())
    expect(len(framed) == 2, f"the hint framed {sorted(framed)}, not two squares")
    board = program.board()
    expect(board == start_position(), f"the hint moved a piece: {describe(board)}")
    origin = [s for s in framed if board[s] == "w"]
    expect(len(origin) == 1, f"the hint's squares {sorted(framed)} hold no one white piece")
    target = (framed - set(origin)).pop()
    print("hint:", origin[0], "to", target)

    # The hinted move is played; the engine's reply comes on a board
    # without the frames.
    program.click_click(origin[0], target)
    program.wait_for("the hinted move and the engine's reply",
                     engine_replied(moved(start_position(), origin[0], target)))
    framed = program.view.hint_squares(session.screenshot())
    expect(not framed, f"the hint's frames stayed after the move: {sorted(framed)}")
    print("the hint's frames went with the next move")
    session.request_close(program.window)
    program.process.wait(timeout=10)


def main():
    bin_folder, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    missing = "--missing-library" in sys.argv
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    binary = os.path.join(bin_folder, "corvane-chess")
    session = X11Session()
    try:
        if missing:
            without_library(session, binary, work)
        elif "--first-move" in sys.argv:
            first_move(session, binary, work)
        elif "--play" in sys.argv:
            from play_scenarios import play_on_the_clock
            play_on_the_clock(session, binary, work)
        else:
            play_a_game(session, binary, work)
            move_list_pgn_and_paste(session, binary, work)
            ask_for_a_hint(session, binary, work)
    except Failure as failure:
        session.save_png(os.path.join(work, "failure.png"))
        print("FAILED:", failure)
        return 1
    finally:
        session.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
