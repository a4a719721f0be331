"""The rooms in which a district's people talk and fight, one for each kind of interior that a visitor can tell
apart: a Buddhist and a Daoist temple, a yamen, a medicine hall, a shop, an escort agency, a gambling den, a manor, a
cave, a hall of the dead and a tower (the inn is in grounds, the martial hall in moments). Like every ground, each
leaves the middle of the sheet open and level, for the pieces of a fight and for a speaker's portrait: what tells it apart
hangs on the back wall and stands along the sides."""

from ink import CINNABAR, GOLD, INK, JADE, arc, dab, mix, spline
from ink.motifs import buildings, land, plants, weather
from ink.motifs.buildings import block, box
from ink.painting import Painting
from ink.palette import AZURITE, GAMBOGE, INDIGO, OCHRE, SOOT, UMBER, WHITE
from floors import bench, door_light, on_floor, pillar_shadows, rug
from moments import _paving, _weapon_rack

BEAM = mix(UMBER, INK, 0.3)


def _room(p, wall, floor, near, top=440, pillar=("#a8503a", "#6e2c20"), pillars=(20, 1060)):
    """Walls, a floor that runs away to y = top, and the beams and pillars that frame them."""
    p.sky((0, mix(wall, SOOT, 0.45)), (150, wall), (top, mix(wall, WHITE, 0.12)), (top + 1, floor), (900, near),
          (1920, mix(floor, UMBER, 0.1)))
    _paving(p, top, 0.15)
    p.fill([box(0, top - 20, 1080, 22), box(0, 44, 1080, 42)], BEAM)
    for x in pillars:
        p.rect(x - 21, 0, 42, top + 22, p.linear(x - 21, 0, x + 21, 0, [(0, pillar[0], 1), (1, pillar[1], 1)]))
        block(p, box(x - 30, top + 16, 60, 20), buildings.STONE)


def _plaque(p, x, y, words, width=300, board="#3a2a20", letters=GAMBOGE):
    block(p, box(x - width / 2 - 14, y - 14, width + 28, 104), mix(GAMBOGE, UMBER, 0.4), 2)
    block(p, box(x - width / 2, y, width, 76), board, 1.5)
    step = width / len(words)
    for i, word in enumerate(words):
        p.text(x - width / 2 + step * (i + 0.5), y + 60, word, 52, letters)


def _lattice(p, x, y, width, height, colour="#f4ead0"):
    block(p, box(x, y, width, height), colour, 3)
    p.lines([[(x + u, y), (x + u, y + height)] for u in range(20, width, 20)]
            + [[(x, v), (x + width, v)] for v in range(y + 30, y + height, 30)], UMBER, 2.2, 0.7)


def _smoke(p, x, y, height, opacity=0.35):
    curl = [(x + 14 * ((i % 4) - 1.5) * (i / 8), y - height * i / 8) for i in range(9)]
    p.lines([spline(curl, 6)], WHITE, 5, opacity)
    p.lines([spline([(u + 10, v) for u, v in curl[2:]], 6)], WHITE, 3, opacity * 0.7)


def _censer(p, x, y, scale=1):
    """A bronze tripod burner with joss sticks."""
    with p.at(x, y, scale):
        p.fill([box(-40, -10, 10, 40), box(30, -10, 10, 40), box(-5, -10, 10, 44)], "#4a4032")
        p.shape(arc(0, -34, 58, 34, 0, 180, 16), "#6e5a3a")
        block(p, box(-64, -44, 128, 14), "#8a7244", 1.2)
        p.fill([box(-70, -60, 10, 22), box(60, -60, 10, 22)], "#6e5a3a")
        p.lines([[(u, -44), (u + u * 0.1, -120)] for u in (-14, 0, 14)], "#8c3a2c", 3)
        p.fill([arc(u * 1.1, -121, 3, 3, count=8) for u in (-14, 0, 14)], "#f0a040")
    for u in (-14, 0, 14):
        _smoke(p, x + u * scale * 1.1, y - 124 * scale, 180 * scale, 0.25)


def _before_the_altar(p, censer, candles, candle_height, cushion_y, cushion, colours):
    """The censer and candles before a temple's altar, two kneeling cushions, and the light on the floor."""
    _censer(p, 540, 560, censer)
    for x in candles:
        _candle(p, x, 470, candle_height)
    for x in (230, 850):
        p.ellipse(x, cushion_y, cushion[0], cushion[1], colours[0])
        p.ellipse(x, cushion_y - 8, cushion[0] - 10, cushion[1] - 8, colours[1])
    p.glow(540, 1060, 560, 600, WHITE, 0.3)


def _candle(p, x, y, height=60):
    block(p, box(x - 12, y - 6, 24, 10), "#6e5a3a", 1)
    p.rect(x - 7, y - height, 14, height - 6, "#c8423a")
    p.glow(x, y - height - 12, 40, 50, GAMBOGE, 0.5)
    p.fill([[(x, y - height - 26), (x + 5, y - height - 8), (x, y - height - 2), (x - 5, y - height - 8)]], "#ffe08a")


