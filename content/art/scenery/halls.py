"""The rooms that a band or a sect keeps for itself and that no town has: the brotherhood's hall, the camp's grain store,
the flower goddess's shrine, the fire hall of a desert sect and the assassins' room above a quiet lane. Like every
ground, each leaves the middle of the sheet open and level, for the pieces of a fight and for a speaker's portrait."""

import math

from ink import CINNABAR, GOLD, INK, JADE, arc, dab, mix, spline, stroke
from ink.motifs import land, plants, weather
from ink.motifs.buildings import block, box
from ink.painting import Painting
from ink.palette import GAMBOGE, OCHRE, ROUGE, SOOT, UMBER, WHITE
from dungeons import _torch
from floors import bench, door_light, on_floor, pillar_shadows, rug
from interiors import _candle, _jar, _plaque, _room, _table
from moments import fire, wheel

LOGS = ("#7a5a3c", "#3e2a1c")


def _log_wall(p, top, colour):
    """A wall of split logs standing side by side, their bark lines and knots."""
    for x in range(0, 1080, 54):
        p.rect(x, 80, 54, top - 80, p.linear(x, 0, x + 54, 0, [(0, mix(colour, WHITE, 0.1), 1),
                                                              (1, mix(colour, SOOT, 0.35), 1)]))
        p.lines([[(x + 18 + p.between(-4, 4), 90), (x + 18 + p.between(-4, 4), top - 10)]], SOOT, 1.2, 0.3)
        if p.between(0, 1) < 0.5:
            y = p.between(120, top - 40)
            p.ellipse(x + 30, y, 7, 10, mix(colour, SOOT, 0.5), 0.7)


def _tiger_skin(p, x, y, width, drop):
    """A tiger's pelt thrown over a seat and hanging down its front, ochre barred with black, a paw at each corner."""
    edge = [(x - width / 2, y), (x + width / 2, y), (x + width * 0.52, y + drop * 0.7), (x + width * 0.3, y + drop),
            (x, y + drop * 0.9), (x - width * 0.3, y + drop), (x - width * 0.52, y + drop * 0.7)]
    p.shape(spline(edge, 5, closed=True), "#d08a3a")
    p.glow(x, y + drop * 0.45, width * 0.3, drop * 0.4, "#f6e0b0", 0.7)
    stripes = []
    for row, v in enumerate((0.16, 0.42, 0.68)):
        for i in range(-3, 4):
            u = x + (i + (row % 2) * 0.5) * width / 7.5
            if abs(u - x) < width * 0.48 - v * 10:
                stripes.append(dab(u, y + drop * v, drop * 0.34, 5.5, 78 + 10 * i + 8 * row))
    p.fill(stripes, SOOT, 0.85)
    for side in (-1, 1):
        p.ellipse(x + side * width * 0.42, y + drop * 0.96, 16, 11, "#c07a30")
        p.lines([[(x + side * width * 0.42 + u, y + drop * 0.96 + 4), (x + side * width * 0.42 + u, y + drop + 10)]
                 for u in (-8, 0, 8)], SOOT, 2, 0.7)


def _crossed_blades(p, x, y, scale=1):
    """Two broadswords crossed on the wall under a round shield."""
    with p.at(x, y, scale):
        p.ellipse(0, 0, 60, 60, "#5a3a22")
        p.ellipse(0, 0, 46, 46, "#8a5a34")
        p.ellipse(0, 0, 12, 12, GOLD)
        for turn in (-35, 35):
            with p.at(0, 0, 1, turn=turn):
                p.shape([(-8, -150), (10, -150), (16, 60), (0, 74), (-8, 60)], "#b8c0c0")
                p.lines([[(-2, -140), (4, 58)]], WHITE, 2, 0.6)
                p.fill([box(-22, 60, 44, 10), box(-5, 70, 10, 40)], UMBER)
                p.fill([arc(0, 114, 7, 7, count=10)], CINNABAR)


