"""What leaves a fighter's hand: arcs around the sheet's centre, things that fly, and the emblems of the big moves."""

import math

from ink import arc, blob, dab, dry_stroke, resample, spline, stroke
from ink.brush import even, leaf, nail
from ink.geometry import normals
from sheet import DARK, DEEP, FULL, polar


def crescent(s):
    def heavy_at_the_front(t):
        return leaf(t ** 1.6) ** 1.6

    s.paint([stroke(arc(0, 0, 88, 88, -80, 52), 56, heavy_at_the_front)], FULL, 0.25)
    s.paint(dry_stroke(arc(0, 0, 88, 88, 50, -85), 26, s.rng, leaf, 12, 0.2), DEEP, 0.85)
    s.paint([stroke(arc(0, 0, 108, 108, -75, 62), 26, heavy_at_the_front)])
    s.glint([stroke(arc(0, 0, 112, 112, -50, 58), 7, heavy_at_the_front)], 1)
    s.spatter(12, 118, 126, -60, 50, 2)


def sweep(s):
    s.paint(dry_stroke(arc(0, 0, 96, 96, 62, -85), 46, s.rng, nail, 22, 0.25))
    s.paint(dry_stroke(arc(0, 0, 58, 58, 50, -60), 14, s.rng, nail, 6, 0.2), DEEP, 0.7)
    s.paint([stroke(arc(0, 0, 122, 122, -50, 60), 4)], DARK)
    s.glint([stroke(arc(0, 0, 100, 100, -10, 56), 5)], 0.8)
    s.spatter(14, 70, 124, 55, 80, 3)


def wave(s):
    for i, (x, radius, width) in enumerate(((-70, 62, 10), (-42, 90, 17), (-12, 118, 28))):
        s.paint([stroke(arc(x, 0, radius, radius * 0.9, -62, 62), width, leaf)], FULL if i == 2 else DEEP, 0.5 + i / 4)
    s.paint([stroke([(-110, y * 0.5), (40, y)], 4) for y in (-50, -18, 16, 48)], DARK, 0.5)
    s.glint([stroke(arc(-12, 0, 120, 108, -42, 42), 7)])


def streak(s):
    def spearhead(t):
        return leaf(t ** 3) ** 1.3

    line = resample([(-126, 0), (126, 0)], 40)
    s.paint([stroke(line, 50, spearhead)], FULL, 0.25)
    s.paint(dry_stroke([(80, 0), (-126, 0)], 30, s.rng, even, 12, 0.1), DEEP, 0.8)
    s.paint([stroke(line, 24, spearhead)])
    s.paint([stroke(arc(x, 0, 12, radius, -100, 100), 4) for x, radius in ((10, 36), (48, 27))], DARK, 0.8)
    s.glint([stroke(line[8:-1], 8, spearhead)], 1)


def dart(s):
    s.paint([stroke(resample([(-126, 0), (50, 0)], 12), 20, lambda t: t)], FULL, 0.45)
    s.paint([dab(30, 0, 62, 15, angle) for angle in (164, 196)])
    s.paint([[(28, 0), (58, -17), (126, 0), (58, 17)]], DARK)
    s.paint([[(28, 0), (58, -17), (126, 0)]])
    s.glint([[(46, -1), (60, -7), (116, -1)]])


def sword(s):
    s.paint([stroke(resample([(-126, 0), (127, 0)], 20), 44)], FULL, 0.22)
    s.paint([[(-58, -9), (98, -8), (124, 0), (98, 8), (-58, 9)]])
    s.paint([[(-58, 0), (124, 0), (98, 8), (-58, 9)], stroke([(-100, 0), (-60, 0)], 9, even)], DEEP)
    s.paint([stroke(arc(-48, 0, 14, 23, 100, 260), 10), s.drop(-102, 0, 7)])
    s.paint([stroke(spline([(-104, 0), (-114, side), (-127, side * 0.6)]), 4) for side in (-9, 3, 11)])
    s.glint([stroke([(-54, -3), (116, -1)], 5)], 1)


def palm(s):
    s.glow(126, 0.55)
    fingers = [([(-10, y * 0.75), (length * 0.55, y), (length, y * 1.12)], 22)
               for y, length in ((-31, 88), (-6, 102), (19, 94), (42, 68))]
    fingers.append(([(-52, -22), (-26, -56), (10, -76)], 27))
    for line, width in fingers:
        s.paint([stroke(spline(line), width * 0.9, lambda t: leaf(0.3 + 0.7 * t ** 2), s.rng)], FULL, 0.55)
        s.paint(dry_stroke(spline(line)[::-1], width, s.rng, lambda t: leaf(0.03 + t * 0.6), 9, 0.35))
    s.paint([blob(-26, 4, 50, 44, s.rng, 0.08, 36)], FULL, 0.6)
    s.paint(dry_stroke([(-30, 4), (-128, 4)], 76, s.rng, lambda t: 1 - 0.35 * t, 20, 0.1), FULL, 0.8)
    s.paint(dry_stroke(arc(-26, 4, 38, 34, 0, 350), 22, s.rng, bristles=10, dry_from=0.5))
    s.spatter(18, 85, 122, largest=2.5)
    s.glint([stroke([polar(26 - i * 0.6, i * 17, -26, 4) for i in range(42)], 4)])
    s.glint([stroke(spline(line)[4:], 3) for line, _ in fingers], 0.6)


