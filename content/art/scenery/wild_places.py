"""The places of sea, marsh, sand and grass."""

from ink import CINNABAR, GOLD, JADE, PAPER, blob
from ink.motifs import buildings, land, life, plants, weather
from ink.painting import Painting
from ink.palette import AZURITE, GAMBOGE, INDIGO, OCHRE, ROUGE, UMBER, WHITE


def putuo():
    """A yellow-walled monastery on an island in the open sea."""
    p = Painting("putuo")
    p.sky((0, "#e9cf9a"), (620, "#f4e8c8"), (1000, PAPER))
    p.glow(640, 380, 380, 380, "#fff6d8", 0.9)
    weather.streaks(p, 250, 380, 480)
    weather.water(p, 700, 2000, AZURITE, 0.55)
    weather.ripples(p, (0, 790, 1080, 1040), 30, WHITE, 0.7)
    land.ridge(p, 770, 110, INDIGO, 0.45, 0, 330, 90)
    life.boat(p, 90, 830, 0.5, sail=True)
    land.mountain(p, 640, 960, 900, 450, "#5d866a", 0.55, 2, trees=24)
    temple = dict(wall="#e3b450", timber="#9c3d28")
    buildings.pagoda(p, 640, 590, 0.88, **temple)
    plants.grove(p, 520, 760, 620, 55, plants.PINE_GREEN)
    buildings.hall(p, 820, 770, 0.8, **temple)
    plants.grove(p, 720, 940, 810, 55, plants.PINE_GREEN)
    buildings.hall(p, 500, 820, 1.15, 2, 90, **temple)
    land.cliff(p, [(150, 1120), (230, 900), (330, 822), (680, 818), (790, 870), (930, 880), (1040, 1120)], "#9a9479")
    buildings.stairs(p, [(640, 1050), (590, 950), (510, 890), (500, 826)], 84)
    buildings.archway(p, 628, 1020, 0.72)
    life.traveller(p, 545, 915, 0.8, GAMBOGE)
    plants.pine(p, 290, 870, 260, -0.4)
    weather.waves(p, 1060, 1900, "#3f7898", 15)
    life.birds(p, 830, 420, 5, 14)
    return p


def penglai():
    """Isles of the immortals, afloat on cloud."""
    p = Painting("penglai", air="#f2ecd6")
    p.sky((0, "#86bdb8"), (520, "#d6e4cc"), (900, "#f6e2c0"), (1300, p.air))
    weather.sun(p, 560, 470, 230, "#fff4cf", 0.8)
    for x, y, scale, haze in ((150, 520, 0.5, 0.35), (930, 590, 0.56, 0.25), (540, 770, 1, 0)):
        with p.far(haze), p.at(x, y, scale):
            land.mountain(p, 60, 40, 480, 470, "#2f7fa0", 0.68, 3, foot=GAMBOGE, trees=18)
            land.cliff(p, [(-270, 0), (270, 0), (220, 80), (130, 130), (70, 260), (10, 340), (-50, 210), (-150, 150),
                           (-200, 70), (-270, 0)], "#5f9c8c", 0, True)
            p.shape(blob(0, 0, 275, 22, p.rng, 0.08, 30), p.tone("#9cc48e"))
            buildings.hall(p, -40, 0, 1, 3 if scale == 1 else 1, 64, GAMBOGE)
            plants.tree(p, -200, 0, 170, ROUGE, -0.3, depth=2)
            plants.tree(p, 130, 4, 150, ROUGE, 0.2, depth=2)
            weather.waterfall(p, 190, 6, 420, 22)
    for x, y, scale, flip in ((130, 680, 0.6, False), (950, 790, 0.65, True), (290, 1010, 1, False),
                              (820, 1100, 0.9, True)):
        weather.cloud(p, x, y, scale, flip, GOLD)
    life.crane(p, 830, 270, 0.85)
    life.crane(p, 200, 840, 0.7, True)
    weather.waves(p, 1400, 1900, "#4fa0a0", 9)
    weather.mist(p, 1390, 90, 1)
    return p


def yunmeng():
    """A marsh by moonlight: reeds, lotus and a house on piles."""
    p = Painting("yunmeng", air="#d9e0d8")
    p.sky((0, "#5f7f8c"), (560, "#b9cac6"), (760, p.air))
    weather.sun(p, 330, 340, 76, "#fffbe6", 1)
    weather.streaks(p, 400, 400, 520, p.air, 0.4)
    land.ridge(p, 670, 130, INDIGO, 0.45, span=300)
    weather.water(p, 640, 2100, "#5c8c8c", 0.55)
    weather.ripples(p, (290, 700, 370, 1000), 14, "#fffbe6", 0.9)
    for haze, left, right, y in ((0.55, 480, 1090, 690), (0.45, -10, 240, 740), (0.25, 620, 1090, 800)):
        with p.far(haze):
            land.bank(p, [(left, y + 8), ((left + right) / 2, y - 10), (right, y + 8)], 26, "#6f8f78")
            plants.grove(p, left + 70, right - 40, y, 56, plants.PINE_GREEN)
    weather.mist(p, 770, 36, 0.7)
    plants.willow(p, 980, 850, 400, -0.15, "#6c947c")
    p.lines([[(x, 895), (x, 950)] for x in range(420, 900, 42)], p.ink, 4, 0.8)
    p.glow(760, 980, 130, 34, GAMBOGE, 0.35)
    buildings.hall(p, 760, 895, 1.2, 2, timber="#4d5a52", wall=WHITE, lit=True)
    buildings.railing(p, 410, 660, 897, UMBER, 20)
    life.traveller(p, 450, 896, 1.1, WHITE, flip=True)
    weather.ripples(p, (0, 900, 1080, 1850), 34)
    for x, y, size in ((250, 1050, 42), (620, 1090, 46), (900, 1070, 40), (800, 1760, 90)):
        plants.lotus(p, x, y, size, 7)
    plants.reeds(p, 50, 1080, 300, 16, WHITE)
    plants.reeds(p, 110, 1930, 480, 14, WHITE)
    life.birds(p, 620, 300, 7, 15)
    return p


