#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The README's picture of a reviewed game (docs/review.png): the real
program under a private X server reviews a game (and says how long it
took), steps to the worst of its marked moves by a click on the graph,
and the main window with the move list beside it is saved as a PNG.

usage: review_screenshot.py BIN_FOLDER GAME.pgn OUT.png [WORK_FOLDER]

docs/review.png is of review_game.pgn beside this script.
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from e2e_test import close_message_box, wait_for_message_box  # noqa: E402
from review_test import REVIEW_GAME, Reviewer, region  # noqa: E402
from x11_session import X11Session  # noqa: E402

# The marks' colours, the worst first.
MARKS = ((208, 32, 32), (224, 128, 0), (32, 128, 200))


def crop(shot, x, y, width, height):
    """The screenshot's pixels inside the rectangle, as a screenshot."""
    rows = b"".join(shot.pixels[(y + row) * shot.stride + x * shot.bytes_per_pixel:
                                (y + row) * shot.stride + (x + width) * shot.bytes_per_pixel]
                    for row in range(height))
    shot.pixels, shot.width, shot.height = rows, width, height
    shot.stride = width * shot.bytes_per_pixel
    return shot


def main():
    bin_folder, game, out = (os.path.abspath(a) for a in sys.argv[1:4])
    work = os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else "/tmp/review_screenshot"
    os.makedirs(work, exist_ok=True)
    session = X11Session()
    try:
        windows_before = set(session.visible_windows())
        reviewer = Reviewer(session, os.path.join(bin_folder, "corvane-chess"), work, game)
        # A game that ends in a mate says so first.
        box = wait_for_message_box(session, windows_before | {reviewer.program.window,
                                                             reviewer.list}, timeout=3)
        if box:
            close_message_box(session, box)
        time.sleep(1.0)
        started = time.time()
        reviewer.game_menu(REVIEW_GAME)
        lx, ly, lw, lh = reviewer.list_box()
        time.sleep(1.0)
        while time.time() < started + 120 and reviewer.progress_box():
            time.sleep(0.2)
        print(f"reviewed in {time.time() - started:.1f} s")
        # A click on the graph at the dot of the worst mark.
        gx, gy, gw, gh = reviewer.graph_box()
        shot = session.screenshot()
        for colour in MARKS:
            dots = region(shot, (gx, gy, gw, gh), colour, 12)
            if dots:
                x, y = min(dots)
                session.click(x + 2, y + 2)
                break
        time.sleep(1.0)
        wx, wy, ww, wh = session.geometry(reviewer.program.window)
        right = lx + lw
        crop(session.screenshot(), wx, wy, right - wx, wh).save_png(out)
        print("saved", out)
        session.request_close(reviewer.program.window)
    finally:
        session.close()


if __name__ == "__main__":
    main()
