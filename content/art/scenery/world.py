"""The map of the world. The map page puts its buttons on the same points as the landmarks here. Below the landmarks the
south runs on, to be seen in a tall window."""

from ink import GOLD, JADE, PAPER, arc, blob, resample, spline, stroke
from ink.motifs import buildings, land, life, plants, weather
from ink.painting import Painting
from ink.palette import AZURITE, GAMBOGE, INDIGO, MALACHITE, OCHRE, ROUGE, SOOT, UMBER, VIOLET, WHITE
from town_places import GLAZE, VERMILION_WALL

SEA = "#a3c2c2"
COAST = [(1090, 130), (930, 200), (850, 300), (880, 380), (800, 460), (820, 570), (890, 680), (895, 790), (830, 880),
         (840, 1030), (800, 1160), (700, 1270), (640, 1390), (480, 1450), (420, 1510)]
RIVERS = (
    [(20, 400), (200, 370), (310, 400), (380, 320), (520, 350), (600, 450), (720, 470), (820, 470)],
    [(20, 720), (130, 800), (190, 950), (340, 960), (450, 900), (570, 900), (680, 850), (790, 830), (880, 830)],
)


def _capital(p):
    buildings.hall(p, 0, -66, 0.85, 2, 84, GLAZE, VERMILION_WALL)
    buildings.rampart(p, -170, 176, 0, 66, VERMILION_WALL, [(0, 19)])
    for x in (-140, 140):
        buildings.pavilion(p, x, -68, 0.55, GLAZE)


def _river_town(p):
    buildings.pagoda(p, 60, -40, 0.45, 5)
    buildings.house(p, -50, -36, 0.75, 80)
    plants.willow(p, -135, 0, 150)
    buildings.bridge(p, 20, 0, 0.45)


def _lantern_town(p):
    plants.bamboo(p, -120, 0, 190, 2)
    buildings.hall(p, 85, -20, 0.6, timber=UMBER, lit=True)
    buildings.hall(p, -15, 0, 0.85, 2, wall="#d9b98a", timber="#6e3b28", lit=True)
    for x in (-92, 62):
        buildings.lantern(p, x, -38, 8)


def _temple_isle(p):
    p.shape(blob(10, 6, 130, 26, p.rng, 0.12, 40), "#d8cfa8")
    land.mountain(p, 0, 20, 280, 130, "#5d866a", folds=1)
    buildings.pagoda(p, 30, -50, 0.48, 5, wall=GAMBOGE)
    buildings.hall(p, -35, 0, 0.55, wall=GAMBOGE)


def _pillars(p):
    for x, height in ((-70, 180), (70, 200), (0, 260)):
        land.peak(p, x, 20, 105, height, "#4d8790", 0.88, trees=14)
    buildings.hall(p, 0, 0, 0.5, tiles=INDIGO)


def _green_summits(p):
    land.mountain(p, 0, 20, 340, 220, "#3f8a6f", 0.65, 3)
    buildings.pavilion(p, 20, 0, 0.55)


def _violet_cliff(p):
    land.mountain(p, 0, 20, 300, 230, VIOLET, 0.75, 1)
    buildings.hall(p, 0, -70, 0.55, 2, tiles="#584a78")
    weather.cloud(p, 10, -52, 0.45, line=VIOLET)


def _marsh(p):
    p.shape(blob(0, -16, 175, 62, p.rng, 0.14, 70), SEA)
    buildings.pavilion(p, 30, -24, 0.75, timber=UMBER)
    plants.lotus(p, -60, -14, 24)
    plants.reeds(p, 125, -10, 80, 6)


def _snow_peak(p):
    p.glow(0, -90, 230, 170, INDIGO, 0.3)
    land.mountain(p, 0, 20, 370, 250, "#ffffff", 0.25, 2, foot="#2f5a80")
    buildings.hall(p, 0, 0, 0.5, 2, tiles=WHITE)


def _dunes(p):
    for x, top in ((60, -150), (-70, -120), (90, -80)):
        land.dune(p, x, top, 230, 130, "#dda55a")
    life.camel(p, -45, 0, 0.65, rider=INDIGO)
    life.camel(p, 45, 0, 0.65)