def bandit():
    """A brotherhood's hall in its stronghold: log walls, the chief's tiger-skin seat on a dais, blades and torches."""
    p = Painting("bandit", air="#b8a688")
    _room(p, "#6a4a30", "#b89e78", "#c8b08a", pillar=LOGS, pillars=(20, 330, 750, 1060))
    _log_wall(p, 418, "#6e5036")
    p.fill([box(0, 398, 1080, 22), box(0, 44, 1080, 42)], mix(UMBER, INK, 0.45))
    for x in (20, 330, 750, 1060):
        p.rect(x - 21, 0, 42, 462, p.linear(x - 21, 0, x + 21, 0, [(0, LOGS[0], 1), (1, LOGS[1], 1)]))
        p.lines([[(x - 8, 20), (x - 10, 440)], [(x + 6, 40), (x + 8, 430)]], SOOT, 1.5, 0.4)
    pillar_shadows(p, (330, 750), 440, opacity=0.13)
    door_light(p, 440, "#f0c890", 0.16)
    _plaque(p, 540, 166, "聚义厅", 210, "#1e1612", "#e0b040")
    # The chief's seat: a broad chair on a dais, a pelt over it, and the band's black banner beside it.
    block(p, box(360, 400, 360, 56), "#5a3a22", 2)
    block(p, box(380, 384, 320, 20), "#6e4a2c", 1.5)
    block(p, box(450, 262, 180, 88), "#4a2e1a", 2)
    block(p, box(430, 252, 220, 22), "#6e4a2c", 1.5)
    p.fill([box(420, 300, 30, 90), box(630, 300, 30, 90)], "#4a2e1a")
    block(p, box(410, 292, 50, 16), "#6e4a2c", 1)
    block(p, box(620, 292, 50, 16), "#6e4a2c", 1)
    _tiger_skin(p, 540, 292, 190, 110)
    with p.at(700, 130):
        p.lines([[(0, -20), (0, 260)]], "#3a2a20", 8)
        p.shape([(4, 0), (120, 8), (104, 60), (120, 112), (4, 120)], SOOT)
        p.lines([[(4, 0), (120, 8), (104, 60), (120, 112), (4, 120)]], "#8a2e26", 4)
        p.text(58, 84, "义", 64, "#e0b040")
    _crossed_blades(p, 180, 240, 0.9)
    _crossed_blades(p, 920, 240, 0.9)
    for x in (290, 860):
        _torch(p, x, 300, 1.1)
    # Benches down both sides, with jars and bowls of the night's drinking.
    for x, y in ((190, 560), (890, 560), (200, 1620), (880, 1630)):
        _table(p, x, y, 240, "#6a4a30")
        p.fill([arc(x + u, y - 6, 16, 7, 180, 360, 8) for u in (-70, 0, 60)], "#c8b890")
    for side in (-1, 1):
        x, y = on_floor(440, side * 2, 0.36)
        bench(p, x, y, 170, "#5a3a22")
        p.fill([arc(x + u, y - 6, 14, 6, 180, 360, 8) for u in (-40, 30)], "#c8b890")
    # A bearskin thrown down before the dais, where the brothers kneel to swear.
    x, y = on_floor(440, 0, 0.2)
    pelt = [(x - 120, y - 40), (x - 190, y - 70), (x - 150, y - 20), (x - 130, y + 30), (x - 200, y + 60),
            (x - 90, y + 50), (x, y + 64), (x + 90, y + 50), (x + 200, y + 60), (x + 130, y + 30), (x + 150, y - 20),
            (x + 190, y - 70), (x + 120, y - 40), (x + 40, y - 56), (x, y - 90), (x - 40, y - 56)]
    p.shape(spline(pelt, 4, closed=True), "#4a3424", 0.8)
    p.glow(x, y, 110, 36, "#7a5a40", 0.5)
    for x, y, size in ((300, 480, 46), (350, 494, 34), (760, 482, 44), (820, 492, 36), (150, 1500, 52)):
        _jar(p, x, y, size, "#6a4a30", "#8a2e26")
    p.glow(540, 1060, 560, 600, "#f0d8a0", 0.28)
    return p


