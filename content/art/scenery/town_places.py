"""The places where people live close together."""

from ink import CINNABAR, JADE, PAPER, arc, lerp, spline, stroke
from ink.motifs import buildings, land, life, plants, weather
from ink.painting import Painting
from ink.palette import GAMBOGE, INDIGO, MALACHITE, OCHRE, ROUGE, WHITE

GLAZE = "#d3a03e"
VERMILION_WALL = "#b65a40"


def _street(p, top, far_half, near_half):
    """Courses of flagstones from y = top to the foot of the sheet."""
    courses = [(lerp(far_half, near_half, t), lerp(top, 1920, t)) for t in ((i / 26) ** 1.8 for i in range(27))]
    flags = [[], [], []]
    for row, ((half, y), (next_half, next_y)) in enumerate(zip(courses, courses[1:])):
        joints = [-1, *(u / 3.5 - 1 + 0.14 * (row % 2) for u in range(1, 7)), 1]
        for left, right in zip(joints, joints[1:]):
            p.rng.choice(flags).append([(540 + left * half + 1, y + 1), (540 + right * half - 1, y + 1),
                                        (540 + right * next_half - 1, next_y - 1),
                                        (540 + left * next_half + 1, next_y - 1)])
    for stones, opacity in zip(flags, (0.4, 0.52, 0.64)):
        p.fill(stones, p.fade(top, 1920, "#b3a98f", 1, 0.15), opacity)


def jingshi():
    """The capital: yellow roofs rank on rank behind a vermilion gate."""
    p = Painting("jingshi")
    p.sky((0, "#e6cf9f"), (650, PAPER))
    land.ridge(p, 560, 260, INDIGO, 0.3, span=280)
    palace = dict(tiles=GLAZE, wall=VERMILION_WALL, timber="#8f3422")
    with p.far(0.5):
        buildings.pagoda(p, 930, 570, 0.7, tiles=GLAZE)
        plants.grove(p, 0, 1080, 560, 64)
        for x, floors in ((170, 1), (350, 1), (730, 1), (540, 2)):
            buildings.hall(p, x, 560 - 50 * (floors - 1), 0.7 + 0.3 * (floors - 1), floors, 100, **palace)
    weather.mist(p, 580, 55)
    with p.far(0.28):
        for x in (60, 280, 800, 1020):
            buildings.hall(p, x, 720, 0.85, 1 + (x in (280, 800)), 90, **palace)
    weather.mist(p, 750, 50)
    plants.grove(p, 0, 1080, 880, 90, plants.PINE_GREEN)
    buildings.rampart(p, -20, 1110, 1010, 140, VERMILION_WALL)
    for x in (90, 990):
        buildings.hall(p, x, 862, 0.85, 2, 52, **palace)
    buildings.hall(p, 540, 812, 1.65, 2, 122, **palace)
    buildings.rampart(p, 260, 830, 1030, 205, VERMILION_WALL, [(395, 32), (540, 50), (685, 32)])
    for x in (315, 462, 618, 765):
        buildings.lantern(p, x, 895, 15)
    _street(p, 1030, 60, 420)
    land.patches(p, (0, 1060, 1080, 1900), OCHRE, 24)
    for x, y, robe in ((440, 1075, INDIGO), (640, 1080, JADE), (560, 1110, WHITE), (300, 1100, OCHRE),
                       (790, 1110, ROUGE)):
        life.traveller(p, x, y, 1, robe, x < 400, x > 600)
    for x in (150, 930):
        buildings.banner(p, x, 1120, 230, INDIGO)
    life.crane(p, 250, 270, 0.55, True)
    life.crane(p, 130, 330, 0.42, True)
    return p


def yangzhou():
    """White houses, willows and a moon bridge on a canal."""
    p = Painting("yangzhou", air="#ebe9d8")
    p.sky((0, "#cbdcd8"), (560, p.air))
    land.ridge(p, 600, 170, INDIGO, 0.25, span=330)
    with p.far(0.45):
        buildings.pagoda(p, 640, 620, 0.85)
        plants.grove(p, 0, 1080, 640, 70)
        for x in range(30, 1080, 125):
            buildings.house(p, x, 670 + p.between(-12, 12), 0.62, p.between(50, 90))
    weather.mist(p, 690, 40)
    weather.water(p, 660, 1950, "#6fa5a5", 0.5)
    life.boat(p, 520, 740, 0.45, sail=True)
    for crest in ([(-10, 810), (200, 810), (440, 850)], [(650, 850), (850, 810), (1090, 810)]):
        land.bank(p, crest, 130, "#aab590")
    plants.tree(p, 330, 820, 210, ROUGE)
    land.bank(p, [(-10, 905), (150, 905), (290, 945)], 40, "#aab590")
    for x, y, scale, tall in ((70, 820, 1.05, 110), (230, 850, 0.95, 70), (1010, 825, 1.1, 80), (90, 930, 1.15, 62)):
        buildings.house(p, x, y, scale, tall)
    buildings.hall(p, 830, 850, 1, 3, 66, timber="#8f4a30")
    for x in (745, 915):
        buildings.lantern(p, x, 815, 9)
    life.traveller(p, 520, 868, 1, ROUGE)
    p.shape(arc(524, 812, 27, 13, 170, 350, 10), CINNABAR)
    for crest in ([(-10, 975), (160, 965), (340, 1005)], [(740, 1005), (920, 965), (1090, 975)]):
        land.bank(p, crest, 60, "#aab590")
    buildings.bridge(p, 540, 1000, 1.08)
    weather.ripples(p, (0, 1040, 1080, 1850), 40)
    life.boat(p, 340, 1130, 1.05)
    plants.willow(p, 1040, 1000, 360, -0.04)
    plants.lotus(p, 170, 1730, 80)
    plants.lotus(p, 950, 1820, 70, 4)
    life.birds(p, 190, 350, 4)
    return p


