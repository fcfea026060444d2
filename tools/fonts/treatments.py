"""Treatments that give a design its character. Each makes a function (character, glyph) -> glyph."""

import math
import random

import polylines
from hershey import Glyph

_MIDDLE = 7  # half the height of a lower-case letter
_INVISIBLE = 0.06  # a deviation that no pen shows
_WAVER_FREQUENCY = 0.33  # radians per unit


def slanted(degrees):
    """Leans the glyph to the right, or to the left for a negative angle."""
    shear = math.tan(math.radians(degrees))
    return lambda _, glyph: glyph.mapped(lambda x, y: (x + (y - _MIDDLE) * shear, y))


def stretched(horizontal, vertical=1):
    """Scales the glyph and its advance."""
    return lambda _, glyph: Glyph(
        glyph.advance * horizontal, glyph.mapped(lambda x, y: (x * horizontal, y * vertical)).strokes
    )


def outlined(radius):
    """Replaces the strokes by the contour of a round pen of the given radius."""

    def treat(_, glyph):
        contours = polylines.outlines(glyph.mapped(lambda x, y: (x + radius / 2, y)).strokes, radius)
        return Glyph(glyph.advance + radius, [polylines.simplified(line, _INVISIBLE) for line in contours])

    return treat


def doubled(dx, dy):
    """Draws every stroke a second time, offset."""
    return lambda _, glyph: Glyph(
        glyph.advance + dx, glyph.strokes + glyph.mapped(lambda x, y: (x + dx, y + dy)).strokes
    )


def hand_drawn(waver, bounce):
    """Bends the strokes and lifts or drops the glyph, in a way that depends on its character only."""

    def treat(character, glyph):
        chance = random.Random(ord(character))
        x_phase, y_phase = chance.random() * math.tau, chance.random() * math.tau
        lift = (2 * chance.random() - 1) * bounce
        bent = Glyph(glyph.advance, [polylines.subdivided(line, 2) for line in glyph.strokes]).mapped(
            lambda x, y: (
                x + waver * math.sin(y * _WAVER_FREQUENCY + x_phase),
                y + waver * math.sin(x * _WAVER_FREQUENCY + y_phase) + lift,
            )
        )
        return Glyph(glyph.advance, [polylines.simplified(line, _INVISIBLE) for line in bent.strokes])

    return treat


def faceted(tolerance):
    """Turns curves into a few straight facets; strokes as small as a dot are left alone."""

    def facets(line):
        is_small = max(math.dist(line[0], point) for point in line) < 4 * tolerance
        return line if is_small else polylines.simplified(line, tolerance)

    return lambda _, glyph: Glyph(glyph.advance, [facets(line) for line in glyph.strokes])
