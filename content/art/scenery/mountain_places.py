"""The places among the peaks."""

from ink import PAPER
from ink.motifs import buildings, land, life, plants, weather
from ink.painting import Painting
from ink.palette import AZURITE, CINNABAR, GAMBOGE, INDIGO, MALACHITE, ROUGE, SOOT, UMBER, VIOLET, WHITE


def sanqing():
    """Granite pillars over a sea of cloud, with a Taoist temple on the broadest."""
    p = Painting("sanqing")
    p.sky((0, "#cfdcd6"), (700, PAPER))
    land.ridge(p, 760, 380, AZURITE, 0.3, span=130)
    with p.far(0.5):
        for x, height in ((90, 480), (400, 540), (1010, 500)):
            land.mountain(p, x, 880, 230, height, AZURITE, 0.85, 1)
    with p.far(0.12):
        for x, height in ((610, 640), (900, 590), (750, 790)):
            land.mountain(p, x, 1000, 250, height, "#4d8790", 0.88, 3, trees=22)
    weather.mist(p, 960, 110, colour=WHITE)
    land.cliff(p, [(-20, 800), (90, 770), (450, 775), (490, 820), (440, 930), (470, 1040), (400, 1200), (420, 1420),
                   (-20, 1420)],
               "#7d9c8c", -0.1)
    buildings.hall(p, 120, 775, 0.8, tiles=INDIGO)
    buildings.hall(p, 290, 785, 1.15, 2, tiles=INDIGO)
    buildings.stairs(p, [(130, 1150), (240, 1040), (190, 930), (290, 795)], 70)
    life.traveller(p, 222, 1020, 1, WHITE)
    plants.pine(p, 425, 950, 230, 0.7)
    weather.cloud(p, 830, 930, 0.85)
    life.crane(p, 330, 360, 0.75)
    weather.mist(p, 1330, 150)
    land.ridge(p, 1750, 330, AZURITE, 0.25, span=150)
    land.mountain(p, 900, 1950, 560, 620, "#4d8790", 0.8, 3, trees=30)
    return p


def jiuyi():
    """Nine green summits above a river, seen through spotted bamboo."""
    p = Painting("jiuyi")
    p.sky((0, "#e9d9b8"), (600, PAPER))
    weather.sun(p, 330, 300, 58)
    land.ridge(p, 640, 300, MALACHITE, 0.35, span=150)
    with p.far(0.45):
        for x, height in ((60, 300), (270, 340), (480, 390), (860, 400), (1040, 330)):
            land.peak(p, x, 740, 300, height, MALACHITE, 0.7)
    land.mountain(p, 660, 960, 700, 640, "#3f8a6f", 0.62, 7, trees=22)
    weather.waterfall(p, 700, 640, 960, 26)
    with p.far(0.15):
        land.mountain(p, 190, 1000, 460, 380, "#3f8a6f", 0.65, 3, trees=20)
    weather.mist(p, 970, 60)
    weather.water(p, 950, 1700, MALACHITE)
    land.bank(p, [(520, 1060), (680, 1005), (900, 985), (1090, 1000)], 70, "#8fa878")
    plants.grove(p, 900, 1080, 995, 70)
    buildings.hall(p, 830, 1015, 0.85, 2, timber=UMBER)
    buildings.pavilion(p, 670, 1020, 0.65, timber=UMBER)
    life.boat(p, 400, 1100, 0.75)
    weather.ripples(p, (0, 1060, 1080, 1700), 30)
    land.bank(p, [(-10, 1640), (200, 1670), (480, 1800)], 160, "#8fa878", 30)
    plants.bamboo(p, 50, 1700, 900, 4, 0.13)
    return p


