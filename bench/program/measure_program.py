#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the real program from outside under a private X server: time
from process start to the first painted board (start-up itself waits half a
second before it shows the window), CPU used while it waits idle for the
user, and peak memory.

usage: measure_program.py BIN_FOLDER [--runs N] [--idle-seconds S]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from board_reader import BoardView, find_board_origin, start_position  # noqa: E402
from x11_session import X11Session  # noqa: E402

CAPTION = "Corvane Chess v3.06"


def clock_ticks(pid, thread=None):
    path = f"/proc/{pid}/task/{thread}/stat" if thread else f"/proc/{pid}/stat"
    with open(path) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def first_board_ms(session, binary, work):
    env = dict(session.env, XDG_CONFIG_HOME=os.path.join(work, "config"), HOME=work)
    start = time.monotonic()
    process = subprocess.Popen([binary], env=env, cwd=work,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = None
    while time.monotonic() - start < 30:
        if window is None:
            ids = session.xdotool("search", "--onlyvisible", "--name", f"^{CAPTION}$").split()
            window = int(ids[0]) if ids else None
        if window is not None:
            shot = session.screenshot()
            origin = find_board_origin(shot, session.geometry(window))
            if origin and BoardView(origin, 1.0).read(shot) == start_position():
                return (time.monotonic() - start) * 1000, process, window
        time.sleep(0.005)
    process.kill()
    raise RuntimeError("no board within 30 s")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bin_folder")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle-seconds", type=float, default=5.0)
    args = parser.parse_args()
    binary = os.path.join(args.bin_folder, "corvane-chess")
    session = X11Session()
    try:
        times = []
        for run in range(args.runs):
            with tempfile.TemporaryDirectory() as work:
                ms, process, window = first_board_ms(session, binary, work)
                times.append(ms)
                if run == args.runs - 1:
                    time.sleep(3.0)  # start-up done, the engine's first pondering stopped
                    ticks0, t0 = clock_ticks(process.pid), time.monotonic()
                    time.sleep(args.idle_seconds)
                    ticks1, t1 = clock_ticks(process.pid), time.monotonic()
                    hz = os.sysconf("SC_CLK_TCK")
                    idle_cpu = 100.0 * (ticks1 - ticks0) / hz / (t1 - t0)
                    # The user's move, the reply, then the engine ponders on
                    # the user's time while the window thread sleeps.
                    view = BoardView(find_board_origin(session.screenshot(),
                                                       session.geometry(window)), 1.0)
                    for square in ("e2", "e4"):
                        session.click(*view.square_centre(square))
                        time.sleep(0.2)
                    time.sleep(4.0)
                    all0, gui0 = clock_ticks(process.pid), clock_ticks(process.pid, process.pid)
                    time.sleep(args.idle_seconds)
                    all1, gui1 = clock_ticks(process.pid), clock_ticks(process.pid, process.pid)
                    pondering_cpu = 100.0 * (all1 - all0) / hz / args.idle_seconds
                    gui_cpu = 100.0 * (gui1 - gui0) / hz / args.idle_seconds
                    peak = peak_memory_kib(process.pid)
                process.kill()
                process.wait()
        print(f"first painted board: median {statistics.median(times):.0f} ms, "
              f"min {min(times):.0f} ms over {len(times)} runs (includes the screenshot poll)")
        print(f"idle CPU while waiting for the user: {idle_cpu:.2f} % of one core "
              f"over {args.idle_seconds:.0f} s")
        print(f"after the engine's reply, while it ponders: window thread {gui_cpu:.2f} %, "
              f"whole process {pondering_cpu:.0f} % of one core")
        print(f"peak memory (VmHWM): {peak / 1024:.1f} MiB")
    finally:
        session.close()


if __name__ == "__main__":
    main()
