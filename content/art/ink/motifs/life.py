"""The small living things that give a landscape its scale."""

from ..brush import dab, nail, stroke, trunk
from ..geometry import arc, spline
from ..palette import CINNABAR, INDIGO, OCHRE, PAPER, UMBER, WHITE, mix
from .buildings import THATCH, block


def birds(p, x, y, count=7, size=16, colour=None):
    """A skein of geese trailing away to the right of (x, y)."""
    wings = []
    for i in range(count):
        bx, by = x + i * size * 2 + p.between(-6, 6), y + (i * 0.9 if i % 2 else -i * 0.35) * size
        span, beat = size * (1 - 0.05 * i), p.between(0.2, 0.8)
        wings += [stroke(spline([(bx, by), (bx + side * span * 0.45, by - span * 0.45),
                                 (bx + side * span, by - span * beat)], 3),
                         span * 0.22, nail) for side in (-1, 1)]
    p.fill(wings, colour or p.ink, 0.85)


def crane(p, x, y, scale=1, flip=False):
    """A crane flying to the left."""
    with p.at(x, y, scale, flip):
        p.lines([[(28, 4), (62, 14), (88, 17)], [(28, 6), (60, 20), (84, 27)]], p.ink, 1.5)
        for turn in (-32, 0):
            with p.at(0, 0, 1 + turn / 200, turn=turn):
                p.fill([dab(18 + i * 1.6, -8 - i * 7.5, 24 + i * 1.5, 8, 8 - i * 8) for i in range(8)], p.ink)
                block(p, spline([(-14, 0), (-12, -28), (6, -50), (40, -76), (40, -76), (32, -40), (20, 0)], 4), WHITE,
                      0.9)
        p.fill([dab(22, 2, 26, 9, angle) for angle in (-8, 10)], p.ink)
        block(p, spline([(-28, 0), (-8, -7), (18, -6), (34, 3), (10, 11), (-12, 9)], 4, True), WHITE, 0.9)
        p.fill([stroke(spline([(-24, 2), (-42, 0), (-58, -7), (-70, -8)], 4), 7, lambda t: 1 - 0.35 * t),
                dab(-66, -8, 26, 4, 176)], p.ink)
        p.ellipse(-68, -11, 4, 2.6, CINNABAR)


def traveller(p, x, y, scale=1, robe=INDIGO, hat=False, flip=False):
    """A figure about 60 tall."""
    with p.at(x, y, scale, flip):
        block(p, spline([(-3, -47), (-9, -40), (-12, -24), (-8, -21), (-12, 0), (-12, 0), (0, -1), (10, 0), (10, 0),
                         (7, -22), (13, -27), (7, -42), (3, -47)], 3), robe, 0.9)
        p.lines([[(-7, -27), (6, -28)], [(3, -46), (-2, -29), (1, -3)]], p.ink, 0.9, 0.7)
        p.ellipse(1, -51, 4.4, 5, p.tone("#e6c7a0"))
        if hat:
            block(p, [(-13, -51), (1, -61), (14, -53)], THATCH, 0.9)
        else:
            p.fill([arc(0, -52, 5, 5, 110, 340, 8), arc(-1, -59, 2.5, 2.8, count=8)], p.ink)


def boat(p, x, y, scale=1, flip=False, sail=False):
    """A sampan, 180 long, under a mat awning or a battened sail."""
    with p.at(x, y, scale, flip):
        p.fill([stroke([(-80 + i * 16, 9 + i * 6), (84 - i * 22, 9 + i * 6)], 4 - i) for i in range(3)], p.ink, 0.25)
        if sail:
            p.lines([[(4, -6), (0, -168)]], p.ink, 2.5)
            block(p, spline([(-22, -146), (-22, -146), (42, -164), (42, -164), (62, -100), (60, -30), (60, -30),
                             (-28, -26), (-28, -26), (-20, -90)], 4, True), mix(OCHRE, PAPER, 0.5))
            p.lines([[(-22, -48 - i * 21), (62 - i * i * 0.7, -54 - i * 23)] for i in range(5)], p.ink, 1.2, 0.6)
        else:
            block(p, spline([(-42, -6), (-38, -30), (-22, -38), (14, -38), (28, -28), (32, -6)], 4), THATCH)
            p.lines([arc(u, -6, 14, 32, 270, 360, 6) for u in (-24, -10, 4)], p.ink, 1, 0.6)
            p.shape(arc(-31, -6, 10, 26, 180, 360, 8), p.ink, 0.85)
            traveller(p, 58, -9, 0.85, mix(INDIGO, PAPER, 0.3), hat=True)
            p.lines([[(58, -62), (94, 20)]], p.ink, 1.5)
        block(p, spline([(-92, -20), (-92, -20), (-50, -9), (40, -8), (90, -18), (90, -18), (58, 3), (-54, 3)], 4,
                        True),
              UMBER, 1.8)


