"""A sheet of paper with a hand of its own and air that pales whatever is far away."""

import random
from contextlib import contextmanager

from .brush import blob
from .geometry import Noise, spline
from .palette import INK, PAPER, UMBER, WHITE, mix
from .svg import Svg

EDGES_PER_PATH = 120
LINES_PER_PATH = 16


class Painting(Svg):
    def __init__(self, seed, width=1080, height=1920, air=PAPER):
        super().__init__(width, height)
        self.rng = random.Random(seed)
        self.air = air
        self._haze = 0.0

    def between(self, low, high):
        return self.rng.uniform(low, high)

    def noise(self):
        return Noise(self.rng.random())

    def tone(self, colour):
        """A colour as it looks from the present distance."""
        return mix(colour, self.air, self._haze)

    @property
    def ink(self):
        return self.tone(INK)

    @contextmanager
    def far(self, haze):
        """Motifs painted in the body of the `with` statement sink into the air: 0 is at hand, 1 is lost."""
        before, self._haze = self._haze, haze
        yield
        self._haze = before

    def fill(self, shapes, paint, opacity=1):
        """Lays marks down a handful at a time: Qt's rasteriser is slower on a path of thousands of edges."""
        batch, edges = [], 0
        for shape in shapes:
            batch.append(shape)
            edges += len(shape)
            if edges > EDGES_PER_PATH:
                super().fill(batch, paint, opacity)
                batch, edges = [], 0
        super().fill(batch, paint, opacity)

    def lines(self, lines, paint, width, opacity=1):
        for start in range(0, len(lines), LINES_PER_PATH):
            super().lines(lines[start:start + LINES_PER_PATH], paint, width, opacity)

    def sky(self, *bands):
        """Covers the sheet with a wash graded through (y, colour) bands."""
        stops = [(y / self.height, colour, 1) for y, colour in bands]
        self.rect(0, 0, self.width, self.height, self.linear(0, 0, 0, self.height, stops))

    def veil(self, top, bottom, opacity=1):
        """Lets the picture dissolve into the air from y = top down to y = bottom."""
        self.rect(0, top, self.width, self.height - top, self.fade(top, bottom, self.air, 0, opacity))

    def grain(self, strength=1):
        """The fibres and stains of the paper, showing through everything painted so far."""
        def spot():
            return self.between(0, self.width), self.between(0, self.height)

        area = self.width * self.height
        self.fill([blob(*spot(), self.between(20, 90), self.between(8, 30), self.rng, 0.5, 14)
                   for _ in range(area // 50000)], UMBER, 0.012 * strength)
        for colour, opacity in ((UMBER, 0.07), (WHITE, 0.16)):
            fibres = []
            for _ in range(area // 7000):
                x, y = spot()
                dx, dy = self.between(-14, 14), self.between(-9, 9)
                fibres.append(spline([(x - dx, y - dy), (x + self.between(-4, 4), y), (x + dx, y + dy)], 2))
            self.lines(fibres, colour, 1, opacity * strength)
