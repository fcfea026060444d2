#!/usr/bin/env python3
"""Writes resources/data/CP 1919 Pulsar.csv: a made-up stack of pulse profiles in the manner of the classic plot.

Each of the 80 rows is one pulse period sampled 300 times: a quiet noisy baseline with a main pulse near the middle
whose components wander and change strength from row to row. The output is fixed by the seed, so running the script
again gives the same file.
"""

import math
import pathlib
import random

ROWS = 80
SAMPLES = 300
SEED = 1919


def profile(rng: random.Random, row: int) -> list[float]:
    # Two to four components of the main pulse, near the middle of the period.
    components = []
    for _ in range(rng.randint(2, 4)):
        centre = 0.5 + rng.gauss(0, 0.03)
        width = rng.uniform(0.015, 0.04)
        height = rng.uniform(0.3, 1.0) * (0.6 + 0.4 * math.sin(row * 0.37 + rng.uniform(0, 1)) ** 2)
        components.append((centre, width, height))
    values = []
    for s in range(SAMPLES):
        x = s / (SAMPLES - 1)
        v = sum(h * math.exp(-(((x - c) / w) ** 2)) for c, w, h in components)
        v += rng.gauss(0, 0.012)  # receiver noise
        values.append(v)
    return values


def main() -> None:
    rng = random.Random(SEED)
    lines = [",".join(f"{v:.4f}" for v in profile(rng, row)) for row in range(ROWS)]
    out = pathlib.Path(__file__).resolve().parents[2] / "resources" / "data" / "CP 1919 Pulsar.csv"
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