def _sack(p, x, y, size, colour="#cdb480"):
    """A grain sack, tied at the neck."""
    body = [(x - size, y), (x - size * 0.9, y - size * 0.9), (x - size * 0.3, y - size * 1.25), (x, y - size * 1.3),
            (x + size * 0.3, y - size * 1.25), (x + size * 0.9, y - size * 0.9), (x + size, y)]
    p.shape(spline(body, 5), colour)
    p.lines([spline(body, 5)], UMBER, 2, 0.5)
    p.lines([[(x - size * 0.3, y - size * 1.1), (x + size * 0.3, y - size * 1.1)]], UMBER, 3)
    p.glow(x - size * 0.3, y - size * 0.6, size * 0.4, size * 0.4, WHITE, 0.3)


def _barrel(p, x, y, size):
    p.shape(spline([(x - size * 0.7, y), (x - size * 0.85, y - size), (x - size * 0.7, y - size * 2),
                    (x + size * 0.7, y - size * 2), (x + size * 0.85, y - size), (x + size * 0.7, y)], 4), "#8a6a44")
    p.lines([[(x - size * 0.8, y - size * v), (x + size * 0.8, y - size * v)] for v in (0.35, 1.65)], SOOT, 5)
    p.ellipse(x, y - size * 2, size * 0.7, size * 0.14, "#a88a5c")


def granary():
    """A camp's store for grain and fodder: a canvas roof on poles, sacks to the ridge, casks, a cart and the tally."""
    p = Painting("granary", air="#c8bc9c")
    p.sky((0, "#6e6248"), (140, "#b8a880"), (440, "#cfc09a"), (441, "#bfae86"), (900, "#d2c29c"), (1920, "#b8a47e"))
    # The canvas roof sags between its poles.
    for i in range(4):
        left, right = i * 270, (i + 1) * 270
        p.shape([(left, 0), (right, 0), (right, 60), *spline([(right, 60), ((left + right) / 2, 110), (left, 60)], 6)],
                "#d8ccaa" if i % 2 else "#c8b88e")
    p.lines([spline([(i * 270, 60), (i * 270 + 135, 110), (i * 270 + 270, 60)], 6) for i in range(4)], UMBER, 3, 0.6)
    # Sacks stacked to the canvas along the back, in rows that lean on each other.
    for row, y in enumerate((430, 350, 270)):
        for i in range(9 - row):
            x = 80 + i * 110 + row * 55
            if 380 < x < 700 and row < 2:
                continue
            _sack(p, x, y, 58, ("#cdb480", "#d8c490", "#c2a870")[(i + row) % 3])
    for x in (380, 700):
        _sack(p, x + 20, 440, 50, "#c8b080")
    _plaque_board(p, 540, 176, "粮", "#8a2e26")
    # The quartermaster's tally: a board of slips and a measuring bushel.
    block(p, box(470, 290, 140, 100), "#e8dcc0", 1.5)
    p.lines([[(486, 310 + v), (594, 310 + v)] for v in range(0, 80, 20)], INK, 1.5, 0.45)
    p.fill([box(496 + u, 304 + (u * 7) % 40, 6, 16) for u in range(0, 90, 18)], CINNABAR, 0.7)
    block(p, box(500, 400, 80, 50), "#7a5a3c", 1.5)
    p.fill([box(496, 392, 88, 10)], "#c8b080")
    for x in (20, 1060):
        p.rect(x - 16, 0, 32, 470, p.linear(x - 16, 0, x + 16, 0, [(0, LOGS[0], 1), (1, LOGS[1], 1)]))
    for x, y in ((170, 640), (910, 650)):
        _barrel(p, x, y, 50)
    _barrel(p, 260, 680, 40)
    door_light(p, 440, "#f4e4b8", 0.16)
    # Sacks waiting to be stacked, in the middle distance along both sides, and the spilt grain swept into a heap.
    for side in (-1, 1):
        x, y = on_floor(440, side * 2, 0.36)
        _sack(p, x - 40, y, 44)
        _sack(p, x + 36, y + 6, 40, "#d8c490")
        _sack(p, x, y - 44, 38, "#c2a870")
    x, y = on_floor(440, 1.2, 0.26)
    p.ellipse(x, y, 70, 16, GAMBOGE, 0.4)
    # A hand cart at the side, half loaded, and spilt grain on the floor.
    with p.at(840, 1560):
        block(p, box(-120, -70, 240, 40), "#7a5a3c", 2)
        p.lines([[(-120, -50), (-220, -30)], [(-120, -40), (-220, -20)]], "#5a3a22", 8)
        _sack(p, -50, -70, 46)
        _sack(p, 40, -70, 44, "#d8c490")
        wheel(p, 0, -10, 60)
    _sack(p, 200, 1620, 60)
    _sack(p, 300, 1650, 48, "#d8c490")
    p.fill([dab(540 + p.between(-400, 400), p.between(1400, 1850), 8, 3, p.between(0, 180)) for _ in range(60)],
           GAMBOGE, 0.45)
    land.patches(p, (100, 600, 980, 1800), OCHRE, 16, 0.06)
    p.glow(540, 1060, 560, 600, WHITE, 0.3)
    return p


