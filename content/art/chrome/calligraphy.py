"""The game's name, written with a large brush, and the plum blossom that a life's score is counted in."""

import math

from ink import CINNABAR, GOLD, INK, blob, dry_stroke, spline
from ink.painting import Painting
from ink.palette import SOOT

# A stroke is a list of (x, y, width) in a box of 400, and the share of it after which the brush runs dry.
LIU = [
    ([(52, 62, 6), (82, 80, 36), (102, 108, 30)], None),
    ([(18, 160, 6), (48, 176, 34), (68, 202, 26)], None),
    ([(30, 318, 10), (46, 352, 40), (76, 298, 24), (116, 216, 3)], None),
    ([(222, 16, 6), (250, 36, 36), (262, 62, 26)], None),
    ([(138, 116, 14), (165, 118, 29), (250, 101, 20), (330, 86, 29), (354, 89, 20)], None),
    ([(240, 108, 26), (212, 150, 23), (172, 194, 24)], None),
    ([(172, 195, 27), (240, 183, 18), (308, 166, 8)], None),
    ([(286, 134, 6), (316, 162, 28), (334, 194, 28)], None),
    ([(174, 232, 20), (181, 268, 30), (164, 328, 23), (112, 384, 3)], None),
    ([(235, 224, 20), (241, 252, 28), (240, 305, 23), (236, 356, 12)], None),
    ([(296, 218, 24), (299, 244, 29), (295, 300, 21), (304, 346, 25), (348, 363, 30), (404, 351, 34)], None),
    ([(405, 350, 32), (411, 318, 16), (412, 272, 2)], None),
]
NIAN = [
    ([(154, 8, 12), (163, 32, 39), (128, 90, 27), (60, 156, 3)], None),
    ([(140, 90, 12), (215, 78, 25), (292, 60, 32), (318, 62, 20)], None),
    ([(112, 180, 18), (200, 166, 22), (276, 152, 29), (298, 155, 18)], None),
    ([(113, 178, 27), (122, 214, 28), (129, 262, 20)], None),
    ([(2, 274, 12), (36, 280, 36), (200, 255, 24), (346, 241, 36), (392, 250, 27)], None),
    ([(207, 84, 24), (216, 116, 36), (216, 260, 37), (214, 400, 33), (206, 540, 12)], 0.5),
]


def _write(p, marks, dry_from):
    line = spline([(x, y) for x, y, _ in marks], 14)
    widths = [max(1, w) for w, _ in spline([(w, i) for i, (_, _, w) in enumerate(marks)], 14)]
    wet = len(line)
    if dry_from:
        widest = max(widths)
        p.fill(dry_stroke(line, widest * 0.9, p.rng, lambda t: widths[int(t * (len(widths) - 1))] / widest, 16,
                          dry_from), SOOT)
        wet = int(wet * dry_from * 1.1)
    # The tip leaves one ragged pool after another, and a paler one where the ink creeps into the paper.
    pools = []
    for i in range(wet - 1):
        steps = max(1, int(math.dist(line[i], line[i + 1]) * 4 / widths[i]))
        for step in range(steps):
            x, y = (a + (b - a) * step / steps for a, b in zip(line[i], line[i + 1]))
            pools.append((x, y, widths[i] / 2))
    p.fill([blob(x, y, r + 3, r + 3, p.rng, 0.2, 10) for x, y, r in pools[::3]], INK, 0.14)
    p.fill([blob(x, y, r, r, p.rng, 0.09, 12) for x, y, r in pools], SOOT)


def name():
    p = Painting("name", 880, 600)
    for x, y, character in ((14, 10, LIU), (462, 46, NIAN)):
        with p.at(x, y):
            for marks, dry_from in character:
                _write(p, marks, dry_from)
    return p


def blossom(is_open):
    p = Painting("blossom", 100, 100)
    turns = [math.tau * (i / 5 - 0.25) for i in range(5)]
    petals = [blob(50 + 26 * math.cos(turn), 52 + 26 * math.sin(turn), 20, 20, p.rng, 0.05) for turn in turns]
    p.fill(petals, CINNABAR if is_open else INK, 1 if is_open else 0.16)
    if is_open:
        tips = [(50 + 19 * math.cos(turn), 52 + 19 * math.sin(turn)) for turn in turns]
        p.lines([[(50, 52), tip] for tip in tips], "#f3dfa8", 2)
        for x, y in tips:
            p.ellipse(x, y, 3.2, 3.2, "#f3dfa8")
        p.ellipse(50, 52, 7, 7, GOLD)
    return p
