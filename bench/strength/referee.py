# SPDX-License-Identifier: GPL-3.0-or-later
"""The match referee: the rules of chess judged by our own rules library.

The library's three rules exports (legal moves, king attacked, make move)
are called through ctypes on the records the window program uses; this
module adds what a game needs on top: UCI move text, SAN for the PGN, the
game's end by mate, stalemate, threefold repetition, the fifty-move rule
and insufficient material.
"""

import ctypes

FILES = "abcdefgh"
START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
PIECE_LETTERS = "PNBRQKpnbrqk"  # code 1..12


class BoardPosition(ctypes.Structure):
    _pack_ = 1
    _fields_ = [("squares", ctypes.c_uint8 * 81), ("epFile", ctypes.c_uint8),
                ("castleWhite", ctypes.c_uint8), ("castleBlack", ctypes.c_uint8),
                ("blackToMove", ctypes.c_int16)]


class MoveRec(ctypes.Structure):
    _pack_ = 1
    _fields_ = [(name, ctypes.c_uint8) for name in
                ("fromX", "fromY", "toX", "toY", "castle", "promo", "epX", "epY")]


class MoveList(ctypes.Structure):
    _pack_ = 1
    _fields_ = [("moves", MoveRec * 256), ("count", ctypes.c_uint8)]


assert ctypes.sizeof(BoardPosition) == 86 and ctypes.sizeof(MoveList) == 2049


class RulesLibrary:
    """The rules exports of libCorvaneChess.so."""

    def __init__(self, path):
        lib = ctypes.CDLL(path)
        self.get_move = lib.corvane_GetMove
        self.get_move.argtypes = [ctypes.POINTER(BoardPosition), ctypes.c_int32,
                                  ctypes.POINTER(MoveList)]
        self.get_move.restype = None
        self.king_attacked = lib.corvane_KingAttacked
        self.king_attacked.argtypes = [ctypes.POINTER(BoardPosition), ctypes.c_int32]
        self.king_attacked.restype = ctypes.c_int32
        self.make_move = lib.corvane_MakeMove
        self.make_move.argtypes = [ctypes.POINTER(BoardPosition), ctypes.POINTER(MoveRec)]
        self.make_move.restype = None


def square_name(x, y):
    return FILES[x - 1] + str(9 - y)


