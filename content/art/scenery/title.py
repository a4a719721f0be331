"""The title screen and the backdrop of the hero's page."""

import figures
from ink import INK, PAPER
from ink.motifs import buildings, land, life, plants, weather
from ink.painting import Painting
from ink.palette import AZURITE, INDIGO, WHITE

BLUE_GREEN = "#33717c"
NEAR_ROCK = "#5c706c"


def _river_and_peaks(p):
    """The view that both title pictures share, 1080 wide in the middle of the sheet."""
    middle = p.width // 2
    p.sky((0, "#e2d2b0"), (420, PAPER), (800, "#f4e6c8"), (1300, PAPER))
    weather.sun(p, middle + 130, 760, 105)
    weather.streaks(p, middle + 160, 800, 560, PAPER, 0.7)
    land.ridge(p, 1040, 210, INDIGO, 0.3, span=260, hides=True)
    land.ridge(p, 1110, 220, AZURITE, 0.32, span=210)
    with p.far(0.42):
        land.mountain(p, middle + 430, 1130, 480, 500, BLUE_GREEN, 0.6, 2, trees=14)
        land.mountain(p, middle - 90, 1130, 380, 330, BLUE_GREEN, 0.55, 1)
    weather.mist(p, 1110, 60)
    weather.water(p, 1120, 1750, AZURITE, 0.2)
    land.mountain(p, middle - 360, 1270, 620, 690, BLUE_GREEN, 0.62, 6, trees=22)
    weather.waterfall(p, middle - 330, 930, 1240, 20)
    land.mountain(p, middle + 400, 1310, 520, 300, "#3f7f70", 0.55, 2, trees=18)
    buildings.pagoda(p, middle + 395, 1045, 0.48, 5)
    plants.grove(p, middle + 340, middle + 450, 1062, 32, plants.PINE_GREEN)
    weather.mist(p, 1280, 50)
    life.boat(p, middle + 60, 1220, 0.4, sail=True)
    life.boat(p, middle - 40, 1320, 0.7)
    weather.ripples(p, (middle - 300, 1230, middle + 300, 1500), 16, opacity=0.22)
    life.crane(p, middle - 20, 700, 0.5, True)
    life.crane(p, middle - 120, 750, 0.38, True)
    life.birds(p, middle + 250, 640, 5, 11)


def title():
    p = Painting("title")
    _river_and_peaks(p)
    land.cliff(p, [(-20, 1560), (150, 1550), (235, 1570), (200, 1660), (170, 1780), (240, 1990), (-20, 1990)],
               NEAR_ROCK, -0.2)
    with p.at(110, 1562, 0.5):
        figures.swordsman(p)
    plants.reeds(p, 1020, 1930, 300)
    return p


def title_wide():
    p = Painting("title", 1920)
    _river_and_peaks(p)
    for flip, figure in ((False, figures.swordsman), (True, figures.swordswoman)):
        with p.at(1920 * flip, 0, flip=flip):
            with p.far(0.55):
                land.peak(p, 40, 1200, 420, 380, BLUE_GREEN)
            land.cliff(p, [(-20, 1400), (120, 1385), (340, 1395), (395, 1430), (330, 1520), (270, 1660), (290, 1930),
                           (-20, 1930)], NEAR_ROCK, -0.25)
            # The pine's crown stays below the title's line of verse, however tall the screen.
            with p.at(-50 if flip else -90, 800 if flip else 990, turn=38 if flip else 12):
                if flip:
                    plants.tree(p, 0, 0, 400, "#d9788a", leaves=6)
                else:
                    plants.pine(p, 0, 60, 460, 0.15)
            with p.at(195, 1400, 0.86 if flip else 0.92):
                p.glow(10, 0, 130, 14, INK, 0.5)
                figure(p)
            land.tufts(p, [(p.between(20, 340), 1408) for _ in range(9)], 28)
    with p.far(0.45):
        for x, height in ((400, 240), (1470, 280)):
            plants.reeds(p, x, 1930, height, 10)
    weather.drift(p, (1300, 700, 1900, 1400), 36, "#d9788a")
    return p


def home():
    p = Painting("home")
    p.sky((0, "#e5dcc3"), (500, PAPER))
    weather.sun(p, 820, 380, 64, opacity=0.3)
    land.ridge(p, 760, 300, INDIGO, 0.16)
    with p.far(0.6):
        land.mountain(p, 110, 900, 600, 560, BLUE_GREEN, 0.6, 4, trees=18)
        land.mountain(p, 1000, 920, 480, 380, BLUE_GREEN, 0.55, 2, trees=16)
        life.birds(p, 520, 330, 5)
    weather.mist(p, 900, 90, colour=WHITE, opacity=0.4)
    land.ridge(p, 1780, 240, INDIGO, 0.14)
    with p.far(0.5):
        land.bank(p, [(-10, 1780), (260, 1790), (620, 1870)], 90, "#7d9f82", 20)
        buildings.cottage(p, 210, 1800, 1.1)
        plants.bamboo(p, 40, 1830, 520, 3)
        life.boat(p, 840, 1840, 0.8)
    return p
