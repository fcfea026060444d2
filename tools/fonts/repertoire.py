"""Completes a Hershey design for everyday text: plain punctuation and accented letters."""

import unicodedata

from hershey import Glyph

_ACCENT_GAP = 2.5
_LOWEST_DOT = 13.5  # a stroke of "i" wholly above this height is its dot
_CEDILLA = "\u0327"

# Accents are drawn round x = 0 and stand on y = 0; the cedilla hangs from it.
_ACCENTS = {
    "\u0300": [[(-2, 3), (1, 0)]],
    "\u0301": [[(-1, 0), (2, 3)]],
    "\u0302": [[(-3, 0), (0, 3), (3, 0)]],
    "\u0303": [[(-4, 0.5), (-3, 2), (-1.5, 2), (1.5, 0.5), (3, 0.5), (4, 2)]],
    "\u0308": [[(-3, 0.5), (-3, 2)], [(3, 0.5), (3, 2)]],
    "\u030a": [[(0, 0), (-1.5, 0.8), (-1.5, 2.4), (0, 3.2), (1.5, 2.4), (1.5, 0.8), (0, 0)]],
    _CEDILLA: [[(0, 0), (-0.5, -2), (2, -3), (1.5, -5), (-2, -5)]],
}
_ACCENTED_LETTERS = "ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝàáâãäåçèéêëìíîïñòóôõöùúûüýÿ"

# The designs keep arrows, minus signs and the like in some of these places.
_PUNCTUATION = {
    "-": Glyph(14, [[(3, 8), (11, 8)]]),
    "^": Glyph(16, [[(3, 13), (8, 21), (13, 13)]]),
    "'": Glyph(8, [[(4, 21), (4, 15)]]),
    "`": Glyph(10, [[(3, 21), (7, 17)]]),
    "\u2013": Glyph(20, [[(2, 8), (18, 8)]]),
    "\u2014": Glyph(32, [[(2, 8), (30, 8)]]),
}
_LOOK_ALIKES = {"\u00a0": " ", "\u2018": "'", "\u2019": "'", "\u201c": '"', "\u201d": '"'}


def _accented(glyphs, character):
    letter, accent = unicodedata.normalize("NFD", character)
    base = glyphs[letter]
    strokes = base.strokes
    if letter == "i":
        strokes = [stroke for stroke in strokes if min(y for _, y in stroke) < _LOWEST_DOT]
    points = [point for stroke in strokes for point in stroke]
    top = max(y for _, y in points)
    if accent == _CEDILLA:
        centre, height = base.advance / 2, 0
    else:
        # Centring on the upper half keeps the accent over a slanted letter.
        upper = [x for x, y in points if y >= top / 2]
        centre, height = (min(upper) + max(upper)) / 2, top + _ACCENT_GAP
    mark = Glyph(0, _ACCENTS[accent]).mapped(lambda x, y: (x + centre, y + height))
    return Glyph(base.advance, strokes + mark.strokes)


def completed(design):
    """The design's glyphs with plain punctuation and the accented letters of Latin-1."""
    glyphs = design | _PUNCTUATION
    glyphs |= {character: glyphs[twin] for character, twin in _LOOK_ALIKES.items()}
    return glyphs | {character: _accented(glyphs, character) for character in _ACCENTED_LETTERS}
