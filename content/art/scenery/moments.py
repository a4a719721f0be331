"""Backdrops of things the hero does: fighting, meditating, forging, climbing, competing and growing old."""

import math

import figures
from floors import door_light, drum, on_floor, pillar_shadows
from ink import CINNABAR, GOLD, INK, JADE, PAPER, arc, dab, lerp, mix, spline, stroke
from ink.brush import even
from ink.motifs import buildings, land, life, plants, weather
from ink.motifs.buildings import block, box
from ink.painting import Painting
from ink.palette import AZURITE, GAMBOGE, INDIGO, OCHRE, SOOT, UMBER, WHITE


def _paving(p, top, opacity):
    """Flagstones that run away from the viewer to y = top."""
    rows = [[(0, y), (1080, y)] for y in (lerp(top, 1920, (i / 11) ** 1.35) for i in range(12))]
    p.lines(rows + [[(540 + i * 130, top), (540 + i * 230, 1920)] for i in range(-4, 5)], UMBER, 2, opacity)


def _weapon_rack(p, x, y):
    p.lines([[(x - 80, y - up), (x + 80, y - up)] for up in (20, 110)]
            + [[(x + u, y), (x + u, y - 125)] for u in (-72, 72)], UMBER, 8)
    spears = range(x - 45, x + 46, 30)
    p.lines([[(u, y - 8), (u, y - 185)] for u in spears], INK, 4)
    p.fill([dab(u, y - 182, 46, 13, -90) for u in spears], "#8c9a9c")
    p.fill([dab(u, y - 184, 28, 15, 90) for u in spears], CINNABAR)


