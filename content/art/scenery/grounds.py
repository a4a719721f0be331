"""The grounds on which a district's people talk and fight: an inn, a street, a mine, a forest, a river, snow, desert,
the road to the ghost town.

Each leaves the middle of the sheet open and level, for the pieces of a fight and for a speaker's portrait."""

from ink import CINNABAR, GOLD, INK, JADE, PAPER, arc, dab, mix
from ink.motifs import buildings, land, life, plants, weather
from ink.motifs.buildings import block, box
from ink.painting import Painting
from ink.palette import AZURITE, GAMBOGE, INDIGO, OCHRE, SOOT, UMBER, WHITE
from floors import bench, door_light, drum, on_floor
from moments import _clearing, _paving, nightfall
from town_places import _street


def inn():
    """The common room: tables along the walls, wine jars, lanterns under the beams."""
    p = Painting("inn")
    p.sky((0, "#5e4a38"), (160, "#c9b38a"), (430, "#d8c59d"), (431, "#c2ad86"), (900, "#e3d4b2"), (1920, "#cdb993"))
    _paving(p, 430, 0.14)
    for x in (40, 800):
        block(p, box(x, 150, 240, 190), "#f1e6c9", 3)
        p.lines([[(x + u, 150), (x + u, 340)] for u in range(30, 240, 30)], UMBER, 2.2, 0.7)
    block(p, box(410, 176, 260, 86), "#7a5a3c", 2)
    p.text(540, 244, "酒", 66, WHITE)
    p.fill([box(0, 410, 1080, 22), box(0, 40, 1080, 40)], mix(UMBER, INK, 0.3))
    for x in (20, 1060):
        p.rect(x - 21, 0, 42, 452, p.linear(x - 21, 0, x + 21, 0, [(0, "#a8503a", 1), (1, "#6e2c20", 1)]))
    for x in (230, 540, 850):
        buildings.lantern(p, x, 110, 30)
    door_light(p, 430)
    for x, y in ((215, 560), (865, 560), (210, 1640), (870, 1650)):
        block(p, box(x - 90, y, 180, 26), "#7a5a3c", 2)
        p.fill([box(x - 80, y + 26, 14, 80), box(x + 66, y + 26, 14, 80)], UMBER)
    # Tables down the room in the middle distance, with the bowls and the jug of those who have just left.
    for side in (-1, 1):
        for t, across, size in ((0.34, 2, 0.85), (0.52, 1.8, 0.9)):
            x, y = on_floor(430, side * across, t)
            bench(p, x, y, 190 * size, "#7a5a3c")
            p.fill([arc(x - 30 * size, y - 6, 16 * size, 7 * size, 180, 360, 8),
                    arc(x + 36 * size, y - 6, 14 * size, 6 * size, 180, 360, 8)], "#e8dcc0")
            p.fill([arc(x, y - 22 * size, 14 * size, 18 * size)], "#8a6a48")
    for x, y, size in ((330, 470, 44), (390, 480, 36), (700, 470, 44), (750, 482, 34)):
        p.fill([arc(x, y, size, size * 1.2)], "#8a6a48")
        p.fill([box(x - size * 0.4, y - size * 1.3, size * 0.8, size * 0.3)], CINNABAR)
    p.glow(540, 1060, 560, 600, WHITE, 0.3)
    return p


