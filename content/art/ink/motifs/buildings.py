"""Timber halls, pagodas, walls and bridges. At scale 1 a hall of three bays is about 200 wide."""

import math

from ..brush import even, stroke
from ..geometry import arc, lerp, spline
from ..palette import CINNABAR, GAMBOGE, INK, OCHRE, PAPER, SOOT, UMBER, WHITE, mix

SLATE = "#55666c"
STONE = "#c9c2ae"
THATCH = "#c2a468"


def box(x, y, width, height):
    return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]


def block(p, outline, colour, line=1.3):
    """A flat colour inside a ruled contour."""
    p.shape(outline, p.tone(colour))
    p.lines([outline + outline[:1]], p.ink, line, 0.8)


def roof(p, y, half, ridge, rise, colour):
    """A hipped roof over x = 0 whose eaves lie at y and sweep up at the corners."""
    def rafter(u):
        lift = min(half * 0.15, rise * 0.5) * abs(u) ** 4
        return [(u * lerp(ridge, half, t**1.7), y - rise * (1 - t) ** 1.35 - lift * t**4)
                for t in (i / 6 for i in range(7))]

    eave = [rafter(i / 10)[-1] for i in range(-10, 11)]
    p.shape(eave + [(half * 0.72, y + 8), (-half * 0.72, y + 8)], p.tone(mix(SOOT, colour, 0.25)))
    p.shape(rafter(-1) + eave + rafter(1)[::-1], p.linear(0, y - rise, 0, y, [
        (0, p.tone(mix(colour, INK, 0.3)), 1), (1, p.tone(mix(colour, WHITE, 0.14)), 1)]))
    count = int(half / 8)
    p.lines([rafter(i / count)[::2] for i in range(1 - count, count)], p.ink, 0.9, 0.5)
    marks = [stroke(eave, 2.4, even)]
    for side in (-1, 1):
        tip = rafter(side)[-1]
        marks.append(stroke([*rafter(side), (tip[0] + side * 6, tip[1] - 7)], 4, lambda t: 1 - 0.9 * t**4))
        marks.append(stroke([(0, y - rise), (side * ridge * 0.8, y - rise - 1), (side * (ridge + 3), y - rise - 4),
                             (side * (ridge + 2), y - rise - 12)], 5, lambda t: 1 - 0.8 * t**3))
    p.fill(marks, p.ink)


