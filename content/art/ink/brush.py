"""Brush marks. Each is an outline to be filled, so that its width can swell and taper as a real brush does."""

import math

from .geometry import Noise, lerp, normals, resample


def leaf(t):
    """Pressure of a stroke that starts and ends in a point."""
    return max(0.0, math.sin(math.pi * t)) ** 0.6


def nail(t):
    """Pressure of a stroke that is set down firmly and lifted slowly."""
    return min(1.0, 0.55 + t * 5) * (1 - t) ** 0.6


def trunk(t):
    """Pressure of a stroke that thins without coming to a point."""
    return 1 - 0.72 * t


def even(_):
    return 1.0


def stroke(points, width, pressure=leaf, rng=None):
    """The outline of one stroke along the points. With `rng` the hand trembles."""
    if len(points) == 2:
        points = resample(points, 4)
    phase = rng.uniform(0, 100) if rng else 0
    left, right = [], []
    for i, ((x, y), (nx, ny)) in enumerate(zip(points, normals(points))):
        half = width / 2 * pressure(i / (len(points) - 1))
        if rng:
            half *= 1 + 0.35 * math.sin(phase + i * 0.55) + rng.uniform(-0.18, 0.18)
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    return left + right[::-1]


def dry_stroke(points, width, rng, pressure=even, bristles=28, dry_from=0.6):
    """The outlines of a broad stroke whose bristles part and run dry after `dry_from` of its length."""
    count = 70
    line = resample(points, count)
    across = normals(line)
    clumps = Noise(rng.random())
    marks = []
    for bristle in range(bristles):
        side = lerp(-1, 1, bristle / (bristles - 1))
        wander = Noise(rng.random())
        first = int(count * (0.05 * side * side + rng.uniform(0, 0.018)))
        reach = 0.72 + 0.4 * clumps(side * 4) - 0.45 * abs(side) ** 3 + rng.uniform(-0.2, 0.2)
        last = min(count, int(count * lerp(dry_from, 1, reach)))
        path, widths = [], []
        for i in range(first, last):
            t = i / (count - 1)
            offset = (side + 0.05 * wander(t * 7, 2)) * width / 2 * pressure(t)
            path.append((line[i][0] + across[i][0] * offset, line[i][1] + across[i][1] * offset))
            dryness = max(0.0, (t - dry_from) / (1 - dry_from)) + 0.5 * abs(side) ** 8
            load = max(0.0, 1 - dryness * (0.75 + 0.6 * wander(t * 14 + 30)))
            widths.append(load * pressure(t) * min(1, (last - 1 - i) / 5, 0.4 + i - first))
        if len(path) > 2:
            marks.append(stroke(path, 3 * width / bristles, lambda t, w=widths: w[round(t * (len(w) - 1))]))
    return marks


def dab(x, y, length, width, angle=0):
    """One touch of the brush tip from (x, y) towards `angle` degrees: a leaf, a petal, a dot of moss."""
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    outline = ((0, 0), (0.2, 0.45), (0.55, 0.45), (1, 0), (0.55, -0.45), (0.2, -0.45))
    return [(x + u * length * c - v * width * s, y + u * length * s + v * width * c) for u, v in outline]


def blob(x, y, rx, ry, rng, rough=0.2, count=18):
    """A pool of wash with an uneven edge."""
    waves = [(k, rng.uniform(0, math.tau)) for k in (2, 3, 5, 7)]
    outline = []
    for i in range(count):
        angle = -math.tau * i / count
        reach = 1 + rough * sum(math.sin(k * angle + phase) for k, phase in waves) / 2.5
        outline.append((x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)))
    return outline