class Board:
    """A game position with the history the draw rules need."""

    def __init__(self, rules, fen=START_FEN):
        self.rules = rules
        self.pos = BoardPosition()
        fields = fen.split()
        rows = fields[0].split("/")
        if len(rows) != 8:
            raise ValueError("bad FEN: " + fen)
        for y, row in enumerate(rows, start=1):
            x = 1
            for ch in row:
                if ch.isdigit():
                    x += int(ch)
                else:
                    self.pos.squares[x + 9 * y] = PIECE_LETTERS.index(ch) + 1
                    x += 1
        self.pos.blackToMove = -1 if len(fields) > 1 and fields[1] == "b" else 0
        rights = fields[2] if len(fields) > 2 else "-"
        self.pos.castleWhite = ("K" in rights) * 1 + ("Q" in rights) * 2
        self.pos.castleBlack = ("k" in rights) * 1 + ("q" in rights) * 2
        ep = fields[3] if len(fields) > 3 else "-"
        self.pos.epFile = FILES.index(ep[0]) + 1 if ep != "-" else 0
        self.halfmove_clock = int(fields[4]) if len(fields) > 4 else 0
        self.seen = {}
        self._remember()

    def black_to_move(self):
        return self.pos.blackToMove != 0

    def legal_moves(self):
        moves = MoveList()
        self.rules.get_move(ctypes.byref(self.pos), 1 if self.black_to_move() else 0,
                            ctypes.byref(moves))
        return [moves.moves[i] for i in range(moves.count)]

    def in_check(self):
        side = -1 if self.black_to_move() else 0
        return self.rules.king_attacked(ctypes.byref(self.pos), side) & 0xFFFF != 0

    def uci_of(self, m):
        if m.castle:
            row = m.fromY if m.fromY in (1, 8) else (1 if self.black_to_move() else 8)
            return square_name(5, row) + square_name(7 if m.castle == 1 else 3, row)
        text = square_name(m.fromX, m.fromY) + square_name(m.toX, m.toY)
        if m.promo:
            text += "nbrq"[(m.promo - 1) % 6 - 1]
        return text

    def find_uci(self, text):
        """The legal move written as UCI text, or None."""
        text = text.strip().lower()
        for m in self.legal_moves():
            if self.uci_of(m) == text:
                return m
        return None

    def san_of(self, m):
        """SAN of a legal move, with its check or mate sign."""
        if m.castle:
            san = "O-O" if m.castle == 1 else "O-O-O"
        else:
            code = self.pos.squares[m.fromX + 9 * m.fromY]
            kind = (code - 1) % 6
            target = square_name(m.toX, m.toY)
            capture = self.pos.squares[m.toX + 9 * m.toY] != 0 or m.epX != 0
            if kind == 0:
                san = (FILES[m.fromX - 1] + "x" if capture else "") + target
                if m.promo:
                    san += "=" + "PNBRQK"[(m.promo - 1) % 6]
            else:
                rivals = [r for r in self.legal_moves()
                          if not r.castle and (r.toX, r.toY) == (m.toX, m.toY)
                          and (r.fromX, r.fromY) != (m.fromX, m.fromY)
                          and self.pos.squares[r.fromX + 9 * r.fromY] == code]
                origin = ""
                if rivals:
                    if all(r.fromX != m.fromX for r in rivals):
                        origin = FILES[m.fromX - 1]
                    elif all(r.fromY != m.fromY for r in rivals):
                        origin = str(9 - m.fromY)
                    else:
                        origin = square_name(m.fromX, m.fromY)
                san = "PNBRQK"[kind] + origin + ("x" if capture else "") + target
        after = self.copy()
        after.play(m)
        if after.in_check():
            san += "#" if not after.legal_moves() else "+"
        return san

    def copy(self):
        other = Board.__new__(Board)
        other.rules = self.rules
        other.pos = BoardPosition.from_buffer_copy(self.pos)
        other.halfmove_clock = self.halfmove_clock
        other.seen = dict(self.seen)
        other.last_key = self.last_key
        return other

    def play(self, m):
        code = self.pos.squares[m.fromX + 9 * m.fromY]
        capture = self.pos.squares[m.toX + 9 * m.toY] != 0 or m.epX != 0
        pawn = (code - 1) % 6 == 0
        self.rules.make_move(ctypes.byref(self.pos), ctypes.byref(m))
        self.pos.blackToMove = 0 if self.black_to_move() else -1
        self.halfmove_clock = 0 if (pawn or capture) and not m.castle else self.halfmove_clock + 1
        self._remember()

    def _key(self):
        # The en-passant file counts only when a capture there is legal, so
        # that the same position after a harmless double step repeats.
        ep = self.pos.epFile if any(m.epX for m in self.legal_moves()) else 0
        return (bytes(self.pos.squares), self.pos.castleWhite, self.pos.castleBlack, ep,
                self.black_to_move())

    def _remember(self):
        key = self._key()
        self.seen[key] = self.seen.get(key, 0) + 1
        self.last_key = key

    def insufficient_material(self):
        minors = []
        for y in range(1, 9):
            for x in range(1, 9):
                code = self.pos.squares[x + 9 * y]
                if code == 0 or (code - 1) % 6 == 5:
                    continue
                kind = (code - 1) % 6
                if kind not in (1, 2):
                    return False
                minors.append((kind, (x + y) % 2))
        if len(minors) <= 1:
            return True
        return all(k == 2 for k, _ in minors) and len({c for _, c in minors}) == 1

    def outcome(self):
        """(result, reason) when the game has ended, else None."""
        if not self.legal_moves():
            if self.in_check():
                return ("0-1" if not self.black_to_move() else "1-0"), "checkmate"
            return "1/2-1/2", "stalemate"
        if self.seen.get(self.last_key, 0) >= 3:
            return "1/2-1/2", "threefold repetition"
        if self.halfmove_clock >= 100:
            return "1/2-1/2", "fifty-move rule"
        if self.insufficient_material():
            return "1/2-1/2", "insufficient material"
        return None

    def fen(self):
        rows = []
        for y in range(1, 9):
            row, empty = "", 0
            for x in range(1, 9):
                code = self.pos.squares[x + 9 * y]
                if code == 0:
                    empty += 1
                    continue
                if empty:
                    row, empty = row + str(empty), 0
                row += PIECE_LETTERS[code - 1]
            rows.append(row + (str(empty) if empty else ""))
        rights = ("K" if self.pos.castleWhite & 1 else "") + ("Q" if self.pos.castleWhite & 2 else "") \
            + ("k" if self.pos.castleBlack & 1 else "") + ("q" if self.pos.castleBlack & 2 else "")
        ep = "-"
        if self.pos.epFile:
            ep = FILES[self.pos.epFile - 1] + ("6" if not self.black_to_move() else "3")
        return "%s %s %s %s %d 1" % ("/".join(rows), "b" if self.black_to_move() else "w",
                                      rights or "-", ep, self.halfmove_clock)