def _clearing(p, x, y, radius, colour="#efe3c4"):
    """Bare earth that many feet have trodden out of the grass."""
    for shrink, opacity in ((1, 0.3), (0.94, 0.35), (0.86, 0.4)):
        rim = [(u + p.between(-20, 20), v + p.between(-20, 20))
               for u, v in arc(x, y, radius * shrink, radius * shrink * 1.08, count=22)[:-1]]
        p.fill([spline(rim, closed=True)], colour, opacity)
    for start in range(0, 360, 40):
        scuff = radius * p.between(0.8, 0.92)
        sweep = arc(x, y, scuff, scuff * 1.08, count=72)[start // 5:start // 5 + 7]
        p.fill([stroke(sweep, p.between(5, 12), lambda t: 4 * t * (1 - t))], UMBER, 0.12)
    with p.far(0.15):
        land.tufts(p, [(u + p.between(-30, 30), v + p.between(-30, 30))
                       for u, v in arc(x, y, radius, radius * 1.08, count=56)], 30)


def fire(p, x, y, size):
    """Tongues of flame rising from (x, y), in the glow they throw."""
    p.glow(x, y - size * 0.8, size * 3, size * 2.6, "#f07a30", 0.5)
    tongues = ((-0.55, 0.6), (-0.2, 1), (0.15, 0.8), (0.5, 0.55))
    for colour, reach, width in (("#a8281e", 2.1, 0.62), ("#d5502f", 1.7, 0.5), ("#f0a040", 1.2, 0.38),
                                 ("#ffe6a0", 0.7, 0.24)):
        marks = []
        for lean, tall in tongues:
            top = reach * tall * size
            marks.append(stroke(spline([(x + lean * size * 0.7, y), (x + lean * size * 0.9, y - top * 0.45),
                                        (x + lean * size * 0.4 + size * 0.08, y - top)]), size * width,
                                lambda t: (0.6 + 1.6 * t) * (1 - t)))
        p.fill(marks, colour)


def campfire(p, x, y, size):
    """A fire of crossed logs on the ground, with its light pooled round it."""
    p.glow(x, y, size * 6, size * 2.4, "#f0a040", 0.35)
    p.fill([stroke([(x + u * size, y + size * 0.3), (x - u * size * 0.6, y - size * 0.15)], size * 0.3, even)
            for u in (-1.2, 1.2)] + [stroke([(x - size * 1.1, y + size * 0.2), (x + size * 1.1, y + size * 0.25)],
                                            size * 0.28, even)], "#4a3020")
    fire(p, x, y, size)
    p.fill([arc(x + u * size, y + size * 0.4, size * 0.22, size * 0.14, count=8) for u in (-1.3, -0.7, 0.8, 1.35)],
           "#6a6a60")


def nightfall(p, moon=(800, 250), strength=0.55):
    """Lays the dark over a picture painted by day, and hangs the moon in it; lights painted after it shine."""
    p.rect(0, 0, p.width, p.height, p.linear(0, 0, 0, p.height, [(0, "#0e1624", min(1, strength * 1.5)),
                                                                  (0.35, "#1d2a3a", strength),
                                                                  (1, "#161c26", strength * 0.9)]))
    if moon:
        weather.sun(p, *moon, 64, "#f1ead0", 0.95)
        p.glow(*moon, 220, 200, "#c9cfd6", 0.18)
        weather.streaks(p, moon[0] - 10, moon[1] + 50, 420, "#c9cfd6", 0.25)


def wheel(p, x, y, radius):
    """A cart's spoked wheel."""
    p.lines([arc(x, y, radius, radius, count=28)], "#4a3422", radius * 0.16)
    p.lines([[(x + radius * math.cos(a), y + radius * math.sin(a)), (x - radius * math.cos(a), y - radius * math.sin(a))]
             for a in (0, math.pi / 4, math.pi / 2, 3 * math.pi / 4)], "#4a3422", radius * 0.08)
    p.ellipse(x, y, radius * 0.18, radius * 0.18, SOOT)


def _overturned_cart(p, x, y):
    """A goods cart tipped over at the side of the road: its bed on its side, one wheel in the air and one off, the
    shafts pointing at the sky and the load spilt on the ground, long boxes of scrolls and bolts of silk."""
    with p.at(x, y):
        p.ellipse(0, 40, 260, 34, INK, 0.12)
        # The bed, on its side: its floor faces the road, its near rail is in the grass.
        block(p, [(-170, 30), (-150, -110), (130, -130), (150, -10)], "#8a6a44", 2)
        p.lines([[(-150 + k * 56, -112 - k * 3.5), (-164 + k * 62, 28 - k * 8)] for k in range(1, 5)], "#5a3a22", 3,
                0.8)
        block(p, [(-150, -110), (-120, -160), (150, -178), (130, -130)], "#a8865a", 1.8)
        # The shafts, up in the air, and the wheels: one still on its axle, one fallen in the road.
        p.lines([[(120, -150), (260, -330)], [(150, -140), (300, -300)]], "#5a3a22", 9)
        wheel(p, 20, -140, 70)
        with p.far(0.05):
            p.ellipse(-250, 40, 70, 20, "#4a3422", 0.8)
            p.lines([[(-320, 40), (-180, 40)], [(-250, 24), (-250, 56)], [(-300, 28), (-200, 52)],
                     [(-300, 52), (-200, 28)]], "#4a3422", 5)
        # The load: scroll boxes and rolled pictures, a bolt of silk unwinding into the dust.
        for u, v, turn, colour in ((-60, 70, 8, "#6e4a2c"), (60, 90, -12, "#7a5a3c"), (180, 60, 20, "#5a3a22")):
            with p.at(u, v, 1, turn=turn):
                block(p, box(-70, -16, 140, 32), colour, 1.5)
                p.lines([[(-70, 0), (70, 0)]], GOLD, 2, 0.7)
        for u, v in ((-140, 90), (-110, 110), (240, 100)):
            p.lines([[(u - 40, v), (u + 40, v - 10)]], "#efe3c4", 12)
            p.fill([arc(u - 40, v, 8, 8, count=10), arc(u + 40, v - 10, 8, 8, count=10)], "#8a2e26")
        p.shape(spline([(100, 120), (180, 140), (280, 130), (320, 150), (240, 164), (120, 150)], 5), CINNABAR, 0.85)


def field(clearing=True, night=False, cart=False):
    """Open country under the hills. A fight is held on a clearing trodden out of the grass; a talk, on the road."""
    p = Painting("field")
    p.sky((0, "#d9dfcf"), (330, PAPER), (470, "#cfd3a6"), (1100, "#c9cd9c"), (1920, "#aebb8c"))
    land.ridge(p, 360, 240, INDIGO, 0.28)
    with p.far(0.35):
        land.mountain(p, 170, 440, 620, 340, "#4f8578", 0.55, 3, trees=16)
        land.mountain(p, 930, 440, 480, 260, "#4f8578", 0.55, 2, trees=16)
        plants.grove(p, 380, 760, 430, 48)
        land.bank(p, [(-10, 440), (400, 425), (800, 440), (1090, 420)], 200, "#b4bf8c")
    land.patches(p, (0, 520, 1080, 1900), JADE, 24, 0.07)
    if clearing:
        _clearing(p, 540, 1060, 520)
    else:
        land.road(p, [(470, 470), (520, 700), (470, 1100), (560, 1500), (520, 1940)], 760, "#e2d6b0", 0.8)
    land.patches(p, (140, 640, 940, 1500), OCHRE, 22, 0.05)
    if cart:
        _overturned_cart(p, 770, 900)
    plants.pine(p, 1030, 560, 380, -0.3)
    plants.bamboo(p, 50, 590, 400)
    for x, y, size in ((110, 620, 110), (1010, 610, 90), (20, 1560, 130), (1050, 1540, 110), (990, 1880, 170),
                       (80, 1910, 160)):
        land.stone(p, x, y, size, "#8c9a8a")
    for x, y in ((110, 1620), (980, 1610), (220, 1930)):
        plants.reeds(p, x, y, 170, 9)
    if night:
        nightfall(p, (780, 200), 0.6)
        campfire(p, 880, 1320, 64)
        weather.drift(p, (700, 900, 1080, 1300), 16, "#f0a040", 6, 0.7)
    else:
        weather.drift(p, (0, 480, 1080, 1700), 22, OCHRE, 13, 0.45)
    return p


def indoors(ring=True):
    """The martial hall under its 武 scroll. A fight there is held inside a ring on the floor; a talk is not."""
    p = Painting("indoors")
    p.sky((0, "#6b5844"), (150, "#cdb890"), (440, "#d9c7a0"), (441, "#c4b08a"), (900, "#e6d8b8"), (1920, "#cfbc96"))
    _paving(p, 440, 0.16)
    for x in (60, 200, 760, 900):
        block(p, box(x, 130, 120, 210), "#f4ead0", 3)
        p.lines([[(x + u, 130), (x + u, 340)] for u in range(20, 120, 20)]
                + [[(x, v), (x + 120, v)] for v in range(160, 340, 30)], UMBER, 2.4, 0.75)
    block(p, box(410, 110, 260, 270), "#7c8f88", 2)
    p.rect(428, 135, 224, 220, WHITE)
    p.text(540, 308, "武", 180, INK)
    p.fill([box(0, 420, 1080, 22), box(0, 50, 1080, 44), box(398, 376, 284, 10)], mix(UMBER, INK, 0.3))
    for x in (20, 360, 720, 1060):
        p.rect(x - 21, 0, 42, 462, p.linear(x - 21, 0, x + 21, 0, [(0, "#a8503a", 1), (1, "#6e2c20", 1)]))
        block(p, box(x - 30, 456, 60, 20), buildings.STONE)
        p.shape([(x - 90, 94), (x + 90, 94), (x + 22, 140), (x - 22, 140)], mix(UMBER, INK, 0.3))
    for x in (190, 890):
        _weapon_rack(p, x, 470)
        buildings.lantern(p, x, 140, 28)
    p.glow(540, 1080, 560, 620, WHITE, 0.35)
    # The pillars' shadows and the door's light on the floor, and down the sides the stone weights and the drum of
    # the drill.
    pillar_shadows(p, (360, 720), 440)
    door_light(p, 440)
    for side in (-1, 1):
        x, y = on_floor(440, side * 2, 0.34)
        for u, size in ((-36, 26), (30, 22)):
            p.ellipse(x + u, y, size * 1.3, size * 0.5, SOOT, 0.12)
            block(p, box(x + u - size, y - size * 1.4, size * 2, size * 1.4), "#8c8a80", 1.5)
            p.lines([arc(x + u, y - size * 1.4, size * 0.5, size * 0.45, 180, 360, 8)], "#5a5a54", 5)
        drum(p, *on_floor(440, side * 1.85, 0.55), rim=GOLD)
    if ring:
        for radius, width in ((350, 7), (326, 2)):
            p.lines([arc(540, 1100, radius, radius * 0.9, count=72)], GOLD, width, 0.22)
    return p


def seclusion():
    """A hermit seen against the moonlit mouth of his cave."""
    p = Painting("seclusion", air="#dfe2d6")
    p.sky((0, "#5d7a88"), (420, "#8fa9ae"), (900, p.air))
    weather.sun(p, 540, 600, 190, "#fffbe6", 1)
    land.ridge(p, 940, 240, INDIGO, 0.45, span=150)
    rock = "#46585e"
    land.cliff(p, [(-30, 1500), (-30, -30), (1110, -30), (1110, 1500), (880, 1500), (850, 1050), (930, 850), (950, 600),
                   (870, 370), (740, 240), (700, 215), (668, 300), (620, 195), (440, 180), (395, 265), (350, 215),
                   (210, 350),
                   (130, 600), (150, 850), (230, 1050), (200, 1500)], "#2f4048", 0.05)
    weather.waterfall(p, 990, 480, 1150, 26)
    land.cliff(p, [(230, 1260), (290, 1010), (350, 950), (730, 950), (800, 1020), (860, 1260)], "#74878a")
    with p.at(540, 540, 0.4):
        figures.seated(p, INDIGO)
    land.stone(p, 190, 1130, 110, "#74878a")
    plants.bamboo(p, 170, 1080, 440, 2, 0.12)
    weather.mist(p, 1180, 90)
    land.ridge(p, 1960, 260, INDIGO, 0.25)
    return p


def forge():
    """A furnace under a tiled roof, and a blade on the anvil."""
    p = Painting("forge")
    p.sky((0, "#3b3836"), (700, "#7d6350"), (1050, "#cbb08a"), (1450, PAPER))
    land.ridge(p, 760, 380, SOOT, 0.35)
    p.rect(0, 900, 1080, 500, p.fade(900, 1400, UMBER, 0.6, 0))
    p.fill([box(x, 330, 34, 700) for x in (90, 956)] + [box(90, 370, 900, 26)], "#4a3024")
    with p.at(540, 330, 3.4):
        buildings.roof(p, 0, 160, 110, 56, "#4a5254")
    kiln = figures.curve(figures.mirrored("0,400 80,400! 92,520 190,630 236,800 244,980! 0,980"), True)
    with p.at(540, 0):
        block(p, kiln, "#8a6f58", 4)
        p.shape(kiln, p.linear(-240, 0, 240, 0, [(0, SOOT, 0.45), (0.4, SOOT, 0), (1, SOOT, 0.55)]))
        joints = []
        for row, half in enumerate((80, 86, 104, 150, 190, 208, 222, 231, 237, 240, 242)):
            y = 450 + row * 46
            joints += [[(-half, y), (0, y + 8), (half, y)]]
            joints += [[(x, y + 6), (x, y + 48)] for x in range(-half + 30 + row % 2 * 30, half - 10, 70)]
        p.lines(joints, SOOT, 2, 0.35)
        block(p, [(-120, 930), *arc(0, 800, 120, 125, 180, 360), (120, 930)], "#3a1c14", 8)
        p.glow(0, 850, 400, 340, "#f0873a", 0.55)
        for colour, reach in (("#d5502f", 240), ("#f0a040", 170), ("#ffeab0", 100)):
            flames = [(x, reach * p.between(0.7, 1) * (1 - abs(x) / 190)) for x in range(-84, 85, 24)]
            tongues = [spline([(x, 928), (x + 12, 928 - tall * 0.35), (x - 10, 928 - tall * 0.7), (x + 6, 928 - tall)])
                       for x, tall in flames]
            p.fill([stroke(tongue, 44, lambda t: (0.6 + 1.6 * t) * (1 - t)) for tongue in tongues], colour)
        block(p, box(-140, 915, 280, 26), "#5a4234", 3)
    p.glow(540, 1170, 280, 30, SOOT, 0.4)
    block(p, [(450, 1090), (630, 1090), (646, 1170), (434, 1170)], UMBER, 3)
    figures.cloth(p, "370,1000! 680,1000! 676,1030! 600,1046 620,1092! 460,1092! 478,1046 420,1030", "#3c4648")
    p.glow(540, 990, 220, 40, GAMBOGE, 0.7)
    p.shape([(380, 992), (410, 983), (660, 983), (660, 999), (410, 999)],
            p.linear(380, 0, 660, 0, [(0, "#fff3c4", 1), (1, CINNABAR, 1)]))
    p.fill([box(660, 972, 10, 38), box(670, 985, 64, 12)], SOOT)
    _weapon_rack(p, 200, 1070)
    figures.cloth(p, "810,950! 950,950! 966,1010 940,1080! 820,1080! 794,1010", "#6b5646")
    p.ellipse(880, 950, 70, 13, "#7fa5a8")
    weather.drift(p, (300, 520, 780, 1000), 70, "#ffd27a", 9)
    land.patches(p, (0, 1150, 1080, 1900), UMBER, 21, 0.05)
    return p


def tower():
    p = Painting("tower")
    p.sky((0, "#7d94a3"), (700, "#dcd9c6"), (1300, PAPER))
    weather.sun(p, 770, 360, 90, "#fff6dc", 1)
    land.ridge(p, 1050, 380, INDIGO, 0.35, span=160)
    with p.far(0.35):
        for x in (90, 1000):
            land.mountain(p, x, 1300, 460, 620, AZURITE, 0.7, 2, trees=18)
    buildings.pagoda(p, 540, 1290, 2.1, 9, lit=True)
    land.cliff(p, [(200, 1700), (290, 1400), (370, 1290), (720, 1290), (800, 1420), (900, 1700)], "#6f8580")
    buildings.stairs(p, [(480, 1620), (590, 1480), (530, 1380), (540, 1296)], 130)
    plants.pine(p, 770, 1380, 280, 0.5)
    weather.cloud(p, 290, 640, 0.85)
    weather.cloud(p, 800, 940, 0.95, True)
    weather.mist(p, 1640, 110)
    life.crane(p, 230, 350, 0.7, True)
    return p


def arena():
    """The tournament stage, with its drums, banners and crowd."""
    p = Painting("arena")
    p.sky((0, "#e3cb9f"), (600, PAPER))
    land.ridge(p, 600, 330, INDIGO, 0.28)
    with p.far(0.4):
        for x in (130, 950):
            land.mountain(p, x, 720, 560, 440, "#4f8578", 0.6, 2)
    plants.grove(p, 0, 1080, 770, 80)
    buildings.hall(p, 540, 770, 1.9, 2, 110)
    for x, colour in ((50, INDIGO), (190, CINNABAR), (890, CINNABAR), (1030, INDIGO)):
        buildings.banner(p, x, 830, 340, colour, x > 540)
    block(p, [(190, 790), (890, 790), (1010, 990), (70, 990)], "#d8cbaa", 2.5)
    block(p, [(260, 812), (820, 812), (900, 968), (180, 968)], "#b9573e", 2)
    p.lines([arc(540, 886, 170 * k, 52 * k) for k in (1, 0.86)], GAMBOGE, 4, 0.8)
    block(p, box(70, 990, 940, 70), buildings.STONE, 2.5)
    p.fill([stroke(arc(x, 990, 94, 34, 0, 180, 12), 16) for x in range(164, 1000, 188)], CINNABAR)
    for x in (150, 930):
        p.lines([[(x - 40, 950), (x + 26, 860)], [(x + 40, 950), (x - 26, 860)]], UMBER, 8)
        p.ellipse(x, 845, 56, 56, "#8f3422")
        block(p, arc(x, 845, 44, 44), "#ecd9ac", 2)
        p.ellipse(x, 845, 12, 12, CINNABAR)
    life.traveller(p, 440, 900, 2, WHITE)
    life.traveller(p, 640, 900, 2, INDIGO, flip=True)
    p.lines([[(464, 846), (530, 800)], [(616, 846), (548, 812)]], INK, 3)
    for y, scale in ((1120, 1.5), (1180, 1.7)):
        for x in range(20, 1080, 74):
            life.traveller(p, x + p.between(-22, 22), y + p.between(-12, 12), scale,
                           mix(p.rng.choice((INDIGO, OCHRE, JADE, UMBER, WHITE)), PAPER, 0.25), p.rng.random() < 0.3,
                           x > 540)
    p.veil(1090, 1200)
    land.patches(p, (0, 1300, 1080, 1900), OCHRE, 21, 0.05)
    return p


def dusk():
    """An old wanderer watches the sun go down."""
    p = Painting("dusk", air="#efdcc0")
    p.sky((0, "#9a8a9c"), (380, "#dfa888"), (700, "#f3cf98"), (1200, p.air), (1920, PAPER))
    weather.sun(p, 640, 640, 140, "#c8452a")
    weather.streaks(p, 620, 570, 800, "#f6d9ae", 0.6)
    land.ridge(p, 820, 190, "#7a5a70", 0.85, span=280, hides=True)
    land.ridge(p, 890, 150, "#5f5468", 0.55)
    weather.ripples(p, (560, 880, 720, 1180), 20, CINNABAR, 0.4)
    land.cliff(p, [(-20, 930), (200, 920), (420, 945), (450, 985), (340, 1080), (280, 1320), (-20, 1320)], "#5f5458",
               -0.3)
    plants.tree(p, 90, 935, 540, "#b5482f", 0.1, 3)
    life.traveller(p, 350, 940, 2.2, "#4a4650", hat=True)
    p.lines([[(380, 860), (392, 944)]], INK, 3)
    life.boat(p, 880, 980, 0.6, True)
    life.birds(p, 720, 380, 7, 15)
    weather.drift(p, (100, 560, 700, 1200), 30, CINNABAR, 13, 0.7)
    with p.far(0.3):
        plants.reeds(p, 980, 1930, 380)
    return p
