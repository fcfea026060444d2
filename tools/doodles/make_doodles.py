#!/usr/bin/env python3
"""Writes the doodle pack, resources/data/doodles.json.

Every doodle is a few open strokes in drawing units (about 100 across, y pointing down), built from arcs, lines and
curves, with a small deterministic wobble so that the lines look drawn by hand. Run from the repository root:
    python3 tools/doodles/make_doodles.py
"""

import json
import math
import random
import sys

WOBBLE = 0.7  # Largest sideways wobble, in drawing units.
STEP = 4.0  # Longest segment before a line is subdivided.


def arc(cx, cy, rx, ry=None, start=0.0, sweep=360.0, rotation=0.0):
    """Points on an ellipse from `start` over `sweep` degrees (positive turns clockwise on the page)."""
    ry = rx if ry is None else ry
    count = max(8, int(abs(sweep) / 360 * 2 * math.pi * max(rx, ry) / STEP) + 1)
    cr, sr = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
    points = []
    for i in range(count + 1):
        t = math.radians(start + sweep * i / count)
        x, y = rx * math.cos(t), ry * math.sin(t)
        points.append((cx + cr * x - sr * y, cy + sr * x + cr * y))
    return points


def line(*points):
    """A polyline through the points, subdivided so that the wobble bends it."""
    out = [points[0]]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / STEP))
        out += [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(1, n + 1)]
    return out


def curve(p0, p1, p2, p3):
    """A cubic Bézier curve."""
    n = max(8, int((math.dist(p0, p1) + math.dist(p1, p2) + math.dist(p2, p3)) / STEP))
    out = []
    for i in range(n + 1):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def join(*parts):
    """One stroke from parts that follow each other."""
    out = list(parts[0])
    for part in parts[1:]:
        out += part[1:] if out and math.dist(out[-1], part[0]) < 1e-9 else part
    return out


def spiral(cx, cy, turns, outer):
    count = int(turns * 48)
    return [(cx + outer * i / count * math.cos(2 * math.pi * turns * i / count),
             cy + outer * i / count * math.sin(2 * math.pi * turns * i / count)) for i in range(count + 1)]


def star_points(cx, cy, outer, inner, points, rotation=-90):
    pts = []
    for i in range(2 * points + 1):
        r = outer if i % 2 == 0 else inner
        t = math.radians(rotation + 180 * i / points)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def heart():
    return [join(curve((50, 85), (10, 55), (15, 15), (50, 35)), curve((50, 35), (85, 15), (90, 55), (50, 85)))]


def star():
    return [line(*star_points(50, 52, 45, 18, 5))]


def flower():
    petals = [arc(50 + 22 * math.cos(math.radians(a)), 40 + 22 * math.sin(math.radians(a)), 14, 9, 0, 360, a)
              for a in range(0, 360, 60)]
    return petals + [arc(50, 40, 9), curve((50, 62), (48, 75), (52, 85), (50, 100)),
                     curve((50, 84), (60, 76), (68, 78), (72, 72))]


def sun():
    rays = [line((50 + 28 * math.cos(t), 50 + 28 * math.sin(t)), (50 + 42 * math.cos(t), 50 + 42 * math.sin(t)))
            for t in (math.radians(a) for a in range(0, 360, 30))]
    return [arc(50, 50, 20)] + rays


def moon():
    return [join(arc(50, 50, 40, 40, 70, 220), curve((63.7, 12.4), (32, 25), (32, 75), (63.7, 87.6)))]


def cloud():
    return [join(arc(30, 60, 15, 15, 90, 180), arc(45, 42, 18, 18, 180, 150), arc(70, 45, 16, 16, 210, 170),
                 arc(78, 62, 12, 12, 290, 160), line((78, 74), (30, 75)))]


def house():
    return [line((15, 45), (50, 12), (85, 45)), line((22, 38), (22, 90), (78, 90), (78, 38)),
            line((42, 90), (42, 65), (58, 65), (58, 90)), line((28, 50), (38, 50), (38, 60), (28, 60), (28, 50)),
            line((65, 28), (65, 15), (72, 15), (72, 33))]


def tree():
    return [join(arc(50, 38, 30, 28, 100, 340)), line((45, 64), (45, 95)), line((55, 64), (55, 95)),
            line((45, 78), (36, 70)), line((30, 95), (70, 95))]


def pine():
    return [line((50, 5), (28, 35), (40, 35), (20, 60), (35, 60), (12, 85), (88, 85), (65, 60), (80, 60), (60, 35),
                 (72, 35), (50, 5)), line((45, 85), (45, 97), (55, 97), (55, 85))]


