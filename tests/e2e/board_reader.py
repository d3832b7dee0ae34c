# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the board off a screenshot of the main window: where the board is,
and which squares hold a white piece, a black piece or nothing."""

LIGHT = (209, 160, 120)
DARK = (131, 66, 38)
MARGIN = (89, 0, 0)
MATE_RED = (255, 0, 0)
HINT_BLUE = (32, 128, 255)


def close(a, b, tolerance=8):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def find_board_origin(shot, window_geometry):
    """The client pixel (0, 0) of the board image: the first row of the
    window whose left pixels show the board's dark red margin."""
    wx, wy, ww, wh = window_geometry
    for y in range(wy, min(wy + wh, shot.height)):
        if close(shot.rgb(wx + 2, y), MARGIN, 3) and close(shot.rgb(wx + 2, y + 1), MARGIN, 3):
            return wx, y
    return None


class BoardView:
    """Board geometry on screen for one zoom, White at the bottom unless flipped."""

    def __init__(self, origin, zoom, flipped=False):
        self.ox, self.oy = origin
        self.zoom = zoom
        self.flipped = flipped

    def square_centre(self, square: str):
        file = ord(square[0]) - ord("a")
        rank = int(square[1])
        column, row = file, 8 - rank
        if self.flipped:
            column, row = 7 - column, 7 - row
        bx = 18 + 41 * column + 20.5
        by = 18 + 41 * row + 20.5
        return self.ox + round(bx * self.zoom), self.oy + round(by * self.zoom)

    def client_point(self, bx, by):
        return self.ox + round(bx * self.zoom), self.oy + round(by * self.zoom)

    def square_content(self, shot, square: str):
        """'' for an empty square, 'w' or 'b' for a white or black piece."""
        cx, cy = self.square_centre(square)
        r = max(5, round(7 * self.zoom))
        background, other = 0, []
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                p = shot.rgb(x, y)
                if close(p, LIGHT) or close(p, DARK):
                    background += 1
                else:
                    other.append(p)
        if len(other) < 0.15 * (background + len(other)):
            return ""
        # A white piece shows more of its light body than of its dark
        # outline; a black one more of its dark body than of its light rim
        # and inner lines.
        def luminance(p):
            return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]
        bright = sum(luminance(p) > 190 for p in other)
        dark = sum(luminance(p) < 70 for p in other)
        return "w" if bright > dark else "b"

    def read(self, shot):
        """The 64 squares as a dict 'e4' -> '', 'w' or 'b'."""
        return {f + str(r): self.square_content(shot, f + str(r))
                for f in "abcdefgh" for r in range(1, 9)}

    def is_red(self, shot, square: str):
        cx, cy = self.square_centre(square)
        x = cx - round(17 * self.zoom)  # near the square's edge, beside the piece
        return close(shot.rgb(x, cy), MATE_RED, 10)

    def is_hint_framed(self, shot, square: str):
        """The hint's frame runs inside the square, a few pixels in from its edge."""
        cx, cy = self.square_centre(square)
        return close(shot.rgb(cx - round(15 * self.zoom), cy), HINT_BLUE, 10)

    def hint_squares(self, shot):
        return {f + str(r) for f in "abcdefgh" for r in range(1, 9)
                if self.is_hint_framed(shot, f + str(r))}


def start_position():
    board = {f + str(r): "" for f in "abcdefgh" for r in range(1, 9)}
    for f in "abcdefgh":
        for r in (1, 2):
            board[f + str(r)] = "w"
        for r in (7, 8):
            board[f + str(r)] = "b"
    return board


def describe(board):
    rows = []
    for r in range(8, 0, -1):
        rows.append("".join(board[f + str(r)] or "." for f in "abcdefgh"))
    return "/".join(rows)