def chengdu():
    """A lantern-hung street of tea houses, among bamboo and under far snows."""
    p = Painting("chengdu")
    p.sky((0, "#b9c6be"), (480, "#ecd7b0"), (900, PAPER))
    with p.far(0.35):
        for x, height in ((330, 320), (700, 400)):
            land.mountain(p, x, 620, 620, height, "#ffffff", 0.2, 2, foot=INDIGO, weight=0.7)
    land.ridge(p, 740, 240, MALACHITE, 0.6)
    timber = dict(wall="#d9b98a", timber="#6e3b28", lit=True)
    with p.far(0.35):
        plants.grove(p, 200, 880, 790, 80)
        buildings.hall(p, 540, 790, 0.8, 3, 56, **timber)
    land.patches(p, (0, 880, 1080, 1900), OCHRE, 30)
    _street(p, 795, 40, 700)
    for haze, offset, y, scale in ((0.25, 190, 840, 0.75), (0.1, 310, 930, 1.1), (0, 480, 1060, 1.6)):
        with p.far(haze):
            for side in (-1, 1):
                buildings.hall(p, 540 + side * offset, y, scale, 2, **timber)
    buildings.archway(p, 540, 960, 1.25)
    for y, reach, size in ((690, 300, 10), (800, 370, 13)):
        cord = [(540 + reach * u / 4, y - 5 * u * u) for u in range(-4, 5)]
        p.lines([spline(cord)], p.ink, 1.4)
        for x, level in cord[1:-1]:
            buildings.lantern(p, x, level + size * 2, size)
    for x, y, robe in ((500, 990, INDIGO), (620, 1040, ROUGE), (420, 1085, JADE), (665, 1050, WHITE)):
        life.traveller(p, x, y, 1.15, robe, robe == JADE, x > 600)
    plants.flowers(p, (-40, 1040, 280, 1150), 36, ROUGE, 13)
    plants.flowers(p, (820, 1040, 1120, 1150), 36, "#d95f76", 13)
    plants.bamboo(p, 1050, 1930, 640, 3, -0.16)
    plants.bamboo(p, 10, 1930, 480, 2, 0.16)
    return p


def niujia():
    """The home village: thatch, paddies and a buffalo."""
    p = Painting("niujia")
    p.sky((0, "#d8e0cf"), (500, PAPER))
    weather.sun(p, 820, 330, 50, opacity=0.6)
    land.ridge(p, 600, 210, INDIGO, 0.25, span=320)
    with p.far(0.3):
        land.mountain(p, 260, 700, 820, 330, "#7d9f72", 0.4, 3, trees=18)
    land.bank(p, [(-10, 700), (400, 690), (760, 640), (1090, 660)], 900, "#c3c48a")
    for row, colour in enumerate(("#d9bd5c", "#9db873", "#e0c76c", "#8fb07a")):
        land.bank(p, [(520 - row * 10, 700 + row * 44), (780, 662 + row * 42), (1090, 680 + row * 46)], 26, colour)
    plants.grove(p, 60, 520, 750, 85)
    land.road(p, [(540, 780), (560, 880), (480, 1000), (600, 1200), (480, 1930)], 620, "#eadab2")
    for x, y in ((440, 690), (735, 790)):
        p.shape(stroke(spline([(x, y), (x + 10, y - 50), (x - 12, y - 100), (x + 24, y - 160), (x + 70, y - 200)]), 16),
                WHITE, 0.7)
    buildings.cottage(p, 420, 780, 0.9)
    buildings.cottage(p, 720, 910, 1.25)
    plants.tree(p, 100, 930, 470, JADE, 0.12, 7)
    buildings.cottage(p, 270, 930, 1.55)
    plants.tree(p, 950, 930, 300, "#e59aa6", -0.1)
    buildings.fence(p, [(20, 975), (220, 995), (420, 965)], 44)
    buildings.fence(p, [(640, 950), (850, 965), (1070, 950)], 40)
    life.ox(p, 690, 1100, 1.3)
    land.patches(p, (0, 1080, 1080, 1900), JADE, 24)
    land.tufts(p, [(p.between(0, 1080), p.between(1020, 1900)) for _ in range(36)], 24, JADE)
    plants.flowers(p, (-60, 1700, 340, 1900), 46, GAMBOGE, 12)
    life.birds(p, 500, 300, 5, 14)
    return p