def storey(p, y, half, height, wall, timber, lit=False):
    """The pillars and lattice doors of one floor that stands on y."""
    bays = max(1, round(half / 22)) | 1
    step = 2 * half / bays
    lefts = [-half + step * i for i in range(bays)]
    if wall:
        p.rect(-half, y - height, 2 * half, height, p.tone(wall))
        p.fill([box(x + step * 0.2, y - height * 0.72, step * 0.6, height * (0.72 if i == bays // 2 else 0.42))
                for i, x in enumerate(lefts)], "#f3c567" if lit else p.tone(mix(timber, SOOT, 0.6)), 0.9)
        p.lines([[(x + step * u, y - height * 0.72), (x + step * u, y - height * 0.3)]
                 for x in lefts for u in (0.35, 0.5, 0.65)], p.tone(timber if lit else wall), 0.9, 0.7)
    p.fill([box(x - 2.2, y - height, 4.4, height) for x in [*lefts, half]] + [box(-half, y - height, 2 * half, 11)],
           p.tone(timber))


def railing(p, left, right, y, colour, height=12):
    count = max(2, int((right - left) / 12))
    posts = [[(x, y), (x, y - height - 2)] for x in (lerp(left, right, i / count) for i in range(count + 1))]
    p.lines(posts + [[(left, y - up), (right, y - up)] for up in (0, height * 0.55, height)], p.tone(colour), 1.7)


def hall(p, x, y, scale=1, floors=1, half=72, tiles=SLATE, wall=PAPER, timber=CINNABAR, lit=False):
    with p.at(x, y, scale):
        block(p, box(-half - 16, -10, 2 * half + 32, 12), STONE)
        block(p, [(-15, -10), (15, -10), (20, 6), (-20, 6)], mix(STONE, WHITE, 0.5), 1)
        for floor in range(floors):
            level, span = -10 - floor * 66, half * (1 - 0.15 * floor)
            storey(p, level, span, 48, wall, timber, lit)
            if floor:
                railing(p, -span - 8, span + 8, level, timber)
            if floor == floors - 1:
                roof(p, level - 46, span + 32, span * 0.62, 44, tiles)
            else:
                roof(p, level - 46, span + 32, span * 0.85, 21, tiles)


def pavilion(p, x, y, scale=1, tiles=SLATE, timber=CINNABAR):
    with p.at(x, y, scale):
        block(p, box(-48, -6, 96, 9), STONE)
        storey(p, -6, 36, 58, None, timber)
        railing(p, -36, 36, -6, timber)
        roof(p, -62, 64, 1, 46, tiles)
        p.ellipse(0, -119, 4, 6, p.ink)


def pagoda(p, x, y, scale=1, floors=7, tiles=SLATE, wall=PAPER, timber=CINNABAR, lit=False):
    with p.at(x, y, scale):
        block(p, box(-62, -12, 124, 14), STONE)
        for floor in range(floors):
            level, half = -12 - floor * 50, lerp(46, 24, floor / floors)
            last = floor == floors - 1
            storey(p, level, half, 38, wall, timber, lit)
            railing(p, -half - 6, half + 6, level, timber, 7)
            roof(p, level - 35, half + 28, 1 if last else half * 0.85, 36 if last else 16, tiles)
        top = level - 70
        p.fill([stroke([(0, top), (0, top - 52)], 4, lambda t: 1 - t)]
               + [arc(0, top - 12 - i * 8, 8 - i * 1.6, 2.6, count=8) for i in range(4)], p.ink)


def house(p, x, y, scale=1, tall=58, lit=False):
    """A whitewashed town house with a stepped gable at one end."""
    with p.at(x, y, scale, p.rng.random() < 0.5):
        block(p, box(-62, -tall, 124, tall), WHITE, 1)
        p.rect(-62, -18, 124, 18, p.fade(-18, 0, p.ink, 0, 0.25))
        p.fill([box(-14, -32, 18, 32)], p.tone(mix(UMBER, INK, 0.5)))
        p.fill([box(u, 16 - tall, 14, 14) for u in (-46, 16)], GAMBOGE if lit else p.ink, 0.85)
        roof(p, -tall, 72, 58, 28, SLATE)
        steps = ((38, 18), (52, 40), (76, 18))
        block(p, [(38, 0), (38, -tall - 18), (52, -tall - 18), (52, -tall - 40), (76, -tall - 40), (76, -tall - 18),
                  (90, -tall - 18), (90, 0)], mix(WHITE, STONE, 0.3), 1)
        p.fill([box(u - 4, -tall - up - 4, 32 if up > 20 else 21, 5) for u, up in steps] + [box(59, 4 - tall, 10, 14)],
               p.ink)


def cottage(p, x, y, scale=1, thatch=THATCH, lit=False):
    with p.at(x, y, scale, p.rng.random() < 0.5):
        block(p, box(-58, -48, 116, 48), mix(PAPER, OCHRE, 0.3))
        p.shape(box(-34, -36, 24, 36), p.tone(mix(UMBER, INK, 0.5)))
        block(p, box(12, -34, 28, 18), GAMBOGE if lit else UMBER)
        p.lines([[(u, -34), (u, -16)] for u in (19, 26, 33)], p.ink, 1)
        p.rect(-58, -44, 116, 10, p.ink, 0.25)
        block(p, spline([(-80, -40), (-80, -40), (-60, -68), (-42, -90), (0, -89), (42, -91), (60, -68), (80, -40),
                         (80, -40), (0, -42)], 3, True), thatch, 1.6)
        straws = [(p.between(-1, 1), p.between(0, 0.7)) for _ in range(44)]
        p.lines([[(u * lerp(40, 77, k), lerp(-88, -38, k)) for k in (t, t + 0.3)] for u, t in straws], p.tone(UMBER), 1,
                0.6)


def rampart(p, left, right, y, height, colour=STONE, gates=()):
    """A battlemented wall; `gates` are the (x, half width) of its arches."""
    top, tooth = y - height, height * 0.11
    crest = []
    for i in range(int((right - left - 2 * tooth) / tooth / 2) + 1):
        x = left + tooth * (0.6 + 2 * i)
        crest += [(x, top), (x, top - tooth), (x + tooth * 1.3, top - tooth), (x + tooth * 1.3, top)]
    outline = [(left - tooth, y), *crest, (right + tooth, y)]
    block(p, outline, colour)
    p.shape(outline, p.fade(top, y, p.ink, 0.04, 0.28))
    bricks = [(p.between(left + tooth, right - 3 * tooth), top + tooth * p.rng.randint(1, 8))
              for _ in range(int((right - left) / tooth))]
    p.lines([[(x, level), (x + tooth * 2.4, level), (x + tooth * 2.4, level + tooth * 0.6)] for x, level in bricks],
            p.ink, 1, 0.25)
    for x, half in gates:
        for rim, shade in ((1.2, mix(colour, WHITE, 0.4)), (1, mix(SOOT, colour, 0.2))):
            block(p, [(x - half * rim, y), *arc(x, y - half * 1.4, half * rim, half * rim, 180, 360, 12),
                      (x + half * rim, y)], shade, 1)


def archway(p, x, y, scale=1, tiles=SLATE, timber=CINNABAR):
    """A memorial gate of four pillars and three roofs."""
    with p.at(x, y, scale):
        p.fill([box(u - 4, -up, 8, up) for u, up in ((-92, 90), (-40, 130), (40, 130), (92, 90))]
               + [box(-98, -up, 196, 7) for up in (72, 88)] + [box(-46, -126, 92, 9)], p.tone(timber))
        p.fill([box(u - 8, -14, 16, 15) for u in (-92, -40, 40, 92)], p.tone(STONE))
        block(p, box(-22, -114, 44, 21), mix(GAMBOGE, UMBER, 0.3))
        for u, level, half in ((-72, -94, 42), (72, -94, 42), (0, -132, 68)):
            with p.at(u, 0):
                roof(p, level, half, half * 0.55, 24, tiles)


def bridge(p, x, y, scale=1):
    """A moon bridge, 480 long at scale 1, with its reflection."""
    with p.at(x, y, scale):
        deck = [(u, -22 - 104 * math.cos(u / 240 * math.pi / 2) ** 2) for u in range(-240, 241, 20)]
        outline = [(-240, 0), *deck, (240, 0), *arc(0, 0, 88, 96, 0, -180, 18)]
        p.shape([(u, -v * 0.8) for u, v in outline], p.fade(0, 110, p.ink), 0.25)
        p.shape(arc(0, 0, 88, 96, 0, -180, 18) + arc(10, 0, 76, 84, -180, 0, 18), p.ink, 0.6)
        block(p, outline, mix(STONE, WHITE, 0.25), 2)
        inner, outer = arc(0, 0, 88, 96, 180, 360, 16), arc(0, 0, 104, 112, 180, 360, 16)
        courses = [[(side * (112 + row * 9 % 20), -row * 15), (side * (225 - row * 21), -row * 15)]
                   for side in (-1, 1) for row in range(1, 5)]
        p.lines([outer, *map(list, zip(inner, outer)), *courses], p.ink, 1.1, 0.5)
        p.lines([[(u, v - up) for u, v in deck] for up in (9, 19)] + [[(u, v), (u, v - 26)] for u, v in deck[::2]],
                p.tone(SLATE), 2.8)


def stairs(p, points, width):
    """Stone steps that climb along the points, narrowing as they go."""
    line = spline(points, 9)
    halves = [width / 2 * lerp(1, 0.45, i / len(line)) for i in range(len(line))]
    treads = [[(x - half, y), (x + half, y)] for (x, y), half in zip(line, halves)]
    p.shape([tread[0] for tread in treads] + [tread[1] for tread in treads[::-1]],
            p.fade(line[5][1], line[0][1], p.tone(mix(STONE, WHITE, 0.55))), 0.92)
    p.lines(treads[2:], p.ink, 1.5, 0.55)


def fence(p, points, height, colour=UMBER, pointed=False):
    line = spline(points, 12)
    stakes = [stroke([(x, y), (x + p.between(-2, 2), y - height * p.between(0.85, 1.1))],
                     height * (0.2 if pointed else 0.08),
                     lambda t: 0 if pointed and t == 1 else 1) for x, y in line]
    p.fill(stakes, p.tone(colour))
    p.lines([[(x, y - height * up) for x, y in line] for up in (0.3, 0.62)], p.ink, 1.6, 0.7)


def lantern(p, x, y, size, colour="#d5502f"):
    p.glow(x, y, size * 3.4, size * 3.4, mix(colour, GAMBOGE, 0.5), 0.4)
    p.lines([[(x, y - size * 2), (x, y + size * 2.1)]], p.ink, size * 0.12)
    p.ellipse(x, y, size, size * 1.1, p.radial([(0, mix(colour, "#ffe9a8", 0.7), 1), (1, colour, 1)]))
    p.lines([arc(x, y, size * 0.5, size * 1.1, count=12)], UMBER, size * 0.05, 0.5)
    p.fill([box(x - size * 0.4, y + side * size * 1.1 - size * 0.12, size * 0.8, size * 0.24) for side in (-1, 1)],
           p.ink)


def banner(p, x, y, height, colour=CINNABAR, flip=False):
    with p.at(x, y, height / 200, flip):
        p.shape(stroke([(0, 0), (0, -212)], 4.5, lambda t: 1 - 0.6 * t), p.ink)
        fringe = [(lerp(104, 2, i / 14) + i % 2 * 13, lerp(-166, -120, i / 14) + i % 2 * 8) for i in range(15)]
        block(p, [(2, -190), *fringe], mix(GAMBOGE, PAPER, 0.4), 1)
        block(p, spline([(2, -196), (2, -196), (32, -193), (64, -177), (106, -169), (106, -169), (54, -147), (2, -124),
                         (2, -124)], 4), colour, 1)
        p.fill([stroke(spline([(10, y), (30, y + 1), (56, (y - 165) / 2 + 3)], 3), 3) for y in (-180, -160)], p.ink,
               0.25)
        p.shape(stroke(spline([(2, -200), (30, -210), (58, -198), (88, -202)]), 4), p.tone(colour))
