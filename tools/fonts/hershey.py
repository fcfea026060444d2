"""Reads Hershey glyph files (.jhf).

Coordinates are Hershey units with the origin at the glyph's left bearing on the baseline, y pointing up.
Capitals are 21 units high and lower-case letters 14.
"""

from dataclasses import dataclass
from pathlib import Path

PRINTABLE_ASCII = [chr(code) for code in range(0x20, 0x7F)]

_HEADER_LENGTH = 8  # glyph number and vertex count
_ZERO = ord("R")  # each coordinate is one character, counted from this one
_PEN_UP = " R"
_BASELINE = 9


@dataclass(frozen=True)
class Glyph:
    advance: float
    strokes: list  # polylines, each a list of (x, y)

    def mapped(self, function):
        """The glyph with every point replaced by function(x, y)."""
        return Glyph(self.advance, [[function(x, y) for x, y in stroke] for stroke in self.strokes])


def _parse_glyph(line):
    left, right = (ord(bearing) - _ZERO for bearing in line[_HEADER_LENGTH : _HEADER_LENGTH + 2])
    strokes = [[]]
    for index in range(_HEADER_LENGTH + 2, len(line), 2):
        pair = line[index : index + 2]
        if pair == _PEN_UP:
            strokes.append([])
        else:
            strokes[-1].append((ord(pair[0]) - _ZERO - left, _BASELINE - (ord(pair[1]) - _ZERO)))
    return Glyph(right - left, [stroke for stroke in strokes if len(stroke) > 1])


def read_design(path: Path):
    """The printable ASCII glyphs of a glyph file, by character."""
    lines = path.read_text(encoding="ascii").splitlines()
    if len(lines) < len(PRINTABLE_ASCII):
        raise ValueError(f"{path} does not cover printable ASCII")
    return dict(zip(PRINTABLE_ASCII, map(_parse_glyph, lines)))