def street(night=False):
    """A lane between shopfronts, with the crowd pressed back to its sides; by night its lanterns are lit."""
    p = Painting("street")
    p.sky((0, "#e2d6b4"), (600, PAPER))
    land.ridge(p, 520, 220, INDIGO, 0.25, span=260)
    with p.far(0.4):
        for x in (80, 260, 820, 1000):
            buildings.house(p, x, 640, 1.1, lit=x in (260, 820))
        buildings.archway(p, 540, 640, 0.9)
    weather.mist(p, 660, 50)
    for x in (40, 1040):
        buildings.hall(p, x, 860, 1.2, 2, 110)
    for x in (170, 910):
        buildings.banner(p, x, 900, 240, CINNABAR, x > 540)
        buildings.lantern(p, x, 760, 18)
    _street(p, 760, 130, 600)
    for x, y, robe in ((150, 1000, INDIGO), (960, 1010, JADE), (90, 1500, OCHRE), (1000, 1520, WHITE)):
        life.traveller(p, x, y, 1.2, robe, x < 540, x > 540)
    if night:
        nightfall(p, (840, 200), 0.62)
        for x in (170, 910):
            buildings.lantern(p, x, 760, 18)
        for x in (260, 820):
            p.glow(x, 610, 110, 70, GAMBOGE, 0.35)
    return p


def mine():
    """A gallery in the rock: props, a cart, and lamps where the seam runs."""
    p = Painting("mine", air="#8d8a80")
    p.sky((0, "#3b3d3c"), (500, "#6c6a62"), (1100, "#9a9484"), (1920, "#7d776b"))
    rock = "#4b4e4c"
    land.cliff(p, [(-30, 1920), (-30, -30), (1110, -30), (1110, 1920), (980, 1920), (940, 1200), (990, 700),
                   (900, 330), (700, 230), (380, 230), (180, 330), (90, 700), (140, 1200), (100, 1920)], rock, 0.05)
    for x in (230, 850):
        p.fill([box(x - 18, 300, 36, 1150)], UMBER)
    p.fill([box(200, 290, 680, 34)], UMBER)
    for x, y in ((210, 520), (870, 520), (540, 300)):
        buildings.lantern(p, x, y, 22, GAMBOGE)
        p.glow(x, y, 160, 160, GAMBOGE, 0.25)
    for x, y, size in ((160, 1500, 130), (940, 1480, 120), (260, 1720, 90), (860, 1760, 110)):
        land.stone(p, x, y, size, "#6f6c64")
    block(p, box(790, 1330, 160, 90), "#5d4632", 2)
    p.fill([arc(820, 1430, 22, 22), arc(920, 1430, 22, 22)], INK)
    p.fill([arc(860, 1325, 60, 24)], "#3a3a38")
    land.patches(p, (140, 700, 940, 1800), OCHRE, 18, 0.06)
    p.glow(540, 1050, 520, 560, WHITE, 0.2)
    return p


def _near_trees(p, trees):
    """The trees that frame a wood at its sides, of its kind."""
    if trees == "bamboo":
        for x, height, lean in ((70, 1000, 0.1), (190, 820, -0.06), (900, 860, 0.05), (1010, 1040, -0.1)):
            plants.bamboo(p, x, 1300, height, 5, lean)
    elif trees == "apricot":
        for x, height, lean in ((90, 760, 0.15), (960, 720, -0.2)):
            plants.tree(p, x, 1240, height, "#e8a8b4", lean, leaves=6, depth=4)
        plants.tree(p, 230, 1180, 460, "#f2c8cc", -0.1, leaves=5, depth=3)
    elif trees == "bare":
        for x, height, lean in ((80, 820, 0.2), (220, 600, -0.15), (900, 640, 0.12), (1020, 800, -0.2)):
            plants.tree(p, x, 1250, height, lean=lean, leaves=0, depth=4)
    else:
        for x, height, lean in ((60, 900, 0.1), (200, 760, -0.15), (880, 780, 0.12), (1030, 920, -0.1)):
            plants.pine(p, x, 1250, height, lean)


WOODS = {
    # the far belt, the light between the trees, the ground, and what drifts on the air
    "pine": (plants.PINE_GREEN, ("#d3dccb", "#e4e6d2", "#b9c59c", "#9fb07f"), JADE, GOLD),
    "bamboo": ("#5e8a5a", ("#d0dcc8", "#e2e8d6", "#b4c8a0", "#98b082"), JADE, "#7aa46a"),
    "apricot": ("#c8a0a8", ("#e6dcd2", "#f0e8de", "#c8caa4", "#aab88a"), JADE, "#f0b8c0"),
    "bare": ("#8a8474", ("#d8d4c4", "#e6e0cc", "#c4b896", "#a89c7a"), OCHRE, UMBER),
}