def fish():
    return [join(curve((15, 50), (35, 20), (65, 25), (80, 50)), curve((80, 50), (65, 75), (35, 80), (15, 50))),
            line((80, 50), (95, 35), (95, 65), (80, 50)), arc(30, 46, 3), curve((42, 38), (46, 45), (46, 55), (42, 62))]


def cat():
    return [join(line((22, 40), (25, 12), (40, 28)), curve((40, 28), (47, 26), (53, 26), (60, 28)),
                 line((60, 28), (75, 12), (78, 40)), curve((78, 40), (90, 70), (70, 88), (50, 88)),
                 curve((50, 88), (30, 88), (10, 70), (22, 40))),
            arc(38, 50, 4), arc(62, 50, 4), line((46, 62), (54, 62), (50, 67), (46, 62)),
            line((50, 67), (50, 72)), arc(45, 72, 5, 4, 0, 160), arc(55, 72, 5, 4, 20, 160),
            line((30, 64), (10, 60)), line((30, 68), (10, 72)), line((70, 64), (90, 60)), line((70, 68), (90, 72))]


def smiley():
    return [arc(50, 50, 42), arc(36, 38, 4), arc(64, 38, 4), arc(50, 52, 24, 22, 20, 140)]


def cup():
    return [line((20, 40), (26, 90), (70, 90), (76, 40), (20, 40)), arc(80, 60, 12, 12, -80, 170),
            curve((38, 32), (30, 22), (46, 16), (38, 4)), curve((56, 32), (48, 22), (64, 16), (56, 4))]


def umbrella():
    return [join(arc(50, 45, 42, 32, 180, 180), arc(78, 45, 6.7, 4, 0, -180), arc(64, 45, 7, 4, 0, -180),
                 arc(50, 45, 7, 4, 0, -180), arc(36, 45, 7, 4, 0, -180), arc(22, 45, 7, 4, 0, -180),
                 arc(8.3, 45, 6.7, 4, 0, -180)),
            join(line((50, 45), (50, 85)), arc(42, 85, 8, 8, 0, 180))]


def mushroom():
    return [join(curve((10, 50), (10, 5), (90, 5), (90, 50)), line((90, 50), (10, 50))),
            join(line((38, 50), (34, 90)), line((34, 90), (66, 90)), line((66, 90), (62, 50))),
            arc(32, 32, 7), arc(62, 25, 5), arc(70, 40, 4)]


def boat():
    return [line((10, 62), (90, 62), (75, 82), (25, 82), (10, 62)), line((50, 62), (50, 10)),
            line((50, 14), (80, 52), (50, 52)), line((46, 18), (22, 52), (46, 52)),
            curve((5, 92), (20, 86), (30, 98), (45, 92)), curve((55, 92), (70, 86), (80, 98), (95, 92))]


def balloon():
    return [join(arc(50, 38, 26, 32, 100, 340)), line((46, 70), (54, 70), (50, 76), (46, 70)),
            curve((50, 76), (40, 85), (62, 90), (48, 100))]


def snail():
    return [join(spiral(55, 50, 2.5, 28)), join(line((27, 75), (90, 75)), curve((90, 75), (95, 65), (90, 55), (82, 58))),
            line((86, 57), (84, 40)), line((90, 58), (94, 42)), arc(84, 38, 2), arc(94, 40, 2)]


def birds():
    return [join(curve((10, 45), (20, 30), (30, 30), (35, 45)), curve((35, 45), (40, 30), (50, 30), (60, 45))),
            join(curve((45, 70), (52, 60), (58, 60), (62, 70)), curve((62, 70), (66, 60), (72, 60), (80, 70))),
            join(curve((62, 22), (68, 14), (72, 14), (75, 22)), curve((75, 22), (78, 14), (82, 14), (88, 22)))]


def leaf():
    return [join(curve((15, 85), (10, 40), (50, 10), (90, 12)), curve((90, 12), (88, 50), (60, 90), (15, 85))),
            curve((5, 95), (35, 65), (55, 45), (80, 22)), line((35, 65), (30, 50)), line((35, 65), (50, 70)),
            line((52, 48), (50, 32)), line((52, 48), (68, 52))]


def key():
    return [arc(25, 50, 16), arc(25, 50, 6), line((41, 50), (92, 50), (92, 62)), line((80, 50), (80, 60)),
            line((70, 50), (70, 58))]


