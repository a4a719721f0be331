"""Curves and seeded noise."""

import math
import random


def lerp(a, b, t):
    return a + (b - a) * t


def smoothstep(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


class Noise:
    """Smooth one-dimensional noise between -1 and 1; the same seed gives the same curve."""

    def __init__(self, seed):
        rng = random.Random(seed)
        self._values = [rng.uniform(-1, 1) for _ in range(64)]

    def __call__(self, x, octaves=1):
        total, weight = 0.0, 0.0
        for octave in range(octaves):
            position = x * 2**octave + octave * 17.3
            cell = math.floor(position)
            value = lerp(self._values[cell % 64], self._values[(cell + 1) % 64], smoothstep(position - cell))
            total += value / 2**octave
            weight += 1 / 2**octave
        return total / weight


def spline(points, steps=6, closed=False):
    """A Catmull-Rom curve through the points. Give a point twice to make a corner."""
    points = list(points)
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    curve = []
    for quad in zip(padded, padded[1:], padded[2:], padded[3:]):
        if quad[1] == quad[2]:
            continue
        for step in range(steps):
            t = step / steps
            curve.append(tuple(
                b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
                for a, b, c, d in zip(*quad)))
    return curve if closed else curve + [points[-1]]


def resample(points, count):
    """`count` points at equal distances along a line."""
    marks = [0.0]
    for a, b in zip(points, points[1:]):
        marks.append(marks[-1] + math.dist(a, b))
    result, segment = [], 0
    for i in range(count):
        distance = marks[-1] * i / (count - 1)
        while segment < len(points) - 2 and marks[segment + 1] < distance:
            segment += 1
        t = (distance - marks[segment]) / (marks[segment + 1] - marks[segment] or 1)
        (ax, ay), (bx, by) = points[segment], points[segment + 1]
        result.append((lerp(ax, bx, t), lerp(ay, by, t)))
    return result


def arc(x, y, rx, ry, start=0, end=360, count=32):
    """Points on an ellipse; angles are in degrees, clockwise from the right."""
    angles = (math.radians(lerp(start, end, i / count)) for i in range(count + 1))
    return [(x + rx * math.cos(angle), y + ry * math.sin(angle)) for angle in angles]


def normals(points):
    """The unit vector across the line at each of its points."""
    result = []
    for i in range(len(points)):
        (ax, ay), (bx, by) = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        length = math.hypot(bx - ax, by - ay) or 1
        result.append(((ay - by) / length, (bx - ax) / length))
    return result
