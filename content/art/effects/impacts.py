"""What flares up on a fighter who is hit or healed."""

from ink import arc, blob, dab, dry_stroke, spline, stroke
from ink.brush import leaf, nail
from sheet import DARK, DEEP, FULL, polar


def splash(s):
    s.glow(120, 0.4)
    for i in range(15):
        angle, reach = i * 24 + s.between(-10, 10), s.between(62, 108)
        tone = DEEP if i % 3 == 0 else FULL
        s.paint([stroke([polar(10, angle), polar(reach, angle)], s.between(18, 32), lambda t: (1 - t) ** 1.8 + 0.05),
                 s.drop(*polar(reach, angle), s.between(3, 7))], tone)
    s.paint([blob(0, 0, 46, 44, s.rng, 0.3, 40)])
    s.glint([blob(0, 0, 22, 21, s.rng, 0.5, 30)], 0.75)
    s.spatter(26, 60, 120)


def burst(s):
    s.glow(110, 0.55)
    for count, reach, width, tone in ((11, 126, 12, DARK), (13, 110, 22, FULL)):
        for i in range(count):
            angle = i * 360 / count + s.between(-9, 9)
            s.paint([stroke([polar(8, angle), polar(reach * s.between(0.6, 1), angle)], width, lambda t: 1 - t)], tone)
    s.glint([stroke([(0, 0), polar(s.between(36, 68), i * 40)], 15, lambda t: 1 - t) for i in range(9)], 1)
    s.spatter(12, 80, 122, largest=3)


def ring(s):
    s.paint(dry_stroke(arc(0, 0, 100, 100, 0, 350, 60), 26, s.rng, bristles=14, dry_from=0.45))
    s.paint([stroke(arc(0, 0, 116, 116, 150, 400), 5)], DARK)
    s.glint([stroke(arc(0, 0, 98, 98, 10, 200), 5)])
    s.spatter(14, 108, 123, largest=3)


def cloud(s):
    s.glow(126, 0.6)
    curls = ((-38, 18, 44), (36, 22, 40), (0, -28, 50))
    for x, y, radius in curls:
        s.paint([blob(x, y, radius * 1.25, radius * 1.1, s.rng, 0.15, 36)], FULL, 0.5)
    for x, y, radius in curls:
        s.paint([stroke([polar(radius * (1 - i / 44), 150 + i * 14, x, y) for i in range(40)], 8)], DEEP)
    s.glint([stroke(arc(x, y, radius * 0.8, radius * 0.8, 200, 300), 5) for x, y, radius in curls], 0.6)


def flame(s):
    def tongue(side, length, width):
        line = spline([(-85, side * 0.3), (-85 + length * 0.3, side), (-85 + length * 0.65, side * 0.7 - 13),
                       (-85 + length, side + 9)], 10)
        return stroke(line, width, lambda t: leaf(t ** 0.55) * (1 - t * 0.55))

    s.glow(100, 0.5, -20)
    s.paint([tongue(-40, 150, 46), tongue(42, 135, 44)], DEEP)
    s.paint([tongue(0, 208, 88), tongue(26, 170, 36)])
    s.glint([tongue(0, 110, 38)], 0.8)
    s.spatter(9, 80, 120, -45, 45)


def frost(s):
    s.glow(115, 0.5)
    for angle in range(0, 360, 60):
        s.paint([dab(0, 0, 70, 16, angle + 30)], DEEP)
        s.paint([dab(0, 0, 122, 20, angle)])
        for along, length in ((52, 40), (80, 28)):
            s.paint([dab(*polar(along, angle), length, 9, angle + side) for side in (-48, 48)])
        s.glint([dab(0, 0, 92, 6, angle)])


def bolt(s):
    line = [(-122 + i * 30.5, (-1) ** i * s.between(8, 28)) for i in range(9)]
    forks = [[line[3], (-10, -55), (4, -48), (34, -92)], [line[4], (26, 52), (44, 44), (72, 84)]]
    s.glow(90, 0.45)
    s.paint([stroke(line, 26)], DEEP)
    s.paint([stroke(line, 17), *(stroke(fork, 9, nail) for fork in forks)])
    s.glint([stroke(line, 6)])


def petal(s):
    """A plum blossom."""
    s.glow(110, 0.35)
    for angle in range(0, 360, 72):
        s.paint([blob(*polar(46, angle), 37, 37, s.rng, 0.08, 24)], FULL, 0.9)
        s.paint([stroke(arc(*polar(46, angle), 37, 37, angle - 95, angle + 95), 6)], DEEP)
    s.glint([s.drop(0, 0, 24)], 0.8)
    s.glint([stroke([(0, 0), polar(48, angle)], 5) for angle in range(10, 370, 36)])


def leaves(s):
    s.glow(115, 0.55)
    for x, y, angle in ((-70, -38, -20), (-30, 42, 24), (26, -14, -8)):
        s.paint([spline(dab(x, y, 88, 42, angle), 4, True)])
        s.glint([dab(x + 8, y, 62, 5, angle)])
    s.glint([s.drop(*polar(s.between(50, 110), i * 45), s.between(3, 7)) for i in range(8)])


def whirl(s):
    s.glow(110, 0.3)
    for i, start in enumerate(range(0, 360, 90)):
        arm = [polar(30 + step * 2.9, start - step * 6.5) for step in range(31)]
        s.paint(dry_stroke(arm, 22, s.rng, leaf, 9, 0.5), DEEP if i % 2 else FULL)
        s.glint([stroke(arm[3:22], 3)], 0.7)


def gash(s, bend, length, width, y=0):
    line = spline([(-length, y + bend), (0, y - bend), (length, y + bend * 0.6)], 14)
    s.paint(dry_stroke([(x, v + width * 0.4) for x, v in line[::-1]], width * 0.9, s.rng, leaf, 10, 0.3), DARK, 0.8)
    s.paint([stroke(line, width, lambda t: leaf(t) ** 2)])
    s.glint([stroke(line[3:-3], width * 0.3, lambda t: leaf(t) ** 2)], 1)


def cut(s):
    gash(s, 9, 126, 22)
    s.spatter(16, 30, 110, 10, 60, 3)


def claw(s):
    for y, length in ((-40, 92), (0, 118), (40, 98)):
        gash(s, 12, length, 16, y)


PICTURES = (splash, burst, ring, cloud, flame, frost, bolt, petal, leaves, whirl, cut, claw)