def envelope():
    return [line((10, 25), (90, 25), (90, 75), (10, 75), (10, 25)), line((10, 25), (50, 55), (90, 25)),
            line((10, 75), (40, 48)), line((90, 75), (60, 48))]


def lightning():
    return [line((58, 5), (25, 55), (48, 55), (38, 95), (75, 40), (52, 40), (58, 5))]


def raindrop():
    return [join(curve((50, 5), (45, 30), (20, 50), (25, 70)), arc(50, 68, 25, 25, 175, -170),
                 curve((75, 70), (80, 50), (55, 30), (50, 5))), arc(50, 68, 14, 14, 100, 60)]


def snail_spiral():
    return [join(spiral(50, 50, 3.5, 42))]


def apple():
    return [join(curve((50, 30), (20, 15), (5, 55), (30, 85)), curve((30, 85), (40, 95), (45, 88), (50, 86)),
                 curve((50, 86), (55, 88), (60, 95), (70, 85)), curve((70, 85), (95, 55), (80, 15), (50, 30))),
            curve((50, 30), (50, 20), (48, 12), (45, 5)),
            join(curve((52, 20), (60, 8), (72, 8), (78, 12)), curve((78, 12), (70, 22), (60, 24), (52, 20)))]


def cherries():
    return [arc(30, 72, 16), arc(70, 76, 16), curve((30, 56), (35, 35), (45, 20), (55, 10)),
            curve((70, 60), (65, 40), (60, 25), (55, 10)),
            join(curve((55, 10), (65, 0), (80, 2), (88, 8)), curve((88, 8), (78, 16), (65, 16), (55, 10)))]


def ice_cream():
    return [line((25, 45), (50, 98), (75, 45)), join(arc(35, 40, 12, 12, 160, 180), arc(50, 28, 15, 15, 180, 180),
                                                     arc(65, 40, 12, 12, 200, 180)), line((23, 45), (77, 45)),
            line((33, 55), (62, 70)), line((67, 55), (38, 70)), line((42, 80), (56, 86))]


def rocket():
    return [join(curve((38, 75), (30, 45), (35, 20), (50, 5)), curve((50, 5), (65, 20), (70, 45), (62, 75)),
                 line((62, 75), (38, 75))), arc(50, 35, 7), line((38, 62), (24, 80), (36, 75)),
            line((62, 62), (76, 80), (64, 75)), join(line((42, 75), (46, 92), (50, 82), (54, 95), (58, 75)))]


def planet():
    return [arc(50, 50, 24), join(arc(50, 50, 44, 12, 190, 340, -15))]


def butterfly():
    return [join(curve((50, 50), (30, 5), (0, 20), (15, 45)), curve((15, 45), (0, 70), (30, 90), (50, 55)),
                 curve((50, 55), (70, 90), (100, 70), (85, 45)), curve((85, 45), (100, 20), (70, 5), (50, 50))),
            line((50, 35), (50, 75)), curve((50, 35), (46, 22), (40, 16), (36, 12)),
            curve((50, 35), (54, 22), (60, 16), (64, 12))]


def bunny():
    return [join(arc(50, 65, 30, 26, 250, 400)), join(curve((40, 41), (25, 5), (40, 0), (46, 40))),
            join(curve((54, 40), (60, 0), (75, 5), (60, 41))), arc(40, 62, 3), arc(60, 62, 3),
            line((47, 70), (53, 70), (50, 74), (47, 70)), line((35, 75), (18, 72)), line((65, 75), (82, 72))]


def bulb():
    return [join(curve((38, 68), (20, 50), (20, 10), (50, 10)), curve((50, 10), (80, 10), (80, 50), (62, 68)),
                 line((62, 68), (38, 68))), line((38, 75), (62, 75)), line((40, 82), (60, 82)), line((44, 89), (56, 89)),
            line((45, 68), (42, 42), (50, 48), (58, 42), (55, 68))]


def kite():
    return [line((50, 5), (78, 35), (50, 75), (22, 35), (50, 5)), line((50, 5), (50, 75)), line((22, 35), (78, 35)),
            curve((50, 75), (40, 85), (60, 90), (45, 100)), line((44, 84), (38, 80), (40, 88), (44, 84))]


def anchor():
    return [arc(50, 15, 7), line((50, 22), (50, 90)), line((35, 35), (65, 35)),
            join(arc(50, 62, 32, 30, 160, -140)), line((18, 72), (16, 62), (24, 68)), line((82, 72), (84, 62), (76, 68))]