def _flower_valley(p):
    for x in (-80, 90):
        land.peak(p, x, 0, 220, 160, "#679c72")
        plants.flowers(p, (x - 70, -10, x + 70, 20), 12, ROUGE)
    buildings.cottage(p, 10, -10, 0.6)
    plants.tree(p, -85, 0, 140, ROUGE, depth=2, leaves=12)
    plants.tree(p, 100, 0, 120, "#b48ac0", depth=2, leaves=12)


def _ghost_town(p):
    p.glow(0, -60, 220, 130, SOOT, 0.4)
    land.mountain(p, 0, 10, 300, 190, "#232d36", 0.5, 0, foot=INDIGO)
    buildings.archway(p, 0, 0, 0.7, SOOT)
    for x in (-90, 90):
        buildings.lantern(p, x, -34, 8)


def _steppe(p):
    land.peak(p, 0, 10, 380, 110, "#93ac66", 0.5)
    buildings.banner(p, -70, -50, 130)
    buildings.fence(p, [(-140, -40), (-20, -44)], 38, "#8a6844", True)
    life.horse(p, 60, -6, 0.85, "#8f4a2c")
    life.horse(p, -50, 4, 0.6, grazing=True, flip=True)


def _fairy_isle(p):
    p.glow(0, -100, 190, 190, "#fff4cf", 0.9)
    land.mountain(p, 0, 0, 230, 220, "#2f7fa0", 0.68, 1, foot=GAMBOGE)
    buildings.hall(p, 0, -40, 0.5, 2, tiles=GAMBOGE)
    weather.cloud(p, 0, -20, 0.58, line=GOLD)


LANDMARKS = {
    "京师": (690, 330, _capital), "扬州": (790, 760, _river_town), "成都": (270, 850, _lantern_town),
    "普陀山": (950, 1010, _temple_isle), "三清山": (700, 1060, _pillars), "九嶷山": (470, 1230, _green_summits),
    "紫霄崖": (480, 560, _violet_cliff), "云梦泽": (520, 910, _marsh), "不老峰": (170, 560, _snow_peak),
    "鸣沙山": (170, 260, _dunes), "百花谷": (170, 1330, _flower_valley), "酆都": (240, 1090, _ghost_town),
    "饮马川": (440, 240, _steppe), "蓬莱仙境": (950, 500, _fairy_isle),
}
ROADS = (
    ("鸣沙山", "饮马川", "京师", "扬州", "三清山", "九嶷山", "百花谷", "酆都", "成都", "不老峰", "鸣沙山"),
    ("京师", "紫霄崖", "成都"), ("紫霄崖", "扬州", "云梦泽", "九嶷山"),
)
HILLS = ((620, 150, 240), (800, 170, 200), (330, 480, 150), (680, 620, 190), (70, 740, 200), (400, 760, 170),
         (580, 740, 140), (60, 1010, 170), (430, 1060, 140), (50, 1200, 150), (630, 1250, 150), (350, 1430, 220))


def _roughened(p, points, count):
    dx, dy = p.noise(), p.noise()
    return [(x + 16 * dx(i * 0.25, 3), y + 14 * dy(i * 0.25, 3))
            for i, (x, y) in enumerate(resample(spline(points), count))]


def _sea_and_rivers(p):
    coast = _roughened(p, COAST, 170)
    p.shape([*coast, (420, 1520), (1100, 1520), (1100, 130)],
            p.linear(700, 0, 1080, 0, [(0, SEA, 1), (1, "#86adb8", 1)]))
    for offset, opacity in ((10, 0.6), (24, 0.3)):
        p.lines([[(x + offset, y + offset * 0.5) for x, y in coast]], WHITE, 2.5, opacity)
    land.contour(p, coast, 3.5, p.ink, 0.7)
    # Short of its very end, which the south then covers.
    p.joint = coast[-10]
    for course in RIVERS:
        river = stroke(_roughened(p, course, 80), 24, lambda t: 0.1 + t)
        p.shape(river, SEA)
        p.lines([river[:76], river[84:]], INDIGO, 1, 0.55)
    swells = [(p.between(930, 1060), p.between(240, 1150)) for _ in range(20)]
    swells += [(p.between(760, 1060), p.between(1240, 1480)) for _ in range(14)]
    p.fill([stroke(arc(x + dx, y + dy, 17, 9, 190, 350, 6), 2.2) for x, y in swells
            for dx, dy in ((-15, 0), (15, 0), (0, -8))], WHITE, 0.7)


