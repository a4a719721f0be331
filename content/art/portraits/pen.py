"""The fine-line pen of the portraits.

A curve is written as points, "x,y x,y x,y!", through which a spline runs; "!" makes a point a corner. x is measured
from the middle of the picture, so that one half of a face can be mirrored to make the other.
"""

import math

VIEW_BOX = "-232 6 464 464"
INK = "#3a302e"
GOLD = "#cfa94e"
SILVER = "#dfe5e8"
JADE = "#8fbfa3"
CINNABAR = "#b5482f"
WHITE = "#f7f3e8"


def points(curve):
    """The (x, y, is_corner) triples of a curve given as text or as tuples."""
    if isinstance(curve, str):
        return [(*map(float, word.rstrip("!").split(",")), word.endswith("!")) for word in curve.split()]
    return [(p[0], p[1], len(p) > 2 and p[2]) for p in curve]


def moved(curve, sx=1.0, dx=0.0, dy=0.0):
    return [(x * sx + dx, y + dy, corner) for x, y, corner in points(curve)]


def flip(curve):
    return moved(curve, -1)


def both(curve):
    return points(curve), flip(curve)


def whole(half):
    """The symmetrical outline whose right half is given."""
    right = points(half)
    return right + [p for p in reversed(flip(right)) if p[0] != 0]


def oval(cx, cy, rx, ry, angle=0.0):
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    ring = [(rx * math.cos(i * math.pi / 5), ry * math.sin(i * math.pi / 5)) for i in range(10)]
    return [(cx + x * cos - y * sin, cy + x * sin + y * cos) for x, y in ring]


def mix(a, b, share):
    """Colour a with a share of colour b."""
    channels = (int(a[i:i + 2], 16) * (1 - share) + int(b[i:i + 2], 16) * share for i in (1, 3, 5))
    return "#" + "".join(f"{round(c):02x}" for c in channels)


def darker(colour, share=0.25):
    return mix(colour, "#1c1a26", share)


def lighter(colour, share=0.25):
    return mix(colour, "#fffaf0", share)


def _segments(curve, closed):
    pts = points(curve)

    def tangent(i, chord):
        if pts[i][2] or (not closed and i in (0, len(pts) - 1)):
            return chord[0] / 4, chord[1] / 4
        before, after = pts[i - 1], pts[(i + 1) % len(pts)]
        dx, dy = after[0] - before[0], after[1] - before[1]
        scale = 0.35 * math.hypot(*chord) / (math.hypot(dx, dy) or 1)
        return dx * scale, dy * scale

    for i in range(len(pts) - (0 if closed else 1)):
        j = (i + 1) % len(pts)
        a, b = pts[i][:2], pts[j][:2]
        chord = (b[0] - a[0], b[1] - a[1])
        ta, tb = tangent(i, chord), tangent(j, chord)
        yield a, (a[0] + ta[0], a[1] + ta[1]), (b[0] - tb[0], b[1] - tb[1]), b


def along(curve, count):
    """count points at even distances along an open curve."""
    dense = []
    for segment in _segments(curve, False):
        for step in range(9):
            t = step / 8
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
            dense.append(tuple(sum(w * p[k] for w, p in zip(weights, segment)) for k in (0, 1)))
    run = [0.0]
    for a, b in zip(dense, dense[1:]):
        run.append(run[-1] + math.dist(a, b))
    result, i = [], 1
    for n in range(count):
        goal = run[-1] * n / (count - 1)
        while i < len(run) - 1 and run[i] < goal:
            i += 1
        t = (goal - run[i - 1]) / (run[i] - run[i - 1] or 1)
        result.append(tuple(dense[i - 1][k] * (1 - t) + dense[i][k] * t for k in (0, 1)))
    return result


def between(first, second, share, count=6):
    return [(a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)
            for a, b in zip(along(first, count), along(second, count))]


def swell(spine, width, peak=0.5, ends=0.0):
    """The outline of a brush stroke that is widest at `peak`; `ends` is the share of the width left at its tips."""
    count = 9
    pts = along(spine, count)
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        t = i / (count - 1)
        rise = t / peak if t < peak else (1 - t) / (1 - peak)
        half = width / 2 * (ends + (1 - ends) * math.sin(rise * math.pi / 2))
        a, b = pts[max(i - 1, 0)], pts[min(i + 1, count - 1)]
        scale = half / (math.dist(a, b) or 1)
        nx, ny = (a[1] - b[1]) * scale, (b[0] - a[0]) * scale
        tip = i in (0, count - 1)
        left.append((x + nx, y + ny, tip))
        right.append((x - nx, y - ny, tip))
    return left + right[::-1]