def note():
    return [arc(30, 78, 11, 8, 0, 360, -20), arc(72, 70, 11, 8, 0, 360, -20), line((40, 75), (40, 15), (82, 7), (82, 67)),
            line((40, 28), (82, 20))]


def eye():
    return [join(curve((5, 50), (30, 20), (70, 20), (95, 50)), curve((95, 50), (70, 80), (30, 80), (5, 50))),
            arc(50, 50, 16), arc(50, 50, 6), line((30, 30), (26, 20)), line((50, 27), (50, 15)), line((70, 30), (74, 20))]


def snowflake():
    strokes = []
    for a in range(0, 360, 60):
        ux, uy = math.cos(math.radians(a)), math.sin(math.radians(a))
        at = lambda along, across: (50 + along * ux - across * uy, 50 + along * uy + across * ux)
        strokes.append(line((50, 50), at(44, 0)))
        strokes.append(line(at(30, -9), at(22, 0), at(30, 9)))
        strokes.append(line(at(40, -6), at(34, 0), at(40, 6)))
    return strokes


def candle():
    return [line((35, 95), (35, 40), (65, 40), (65, 95)), line((25, 95), (75, 95)), line((50, 40), (50, 32)),
            join(curve((50, 30), (38, 22), (45, 12), (50, 2)), curve((50, 2), (55, 12), (62, 22), (50, 30))),
            curve((40, 40), (40, 48), (44, 50), (44, 58))]


def cactus():
    return [join(line((40, 95), (40, 20)), arc(50, 20, 10, 10, 180, 180), line((60, 20), (60, 95))),
            join(line((40, 62), (24, 62), (24, 40)), arc(28, 40, 4, 4, 180, 180), line((32, 40), (32, 54), (40, 54))),
            join(line((60, 70), (78, 70), (78, 45)), arc(74, 45, 4, 4, 0, -180), line((70, 45), (70, 62), (60, 62))),
            line((25, 95), (75, 95)), line((48, 35), (46, 33)), line((52, 50), (54, 48)), line((48, 75), (46, 73))]


def ghost():
    return [join(line((20, 90), (20, 40)), arc(50, 40, 30, 30, 180, 180), line((80, 40), (80, 90)),
                 line((80, 90), (70, 80), (60, 90), (50, 80), (40, 90), (30, 80), (20, 90))),
            arc(40, 42, 4), arc(60, 42, 4), arc(50, 58, 5, 6)]


def gem():
    return [line((25, 15), (75, 15), (95, 38), (50, 92), (5, 38), (25, 15)), line((5, 38), (95, 38)),
            line((25, 15), (35, 38), (50, 15), (65, 38), (75, 15)), line((35, 38), (50, 92), (65, 38))]


def crown():
    return [line((15, 75), (10, 25), (32, 50), (50, 15), (68, 50), (90, 25), (85, 75), (15, 75)),
            line((15, 88), (85, 88), (85, 80), (15, 80), (15, 88)), arc(10, 21, 4), arc(50, 11, 4), arc(90, 21, 4)]


def pencil():
    return [line((20, 95), (25, 72), (80, 17), (95, 32), (40, 87), (20, 95)), line((25, 72), (40, 87)),
            line((72, 25), (87, 40)), line((22, 84), (30, 92))]


def plane():
    return [line((5, 50), (95, 12), (62, 88), (48, 62), (5, 50)), line((95, 12), (48, 62), (45, 80), (62, 88)),
            curve((5, 70), (15, 78), (25, 72), (32, 80))]


def turtle():
    return [join(curve((20, 65), (20, 25), (80, 25), (80, 65)), line((80, 65), (20, 65))),
            join(curve((80, 52), (90, 45), (100, 52), (94, 60)), line((94, 60), (80, 60))), arc(90, 52, 1.5),
            line((30, 65), (28, 78), (38, 78), (40, 65)), line((60, 65), (62, 78), (72, 78), (70, 65)),
            line((20, 60), (8, 66)), line((38, 35), (50, 50), (62, 35)), line((50, 50), (50, 65)),
            line((28, 50), (38, 65)), line((72, 50), (62, 65))]


def owl():
    return [join(arc(50, 55, 32, 38, 200, 320)), line((20, 42), (25, 12), (40, 22)), line((80, 42), (75, 12), (60, 22)),
            arc(37, 40, 10), arc(63, 40, 10), arc(37, 40, 3), arc(63, 40, 3), line((46, 50), (50, 58), (54, 50)),
            arc(50, 72, 8, 5, 0, 180), arc(40, 80, 6, 4, 0, 180), arc(60, 80, 6, 4, 0, 180)]