def forest(clearing=False, trees="pine"):
    """A wood: old pines, a bamboo grove, wild apricots in blossom or dead trees; a fight is held on a clearing among
    them, a talk where the path runs through."""
    far, (top, light, grass, ground), patches, drift = WOODS[trees]
    p = Painting("forest" if trees == "pine" else "forest_" + trees)
    p.sky((0, top), (400, light), (700, grass), (1920, ground))
    with p.far(0.45):
        plants.grove(p, -40, 1120, 620, 110, far)
    weather.mist(p, 640, 70)
    _near_trees(p, trees)
    land.patches(p, (0, 650, 1080, 1900), patches, 26, 0.08)
    if clearing:
        _clearing(p, 540, 1080, 500)
    else:
        land.road(p, [(560, 700), (600, 900), (500, 1300), (560, 1940)], 620, "#cdc79a", 0.75)
        land.moss(p, [(300, 1000), (800, 1050), (250, 1400), (850, 1450)], 26, 4, JADE)
    if trees == "bare":
        life.birds(p, 700, 300, 4, 18, SOOT)
        for x, y, size in ((160, 1500, 90), (920, 1540, 80)):
            land.stone(p, x, y, size, "#8a8474")
    for x, y in ((150, 1600), (930, 1620), (220, 1880), (860, 1900)):
        plants.reeds(p, x, y, 160, 8, JADE)
    weather.drift(p, (0, 500, 1080, 1700), 30 if trees == "apricot" else 18, drift, 12, 0.5)
    return p


def terrace(drill=False):
    """A terrace of dressed stone on the mountain, its balustrade at the edge of the cloud: the gate where guests are
    met, or where a sect drills, with its racks and drum. The middle is flagged and open."""
    p = Painting("drill_terrace" if drill else "terrace")
    p.sky((0, "#cfdad8"), (420, "#eef0e6"), (640, "#e2e2d0"), (1920, "#c8c0a4"))
    with p.far(0.55):
        land.mountain(p, 200, 600, 620, 420, "#4f8578", 0.55, 3, trees=8)
        land.mountain(p, 880, 600, 560, 360, "#4f8578", 0.55, 2, trees=6)
    weather.mist(p, 560, 70)
    for x, y in ((180, 420), (860, 380)):
        weather.cloud(p, x, y, 1.1, x > 540)
    if not drill:
        with p.far(0.2):
            buildings.archway(p, 540, 660, 1.2)
    # The flagstones, running from the balustrade to the viewer.
    p.rect(0, 660, 1080, 1260, p.linear(0, 660, 0, 1920, [(0, "#d8d0b4", 1), (1, "#c4b894", 1)]))
    _paving(p, 660, 0.18)
    buildings.railing(p, 0, 1080, 660, "#e8e2d0", 34)
    p.lines([[(x, 626), (x, 666)] for x in range(20, 1080, 90)], "#a8a290", 10)
    for x in (170, 910):
        plants.pine(p, x, 700, 420, 0.25 if x < 540 else -0.25)
    for side in (-1, 1):
        x, y = on_floor(660, side * 2, 0.3)
        if drill:
            # A rack of staves and spears, and a drum on its stand, down either side.
            p.lines([[(x - 70, y - up), (x + 70, y - up)] for up in (20, 100)]
                    + [[(x + u, y), (x + u, y - 115)] for u in (-64, 64)], UMBER, 7)
            p.lines([[(u, y - 6), (u, y - 170)] for u in range(int(x) - 40, int(x) + 41, 27)], INK, 4)
            p.fill([dab(u, y - 168, 40, 12, -90) for u in range(int(x) - 40, int(x) + 41, 27)], CINNABAR)
            drum(p, *on_floor(660, side * 1.85, 0.58))
        else:
            # A stone lantern on either side of the way up, and a censer for those who come to pay their respects.
            with p.at(x, y):
                p.ellipse(0, 8, 60, 12, SOOT, 0.12)
                block(p, box(-18, -110, 36, 110), "#b0aa98", 1.5)
                block(p, box(-46, -150, 92, 40), "#c4bea8", 1.5)
                p.glow(0, -130, 30, 18, GAMBOGE, 0.5)
                p.shape([(-56, -150), (56, -150), (0, -196)], "#8c8674")
    if not drill:
        x, y = on_floor(660, 0, 0.16)
        p.ellipse(x, y, 260, 40, "#b8ae90", 0.5)
    for x, y, size in ((150, 1700, 100), (930, 1720, 90)):
        land.stone(p, x, y, size, "#a8a290")
    land.patches(p, (100, 700, 980, 1900), OCHRE, 18, 0.05)
    weather.drift(p, (0, 500, 1080, 1600), 14, WHITE, 10, 0.4)
    return p