class Layer:
    """One picture. `turn` slides the middle of the head sideways, which turns a mirrored face a little away."""

    def __init__(self, turn=0.0):
        self.turn = turn
        self._transform = ""
        self._defs = []
        self._body = []

    def _x(self, x):
        return x - self.turn * max(0.0, 1 - (x / 80) ** 2)

    def _data(self, curve, closed):
        # Steps are shorter to write than places; they are taken between rounded places so that errors do not add up.
        segments = [[(round(self._x(x) * 10), round(y * 10)) for x, y in s] for s in _segments(curve, closed)]
        steps = " ".join(f"{(x - s[0][0]) / 10:g} {(y - s[0][1]) / 10:g}" for s in segments for x, y in s[1:])
        x, y = segments[0][0]
        return f"M{x / 10:g} {y / 10:g}c{steps.replace(' -', '-')}{'z' if closed else ''}"

    def _gradient(self, kind, geometry, stops):
        name = f"g{len(self._defs)}"
        body = "".join(f'<stop offset="{at}" stop-color="{c}" stop-opacity="{a}"/>' for at, c, a in stops)
        self._defs.append(f'<{kind}Gradient id="{name}" {geometry}>{body}</{kind}Gradient>')
        return f"url(#{name})"

    def fade(self, top, bottom, top_opacity=1, bottom_opacity=1):
        """A fill that changes from the top of a shape to its bottom."""
        return self._gradient("linear", 'x1="0" y1="0" x2="0" y2="1"',
                              [(0, top, top_opacity), (1, bottom, bottom_opacity)])

    def shape(self, curve, fill, line=INK, width=1.6):
        self._body.append(f'<path d="{self._data(curve, True)}" fill="{fill}" stroke="{line}" stroke-width="{width}"/>')

    def shaded(self, curve, colour, line=INK, width=1.6):
        self.shape(curve, self.fade(lighter(colour, 0.14), darker(colour, 0.14)), line, width)

    def wash(self, curve, fill, opacity=1.0):
        self._body.append(f'<path d="{self._data(curve, True)}" fill="{fill}" fill-opacity="{opacity}"/>')

    def line(self, curve, width=1.4, colour=INK, opacity=1.0):
        self._body.append(f'<path d="{self._data(curve, False)}" fill="none" stroke="{colour}" '
                          f'stroke-width="{width}" stroke-opacity="{opacity}"/>')

    def stroke(self, curve, width=2.4, colour=INK, opacity=1.0, peak=0.5):
        self.wash(swell(curve, width, peak), colour, opacity)

    def band(self, spine, width, colour, line=INK):
        self.shape(swell(spine, width, ends=1), colour, line, 1.4)

    def dot(self, x, y, radius, fill, line="none"):
        self._body.append(f'<circle cx="{self._x(x):.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="{fill}" '
                          f'stroke="{line}" stroke-width="1.1"/>')

    def glow(self, x, y, rx, ry, colour, opacity):
        fill = self._gradient("radial", 'cx="0.5" cy="0.5" r="0.5"',
                              [(0, colour, opacity), (0.5, colour, round(opacity * 0.55, 2)), (1, colour, 0)])
        self._body.append(f'<ellipse cx="{self._x(x):.1f}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}"/>')

    def strands(self, first, second, count, colour, width=1.0, opacity=1.0):
        """Fine lines that change gradually from one curve into another."""
        for i in range(count):
            self.line(between(first, second, (i + 0.5) / count, 5), width, colour, opacity)

    def blossom(self, x, y, radius, colour, heart=GOLD):
        for i in range(5):
            angle = i * 72 - 80
            cx, cy = (radius * 0.58 * f(math.radians(angle)) for f in (math.cos, math.sin))
            self.dot(x + cx, y + cy, radius * 0.46, colour, darker(colour, 0.3))
        self.dot(x, y, radius * 0.45, lighter(colour, 0.45))
        self.dot(x, y, radius * 0.2, heart)

    def scaled(self, sx, sy, about_y, dy=0):
        """Scales the whole picture about the point (0, about_y), and moves it down by dy."""
        self._transform = f' transform="matrix({sx} 0 0 {sy} 0 {about_y * (1 - sy) + dy:.1f})"'
        return self

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="{VIEW_BOX}">'
                f'<defs>{"".join(self._defs)}</defs>'
                f'<g stroke-linecap="round" stroke-linejoin="round"{self._transform}>'
                f'{"".join(self._body)}</g></svg>\n')
