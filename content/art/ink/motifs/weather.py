"""Sky and water."""

import math

from ..brush import dab, stroke
from ..geometry import arc, lerp
from ..palette import CINNABAR, INDIGO, WHITE, mix


def sun(p, x, y, radius, colour=CINNABAR, opacity=0.85):
    p.glow(x, y, radius * 2.8, radius * 2.8, colour, 0.22)
    p.ellipse(x, y, radius, radius, p.fade(y - radius, y + radius, colour, 1, 0.6), opacity)


def mist(p, y, thickness, opacity=0.85, left=0, right=None, colour=None):
    """A loose band of mist."""
    right = p.width if right is None else right
    for i in range(3):
        p.glow(lerp(left, right, (i + p.between(0.2, 0.8)) / 3), y + p.between(-0.35, 0.35) * thickness,
               (right - left) * p.between(0.3, 0.42), thickness * p.between(0.7, 1.1), colour or p.air, opacity)


def streaks(p, x, y, width, colour=WHITE, opacity=0.5):
    """Long thin clouds."""
    for _ in range(4):
        start, level = x + p.between(-0.7, -0.1) * width, y + p.between(-0.07, 0.07) * width
        noise, length = p.noise(), width * p.between(0.5, 1)
        p.shape(stroke([(start + length * i / 18, level + 5 * noise(i * 0.3)) for i in range(19)],
                       width * p.between(0.015, 0.04), lambda t: math.sin(math.pi * t) ** 2), colour, opacity)


def curl(x, y, radius, start=0, turns=1.4, direction=1):
    """A spiral that winds inwards from `start` degrees."""
    points = []
    for i in range(29):
        angle, reach = math.radians(start) + direction * math.tau * turns * i / 28, radius * (1 - 0.85 * i / 28)
        points.append((x + reach * math.cos(angle), y + reach * 0.8 * math.sin(angle)))
    return points


def cloud(p, x, y, scale=1, flip=False, line=INDIGO):
    """An auspicious cloud of curled lobes with a trailing tail, about 520 wide."""
    edge = mix(line, WHITE, 0.3)
    with p.at(x, y, scale, flip):
        for level, start, end in ((28, -250, 60), (46, -90, 280)):
            tail = [(lerp(start, end, i / 24), level + 9 * math.sin(i / 3.6)) for i in range(25)]
            outline = stroke(tail, 34, lambda t: math.sin(math.pi * t) ** 1.5)
            p.shape(outline, WHITE, 0.92)
            p.fill([stroke(outline[:25], 2.6), stroke(outline[25:], 2.6)], edge, 0.7)
        for cx, cy, radius in ((-20, -32, 54), (55, -12, 44), (-92, -2, 42), (112, 18, 31), (-146, 20, 26),
                               (30, 26, 38), (-42, 26, 36)):
            cx, radius = cx + p.between(-7, 7), radius * p.between(0.88, 1.12)
            p.ellipse(cx, cy, radius, radius * 0.8, p.radial([(0, mix(WHITE, line, 0.16), 1), (0.8, WHITE, 1)]))
            turn = 1 if cx < 0 else -1
            p.shape(stroke(arc(cx, cy, radius, radius * 0.8, 90 + 40 * turn, 90 + 220 * turn, 14)[:-1]
                           + curl(cx, cy, radius, 90 + 220 * turn, 1.3, turn), 3.4), edge, 0.85)


def water(p, top, bottom, colour=INDIGO, opacity=0.3):
    stops = [(0, colour, 0), (0.2, colour, 1), (0.55, colour, 0.7), (1, colour, 0)]
    p.rect(0, top, p.width, bottom - top, p.linear(0, top, 0, bottom, stops), opacity)


def ripples(p, box, count, colour=None, opacity=0.3):
    left, top, right, bottom = box
    marks = []
    for _ in range(count):
        t = p.rng.random()
        x, y = p.between(left, right), lerp(top, bottom, t)
        for row in range(p.rng.randint(1, 3)):
            length, start = p.between(35, 110) * (0.6 + t), x + p.between(-35, 35)
            marks.append(stroke([(start + length * (i / 6 - 0.5), y + row * 8 + (1 + t) * math.sin(i * 1.4))
                                 for i in range(7)], 1.4 + 1.4 * t))
    p.fill(marks, colour or p.ink, opacity)


def waves(p, top, bottom, colour, rows):
    """Open sea: rows of combed swells with foam on their crests."""
    for row in range(rows):
        t = row / (rows - 1)
        y, size = lerp(top, bottom, t**1.3), lerp(75, 190, t)
        bodies, combs, foam = [], [], []
        x = -p.between(0, size)
        while x < p.width + size:
            rise, level = size * p.between(0.22, 0.46), y + p.between(-0.13, 0.13) * size

            def swell(k):
                return [(x + size * (i / 6 - 1) + k * rise * 0.7 * math.sin(i * math.pi / 12),
                         level - k * rise * math.sin(i * math.pi / 12) ** 2) for i in range(13)]

            bodies.append(swell(1) + [(x + size, y + size * 0.5), (x - size, y + size * 0.5)])
            combs += [swell(k)[2:11] for k in (0.78, 0.55, 0.3)]
            foam.append(stroke(swell(1)[1:12], 3 + 6 * t))
            x += size * p.between(1.35, 1.7)
        p.fill(bodies, p.linear(0, y - size * 0.35, 0, y + size * 0.5, [
            (0, mix(colour, p.air, 0.4 - 0.35 * t), 1), (0.55, mix(colour, p.air, 0.55), 1),
            (1, mix(colour, p.air, 0.7), 0)]))
        p.lines(combs, mix(colour, p.ink, 0.5), 1, 0.5)
        p.fill(foam, WHITE, 0.9)


def waterfall(p, x, top, bottom, width):
    def thread(across, first=0, last=12):
        return [(x + across * width * (0.08 + 0.55 * math.sqrt(i / 12)) + width * 0.25 * math.sqrt(i / 12),
                 lerp(top, bottom, i / 12))
                for i in range(first, last + 1)]

    p.fill([stroke(thread(side), width * 0.8, rng=p.rng) for side in (-1.2, 1.2)], p.fade(top, bottom, p.ink), 0.5)
    p.shape(thread(-1) + thread(1)[::-1], p.fade(lerp(top, bottom, 0.7), bottom, WHITE))
    starts = [p.rng.randint(0, 6) for _ in range(9)]
    p.fill([stroke(thread(p.between(-0.9, 0.9), first, first + 5), 1.6) for first in starts], INDIGO, 0.4)
    p.fill([dab(x - width * 0.7, top + p.between(-6, 8), width * p.between(0.6, 1.3), width * 0.4, p.between(-30, 30))
            for _ in range(4)], p.ink, 0.7)
    p.glow(x, bottom - width, width * 4, width * 2, WHITE, 0.9)


def drift(p, box, count, colour, size=12, opacity=0.8):
    """Petals, leaves or sparks on the wind."""
    left, top, right, bottom = box
    p.fill([dab(p.between(left, right), p.between(top, bottom), size * p.between(0.6, 1.3), size * 0.55,
                p.between(0, 360)) for _ in range(count)], colour, opacity)