def river(clearing=False):
    """A ford: a boat waiting on the water behind the near bank; a fight is held where the bank is trodden flat."""
    p = Painting("river")
    p.sky((0, "#d6dfd8"), (420, PAPER), (600, "#c9d6cf"))
    land.ridge(p, 430, 200, INDIGO, 0.3, span=260)
    with p.far(0.4):
        land.mountain(p, 860, 470, 520, 260, "#4f8578", 0.5, 2, trees=10)
    weather.water(p, 470, 820, AZURITE, 0.35)
    weather.ripples(p, (0, 500, 1080, 800), 18)
    life.boat(p, 300, 660, 1.1)
    plants.willow(p, 980, 900, 560, -0.2)
    land.bank(p, [(-10, 800), (400, 780), (800, 805), (1090, 790)], 1120, "#c3c59a", 30)
    if clearing:
        _clearing(p, 540, 1180, 470)
    else:
        land.road(p, [(330, 800), (420, 1000), (560, 1400), (540, 1940)], 640, "#d6d0a4", 0.7)
        for x, y in ((250, 815), (330, 826), (420, 832)):
            land.stone(p, x, y, 44, "#8c9a8a")
    for x, y in ((100, 900), (180, 920), (920, 1650), (60, 1700)):
        plants.reeds(p, x, y, 200, 10)
    return p


def snow():
    """A saddle between snowy peaks, under a low white sky."""
    p = Painting("snow", air="#eef1f0")
    p.sky((0, "#cdd6db"), (500, "#e9eeee"), (1920, "#f6f7f3"))
    with p.far(0.4):
        land.mountain(p, 220, 560, 640, 380, "#8ea3ad", 0.4, 3)
        land.mountain(p, 860, 560, 560, 320, "#8ea3ad", 0.4, 2)
    weather.mist(p, 600, 80, colour=WHITE)
    for x, height in ((70, 700), (1010, 760), (180, 520)):
        plants.pine(p, x, 1150, height, 0.05, snow=True)
    land.patches(p, (0, 700, 1080, 1900), "#b9c7cc", 20, 0.12)
    for x, y, size in ((120, 1560, 120), (980, 1600, 100), (880, 1880, 150)):
        land.stone(p, x, y, size, "#9fb0b6")
    weather.drift(p, (0, 0, 1080, 1920), 60, WHITE, 9, 0.9)
    return p


def desert():
    """Dunes under a hot sky, and a caravan resting at their foot."""
    p = Painting("desert")
    p.sky((0, "#e9cf98"), (500, "#f2e2bb"), (1920, "#e2c48e"))
    weather.sun(p, 800, 300, 110, CINNABAR, 0.6)
    for x, top, width, height in ((200, 520, 520, 160), (820, 560, 600, 140), (500, 640, 700, 120)):
        land.dune(p, x, top, width, height, "#d9b779")
    life.camel(p, 170, 860, 0.9, rider=INDIGO)
    life.camel(p, 300, 880, 0.8)
    land.patches(p, (0, 800, 1080, 1900), OCHRE, 24, 0.1)
    for x, y, size in ((1000, 1500, 110), (80, 1780, 140)):
        land.stone(p, x, y, size, "#b08c5c")
    weather.drift(p, (0, 600, 1080, 1700), 24, UMBER, 11, 0.35)
    return p


