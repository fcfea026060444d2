#!/usr/bin/env python3
"""Writes Penloom's own stroke fonts into resources/fonts as SVG fonts.

The glyphs come from the Hershey designs of Debian's hershey-fonts-data package. The results are committed:
run this again only after changing a recipe.
"""

import argparse
from dataclasses import dataclass, field
from pathlib import Path
from xml.sax.saxutils import quoteattr

import hershey
import repertoire
from treatments import doubled, faceted, hand_drawn, outlined, slanted, stretched

# The metrics of the other shipped fonts, so that changing the font keeps a text's size and baseline.
UNITS_PER_EM = 1000
ASCENT = 800
DESCENT = -200
FONT_UNITS_PER_HERSHEY_UNIT = 31.5
SPACE = hershey.Glyph(12, [])


@dataclass(frozen=True)
class Recipe:
    resource_name: str
    design: str
    treatments: list = field(default_factory=list)
    borrowed: str = ""  # characters that the design lacks, taken from FALLBACK_DESIGN


FALLBACK_DESIGN = "rowmans"
RECIPES = [
    Recipe("PenloomOutline", "rowmand", [outlined(1.1)]),
    Recipe("PenloomOutlineItalic", "futuram", [slanted(12), outlined(1.1)], borrowed="{}"),
    Recipe("TwinSans", "rowmans", [doubled(2, -1)]),
    Recipe("EMSCapitol", "scriptc"),
    Recipe("EMSNeato", "timesi", [stretched(0.85)]),
    Recipe("EMSSwiss", "timesib"),
    Recipe("EMSCasualHand", "futural", [stretched(0.85), hand_drawn(0.6, 0.6), slanted(7)]),
    Recipe("EMSDelight", "scripts", [slanted(-17), stretched(1.1)]),
    Recipe("EMSPancakes", "timesr", [stretched(1.05, 0.85), hand_drawn(0.7, 1)]),
    Recipe("EMSHerculean", "gothicita"),
    Recipe("EMSSpaceRocks", "timesrb", [faceted(1.6)]),
]


def make_glyphs(recipe, designs_folder):
    design = hershey.read_design(designs_folder / f"{recipe.design}.jhf")
    fallback = hershey.read_design(designs_folder / f"{FALLBACK_DESIGN}.jhf")
    design |= {character: fallback[character] for character in recipe.borrowed}
    glyphs = repertoire.completed(design | {" ": SPACE})
    for treat in recipe.treatments:
        glyphs = {character: treat(character, glyph) for character, glyph in glyphs.items()}
    return glyphs


def font_units(length):
    return round(length * FONT_UNITS_PER_HERSHEY_UNIT)


def glyph_element(character, glyph):
    strokes = ("M" + " ".join(f"{font_units(x)} {font_units(y)}" for x, y in stroke) for stroke in glyph.strokes)
    return f'<glyph unicode={quoteattr(character)} horiz-adv-x="{font_units(glyph.advance)}" d="{"".join(strokes)}"/>'


def font_document(recipe, glyphs):
    default_advance = font_units(glyphs[" "].advance)
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.1">',
        f'<metadata>Made by tools/fonts/convert_hershey_fonts.py from the Hershey design "{recipe.design}".',
        "The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the U. S. National Bureau",
        "of Standards. The format of the font data was originally created by James Hurt, Cognition, Inc.</metadata>",
        "<defs>",
        f'<font id="{recipe.resource_name}" horiz-adv-x="{default_advance}">',
        f'<font-face font-family="{recipe.resource_name}" units-per-em="{UNITS_PER_EM}"'
        f' ascent="{ASCENT}" descent="{DESCENT}"/>',
        f'<missing-glyph horiz-adv-x="{default_advance}"/>',
        *(glyph_element(character, glyphs[character]) for character in sorted(glyphs)),
        "</font>",
        "</defs>",
        "</svg>",
    ]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--designs", type=Path, default=Path("/usr/share/hershey-fonts"), help="folder of .jhf files")
    parser.add_argument("--output", type=Path, default=Path(__file__).resolve().parents[2] / "resources" / "fonts")
    arguments = parser.parse_args()
    for recipe in RECIPES:
        document = font_document(recipe, make_glyphs(recipe, arguments.designs))
        (arguments.output / f"{recipe.resource_name}.svg").write_text(document, encoding="utf-8")


if __name__ == "__main__":
    main()
