"""The two layers of an effect: a body in greys, which the game multiplies by a pigment, and its white highlights."""

import math
import random

from ink import Svg, blob

FULL, DEEP, DARK = "#ffffff", "#a8a8a8", "#505050"
GLINT = "#fffdf4"


def polar(radius, degrees, x=0, y=0):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


class Sheet:
    """A square of 256 with the origin at its centre. Whatever has a direction points to the right."""

    SIZE = 256

    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.between = self.rng.uniform
        self.body = Svg(self.SIZE, self.SIZE, 2)
        self.light = Svg(self.SIZE, self.SIZE, 2)

    def paint(self, shapes, tone=FULL, opacity=1):
        for shape in shapes:
            self.body.shape(self._centred(shape), tone, opacity)

    def glint(self, shapes, opacity=0.9):
        for shape in shapes:
            self.light.shape(self._centred(shape), GLINT, opacity)

    def glow(self, radius, opacity=0.5, x=0, y=0):
        """A wash that bleeds out into wet paper."""
        x, y = x + self.SIZE / 2, y + self.SIZE / 2
        self.body.glow(x, y, radius, radius, FULL, opacity * 0.8)

    def drop(self, x, y, radius):
        return blob(x, y, radius, radius, self.rng, 0.18, 10)

    def spatter(self, count, near, far, start=0, end=360, largest=4):
        """Drops flung off the brush."""
        for _ in range(count):
            x, y = polar(self.between(near, far), self.between(start, end))
            self.paint([self.drop(x, y, self.between(0.25, 1) * largest)], self.rng.choice((FULL, DEEP, DARK)))

    def _centred(self, shape):
        return [(x + self.SIZE / 2, y + self.SIZE / 2) for x, y in shape]