def _plaque_board(p, x, y, word, colour):
    """A square board with one big character, hung from the ridge pole."""
    p.lines([[(x - 30, 60), (x - 30, y)], [(x + 30, 60), (x + 30, y)]], UMBER, 3)
    block(p, box(x - 50, y - 6, 100, 100), colour, 2)
    p.text(x, y + 72, word, 72, GAMBOGE)


def _garland(p, left, right, y, sag, colours):
    """A swag of flowers hung between two points."""
    points = spline([(left, y), ((left + right) / 2, y + sag), (right, y)], 16)
    p.lines([points], JADE, 4, 0.8)
    for i, (u, v) in enumerate(points[::2]):
        colour = colours[i % len(colours)]
        p.fill([[(u + 11 * math.cos(k * math.tau / 10), v + 11 * (1 if k % 2 else 0.6) * math.sin(k * math.tau / 10))
                 for k in range(10)]], colour)
        p.ellipse(u, v, 3.5, 3.5, GAMBOGE)


def _vase_of_blossom(p, x, y, scale=1, blossom=ROUGE):
    """A tall vase with a flowering branch."""
    with p.at(x, y, scale):
        p.shape(spline([(-22, 0), (-34, -60), (-16, -120), (-14, -150), (14, -150), (16, -120), (34, -60), (22, 0)], 5),
                "#5c86a0")
        p.lines([[(-30, -60), (30, -60)]], WHITE, 3, 0.6)
    plants.flowers(p, (x - 90 * scale, y - 320 * scale, x + 90 * scale, y - 160 * scale), 24, blossom, 11 * scale)
    p.lines([[(x, y - 150 * scale), (x + d * scale, y - 280 * scale)] for d in (-50, 0, 40)], UMBER, 4 * scale)