HEIGHT = 1940
SOUTH_COAST = [(420, 1506), (380, 1600), (345, 1700), (330, 1790), (275, 1880), (250, HEIGHT + 20)]
SOUTH_HILLS = ((110, 1640, 210), (300, 1760, 170), (90, 1880, 190))


def _south(p, joint):
    # The south's coast sets off from where the north's ended, and takes its own roughness by degrees.
    coast = _roughened(p, [joint, *SOUTH_COAST[1:]], 60)
    dx, dy = joint[0] - coast[0][0], joint[1] - coast[0][1]
    coast = [(x + dx * max(0, 1 - i / 12), y + dy * max(0, 1 - i / 12)) for i, (x, y) in enumerate(coast)]
    p.shape([*coast, (250, HEIGHT + 30), (1100, HEIGHT + 30), (1100, joint[1])],
            p.linear(700, 0, 1080, 0, [(0, SEA, 1), (1, "#86adb8", 1)]))
    for offset, opacity in ((10, 0.6), (24, 0.3)):
        p.lines([[(x + offset, y + offset * 0.5) for x, y in coast]], WHITE, 2.5, opacity)
    land.contour(p, coast, 3.5, p.ink, 0.7)
    swells = [(p.between(520, 1060), p.between(1560, HEIGHT - 60)) for _ in range(18)]
    p.fill([stroke(arc(x + dx, y + dy, 17, 9, 190, 350, 6), 2.2) for x, y in swells
            for dx, dy in ((-15, 0), (15, 0), (0, -8))], WHITE, 0.7)
    land.patches(p, (0, 1500, 330, HEIGHT), OCHRE, 12, 0.05)
    with p.far(0.45):
        for x, y, width in SOUTH_HILLS:
            for dx, scale in ((0.2, 0.5), (-0.15, 0.38)):
                land.peak(p, x + dx * width, y, width * 0.75, width * scale, MALACHITE, 0.4, weight=0.6)
            plants.grove(p, x - width * 0.3, x + width * 0.1, y + 4, 22)
    life.boat(p, 820, 1700, 0.36, sail=True)
    weather.cloud(p, 640, 1860, 0.5)


def _roads(p):
    dashes = []
    for road in ROADS:
        for (ax, ay, _), (bx, by, _) in zip(map(LANDMARKS.get, road), map(LANDMARKS.get, road[1:])):
            bend = ((ax + bx) / 2 + p.between(-30, 30), (ay + by) / 2 + p.between(0, 40))
            line = resample(spline([(ax, ay), bend, (bx, by)]), int((abs(ax - bx) + abs(ay - by)) / 11))
            dashes += map(list, zip(line[::2], line[1::2]))
    p.lines(dashes, UMBER, 2.6, 0.5)


def world():
    p = Painting("world", 1080, HEIGHT)
    p.sky((0, "#e8d9b6"), (600, PAPER), (1500, "#e2e0c0"), (HEIGHT, "#e2e0c0"))
    for x, y, colour in ((130, 200, OCHRE), (480, 220, JADE), (680, 800, JADE), (260, 1300, MALACHITE)):
        p.glow(x, y, 340, 220, colour, 0.25)
    land.patches(p, (0, 160, 800, 1500), OCHRE, 45, 0.05)
    land.ridge(p, 130, 110, INDIGO, 0.3, span=110)
    _sea_and_rivers(p)
    _roads(p)
    with p.far(0.45):
        for x, y, width in HILLS:
            for dx, scale in ((0.2, 0.5), (-0.15, 0.38)):
                land.peak(p, x + dx * width, y, width * 0.75, width * scale, AZURITE if y < 700 else MALACHITE, 0.4,
                          weight=0.6)
            plants.grove(p, x - width * 0.3, x + width * 0.1, y + 4, 22)
    for x, y, paint in sorted(LANDMARKS.values(), key=lambda landmark: landmark[1]):
        with p.at(x, y, 0.66):
            paint(p)
    life.boat(p, 990, 780, 0.4, sail=True)
    life.boat(p, 720, 1440, 0.34, True, True)
    life.crane(p, 1000, 290, 0.4)
    _south(p, p.joint)
    return p
