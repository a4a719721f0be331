"""The pen that every icon is drawn with: ink outlines, heavier on the shadow side, around graded washes.

The origin is the middle of the picture. Paths are SVG paths of absolute M, L, Q, C and Z, one letter a segment.
"""
import math
import re
from contextlib import contextmanager
from functools import lru_cache

from colours import INK, PAPER, WHITE, dark, light, mix

LINE = 2.1


def segments(path):
    """Splits a path into (letter, points) pairs."""
    for letter, text in re.findall(r"([MLQCZ])([^MLQCZ]*)", path):
        numbers = [float(number) for number in re.findall(r"-?\d*\.?\d+", text)]
        yield letter, list(zip(numbers[::2], numbers[1::2]))


def coordinates(points):
    return " ".join(f"{round(x, 1):g} {round(y, 1):g}" for x, y in points)


def polygon(points):
    return f"M{coordinates(points[:1])}L{coordinates(points[1:])}Z"


def polar(radius, degrees):
    """The point at a bearing: 0 is straight up, 90 to the right."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(tips, outer, inner):
    return polygon([polar(inner if i % 2 else outer, i * 180 / tips) for i in range(tips * 2)])


@lru_cache(maxsize=None)
def mirrored(half):
    """Closes the right half of a symmetrical outline, which starts and ends on the vertical axis."""
    parts = list(segments(half))
    way_back = ""
    for (letter, points), (_, before) in zip(parts[:0:-1], parts[-2::-1]):
        way_back += letter + coordinates((-x, y) for x, y in points[-2::-1] + before[-1:])
    return half + way_back + "Z"


def _bezier(points, t):
    while len(points) > 1:
        points = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(points, points[1:])]
    return points[0]


@lru_cache(maxsize=None)
def _tapered(path, width):
    """The outline of brush strokes that land softly, swell and lift to a point."""
    spines = []
    for letter, points in segments(path):
        if letter == "M":
            spines.append(points)
        else:
            curve, steps = spines[-1][-1:] + points, 2 + 3 * len(points)
            spines[-1] += [_bezier(curve, (step + 1) / steps) for step in range(steps)]
    outline = ""
    for spine in spines:
        left, right, last = [], [], len(spine) - 1
        for i, (x, y) in enumerate(spine):
            (ax, ay), (bx, by) = spine[max(i - 1, 0)], spine[min(i + 1, last)]
            reach = width / 2 * (0.12 + 0.88 * math.sin(math.pi * (0.04 + 0.955 * i / last) ** 0.75))
            reach /= math.hypot(bx - ax, by - ay) or 1
            left.append((x + (ay - by) * reach, y + (bx - ax) * reach))
            right.append((x - (ay - by) * reach, y - (bx - ax) * reach))
        outline += polygon(left + right[::-1])
    return outline


@lru_cache(maxsize=None)
def oval(x, y, rx, ry=None):
    ry = ry or rx
    kx, ky = rx * 0.552, ry * 0.552
    quarters = ([(x + kx, y - ry), (x + rx, y - ky), (x + rx, y)], [(x + rx, y + ky), (x + kx, y + ry), (x, y + ry)],
                [(x - kx, y + ry), (x - rx, y + ky), (x - rx, y)], [(x - rx, y - ky), (x - kx, y - ry), (x, y - ry)])
    return f"M{coordinates([(x, y - ry)])}" + "".join("C" + coordinates(quarter) for quarter in quarters) + "Z"


def rectangle(left, top, right, bottom, r=2):
    return (f"M{left + r} {top}L{right - r} {top}Q{right} {top} {right} {top + r}L{right} {bottom - r}"
            f"Q{right} {bottom} {right - r} {bottom}L{left + r} {bottom}Q{left} {bottom} {left} {bottom - r}"
            f"L{left} {top + r}Q{left} {top} {left + r} {top}Z")


class Pen:
    def __init__(self, width=160, height=160):
        self._size = width, height
        self._marks = []
        self._gradients = {}
        self._scale = 1

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, flip=False):
        """Draws the enclosed marks moved, scaled, turned clockwise or flipped left to right."""
        self._marks.append(f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:g}) '
                           f'scale({-scale if flip else scale:g} {scale:g})">')
        outer, self._scale = self._scale, self._scale * scale
        yield
        self._scale = outer
        self._marks.append("</g>")

    def both_sides(self):
        """A loop whose body is drawn twice, the second time mirrored."""
        for flip in (False, True):
            with self.at(flip=flip):
                yield

    def around(self, count, start=0):
        """A loop whose body is drawn at even turns about the origin."""
        for i in range(count):
            with self.at(turn=start + 360 * i / count):
                yield i

    def shape(self, path, colour):
        """An inked outline filled with a wash that is lit from the upper left."""
        weight = self._weight()
        self._marks.append(f'<path d="{path}" fill="{INK}" stroke="{INK}" stroke-width="{weight:.1f}" '
                           f'transform="translate({weight * 0.55:.1f} {weight * 0.6:.1f})"/>'
                           f'<path d="{path}" fill="{self._graded(colour)}" stroke="{INK}" '
                           f'stroke-width="{weight * 0.7:.1f}"/>')

    def disc(self, x, y, radius, colour, height=None):
        self.shape(oval(x, y, radius, height), colour)

    def box(self, left, top, right, bottom, colour, rounding=2):
        self.shape(rectangle(left, top, right, bottom, rounding), colour)

    def rod(self, path, width, colour):
        """An inked cord, stem or shaft of even width."""
        self.line(path, width + 2 * self._weight(), INK)
        self.line(path, width, colour)
        if width >= 5:
            with self.at(-width * 0.16, -width * 0.12):
                self.line(path, width * 0.35, light(colour, 0.35))

    def wash(self, path, colour, opacity=1):
        self._marks.append(f'<path d="{path}" fill="{colour}" fill-opacity="{opacity:g}"/>')

    def graded_wash(self, path, colour):
        self.wash(path, self._graded(colour))

    def dot(self, x, y, radius, colour=INK, opacity=1):
        self._marks.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="{colour}" '
                           f'fill-opacity="{opacity:g}"/>')

    def line(self, path, width=1.3, colour=INK, opacity=1):
        self._marks.append(f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:.1f}" '
                           f'stroke-opacity="{opacity:g}"/>')

    def brush(self, path, width=2.6, colour=INK, opacity=1):
        self.wash(_tapered(path, width), colour, opacity)

    def shine(self, path, width=4):
        self.brush(path, width, WHITE, 0.55)

    def glow(self, x, y, radius, colour, opacity=0.7):
        name = f"glow{colour[1:]}"
        self._gradients[name] = (f'<radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5">'
                                 f'<stop offset="0.3" stop-color="{colour}"/>'
                                 f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
        self.dot(x, y, radius, f"url(#{name})", opacity)

    def sparkle(self, x, y, size=9, colour=WHITE):
        with self.at(x, y):
            self.wash(star(4, size, size * 0.25), colour)
            self.line(star(4, size, size * 0.25), 0.7, INK, 0.55)

    def shadow(self, y, width):
        """The pale pool of ink that a standing object rests in."""
        self.wash(oval(3, y, width, 7), INK, 0.1)
        self.wash(oval(5, y, width * 0.75, 4.5), INK, 0.12)

    def text(self, x, y, size, text, colour=INK):
        self._marks.append(f'<text x="{x - size * len(text) / 2:.1f}" y="{y + size * 0.36:.1f}" font-size="{size}" '
                           f'font-family="LXGW WenKai" font-weight="bold" fill="{colour}">{text}</text>')

    def svg(self):
        width, height = self._size
        return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{width}" '
                f'height="{height}" viewBox="0 0 {width} {height}"><defs>{"".join(self._gradients.values())}</defs>'
                f'<g transform="translate({width / 2:g} {height / 2:g})" stroke-linecap="round" '
                f'stroke-linejoin="round">{"".join(self._marks)}</g></svg>\n')

    def _weight(self):
        # An object drawn small keeps most of its line weight, or it would fade out of the picture.
        return LINE / self._scale ** 0.6

    def _graded(self, colour):
        name = f"wash{colour[1:]}"
        self._gradients[name] = (f'<linearGradient id="{name}" x1="0.1" y1="0" x2="0.85" y2="1">'
                                 f'<stop offset="0" stop-color="{light(colour, 0.58)}"/>'
                                 f'<stop offset="0.5" stop-color="{mix(colour, PAPER, 0.16)}"/>'
                                 f'<stop offset="1" stop-color="{dark(colour, 0.14)}"/></linearGradient>')
        return f"url(#{name})"