def flower():
    """The flower goddess's shrine: her figure in a niche of blossom, garlands under the beams, petals on the air."""
    p = Painting("flower")
    _room(p, "#a86a70", "#d8c4a4", "#e4d4b8", pillar=("#c8786a", "#8a4a44"), pillars=(20, 300, 780, 1060))
    pillar_shadows(p, (300, 780), 440, opacity=0.08)
    door_light(p, 440, "#f8e0e0", 0.18)
    rug(p, 440, 0.7, 0.08, 2.0, "#eac4ca", "#b0707a")
    # The niche, arched, with the goddess standing in it.
    niche = [(400, 420), (400, 320), *arc(540, 320, 140, 100, 180, 360, 20), (680, 420)]
    p.shape(niche, "#f2e2d8")
    p.glow(540, 340, 150, 120, "#f8d8d8", 0.7)
    with p.at(540, 420, 0.72):
        p.shape(spline([(-56, 0), (-48, -80), (-30, -150), (-20, -176), (20, -176), (30, -150), (48, -80), (56, 0)],
                       5), "#e8a8b0")
        p.shape(spline([(-30, -150), (-70, -100), (-80, -20), (-60, 0)], 4) + [(-48, -80)], "#d890a0")
        p.shape(spline([(30, -150), (70, -100), (80, -20), (60, 0)], 4) + [(48, -80)], "#d890a0")
        p.lines([spline([(-40, -60), (0, -40), (40, -70)], 4), spline([(-30, -120), (0, -100), (30, -130)], 4)],
                "#a8606a", 3, 0.7)
        p.shape(spline([(-14, -172), (-12, -186), (12, -186), (14, -172)], 3), "#f6e2cc")
        p.ellipse(0, -204, 20, 24, "#f6e2cc")
        p.fill([arc(0, -218, 26, 16, 180, 360, 12), arc(0, -236, 12, 10)], SOOT)
        p.lines([[(-12, -200), (-4, -200)], [(4, -200), (12, -200)]], SOOT, 2)
        p.lines([[(-30, -110), (-52, -190)]], UMBER, 3)
    plants.flowers(p, (540 - 62, 420 - 170, 540 - 16, 420 - 124), 10, ROUGE, 8)
    _plaque(p, 540, 158, "万紫千红", 260, "#4a2a30", "#f0c8c8")
    plants.flowers(p, (390, 380, 470, 440), 10, "#e8a0c0", 10)
    plants.flowers(p, (610, 380, 690, 440), 10, ROUGE, 10)
    block(p, box(390, 420, 300, 36), "#8a4a44", 2)
    _garland(p, 40, 300, 110, 70, (ROUGE, WHITE, "#e8a0c0"))
    _garland(p, 780, 1040, 110, 70, (ROUGE, WHITE, "#e8a0c0"))
    for x in (160, 920):
        _vase_of_blossom(p, x, 440, 1.0, ROUGE if x < 540 else "#e8a0c0")
    _candle(p, 420, 470, 56)
    _candle(p, 660, 470, 56)
    for x, y in ((220, 1580), (860, 1580)):
        p.ellipse(x, y, 80, 26, "#c89aa0")
        p.ellipse(x, y - 8, 70, 18, "#e0b8bc")
    for side in (-1, 1):
        x, y = on_floor(440, side * 2, 0.36)
        _vase_of_blossom(p, x, y, 0.8, "#e8a0c0" if side < 0 else ROUGE)
    for x, y in ((200, 1400), (880, 1420)):
        plants.flowers(p, (x - 80, y - 60, x + 80, y + 40), 20, ROUGE, 14)
    weather.drift(p, (0, 200, 1080, 1800), 40, ROUGE, 10, 0.55)
    p.glow(540, 1060, 560, 600, WHITE, 0.3)
    return p


def _mask(p, x, y, size):
    """A rakshasa's face in red lacquer: horns, a glaring brow and tusks."""
    with p.at(x, y, size / 100):
        for side in (-1, 1):
            p.shape(spline([(side * 50, -60), (side * 90, -130), (side * 70, -150), (side * 40, -80)], 4), "#e8d8b8")
        p.shape(spline([(-80, -40), (-70, -90), (0, -110), (70, -90), (80, -40), (60, 50), (0, 90), (-60, 50)], 5,
                       closed=True), "#a8281e")
        for side in (-1, 1):
            p.shape([(side * 60, -40), (side * 20, -30), (side * 24, -10), (side * 56, -16)], "#ffe08a")
            p.ellipse(side * 38, -22, 8, 8, SOOT)
            p.shape(stroke([(side * 70, -56), (side * 10, -46)], 10), SOOT)
            p.shape([(side * 22, 40), (side * 30, 78), (side * 38, 40)], WHITE)
        p.shape([(-40, 30), (40, 30), (26, 54), (-26, 54)], SOOT)