def clock():
    return [arc(50, 50, 42), line((50, 50), (50, 22)), line((50, 50), (70, 60)),
            *[line((50 + 36 * math.cos(t), 50 + 36 * math.sin(t)), (50 + 42 * math.cos(t), 50 + 42 * math.sin(t)))
              for t in (math.radians(a) for a in range(0, 360, 90))]]


def hot_air_balloon():
    return [join(curve((30, 62), (5, 40), (15, 5), (50, 5)), curve((50, 5), (85, 5), (95, 40), (70, 62)),
                 line((70, 62), (30, 62))), curve((50, 5), (35, 20), (38, 45), (44, 62)),
            curve((50, 5), (65, 20), (62, 45), (56, 62)), line((33, 62), (40, 80)), line((67, 62), (60, 80)),
            line((38, 80), (62, 80), (60, 95), (40, 95), (38, 80))]


def watering_can():
    return [line((25, 40), (25, 90), (70, 90), (70, 40), (25, 40)), line((70, 55), (92, 30)),
            line((88, 26), (96, 34)), arc(25, 60, 14, 18, 90, 180)]


def bee():
    return [arc(50, 60, 24, 16), line((45, 44.5), (45, 75.5)), line((56, 45), (56, 75)),
            join(arc(42, 34, 9, 13, 90, 360)), join(arc(60, 34, 9, 13, 90, 360)), line((74, 60), (84, 60)),
            arc(33, 56, 2), curve((30, 48), (26, 40), (22, 38), (18, 40))]


def paw():
    return [join(curve((30, 80), (25, 55), (75, 55), (70, 80)), curve((70, 80), (60, 92), (40, 92), (30, 80))),
            arc(22, 48, 8, 10), arc(40, 32, 8, 10), arc(60, 32, 8, 10), arc(78, 48, 8, 10)]


DOODLES = [
    ("heart", heart), ("star", star), ("flower", flower), ("sun", sun), ("moon", moon), ("cloud", cloud),
    ("house", house), ("tree", tree), ("pine", pine), ("fish", fish), ("cat", cat), ("smiley", smiley), ("cup", cup),
    ("umbrella", umbrella), ("mushroom", mushroom), ("boat", boat), ("balloon", balloon), ("snail", snail),
    ("birds", birds), ("leaf", leaf), ("key", key), ("envelope", envelope), ("lightning", lightning),
    ("raindrop", raindrop), ("spiral", snail_spiral), ("apple", apple), ("cherries", cherries),
    ("iceCream", ice_cream), ("rocket", rocket), ("planet", planet), ("butterfly", butterfly), ("bunny", bunny),
    ("bulb", bulb), ("kite", kite), ("anchor", anchor), ("note", note), ("eye", eye), ("snowflake", snowflake),
    ("candle", candle), ("cactus", cactus), ("ghost", ghost), ("gem", gem), ("crown", crown), ("pencil", pencil),
    ("paperPlane", plane), ("turtle", turtle), ("owl", owl), ("clock", clock), ("hotAirBalloon", hot_air_balloon),
    ("wateringCan", watering_can), ("bee", bee), ("paw", paw),
]


def wobbled(stroke, rng):
    """The stroke bent by a smooth random offset, its ends kept close to where they were."""
    phase, frequency = rng.uniform(0, 2 * math.pi), rng.uniform(0.08, 0.16)
    out = []
    for i, (x, y) in enumerate(stroke):
        out.append((x + WOBBLE * math.sin(phase + frequency * i * STEP),
                    y + WOBBLE * math.cos(1.3 * phase + frequency * i * STEP)))
    return out


def main():
    rng = random.Random(20240611)
    doodles = []
    for name, make in DOODLES:
        strokes = []
        for stroke in make():
            stroke = wobbled(stroke, rng)
            strokes.append([[round(x, 1) for x, _ in stroke], [round(y, 1) for _, y in stroke]])
        doodles.append({"name": name, "strokes": strokes})
    path = sys.argv[1] if len(sys.argv) > 1 else "resources/data/doodles.json"
    with open(path, "w") as out:
        json.dump({"doodles": doodles}, out, separators=(",", ":"))
        out.write("\n")
    print(f"{len(doodles)} doodles written to {path}")


if __name__ == "__main__":
    main()
