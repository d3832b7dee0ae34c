#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game review through the real program and engine under a private X
server: a small game is reviewed, its graph, marks and the arrow appear, a
click on the graph steps, the exercise accepts the best move and refuses a
bad one, the review saved as PGN loads back without analysing again, and
Cancel ends a review at once.

usage: review_test.py BIN_FOLDER WORK_FOLDER [SCREENSHOT]

With SCREENSHOT, a picture of the reviewed game is saved there.
"""

import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board_reader import close  # noqa: E402
from e2e_test import Failure, ProgramUnderTest, expect  # noqa: E402
from x11_session import X11Session  # noqa: E402

# White ("You") misses 3. Nxh4, winning the queen Black left en prise.
GAME = """[Event "Corvane Chess game"]
[Site "?"]
[Date "2027.01.04"]
[Round "-"]
[White "You"]
[Black "Corvane Chess"]
[Result "*"]

1. e4 e5 2. Nf3 Qh4 3. d3 Qh5 4. Be2 Qg6 *
"""

BLACK_SHARE = (74, 52, 44)
FRAME = (96, 0, 0)
WHITE_SHARE = (246, 240, 226)
BLUNDER = (208, 32, 32)
GOOD = (0, 128, 48)
ARROW_TINT = (0, 150, 60)

# The Game menu's entries after "Paste", reached with the Down key.
REVIEW_GAME = 8
LEARN = 9
# The Options menu's entries: Deeper review before the last, Sound.
DEEPER_REVIEW = 10


def region(shot, box, colour, tolerance=6):
    """The pixels of colour inside box (x, y, width, height), as (x, y)."""
    x0, y0, w, h = box
    return [(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)
            if close(shot.rgb(x, y), colour, tolerance)]


class Reviewer:
    def __init__(self, session, binary, work, pgn_path):
        self.session = session
        self.program = ProgramUnderTest(session, binary, work, args=(pgn_path,))
        self.list = session.find_window("Move list", timeout=10)
        expect(self.list is not None, "no move list window")

    def list_box(self):
        return self.session.geometry(self.list)

    def graph_box(self):
        """The graph: the dark share right of the bar, at least 60 pixels wide."""
        lx, ly, lw, lh = self.list_box()
        shot = self.session.screenshot()
        dark = region(shot, (lx + 30, ly, lw - 30, lh), BLACK_SHARE)
        if len(dark) < 200:
            return None
        xs = [x for x, _ in dark]
        ys = [y for _, y in dark]
        if max(xs) - min(xs) < 60:
            return None
        return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1

    def progress_box(self):
        """The progress bar under the graph (its dark red frame), or None."""
        graph = self.graph_box()
        if not graph:
            return None
        lx, ly, lw, lh = self.list_box()
        top = graph[1] + graph[3] + 2
        frame = region(self.session.screenshot(), (lx + 30, top, lw - 30, ly + lh - top),
                       FRAME, 4)
        if len(frame) < 40:
            return None
        xs = [x for x, _ in frame]
        ys = [y for _, y in frame]
        return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1

    def wait_for_graph(self, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            box = self.graph_box()
            if box:
                return box
            time.sleep(0.1)
        return None

    def game_menu(self, downs):
        self.program.menu(0, *(["Down"] * downs), "Return")


def review_a_game(session, binary, work, screenshot):
    pgn = os.path.join(work, "game.pgn")
    with open(pgn, "w") as f:
        f.write(GAME)
    reviewer = Reviewer(session, binary, work, pgn)
    program = reviewer.program
    program.wait_for("the game's last position", lambda b: b["g6"] == "b" and b["e2"] == "w")

    started = time.time()
    reviewer.game_menu(REVIEW_GAME)
    # The progress: the review locks "Move now"; stepping still works.
    session.key("ctrl+b")
    program.wait_for("a step back during the review", lambda b: b["g6"] == "" and b["h5"] == "b")
    # Eight positions at 0.3 s each, then the graph without the progress.
    deadline = time.time() + 30
    graph = None
    while time.time() < deadline:
        graph = reviewer.graph_box()
        if graph and not reviewer.progress_box():
            break
        time.sleep(0.2)
    expect(graph is not None, "no evaluation graph after the review")
    print(f"review of 8 half-moves shown after {time.time() - started:.1f} s; graph at {graph}")

    # Both blunders are marked in red in the move list above the graph.
    shot = session.screenshot()
    lx, ly, lw, lh = reviewer.list_box()
    marks = region(shot, (lx + 30, ly, lw - 30, graph[1] - ly), BLUNDER, 20)
    expect(len(marks) > 20, f"no blunder marked in the move list ({len(marks)} red pixels)")
    print("marks shown:", len(marks), "red pixels in the move list")
    if screenshot:
        session.save_png(screenshot)

    # A click at the graph's left end steps to the start position.
    gx, gy, gw, gh = graph
    session.click(gx + 2, gy + gh // 2)
    program.wait_for("the start position after a click on the graph",
                     lambda b: all(b[f + "7"] == "b" for f in "abcdefgh") and b["e4"] == ""
                     and b["f3"] == "")
    print("a click on the graph stepped to the start")

    # The exercise: the position before 3. d3?? and the move that wins the queen.
    reviewer.game_menu(LEARN)
    program.wait_for("the position before 3. d3", lambda b: b["h4"] == "b" and b["d3"] == "")
    program.click_click("a2", "a3")
    verdict_area = (lx + 30, gy + gh, lw - 30, ly + lh - gy - gh)
    deadline = time.time() + 10
    while time.time() < deadline and len(region(session.screenshot(), verdict_area, BLUNDER, 20)) < 10:
        time.sleep(0.2)
    expect(len(region(session.screenshot(), verdict_area, BLUNDER, 20)) >= 10,
           "3. a3 was not refused")
    program.wait_for("a3 taken back", lambda b: b["a2"] == "w" and b["a3"] == "")
    print("the exercise refused 3. a3")
    program.click_click("f3", "h4")
    deadline = time.time() + 10
    while time.time() < deadline and len(region(session.screenshot(), verdict_area, GOOD, 20)) < 10:
        time.sleep(0.2)
    expect(len(region(session.screenshot(), verdict_area, GOOD, 20)) >= 10,
           "3. Nxh4 was not accepted")
    print("the exercise accepted 3. Nxh4")
    session.save_png(os.path.join(work, "exercise.png"))
    return reviewer


def saved_review_loads_back(session, binary, work, reviewer):
    program = reviewer.program
    # The game saved from its end, as far as the record goes.
    saved = os.path.join(work, "reviewed.pgn")
    program.session.key("ctrl+e")
    program.wait_for("the game's end", lambda b: b["g6"] == "b")
    text = program.save_game(saved, "the reviewed game").decode().replace("\r", "")
    expect("[%eval" in text, f"no evaluations in the saved game: {text}")
    expect("??" in text or "$4" in text, f"no blunder's NAG in the saved game: {text}")
    expect("( 3. Nxh4" in text, f"no best line for 3. d3: {text}")
    print("saved with the review:", " ".join(text.split("\n\n")[1].split()[:12]), "...")
    session.request_close(program.window)
    program.process.wait(timeout=10)

    again = Reviewer(session, binary, os.path.join(work), saved)
    again.program.wait_for("the reviewed game loaded", lambda b: b["g6"] == "b")
    graph = again.wait_for_graph(1.5)
    expect(graph is not None, "the loaded game shows no graph without a review")
    print("the saved review shows again on loading, without analysing")
    return again


def cancel_stops_at_once(session, reviewer):
    program = reviewer.program
    before = program.board()
    # A deeper review (1 s a position) is cancelled after a moment.
    program.menu(2, *(["Down"] * DEEPER_REVIEW), "Return")
    reviewer.game_menu(REVIEW_GAME)
    time.sleep(1.5)
    progress = reviewer.progress_box()
    expect(progress is not None, "no progress bar while the review runs")
    # Cancel stands right of the bar, on its row.
    px, py, pw, ph = progress
    session.click(px + pw + 32, py + ph // 2)
    clicked = time.time()
    while time.time() < clicked + 5 and reviewer.progress_box():
        time.sleep(0.05)
    gone = time.time() - clicked
    expect(gone < 5, "the progress stayed after Cancel")
    print(f"Cancel: the progress was gone {gone:.2f} s after the click")
    # "Move now" is offered again: the engine plays White's move.
    session.key("ctrl+m")
    program.wait_for("the engine's move after Cancel", lambda b: b != before, timeout=10)
    print(f"after Cancel the engine played a move {time.time() - clicked:.1f} s after the click")


def main():
    bin_folder, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    screenshot = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    binary = os.path.join(bin_folder, "corvane-chess")
    session = X11Session()
    try:
        reviewer = review_a_game(session, binary, work, screenshot)
        reviewer = saved_review_loads_back(session, binary, work, reviewer)
        cancel_stops_at_once(session, reviewer)
    except Failure as failure:
        session.save_png(os.path.join(work, "failure.png"))
        print("FAILED:", failure)
        return 1
    finally:
        session.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