def taiji(s):
    s.glow(128, 0.5)
    s.paint([arc(0, 0, 80, 80, count=64)], DARK, 0.9)
    fish = arc(0, 0, 80, 80, -90, 90) + arc(0, 40, 40, 40, 90, 270) + arc(0, -40, 40, 40, 90, -90)
    s.paint([fish])
    s.paint([arc(0, 40, 11, 11)], DARK)
    s.glint([arc(0, -40, 11, 11)])
    s.paint(dry_stroke(arc(0, 0, 88, 88, 0, 355, 60), 9, s.rng, bristles=6))
    for trigram in range(8):
        middle = trigram * 45
        for row in range(3):
            spans = ((-12, 12),) if trigram >> row & 1 else ((-12, -2), (2, 12))
            radius = 102 + row * 9
            s.paint([stroke(arc(0, 0, radius, radius, middle + a, middle + b, 5), 5, even) for a, b in spans])


def dragon(s):
    def girth(t):
        return 0.08 + 0.92 * math.sin(min(1, t * 1.15) * math.pi * 0.62)

    spine = resample(spline([(-124, 8), (-100, -20), (-72, 2), (-48, 34), (-18, 14), (-2, -28), (28, -34), (48, -8),
                             (74, -4)], 10), 64)
    across = normals(spine)
    s.glow(80, 0.3, 45, -8)
    s.paint(dry_stroke(spine[::-1], 44, s.rng, nail, 14, 0.2), FULL, 0.22)
    for i in range(4, 60, 2):
        (x, y), (nx, ny) = spine[i], across[i]
        s.paint([dab(x, y, 6 + 17 * girth(i / 63), 7, math.degrees(math.atan2(ny, nx)) - 28)], DEEP)
    for x, y, lean in ((-52, 36, -1), (-28, 28, 1), (40, -12, -1), (54, -2, 1)):
        foot = (x + 17 * lean, y + 28)
        s.paint([stroke(spline([(x, y), (x - 7, y + 17), foot]), 9, lambda t: 1 - t / 2)], DEEP)
        s.paint([dab(*foot, 12, 4, 90 - 50 * lean + spread) for spread in (-55, -10, 35, 150)])
    s.paint([stroke(spine, 22, girth), *(dab(-118, 2, 22, 7, angle) for angle in (75, 105, 130))])
    for i in range(8, 62, 2):
        (x, y), (nx, ny), radius = spine[i], across[i], 4.5 * girth(i / 63)
        back = math.degrees(math.atan2(ny, nx)) - 90
        s.paint([stroke(arc(x + nx * radius * side, y + ny * radius * side, radius, radius, back - 80, back + 80, 6), 1.4)
                 for side in (-1, 1)], DEEP)
    s.glint([stroke([(x - nx * 8 * girth(i / 63), y - ny * 8 * girth(i / 63))
                     for i, ((x, y), (nx, ny)) in enumerate(zip(spine, across))], 3)], 0.7)
    _dragon_head(s)


def _dragon_head(s):
    s.paint([dab(80, -5, s.between(28, 38), 9, angle) for angle in range(115, 250, 19)], DEEP)
    s.paint([spline([(68, -12), (84, -21), (95, -15), (108, -14), (115, -19), (120, -11), (112, -6), (93, -2), (93, -2),
                     (112, 9), (106, 13), (88, 10), (70, 6)], 4, True)])
    s.paint([dab(x, 10, 15, 4, 115) for x in (88, 95, 102)], DEEP)
    s.paint([stroke([(84, -18), (97, -13)], 3)], DARK)
    for lift in (0, 7):
        horn = spline([(84 - lift, -18), (73 - lift, -34 + lift / 2), (54 - lift, -46 + lift)])
        s.glint([stroke(horn, 4.5, nail), dab(*horn[6], 12, 3, -85)])
    s.glint([dab(86, -13, 9, 4.5, 15), *(dab(x, -6, 6, 3, 85) for x in (103, 110)), dab(106, 7, 5, 3, -70)], 1)
    s.glint([stroke(spline([(114, -13), (124, -26), (112, -40), (98, -38), (88, -52)]), 1.8),
             stroke(spline([(114, -8), (124, 6), (118, 24), (102, 30), (96, 44)]), 1.8)])


def blot(s):
    """The ground of a floating number."""
    s.paint([blob(0, 0, 108, 84, s.rng, 0.16, 48)], FULL, 0.35)
    s.paint(dry_stroke([(-118, 8), (0, -4), (126, -8)], 150, s.rng, lambda t: leaf(0.06 + t * 0.86), 22, 0.7))


def pointer(s):
    """A piece's facing, on the rim of a portrait of radius 76."""
    s.paint([arc(0, 0, 74, 74, -48, 48) + [(88, 27), (127, 0), (88, -27)]])


PICTURES = (crescent, sweep, wave, streak, dart, sword, palm, taiji, dragon, blot, pointer)