def _table(p, x, y, width=220, colour="#7a5a3c"):
    block(p, box(x - width / 2, y, width, 26), colour, 2)
    p.fill([box(x - width / 2 + 10, y + 26, 14, 80), box(x + width / 2 - 24, y + 26, 14, 80)], UMBER)


def _jar(p, x, y, size, colour="#8a6a48", lid=CINNABAR):
    p.fill([arc(x, y, size, size * 1.2)], colour)
    p.glow(x - size * 0.3, y - size * 0.3, size * 0.4, size * 0.5, WHITE, 0.25)
    p.fill([box(x - size * 0.4, y - size * 1.3, size * 0.8, size * 0.3)], lid)


def _shelf(p, x, y, width, height, rows, stock):
    """Shelves along a wall; `stock(p, x, y)` puts one thing on a shelf."""
    block(p, box(x, y, width, height), "#6e5038", 2)
    step = height / rows
    p.fill([box(x + 6, y + step * (r + 1) - 8, width - 12, 8) for r in range(rows)], "#4c3626")
    for r in range(rows):
        for c in range(int(width // 44)):
            stock(p, x + 26 + c * 44, y + step * (r + 1) - 8)


def temple():
    """A Buddha hall: a gilt halo behind the altar, banners down the pillars, a censer smoking before it."""
    p = Painting("temple")
    _room(p, "#8a3a2a", "#cdb48a", "#dccaa2", pillar=("#b8463a", "#7a2a22"), pillars=(20, 300, 780, 1060))
    pillar_shadows(p, (300, 780), 440)
    door_light(p, 440)
    rug(p, 440, 0.72, 0.1, 2.2, "#b0564a", GAMBOGE)
    for side in (-1, 1):
        for t in (0.28, 0.48):
            x, y = on_floor(440, side * 2, t)
            _candle(p, x, y, 90 + 60 * t)
    p.glow(540, 250, 240, 230, GAMBOGE, 0.55)
    for radius, colour in ((170, "#c89a3c"), (150, "#e2bd5c"), (96, "#f0d27c")):
        p.ellipse(540, 250, radius, radius, colour)
    p.lines([arc(540, 250, 160, 160, count=48)], "#8a6a2a", 3, 0.8)
    p.lines([[(540 + 150 * x, 250 + 150 * y), (540 + 100 * x, 250 + 100 * y)]
             for x, y in ((0.0, -1.0), (0.7, -0.7), (1.0, 0.0), (-0.7, -0.7), (-1.0, 0.0))], "#8a6a2a", 2, 0.5)
    p.fill([spline([(470, 400), (490, 300), (520, 260), (560, 260), (590, 300), (610, 400)], 6)], "#b8862c")
    p.ellipse(540, 220, 44, 52, "#d4a43c")
    p.fill([arc(540, 172, 30, 18, 180, 360, 12)], "#3a3a4a")
    for u in range(-5, 6):
        p.shape(arc(540 + u * 22, 412, 16, 12, 180, 360, 8), "#d9788a" if u % 2 else "#e6a0ac")
    block(p, box(380, 420, 320, 36), "#7a2a22", 2)
    for x in (160, 920):
        with p.at(x, 80):
            block(p, box(-34, 0, 68, 300), "#d9a04c", 1.5)
            p.lines([[(-34, v), (34, v)] for v in (40, 260)], "#7a2a22", 4)
            for v, word in zip(range(110, 260, 60), "南无佛" if x < 540 else "阿弥陀"):
                p.text(0, v, word, 44, "#7a2a22")
    _before_the_altar(p, 1.1, (380, 700), 70, 1560, (90, 30), ("#b0503a", "#d0704a"))
    return p


def shrine():
    """A Daoist hall: the Three Pure Ones' altar under a yin-yang plaque, scrolls of the stars either side."""
    p = Painting("shrine")
    _room(p, "#5c6a72", "#cfc3a4", "#ddd2b4", pillar=("#6a4c3a", "#3c2a22"), pillars=(20, 300, 780, 1060))
    pillar_shadows(p, (300, 780), 440)
    door_light(p, 440, "#dfe6e0")
    rug(p, 440, 0.72, 0.1, 2.0, "#56707c", "#c8b070", "#8a9ea6")
    _plaque(p, 540, 176, "道法自然", 300, "#2c3a3e")
    with p.at(540, 340, 0.8):
        p.ellipse(0, 0, 92, 92, INK)
        p.shape(arc(0, 0, 90, 90, 90, 270, 24) + arc(0, 45, 45, 45, 270, 90, 16)[::-1]
                + arc(0, -45, 45, 45, 90, 270, 16)[::-1], WHITE)
        p.ellipse(0, -45, 14, 14, INK)
        p.ellipse(0, 45, 14, 14, WHITE)
    for x in (160, 920):
        with p.at(x, 110):
            block(p, box(-40, 0, 80, 280), "#f1ecd8", 1.5)
            for i in range(7):
                p.ellipse(-14 + 28 * (i % 2), 30 + i * 36, 6, 6, INDIGO)
            p.lines([[(-14 + 28 * (i % 2), 30 + i * 36), (-14 + 28 * ((i + 1) % 2), 66 + i * 36)] for i in range(6)],
                    INDIGO, 1.5, 0.7)
    block(p, box(340, 420, 400, 40), "#4a3a2c", 2)
    p.rect(350, 430, 380, 20, "#e2d8b8")
    _before_the_altar(p, 1.0, (400, 680), 64, 1580, (80, 26), ("#8a9a8a", "#aabaa8"))
    return p


def yamen():
    """A magistrate's hall: the raised bench and the court's seal before a screen of sea and sun, the runners' staves."""
    p = Painting("yamen")
    _room(p, "#6a2e28", "#c9b390", "#d8c7a4", pillars=(20, 1060))
    door_light(p, 440)
    rug(p, 440, 0.7, 0.06, 1.8, "#9a443a", "#e0b860")
    block(p, box(160, 90, 760, 330), "#e9e1c8", 2)
    for row, y in enumerate((330, 360, 390)):
        p.lines([arc(190 + 60 * i + 30 * (row % 2), y, 30, 16, 180, 360, 10) for i in range(12 - row % 2)], AZURITE, 4,
                0.8 - 0.15 * row)
    weather.sun(p, 540, 308, 44, CINNABAR, 0.9)
    for x, y, scale in ((280, 230, 1), (800, 230, 1)):
        weather.cloud(p, x, y, 0.7 * scale, x > 540)
    _plaque(p, 540, 176, "明镜高悬", 300)
    block(p, box(330, 400, 420, 70), "#8a2e26", 2)
    p.rect(330, 400, 420, 14, "#e0b860")
    block(p, box(500, 360, 80, 40), "#d8b04c", 1.2)
    p.rect(524, 340, 32, 22, "#a88830")
    for x in (420, 660):
        block(p, box(x - 10, 370, 20, 34), "#3a2a20", 1)
    for x in (170, 910):
        with p.at(x, 1000):
            for u in (-40, 0, 40):
                p.lines([[(u, 0), (u, -420)]], "#3a2a20", 12)
                p.rect(u - 6, -420, 12, 120, CINNABAR)
            block(p, box(-70, 0, 140, 24), "#6a4c3a", 1.5)
    for x, word in ((300, "肃静"), (780, "回避")):
        with p.at(x, 560):
            p.lines([[(0, 0), (0, 520)]], "#3a2a20", 10)
            block(p, box(-60, -10, 120, 160), "#c8423a", 2)
            for i, char in enumerate(word):
                p.text(0, 50 + i * 66, char, 56, GAMBOGE)
    p.glow(540, 1080, 560, 600, WHITE, 0.3)
    return p


def _drawer_front(p, x, y, width, height, rows, columns):
    block(p, box(x, y, width, height), "#8a6a44", 2)
    w, h = width / columns, height / rows
    for r in range(rows):
        for c in range(columns):
            block(p, box(x + c * w + 5, y + r * h + 5, w - 10, h - 10), "#b08a58", 1)
            p.ellipse(x + c * w + w / 2, y + r * h + h / 2 + 4, 4, 4, "#4a3a2a")
            p.rect(x + c * w + w / 2 - 12, y + r * h + 12, 24, 12, "#efe2c2")


def medicine():
    """A physician's hall: walls of herb drawers, a counter with scales and a mortar, gourds hung from the beam."""
    p = Painting("medicine")
    _room(p, "#8a7a5c", "#d4c29a", "#e2d4b0", pillars=(20, 1060))
    door_light(p, 440)
    _drawer_front(p, 100, 110, 280, 320, 6, 5)
    _drawer_front(p, 700, 110, 280, 320, 6, 5)
    _plaque(p, 540, 176, "悬壶济世", 260)
    for x in (470, 610):
        p.lines([[(x, 266), (x, 290)]], INK, 2)
        p.fill([arc(x, 306, 16, 16), arc(x, 338, 24, 26)], "#c89a4c")
        p.lines([[(x - 16, 320), (x + 16, 320)]], CINNABAR, 3)
    block(p, box(370, 380, 340, 60), "#7a5a3c", 2)
    with p.at(460, 380):
        p.lines([[(0, 0), (0, -70)], [(-46, -70), (46, -70)], [(-40, -70), (-46, -34)], [(40, -70), (46, -34)]], INK, 2)
        p.fill([arc(-46, -30, 20, 6), arc(46, -30, 20, 6)], "#a88830")
    p.fill([arc(620, 364, 34, 22, 0, 180, 12)], "#7a7a70")
    p.lines([[(610, 350), (650, 310)]], "#5a5a50", 8)
    for side in (-1, 1):
        # Racks of flat baskets where the herbs dry, along the walls.
        x, y = on_floor(440, side * 2, 0.36)
        with p.at(x, y):
            p.lines([[(-60, 0), (-60, -150)], [(60, 0), (60, -150)]], UMBER, 6)
            for level, v in enumerate((-140, -90, -40)):
                p.ellipse(0, v, 74, 14, "#9a7a4a")
                p.fill([dab(u, v - 4 + (u % 3) * 2, 18, 5, u * 9) for u in range(-54, 55, 18)],
                       ("#6a8a4a", "#a86a3a", "#8a9a5a")[level], 0.85)
    for x, y in ((200, 1560), (880, 1560), (260, 1720)):
        p.ellipse(x, y, 80, 22, "#9a7a4a")
        p.ellipse(x, y - 6, 70, 16, "#b89a62")
        p.fill([dab(x + u, y - 8 + (u % 3) * 3, 26, 7, u * 7) for u in range(-50, 51, 14)], "#6a8a4a", 0.8)
    for x, y, size in ((280, 480, 40), (800, 480, 36)):
        _jar(p, x, y, size, "#6a7a60", "#d8c8a0")
    weather.drift(p, (0, 500, 1080, 1200), 10, JADE, 9, 0.25)
    p.glow(540, 1060, 560, 600, WHITE, 0.3)
    return p


def shop():
    """A shop of fine goods: shelves of vases, boxes and rolled scrolls behind the counter, the shop's pennant and an
    abacus."""
    p = Painting("shop")
    _room(p, "#9a7a58", "#d2bd96", "#e0d0ac", pillars=(20, 1060))

    def ware(p, x, y):
        kind = (x + y) % 3
        if kind == 0:
            p.fill([spline([(x - 8, y), (x - 16, y - 22), (x - 6, y - 40), (x + 6, y - 40), (x + 16, y - 22),
                            (x + 8, y)], 4)], "#5c86a0")
        elif kind == 1:
            block(p, box(x - 16, y - 26, 32, 26), "#a84a3a", 1)
        else:
            p.fill([box(x - 18, y - 14, 36, 12)], "#e8dcc0")
            p.ellipse(x - 18, y - 8, 4, 6, UMBER)

    door_light(p, 440)
    rug(p, 440, 0.7, 0.08, 2.6, "#c8a870", "#7a4a30")
    _shelf(p, 90, 110, 310, 330, 4, ware)
    _shelf(p, 680, 110, 310, 330, 4, ware)
    _plaque(p, 540, 176, "货真价实", 240)
    for x in (470, 610):
        with p.at(x, 290):
            block(p, box(-32, 0, 64, 110), "#f1ecd8", 1.2)
            p.lines([[(-22, 24 + v), (22, 24 + v)] for v in range(0, 80, 18)], INK, 1.5, 0.4)
    for side in (-1, 1):
        # A low table in the middle distance, where a customer looks over the goods brought out to him.
        x, y = on_floor(440, side * 2, 0.4)
        bench(p, x, y, 170, "#6a4a30")
        for u in (-44, 0, 44):
            ware(p, x + u, y)
    block(p, box(340, 400, 400, 70), "#6a4a30", 2)
    with p.at(600, 380):
        block(p, box(-60, -10, 120, 40), "#5a3a22", 1.2)
        for row in range(2):
            p.lines([[(-56, row * 16), (56, row * 16)]], UMBER, 1.2)
        p.fill([arc(-50 + i * 12, 6 + (i % 3 == 0) * 10, 5, 4, count=8) for i in range(10)], "#2a2a2a")
    p.fill([box(430, 376, 80, 24)], "#c8a050")
    buildings.banner(p, 160, 800, 260, CINNABAR)
    buildings.banner(p, 920, 800, 260, INDIGO, True)
    for x, y, size in ((200, 1560, 46), (880, 1560, 42)):
        _jar(p, x, y, size, "#5c86a0", GOLD)
    p.glow(540, 1060, 560, 600, WHITE, 0.3)
    return p


def agency():
    """An escort agency's front hall: the agency's flag, a rack of spears, the chests of a convoy waiting to go."""
    p = Painting("agency")
    _room(p, "#7a6450", "#cdb894", "#dccaa6", pillars=(20, 360, 720, 1060))
    pillar_shadows(p, (360, 720), 440)
    door_light(p, 440)
    _plaque(p, 540, 176, "威震四方", 260)
    with p.at(540, 290, 0.85):
        p.lines([[(-110, 0), (-110, 200)]], "#3a2a20", 8)
        p.shape([(-106, 0), (110, 10), (96, 60), (110, 110), (-106, 120)], "#c8423a")
        p.lines([[(-106, 0), (110, 10), (96, 60), (110, 110), (-106, 120)]], GAMBOGE, 4)
        p.text(0, 90, "镖", 80, GAMBOGE)
    _weapon_rack(p, 190, 470)
    _weapon_rack(p, 890, 470)
    # The convoy's chests, corded and sealed, stacked along the walls and waiting by the door.
    for x, y, scale in ((200, 920, 0.7), (200, 868, 0.7), (880, 930, 0.7), (210, 1500, 1), (320, 1570, 1),
                        (870, 1520, 1), (760, 1600, 1)):
        with p.at(x, y, scale):
            block(p, box(-70, -60, 140, 80), "#8a5a34", 2)
            p.fill([box(-70, -44, 140, 10), box(-6, -60, 12, 80)], "#4a3a2a")
            p.rect(-12, -36, 24, 18, GOLD)
    p.lines([[(160, 1420), (320, 1440)]], CINNABAR, 4, 0.8)
    bench(p, 880, 1040, 150)
    p.glow(540, 1060, 560, 600, WHITE, 0.3)
    return p


def casino():
    """A gambling den in a cellar: lamps over the tables, dice and counters, the wall's cashier and its sign."""
    p = Painting("casino", air="#5a4a3a")
    _room(p, "#4a3428", "#8a7056", "#9a8062", top=420, pillar=("#5a3020", "#2a1810"), pillars=(20, 1060))
    p.glow(540, 240, 520, 260, "#c86a3a", 0.3)
    door_light(p, 420, "#e8c890", 0.12)
    block(p, box(400, 170, 280, 96), "#2a1a14", 2)
    p.text(540, 244, "赌", 80, "#e0b040")
    for x, word in ((215, "大"), (865, "小")):
        block(p, box(x - 64, 170, 128, 150), "#7a2a22", 2)
        p.text(x, 280, word, 90, GAMBOGE)
    block(p, box(370, 280, 340, 120), "#3a2a20", 2)
    p.lines([[(390 + u, 290), (390 + u, 390)] for u in range(0, 310, 30)], "#1a1210", 3)
    for x in (340, 740):
        buildings.lantern(p, x, 140, 26, "#d04a2a")
    for x, y, scale in ((250, 570, 0.7), (830, 570, 0.7), (240, 1040, 0.85), (840, 1040, 0.85), (250, 1600, 1),
                        (830, 1600, 1)):
        with p.at(x, y, scale):
            p.ellipse(0, 0, 120, 40, "#3a5a3a")
            p.ellipse(0, -6, 110, 32, "#4a7048")
            with p.at(-30, -20):
                block(p, box(-12, -12, 24, 24), WHITE, 1)
                p.ellipse(0, 0, 4, 4, CINNABAR)
            with p.at(26, -14):
                block(p, box(-12, -12, 24, 24), WHITE, 1)
                for u, v in ((-5, -5), (5, 5), (-5, 5), (5, -5)):
                    p.ellipse(u, v, 3, 3, INK)
            p.fill([arc(u, 10, 9, 4, count=10) for u in (-70, -54, 60, 76)], "#d8b040")
    for x, y in ((340, 470), (740, 470), (240, 990), (840, 990)):
        p.glow(x, y, 160, 60, GAMBOGE, 0.35)
    p.glow(540, 1060, 520, 560, "#e8c890", 0.2)
    return p


def manor():
    """The reception hall of a great house: a landscape screen behind two armchairs, a moon window onto the garden."""
    p = Painting("manor")
    _room(p, "#8c7c64", "#cdb996", "#ddcca8", pillars=(20, 1060))
    door_light(p, 440)
    rug(p, 440, 0.6, 0.1, 3.0, "#a85a48", "#d8b060", "#e8d8a8")
    block(p, box(340, 262, 400, 158), "#efe6d0", 2)
    for x, height in ((400, 90), (500, 130), (610, 105), (690, 75)):
        p.shape([(x - 70, 400), (x - 10, 400 - height), (x + 10, 400 - height + 8), (x + 70, 400)], INDIGO, 0.3)
    p.lines([[(340 + i * 100, 262), (340 + i * 100, 420)] for i in range(1, 4)], UMBER, 3)
    _plaque(p, 540, 166, "紫气东来", 240)
    for x in (180, 900):
        p.ellipse(x, 270, 130, 130, "#6e5038")
        p.ellipse(x, 270, 116, 116, "#d8e2cc")
        with p.far(0.3):
            plants.bamboo(p, x - 40, 380, 230, 3, 0.05)
            plants.tree(p, x + 40, 380, 180, leaves=4, depth=3)
        p.lines([arc(x, 270, 116, 116, count=40)], "#6e5038", 8)
    for x in (400, 680):
        with p.at(x, 470):
            block(p, box(-60, -110, 120, 20), "#5a3a22", 1.5)
            block(p, box(-54, -90, 108, 60), "#7a5030", 1.5)
            block(p, box(-66, -30, 132, 22), "#5a3a22", 1.5)
            p.fill([box(-60, -8, 12, 50), box(48, -8, 12, 50)], "#3a2414")
    block(p, box(500, 420, 80, 50), "#5a3a22", 1.5)
    for side in (-1, 1):
        # Side tables down the hall, each with a vase, for the guests of lesser rank.
        x, y = on_floor(440, side * 2, 0.36)
        bench(p, x, y, 150, "#5a3a22")
        p.fill([arc(x, y - 30, 16, 30)], "#5c86a0")
        p.lines([[(x, y - 58), (x + d, y - 110)] for d in (-20, 0, 24)], JADE, 2.5)
    for x, y in ((190, 1580), (890, 1580)):
        block(p, box(x - 40, y - 30, 80, 40), "#6a7a8a", 1.5)
        plants.flowers(p, (x - 50, y - 120, x + 50, y - 40), 14, "#d9788a", 12)
        p.lines([[(x, y - 30), (x + d, y - 110)] for d in (-30, 0, 30)], JADE, 3)
    p.glow(540, 1060, 560, 600, WHITE, 0.3)
    return p


def cave(blood=False):
    """A grotto: the rock closes overhead, water drips into a still pool, a lamp and a cushion tell of someone here.
    In the blood pool of 鸣沙山 the water is dark red and never freezes, and a stone door stands by it."""
    p = Painting("cave", air="#7c8478")
    p.sky((0, "#2a302e"), (500, "#5a605a"), (1100, "#8a8a7c"), (1920, "#7a7868"))
    rock = "#3e4442"
    land.cliff(p, [(-30, 1920), (-30, -30), (1110, -30), (1110, 1920), (1000, 1920), (960, 1300), (1010, 800),
                   (880, 380), (700, 260), (420, 250), (220, 360), (80, 800), (120, 1300), (80, 1920)], rock, 0.08)
    for x, length in ((300, 150), (420, 90), (560, 200), (690, 110), (800, 160)):
        top = 250 + abs(x - 540) * 0.3
        p.fill([[(x - 22, top - 10), (x + 22, top - 10), (x + 2, top + length), (x - 2, top + length)]], rock)
    p.glow(540, 420, 300, 200, "#b8c8c0", 0.3)
    # The blood pool lies further in and higher, where the door to the cold spring stands on its far side.
    surface = 820 if blood else 1080
    water = "#5e1818" if blood else AZURITE
    weather.waterfall(p, 880, 380, min(900, surface + 20), 30)
    if blood:
        p.ellipse(580, surface + 80, 470, 90, p.radial([(0, "#8a2a22", 1), (0.7, water, 1), (1, water, 0)]), 0.85)
        p.lines([arc(580, surface + 80, 440, 80, 190, 350, 20)], mix(water, INK, 0.4), 3, 0.6)
    else:
        weather.water(p, surface, surface + 160, water, 0.35)
    p.ellipse(860, surface + 100, 200, 50, mix(water, INK, 0.3), 0.6 if blood else 0.5)
    weather.ripples(p, (700, surface + 60, 1020, surface + 140), 6)
    if blood:
        p.glow(700, surface + 90, 420, 90, "#c83a2a", 0.35)
        for x in (600, 760, 930):
            _smoke(p, x, surface + 70, 160, 0.2)
        with p.at(300, surface + 10):
            block(p, box(-110, -330, 220, 330), "#4a504e", 2)
            block(p, box(-90, -310, 180, 310), "#5c6260", 1.5)
            p.lines([[(0, -310), (0, 0)]], SOOT, 4)
            p.glow(0, -150, 30, 170, "#cfe4f0", 0.5)
            p.fill([arc(u, -150, 9, 9, count=10) for u in (-24, 24)], "#3a3e3c")
    for x, y, size in ((150, 1520, 140), (930, 1500, 120), (250, 1760, 90), (860, 1780, 110)):
        land.stone(p, x, y, size, "#6a6a60")
    p.ellipse(200, 1180, 90, 26, "#7a4a3a")
    buildings.lantern(p, 200, 1040, 22, GAMBOGE)
    land.moss(p, [(120, 900), (960, 880), (140, 1400)], 30, 4, JADE)
    land.patches(p, (140, 700, 940, 1800), OCHRE, 14, 0.06)
    p.glow(540, 1060, 520, 560, WHITE, 0.2)
    return p


def _icicles(p, left, right, top, count, longest):
    """Icicles hanging in a fringe from the roof: pale blue cones with a bright edge, the long ones at the middle."""
    for i in range(count):
        x = left + (i + p.between(0.2, 0.8)) * (right - left) / count
        length = longest * p.between(0.25, 1) * (1 - 0.5 * abs(x - (left + right) / 2) / (right - left))
        y = top + abs(x - 540) * 0.28 + p.between(-8, 8)
        width = p.between(8, 18)
        p.shape([(x - width, y - 12), (x + width, y - 12), (x + p.between(-3, 3), y + length)], "#d8e8ee", 0.9)
        p.lines([[(x - width * 0.4, y), (x, y + length * 0.85)]], WHITE, 2.2, 0.8)
        p.lines([[(x + width, y - 10), (x + 1, y + length)]], INDIGO, 1.4, 0.35)


def ice_cave():
    """A cave in the glacier: the rock glazed with ice, icicles over the mouth, a frozen floor that takes the light of
    the snow outside, and at the back a face of bare stone cut all over with sword strokes."""
    p = Painting("ice_cave", air="#d4e0e6")
    p.sky((0, "#4e6a78"), (460, "#8eaab8"), (1000, "#c6d8e0"), (1920, "#aac0ca"))
    # The stone face at the back, where the strokes of a whole school are cut, row upon row.
    p.glow(540, 520, 330, 260, "#3e5664", 0.45)
    face = [(300, 660), (322, 540), (318, 450), (362, 392), (420, 366), (470, 332), (560, 326), (620, 352),
            (700, 366), (748, 430), (752, 540), (784, 660)]
    p.shape(spline(face, 6), p.linear(0, 318, 0, 660, [(0, "#66747c", 1), (0.8, "#8a98a0", 1), (1, "#a8bac2", 1)]))
    p.shape(spline([(360, 400), (430, 360), (500, 350), (470, 372), (400, 396)], 4), WHITE, 0.7)
    p.shape(spline([(600, 352), (680, 368), (730, 410), (680, 392)], 4), WHITE, 0.6)
    land.contour(p, spline(face, 6), 4, INDIGO, 0.6)
    cuts = []
    for row in range(6):
        for column in range(9):
            u = 370 + column * 42 + p.between(-8, 8) + (row % 2) * 18
            v = 380 + row * 42 + p.between(-6, 6)
            if abs(u - 540) > 190 - max(0, 2 - row) * 40 or u > 735:
                continue
            cuts.append(dab(u, v, p.between(12, 22), 2.4, p.between(25, 65) * (1 if (row + column) % 3 else -1)))
    p.fill(cuts, SOOT, 0.7)
    p.glow(540, 470, 200, 130, "#d8e6ea", 0.25)
    ice = "#86a6b6"
    land.cliff(p, [(-30, 1920), (-30, -30), (1110, -30), (1110, 1920), (1000, 1920), (970, 1300), (1020, 820),
                   (900, 380), (700, 250), (420, 240), (210, 360), (70, 820), (110, 1300), (80, 1920)], ice, 0.1)
    # The ice over the walls: glassy sheets and the light caught on their edges.
    for side in (-1, 1):
        for k in range(6):
            x = 540 + side * p.between(420, 540)
            y = 420 + k * 200 + p.between(-40, 40)
            sheet = [(x, y - 110), (x + side * 50, y - 30), (x + side * 36, y + 150), (x - side * 26, y + 80)]
            p.shape(sheet, "#e4eef2", 0.4)
            p.lines([sheet[:2], sheet[1:3]], WHITE, 2.5, 0.6)
    _icicles(p, 200, 880, 250, 22, 210)
    # The floor: ice that gives back the cold light from the mouth, cracked here and there, snow blown in at the foot
    # of the walls.
    p.ellipse(540, 1120, 430, 170, "#e2eef2", 0.5)
    p.glow(540, 1080, 380, 140, WHITE, 0.35)
    cracks = []
    for _ in range(9):
        x, y = p.between(220, 860), p.between(900, 1450)
        cracks.append([(x, y), (x + p.between(-60, 60), y + p.between(-14, 14)),
                       (x + p.between(-110, 110), y + p.between(-24, 24))])
    p.lines(cracks, INDIGO, 1.6, 0.3)
    for x, y, width in ((150, 1480, 260), (940, 1460, 250), (120, 1840, 320), (960, 1860, 300)):
        p.ellipse(x, y + 44, width * 0.52, 16, INDIGO, 0.12)
        p.shape(spline([(x - width / 2, y + 40), (x - width / 4, y - 30), (x + width / 5, y - 40),
                        (x + width / 2, y + 40)], 6), "#f2f6f6", 0.9)
        p.lines([spline([(x - width / 3, y - 12), (x + width / 4, y - 26)], 4)], INDIGO, 1.5, 0.25)
    for x, y, size in ((220, 1600, 90), (880, 1620, 80)):
        land.stone(p, x, y, size, "#98aeb8")
        p.shape(spline([(x - size * 0.7, y - size * 0.3), (x - size * 0.2, y - size * 0.75),
                        (x + size * 0.4, y - size * 0.6), (x + size * 0.7, y - size * 0.3)], 5), WHITE, 0.75)
    weather.drift(p, (150, 300, 930, 1500), 40, WHITE, 6, 0.8)
    p.glow(540, 1060, 520, 560, WHITE, 0.25)
    return p


def ghost():
    """A hall of the dead at 酆都: black lacquer, green lamps, spirit tablets in rows and a judge's scroll."""
    p = Painting("ghost", air="#6a7a78")
    _room(p, "#2a3034", "#7c8680", "#8a948c", pillar=("#3a2a2a", "#1a1414"), pillars=(20, 300, 780, 1060))
    pillar_shadows(p, (300, 780), 440, opacity=0.16)
    door_light(p, 440, "#a8e0cc", 0.14)
    rug(p, 440, 0.7, 0.08, 1.6, "#4a5a58", "#2a2424")
    _plaque(p, 540, 176, "阴阳界", 240, "#141a1c", "#8af0cc")
    for row in range(2):
        for i in range(7):
            x, y = 360 + i * 60, 282 + row * 66
            block(p, box(x - 18, y, 36, 60), "#1a1414", 1)
            p.rect(x - 10, y + 8, 20, 44, "#c8b890")
    block(p, box(330, 410, 420, 40), "#1a1414", 2)
    for x in (160, 920):
        with p.at(x, 90):
            block(p, box(-44, 0, 88, 320), "#e2dccc", 1.5)
            p.lines([[(-30, 40 + v), (30, 40 + v)] for v in range(0, 240, 40)], SOOT, 2, 0.5)
            p.text(0, 290, "冥" if x < 540 else "判", 60, "#8c2a22")
    for x in (360, 720):
        p.glow(x, 480, 70, 90, "#6fd6b4", 0.6)
        buildings.lantern(p, x, 470, 22, "#3a8a6a")
    for _ in range(10):
        x, y = p.between(80, 1000), p.between(520, 1300)
        if abs(x - 540) > 260:
            p.glow(x, y, 20, 24, "#8af0cc", 0.45)
            p.ellipse(x, y, 3, 5, "#d9fff0")
    for side in (-1, 1):
        # Rows of candles set on the floor for the dead, down both sides of the hall.
        for t in (0.3, 0.42, 0.54):
            x, y = on_floor(440, side * 2, t)
            _candle(p, x, y, 40 + 40 * t)
            p.glow(x, y, 40, 14, "#8af0cc", 0.25)
    for x in (200, 880):
        p.fill([arc(x + u, 1620, 14, 8, count=10) for u in range(-60, 61, 30)], "#c8b890", 0.6)
    weather.mist(p, 1300, 70, 0.5)
    p.glow(540, 1060, 520, 560, "#c8e0d8", 0.15)
    return p


def tower():
    """The top room of a tower: open lattice doors on a sea of cloud, a railing, a guqin on its table."""
    p = Painting("tower")
    _room(p, "#6a7888", "#cfc3a6", "#ddd2b6", pillars=(20, 280, 800, 1060))
    p.rect(50, 90, 980, 330, p.linear(0, 90, 0, 420, [(0, "#b8cad8", 1), (1, "#e8eef0", 1)]))
    with p.far(0.4):
        land.ridge(p, 360, 160, INDIGO, 0.45, left=40, right=1040, span=160)
    for x, y in ((200, 300), (520, 330), (860, 290)):
        weather.cloud(p, x, y, 1.2, x > 540)
    weather.mist(p, 380, 40, 0.8, 40, 1040)
    p.lines([[(x - 12, y), (x, y + 6), (x + 12, y)] for x, y in ((640, 180), (680, 200), (710, 170))], INK, 2, 0.6)
    for x in (300, 780):
        _lattice(p, x - 10, 90, 20, 330)
    p.fill([box(0, 44, 1080, 48)], BEAM)
    _plaque(p, 540, 166, "登高望远", 240)
    buildings.railing(p, 40, 1040, 430, CINNABAR, 40)
    with p.at(540, 470):
        block(p, box(-160, -10, 320, 22), "#5a3a22", 1.5)
        p.shape(spline([(-140, -10), (-140, -30), (0, -40), (140, -30), (140, -10)], 4), "#3a2a1a")
        p.lines([[(-130, -24 + k * 3), (130, -24 + k * 3)] for k in range(4)], "#e0d0a0", 1, 0.8)
    _censer(p, 870, 560, 0.7)
    # The sky's light on the polished floor, and a mat with a tea table where the keeper receives.
    p.glow(540, 700, 460, 150, "#e8eef0", 0.3)
    door_light(p, 440, "#e8eef0", 0.16)
    rug(p, 440, 0.62, 0.2, 2.8, "#9aaab6", "#c8b890")
    x, y = on_floor(440, -1.9, 0.4)
    bench(p, x, y, 150, "#5a3a22")
    p.fill([arc(x - 20, y - 12, 12, 12), arc(x + 24, y - 8, 8, 8)], "#e8e0cc")
    p.glow(540, 1060, 560, 600, WHITE, 0.3)
    return p


SHEETS = {
    "ground/temple": temple,
    "ground/shrine": shrine,
    "ground/yamen": yamen,
    "ground/medicine": medicine,
    "ground/shop": shop,
    "ground/agency": agency,
    "ground/casino": casino,
    "ground/manor": manor,
    "ground/cave": cave,
    "ground/icecave": ice_cave,
    "ground/ghost": ghost,
    "ground/tower": tower,
}