def _legs(p, colour, width, *legs):
    p.fill([stroke(spline(leg, 3), width, trunk) for leg in legs], p.tone(colour))


def horse(p, x, y, scale=1, colour=UMBER, grazing=False, flip=False):
    with p.at(x, y, scale, flip):
        _legs(p, colour, 12, [(-24, -52), (-26, -26), (-25, 0)], [(-18, -52), (-13, -27), (-10, 0)],
              [(28, -58), (37, -28), (36, 0)], [(22, -56), (26, -28), (19, 0)])
        neck, head = ([(-20, -62), (-46, -54), (-60, -30)], [(-58, -36), (-66, -4)]) if grazing else (
            [(-20, -58), (-36, -80), (-47, -98)], [(-44, -100), (-69, -80)])
        p.fill([stroke(spline(neck, 4), 27, lambda t: 1 - 0.52 * t), stroke(head, 15, lambda t: 1 - 0.48 * t)],
               p.tone(colour))
        p.shape(spline([(-35, -58), (-22, -73), (2, -69), (28, -74), (40, -60), (28, -44), (0, -42), (-24, -43)], 4,
                       True),
                p.tone(colour))
        p.fill([stroke(spline([(36, -70), (49, -62), (50, -40), (57, -22)], 4), 9), dab(*head[0], 15, 5, -110),
                stroke(spline([(u + 3, v - 13 + 3 * i) for i, (u, v) in enumerate(neck)], 4), 8)], p.ink)


def camel(p, x, y, scale=1, colour=UMBER, rider=None):
    with p.at(x, y, scale):
        _legs(p, colour, 11, [(-22, -56), (-29, -28), (-33, 0)], [(-16, -56), (-13, -28), (-7, 0)],
              [(28, -60), (37, -30), (42, 0)], [(22, -56), (22, -28), (14, 0)])
        p.shape(spline([(-30, -72), (-17, -96), (-4, -80), (8, -80), (20, -96), (37, -70), (30, -50), (-4, -46),
                        (-36, -50),
                        (-56, -62), (-62, -86), (-77, -88), (-74, -97), (-55, -99), (-48, -75)], 4, True),
                p.tone(colour))
        if rider:
            traveller(p, 2, -62, 0.95, rider, hat=True, flip=True)
        else:
            block(p, [(-9, -86), (13, -86), (16, -56), (-12, -56)], CINNABAR, 1)


def ox(p, x, y, scale=1):
    """A water buffalo with the herd boy on its back."""
    with p.at(x, y, scale):
        hide = "#55595a"
        _legs(p, hide, 19, [(-28, -40), (-31, -18), (-32, 0)], [(-16, -40), (-13, -18), (-11, 0)],
              [(38, -44), (46, -20), (44, 0)], [(26, -40), (29, -18), (24, 0)])
        traveller(p, 8, -50, 0.85, CINNABAR, hat=True, flip=True)
        p.shape(spline([(-44, -60), (-24, -70), (8, -64), (40, -66), (53, -48), (38, -26), (0, -21), (-36, -28),
                        (-54, -38),
                        (-76, -30), (-80, -41), (-64, -61)], 4, True), p.tone(hide))
        p.fill([stroke(spline(line, 4), 6, nail) for line in (
            [(-62, -58), (-50, -70), (-52, -84)], [(-66, -58), (-78, -68), (-74, -82)],
            [(50, -58), (59, -44), (58, -20)])], p.ink)