def cult():
    """The fire hall of a sect of the desert: black walls, a flame burning in a bronze basin, red hangings, a mask."""
    p = Painting("cult", air="#5a4440")
    _room(p, "#2a1c1c", "#7a6050", "#8a6e5a", pillar=("#3a2222", "#1a1010"), pillars=(20, 300, 780, 1060))
    p.glow(540, 300, 420, 280, "#d5502f", 0.35)
    pillar_shadows(p, (300, 780), 440, opacity=0.18)
    door_light(p, 440, "#f09060", 0.12)
    rug(p, 440, 0.7, 0.08, 1.8, "#6a2a24", "#a88a44")
    _mask(p, 540, 345, 56)
    _plaque(p, 540, 166, "罗刹殿", 200, "#140c0c", "#e05a3a")
    with p.at(540, 440):
        p.fill([box(-90, -30, 180, 40)], "#3a2a20")
        p.shape(arc(0, -40, 120, 50, 0, 180, 16), "#8a6a3a")
        block(p, box(-130, -50, 260, 16), "#a88a44", 1.5)
    fire(p, 540, 392, 56)
    for side in (-1, 1):
        # Braziers down the hall, their fire thrown on the floor.
        x, y = on_floor(440, side * 2, 0.42)
        with p.at(x, y, 0.7):
            p.lines([[(-40, 0), (0, -120)], [(40, 0), (0, -120)], [(0, 0), (0, -120)]], SOOT, 8)
            p.shape(arc(0, -130, 56, 26, 0, 180, 12), "#4a3428")
        fire(p, x, y - 64, 22)
        p.glow(x, y + 10, 120, 30, "#f07a30", 0.25)
    for x in (160, 920):
        with p.at(x, 86):
            p.shape([(-46, 0), (46, 0), (46, 330), (0, 300), (-46, 330)], "#8a2020")
            p.lines([[(-46, 0), (46, 0), (46, 330), (0, 300), (-46, 330), (-46, 0)]], "#e0b040", 3)
            fire(p, 0, 200, 22)
    for x in (190, 890):
        with p.at(x, 700):
            p.lines([[(-40, 0), (0, -120)], [(40, 0), (0, -120)], [(0, 0), (0, -120)]], SOOT, 8)
            p.shape(arc(0, -130, 56, 26, 0, 180, 12), "#4a3428")
        fire(p, x, 640, 34)
    for x in (200, 880):
        with p.at(x, 1600):
            p.shape(arc(0, -10, 70, 30, 0, 180, 12), "#4a3428")
            block(p, box(-76, -22, 152, 14), "#6a5038", 1.2)
        fire(p, x, 1580, 26)
    weather.drift(p, (0, 300, 1080, 1500), 30, "#f0a040", 6, 0.6)
    p.glow(540, 1060, 520, 560, "#e07050", 0.16)
    return p


def _tablets(p, x, y, columns, rows):
    """Strips of paper pinned up in rows, a name on each; the struck ones have a red line through."""
    for r in range(rows):
        for c in range(columns):
            u, v = x + c * 46, y + r * 110
            block(p, box(u - 16, v, 32, 96), "#e8e0cc", 1)
            p.lines([[(u, v + 14 + k * 16), (u, v + 22 + k * 16)] for k in range(4)], SOOT, 3, 0.7)
            if (r * columns + c) % 3 == 0:
                p.lines([[(u - 14, v + 80), (u + 14, v + 12)]], "#a8281e", 4)