def zixiao():
    """A monastery on an overhanging cliff under violet clouds."""
    p = Painting("zixiao", air="#ede1d8")
    p.sky((0, "#9d8bb0"), (420, "#dcc0c4"), (820, "#f2dcc4"), (1200, p.air))
    weather.sun(p, 230, 560, 78, "#fff3d6", 1)
    weather.streaks(p, 260, 330, 600, "#f3dcd4")
    weather.streaks(p, 240, 610, 520, VIOLET, 0.2)
    land.ridge(p, 930, 260, VIOLET, 0.45)
    with p.far(0.4):
        land.mountain(p, 200, 1200, 520, 420, VIOLET, 0.45, 3)
    with p.far(0.2):
        land.mountain(p, 960, 900, 520, 720, "#655585", 0.75, 3, trees=22)
    land.cliff(p, [(1100, 590), (700, 600), (420, 610), (400, 640), (500, 720), (560, 830), (690, 930), (720, 1120),
                   (660, 1300), (700, 1560), (1100, 1560)], "#7d6f8c", 0.35)
    buildings.pagoda(p, 930, 600, 0.75, 5, tiles="#584a78")
    buildings.hall(p, 720, 606, 1.15, 2, tiles="#584a78")
    buildings.railing(p, 425, 610, 610, CINNABAR, 18)
    life.traveller(p, 470, 608, 1.1, WHITE, flip=True)
    p.lines([[(x, 925), (x + 70, 1030)] for x in (620, 670, 720, 770)], UMBER, 5)
    buildings.hall(p, 705, 920, 0.9, half=90, tiles="#584a78")
    buildings.stairs(p, [(800, 925), (930, 830), (880, 730), (850, 615)], 50)
    plants.pine(p, 560, 810, 170, -0.9)
    weather.cloud(p, 300, 1020, 1, line=VIOLET)
    weather.cloud(p, 900, 1170, 0.8, True, VIOLET)
    land.ridge(p, 1800, 300, VIOLET, 0.25)
    land.mountain(p, 150, 1980, 640, 440, "#655585", 0.45, 2, trees=26)
    return p


def bulao():
    """A palace in the everlasting snow."""
    p = Painting("bulao", air="#eceeea")
    p.sky((0, "#6f8ca3"), (600, "#bccdd4"), (1050, p.air))
    land.ridge(p, 800, 400, WHITE, 0.9, span=170)
    snow = dict(foot="#2f5a80")
    with p.far(0.3):
        land.mountain(p, 130, 950, 560, 520, "#ffffff", 0.25, 3, **snow)
        land.mountain(p, 980, 950, 520, 560, "#ffffff", 0.25, 3, **snow)
    land.mountain(p, 540, 1020, 900, 830, "#ffffff", 0.27, 7, **snow)
    weather.mist(p, 980, 80)
    land.cliff(p, [(330, 1250), (400, 1020), (440, 890), (640, 872), (880, 885), (930, 1010), (1020, 1250)], "#c3d5e2")
    for x, scale, floors in ((520, 0.65, 1), (800, 0.65, 1), (660, 1, 3)):
        buildings.hall(p, x, 885, scale, floors, tiles="#e9f0f3", lit=True)
    buildings.stairs(p, [(540, 1180), (680, 1060), (620, 980), (660, 892)], 70)
    land.bank(p, [(-10, 1090), (150, 1110), (380, 1240)], 160, WHITE)
    plants.pine(p, 90, 1130, 400, 0.25, snow=True)
    land.bank(p, [(500, 1840), (800, 1720), (1090, 1680)], 160, "#cfdbe2")
    plants.tree(p, 980, 1730, 400, CINNABAR, -0.4, 2)
    weather.drift(p, (0, 0, 1080, 1900), 260, "#ffffff", 8, 0.9)
    return p