def mingsha():
    """Dunes, a crescent spring and a caravan."""
    p = Painting("mingsha", air="#f1dfba")
    p.sky((0, "#d9925a"), (480, "#f0cb8e"), (900, p.air))
    weather.sun(p, 720, 380, 120, "#c8452a")
    weather.streaks(p, 640, 430, 700, "#f6dcae", 0.6)
    for haze, x, top, width, height in ((0.5, 950, 500, 560, 260), (0.35, 250, 430, 720, 380),
                                        (0.15, 700, 580, 760, 380),
                                        (0.05, 60, 660, 600, 340)):
        with p.far(haze):
            land.dune(p, x, top, width, height, "#dda55a")
    p.glow(760, 930, 330, 70, JADE, 0.4)
    land.bank(p, [(500, 925), (680, 888), (900, 885), (1090, 905)], 90, "#b9b06a")
    plants.grove(p, 610, 730, 895, 70, "#c99a30")
    plants.grove(p, 900, 1040, 898, 80, "#c99a30")
    buildings.rampart(p, 720, 910, 905, 56, "#cfa36a", [(815, 13)])
    buildings.hall(p, 815, 848, 0.75, 3, 56, "#7a5238", "#e3c08a")
    p.path("M590 915C520 1010 820 1040 1000 945C840 975 630 975 590 915z", p.fade(915, 1040, "#3f8a98", 1, 0.6))
    land.bank(p, [(-10, 1030), (300, 1050), (700, 1130), (1090, 1120)], 300, "#e0ae68")
    for x, y, rider in ((150, 1040, INDIGO), (300, 1056, None), (450, 1086, None)):
        p.glow(x - 20, y + 8, 80, 9, UMBER, 0.4)
        life.camel(p, x, y, 1.05, rider=rider)
    land.dune(p, 820, 1520, 1100, 460, "#dda55a")
    plants.tree(p, 130, 1820, 340, lean=0.2, leaves=0)
    return p


def yinma():
    """Horses at a river on the steppe, below a stockade."""
    p = Painting("yinma")
    p.sky((0, "#9dbfd0"), (560, "#e9ead8"), (1000, PAPER))
    for x, y in ((250, 280), (850, 370)):
        p.glow(x, y, 300, 60, WHITE, 0.9)
        weather.streaks(p, x, y + 20, 520, WHITE, 0.7)
    land.ridge(p, 630, 170, AZURITE, 0.45, span=260)
    with p.far(0.3):
        land.bank(p, [(-10, 630), (300, 610), (700, 640), (1090, 590)], 200, "#93b078")
    land.bank(p, [(-10, 690), (260, 660), (600, 730), (1090, 720)], 900, "#a6b86f")
    land.road(p, [(800, 728), (900, 770), (690, 840), (820, 930), (480, 1080), (620, 1400), (380, 1930)], 900,
              "#a9cfd6", 1)
    weather.ripples(p, (480, 1040, 680, 1500), 14, WHITE, 0.8)
    buildings.hall(p, 250, 730, 1, 1, 90, buildings.THATCH, "#c9a878", UMBER)
    for x in (70, 440):
        p.lines([[(x - 34, 790), (x - 24, 650), (x + 30, 720), (x - 34, 790)],
                 [(x + 34, 790), (x + 24, 650), (x - 30, 720), (x + 34, 790)]], UMBER, 4.5)
        buildings.pavilion(p, x, 652, 0.7, buildings.THATCH, UMBER)
    for x in (150, 370):
        buildings.banner(p, x, 760, 230, CINNABAR)
    for stakes in ([(-10, 790), (100, 806), (210, 812)], [(300, 812), (420, 804), (530, 776)]):
        buildings.fence(p, stakes, 58, "#8a6844", True)
    for x, y, scale, colour, grazing, flip in (
            (980, 850, 0.55, UMBER, True, False), (590, 850, 0.6, "#3c3c3c", False, True),
            (880, 1040, 1.3, "#8f4a2c", True, False), (300, 1060, 1.25, "#faf3e0", True, True),
            (130, 970, 1.1, "#3c3c3c", False, True)):
        p.glow(x, y, 70 * scale, 9 * scale, p.ink, 0.3)
        life.horse(p, x, y, scale, colour, grazing, flip)
    land.tufts(p, [(p.rng.choice((0, 860)) + p.between(0, 260), p.between(880, 1900)) for _ in range(50)], 26, JADE)
    plants.reeds(p, 1000, 1930, 330, 10, OCHRE)
    life.birds(p, 560, 260, 6, 15)
    return p