def ghost_road(clearing=False):
    """The grey road to 酆都 at dusk: the stone gate of 鬼门关 in the mist, paper lanterns and bare trees along the way.
    A talk stands on the road; a fight is held where it is trodden wide before the gate."""
    p = Painting("ghost_road", air="#7d8c8c")
    p.sky((0, "#1d262e"), (380, "#46555e"), (640, p.air), (700, "#8e968e"), (1920, "#a3a89e"))
    weather.sun(p, 800, 420, 80, "#d2583c", 0.9)
    weather.streaks(p, 800, 460, 480, SOOT, 0.4)
    land.ridge(p, 640, 300, SOOT, 0.55, span=140)
    with p.far(0.4):
        for x, width, height in ((80, 420, 520), (1000, 380, 460)):
            land.mountain(p, x, 720, width, height, "#232d36", 0.55, 3, foot=INDIGO)
    weather.mist(p, 600, 60, 0.7)
    with p.far(0.2):
        buildings.rampart(p, 230, 850, 760, 150, "#566064", [(540, 56)])
        buildings.hall(p, 540, 612, 1, half=100, tiles="#2a3238", wall="#4a3a3a", timber="#7c2f26", lit=True)
    block(p, box(470, 632, 140, 50), mix(GAMBOGE, UMBER, 0.4), 1.5)
    block(p, box(478, 638, 124, 38), "#141a1c", 1)
    for i, word in enumerate("鬼门关"):
        p.text(499 + i * 41, 668, word, 32, "#8af0cc")
    p.glow(540, 720, 50, 56, "#6fd6b4", 0.6)
    weather.mist(p, 790, 60, 0.75)
    if clearing:
        land.road(p, [(540, 760), (560, 860), (520, 1100), (540, 1940)], 700, "#b4b8ac", 0.7)
        _clearing(p, 540, 1230, 440, "#c9ccc2")
    else:
        land.road(p, [(540, 760), (560, 860), (480, 1150), (600, 1500), (520, 1940)], 700, "#b4b8ac", 0.75)
    near = 60 if clearing else 0
    for x, y, size, lean in ((370, 860, 14, 1), (710, 860, 14, -1), (230 - near, 1060, 20, 1),
                             (850 + near, 1070, 20, -1)):
        post = x - lean * 34
        p.lines([[(post, y + size * 7), (post, y - size * 3), (x, y - size * 2.4)]], SOOT, size * 0.28)
        buildings.lantern(p, x, y, size, "#e8e0c8")
    plants.tree(p, 90, 1260, 560, lean=0.3, leaves=0, depth=4)
    plants.tree(p, 1030, 1230, 440, lean=-0.12, leaves=0, depth=4)
    life.birds(p, 620, 300, 5, 17, SOOT)
    for _ in range(9):
        x, y = p.between(80, 1000), p.between(820, 1400)
        if abs(x - 540) > 280:
            p.glow(x, y, 22, 26, "#8af0cc", 0.45)
            p.ellipse(x, y, 3, 5, "#d9fff0")
    for x, y, size in ((150, 1560, 110), (950, 1590, 100), (60, 1880, 150), (1020, 1900, 140)):
        land.stone(p, x, y, size, "#7c8680")
    for area in ((-60, 1700, 300, 1900), (800, 1680, 1140, 1880)):
        plants.flowers(p, area, 34, "#b5302a", 14)
    weather.mist(p, 1300, 80, 0.6)
    weather.drift(p, (0, 700, 1080, 1700), 20, "#e8e0c8", 9, 0.35)
    return p