def den():
    """The assassins' room: shutters on the night, the paid names pinned to the wall, blades laid out, one lamp."""
    p = Painting("den", air="#4a4e58")
    _room(p, "#262a34", "#5a5a5e", "#68666a", pillar=("#3a3034", "#18141a"), pillars=(20, 1060))
    # Lattice shutters with the moon behind them.
    p.rect(170, 120, 250, 290, "#2a3a52")
    weather.sun(p, 300, 210, 46, "#e8e4d0", 0.9)
    weather.streaks(p, 300, 250, 200, "#c9cfd6", 0.3)
    p.lines([[(170 + u, 120), (170 + u, 410)] for u in range(0, 251, 25)]
            + [[(170, v), (420, v)] for v in range(120, 411, 36)], "#3a3436", 5)
    p.lines([[(170, 120), (420, 120), (420, 410), (170, 410), (170, 120)]], "#1a1618", 12)
    _plaque(p, 580, 166, "来去无踪", 220, "#0e0e12", "#c8c8d8")
    _tablets(p, 476, 282, 6, 1)
    # A board of hidden weapons: darts, throwing knives and needles, each in its place.
    with p.at(860, 130):
        block(p, box(-150, 0, 300, 280), "#3a2a24", 2)
        for i in range(5):
            p.shape([(-120 + i * 60, 40), (-112 + i * 60, 40), (-108 + i * 60, 110), (-116 + i * 60, 130),
                     (-124 + i * 60, 110)], "#c0c8cc")
            p.fill([arc(-116 + i * 60, 36, 5, 5, count=8)], CINNABAR)
        for i in range(3):
            with p.at(-90 + i * 90, 200):
                p.fill([[(0, -34), (8, -8), (34, 0), (8, 8), (0, 34), (-8, 8), (-34, 0), (-8, -8)]], "#a8b0b4")
                p.ellipse(0, 0, 5, 5, SOOT)
        p.lines([[(-130, 260 - k * 6), (130, 260 - k * 6)] for k in range(3)], "#d8dce0", 1, 0.6)
    # Black curtains half drawn down the sides.
    for x, flip in ((40, 1), (1040, -1)):
        p.shape(spline([(x, 0), (x + flip * 110, 0), (x + flip * 90, 300), (x + flip * 40, 640), (x, 800)], 6)
                + [(x - flip * 40, 800), (x - flip * 40, 0)], "#141418", 0.92)
        p.lines([spline([(x + flip * 30 * k, 0), (x + flip * 22 * k, 400), (x + flip * 8 * k, 760)], 6)
                 for k in (1, 2, 3)], "#2a2a32", 3, 0.6)
    # The one lamp, on the low table where the jobs are handed over.
    with p.at(540, 470):
        block(p, box(-150, -10, 300, 22), "#2a1e18", 1.5)
        p.fill([box(-140, 12, 12, 40), box(128, 12, 12, 40)], "#1a1210")
        block(p, box(40, -30, 70, 20), "#e8e0cc", 1)
        p.lines([[(48, -22), (100, -22)]], "#a8281e", 2)
    _candle(p, 460, 462, 50)
    p.glow(460, 420, 260, 200, GAMBOGE, 0.25)
    for x, y, size in ((200, 1560, 40), (880, 1580, 36)):
        _jar(p, x, y, size, "#2a2a30", "#4a4a52")
    # The moonlight through the shutters, laid across the floor in bars, and the lamp's pool about the table.
    x, y = on_floor(440, -1.4, 0.3)
    for k in range(5):
        p.shape([(x - 150 + k * 56, y - 80), (x - 120 + k * 56, y - 80), (x - 60 + k * 70, y + 160),
                 (x - 96 + k * 70, y + 160)], "#c9cfd6", 0.12)
    x, y = on_floor(440, 1.9, 0.38)
    bench(p, x, y, 150, "#2a1e18")
    block(p, box(x - 30, y - 18, 60, 18), "#e8e0cc", 1)
    weather.mist(p, 1400, 60, 0.25, colour="#8a8e9a")
    p.glow(540, 1060, 520, 560, "#b8b4c0", 0.14)
    return p


SHEETS = {
    "ground/bandit": bandit,
    "ground/granary": granary,
    "ground/flower": flower,
    "ground/cult": cult,
    "ground/den": den,
}
