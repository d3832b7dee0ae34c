# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X server with the means to drive a program in it like a person:
real pointer and key events through xdotool, screenshots read from xwd, and
the window manager's close request sent as a client message."""

import ctypes
import os
import struct
import subprocess
import time
import zlib


class Screenshot:
    """The root window's pixels, as read from xwd's output."""

    def __init__(self, data: bytes):
        fields = struct.unpack(">25I", data[:100])
        header_size, ncolors = fields[0], fields[19]
        self.width, self.height = fields[4], fields[5]
        self.stride = fields[12]
        self.bytes_per_pixel = fields[11] // 8
        if self.bytes_per_pixel not in (3, 4) or fields[7] != 0 or fields[14] != 0xFF0000:
            raise RuntimeError("expected 24 or 32 bit pixels, blue first")
        offset = header_size + 12 * ncolors
        self.pixels = data[offset:offset + self.stride * self.height]

    def save_png(self, path: str):
        """Writes the pixels as an RGB PNG with the standard library alone."""
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)  # no filter
            line = self.pixels[y * self.stride:y * self.stride + self.width * self.bytes_per_pixel]
            for x in range(0, len(line), self.bytes_per_pixel):
                rows += bytes((line[x + 2], line[x + 1], line[x]))

        def chunk(kind: bytes, body: bytes) -> bytes:
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                    chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))

    def rgb(self, x: int, y: int):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return (0, 0, 0)
        i = y * self.stride + self.bytes_per_pixel * x
        b, g, r = self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]
        return (r, g, b)


class _XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessage), ("pad", ctypes.c_long * 24)]


class X11Session:
    def __init__(self, width=1400, height=1100):
        # The server picks a free display number itself and reports it.
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as reported:
            number = reported.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("QT_QPA_PLATFORM", None)
        deadline = time.time() + 20
        while subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env,
                             capture_output=True).returncode != 0:
            if time.time() > deadline:
                raise RuntimeError("Xvfb did not start")
            time.sleep(0.1)

    def close(self):
        self.server.terminate()
        self.server.wait()

    def xdotool(self, *args) -> str:
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env,
                                capture_output=True, text=True)
        return result.stdout.strip()

    def screenshot(self) -> Screenshot:
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.env,
                              capture_output=True, check=True).stdout
        return Screenshot(data)

    def save_png(self, path: str):
        """Keeps a screenshot for a person to look at (best effort)."""
        try:
            self.screenshot().save_png(path)
        except (OSError, RuntimeError, subprocess.CalledProcessError):
            pass

    def find_window(self, name: str, timeout=20.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            ids = self.xdotool("search", "--onlyvisible", "--name", f"^{name}$").split()
            if ids:
                return int(ids[0])
            time.sleep(0.1)
        return None

    def geometry(self, window: int):
        out = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def visible_windows(self):
        out = self.xdotool("search", "--onlyvisible", "--name", ".*")
        return [int(w) for w in out.split()]

    def click(self, x: int, y: int, button=1):
        self.xdotool("mousemove", x, y)
        time.sleep(0.05)
        self.xdotool("click", button)

    def drag(self, x0, y0, x1, y1, steps=8):
        self.xdotool("mousemove", x0, y0)
        time.sleep(0.05)
        self.xdotool("mousedown", 1)
        for i in range(1, steps + 1):
            time.sleep(0.03)
            self.xdotool("mousemove", x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
        time.sleep(0.05)
        self.xdotool("mouseup", 1)

    def key(self, *keys):
        for k in keys:
            self.xdotool("key", k)
            time.sleep(0.08)

    def type_text(self, text: str):
        self.xdotool("type", "--delay", 20, text)

    def request_close(self, window: int):
        """What a window manager's close button does: WM_DELETE_WINDOW."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(_XEvent)]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        dpy = x11.XOpenDisplay(self.display.encode())
        event = _XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        x11.XSendEvent(dpy, window, 0, 0, ctypes.byref(event))
        x11.XFlush(dpy)
        x11.XCloseDisplay(dpy)