def baihua():
    """A valley in full flower, with stilt houses by its stream."""
    p = Painting("baihua", air="#f3e7d8")
    p.sky((0, "#ecd0cc"), (600, p.air))
    land.ridge(p, 640, 280, MALACHITE, 0.4)
    with p.far(0.2):
        land.mountain(p, 110, 880, 620, 640, "#679c72", 0.6, 4)
        land.mountain(p, 960, 880, 620, 590, "#679c72", 0.6, 4)
    weather.waterfall(p, 880, 500, 800, 24)
    land.bank(p, [(-10, 790), (300, 810), (560, 790), (1090, 820)], 700, "#b4c489")
    land.road(p, [(560, 795), (620, 870), (490, 980), (610, 1130), (430, 1400), (560, 1930)], 560, "#b2d3d2")
    weather.ripples(p, (480, 1080, 600, 1600), 12, WHITE, 0.8)
    for left, right, y, colour in ((0, 250, 800, ROUGE), (260, 480, 815, "#e9aab4"), (660, 1080, 830, "#b48ac0")):
        plants.grove(p, left, right, y, 70, colour)
    for x, y, scale in ((340, 890, 0.8), (770, 930, 1)):
        p.lines([[(x + u * scale, y), (x + u * scale, y + 40 * scale)] for u in (-75, -30, 30, 75)], UMBER, 5)
        buildings.hall(p, x, y, scale, tiles=buildings.THATCH, timber=UMBER)
    for area, colour, size in (((-40, 900, 400, 1010), GAMBOGE, 7), ((700, 1000, 1120, 1130), "#d95f76", 9),
                               ((20, 1040, 470, 1190), "#9a72b8", 10), ((740, 1620, 1140, 1900), ROUGE, 18),
                               ((-80, 1660, 300, 1900), GAMBOGE, 17)):
        plants.flowers(p, area, 60, colour, size + 2)
    buildings.bridge(p, 545, 1040, 0.5)
    plants.tree(p, 50, 1030, 480, "#e58fa2", 0.3, 6)
    plants.tree(p, 1030, 1020, 380, "#d95f76", -0.3, 5)
    weather.drift(p, (0, 300, 1080, 1700), 70, ROUGE, 14, 0.7)
    return p


def fengdu():
    """The ghost town: a gate under black crags, lit by lanterns and a red moon."""
    p = Painting("fengdu", air="#7d8c8c")
    p.sky((0, "#1d262e"), (520, "#46555e"), (1000, p.air), (1920, "#a9b0a6"))
    weather.sun(p, 740, 330, 105, "#d2583c", 1)
    weather.streaks(p, 760, 380, 560, SOOT, 0.45)
    land.ridge(p, 820, 400, SOOT, 0.6, span=120)
    for x, width, height in ((110, 480, 780), (1010, 400, 640)):
        land.mountain(p, x, 1020, width, height, "#232d36", 0.55, 4, foot=INDIGO)
    land.peak(p, 500, 980, 520, 360, "#2b3740", 0.75, INDIGO)
    dark = dict(tiles="#2a3238", wall="#4a3a3a", timber="#7c2f26", lit=True)
    buildings.pagoda(p, 490, 650, 0.8, 5, **dark)
    weather.mist(p, 880, 70, 0.7)
    buildings.rampart(p, 300, 800, 1010, 140, "#566064", [(550, 42)])
    buildings.hall(p, 550, 865, 1.1, half=110, **dark)
    p.glow(550, 975, 60, 70, "#6fd6b4", 0.7)
    land.road(p, [(550, 1010), (560, 1080), (480, 1230), (600, 1500), (500, 1930)], 620, "#b4b8ac", 0.7)
    for x, y, size in ((420, 925, 14), (680, 925, 14), (370, 1080, 17), (730, 1100, 18)):
        if y > 1000:
            p.lines([[(x - 26, y + 110), (x - 26, y - 42), (x + 4, y - 34)]], SOOT, 4)
        buildings.lantern(p, x, y, size)
    plants.tree(p, 90, 1230, 520, lean=0.3, leaves=0, depth=4)
    plants.tree(p, 990, 1200, 380, lean=-0.3, leaves=0, depth=4)
    life.birds(p, 600, 250, 5, 17, SOOT)
    for _ in range(9):
        x, y = p.between(100, 1000), p.between(700, 1200)
        p.glow(x, y, 22, 26, "#8af0cc", 0.5)
        p.ellipse(x, y, 3, 5, "#d9fff0")
    weather.mist(p, 1250, 80, 0.8)
    for area in ((-60, 1680, 330, 1880), (780, 1640, 1140, 1860)):
        plants.flowers(p, area, 40, "#b5302a", 14)
    return p
