"""The strongholds that a hero clears room by room, and the grounds of the games played inside them."""

from ink import CINNABAR, GOLD, INK, PAPER, arc, dab, lerp, mix, spline, stroke
from ink.motifs import buildings, land, life, plants, weather
from ink.motifs.buildings import block, box
from ink.painting import Painting
from ink.palette import AZURITE, GAMBOGE, INDIGO, MALACHITE, OCHRE, SOOT, UMBER, WHITE
from moments import fire, nightfall

DARK_TILES = "#2f383c"


def _watchtower(p, x, y, scale=1, timber=UMBER, lit=True):
    """Four stilts, a platform with a rail and a little roof; a torch burns on it after dark."""
    with p.at(x, y, scale):
        p.lines([[(-44, 0), (-30, -210)], [(44, 0), (30, -210)], [(-14, 0), (-10, -210)], [(14, 0), (10, -210)],
                 [(-40, -60), (40, -120)], [(40, -60), (-40, -120)], [(-36, -130), (36, -190)],
                 [(36, -130), (-36, -190)]], p.tone(timber), 7)
        block(p, box(-56, -230, 112, 22), mix(timber, PAPER, 0.2), 2)
        p.lines([[(u, -230), (u, -268)] for u in range(-50, 51, 20)] + [[(-54, -262), (54, -262)]], p.tone(timber), 4)
        buildings.roof(p, -268, 70, 34, 38, DARK_TILES)
        if lit:
            buildings.lantern(p, 62, -246, 11)


def _palisade(p, left, right, y, height, colour=UMBER):
    buildings.fence(p, [(left, y), ((left + right) / 2, y - 6), (right, y)], height, colour, pointed=True)


def _torch(p, x, y, size=1):
    p.lines([[(x, y), (x - 4 * size, y + 90 * size)]], p.tone(UMBER), 7 * size)
    p.glow(x, y - 14 * size, 90 * size, 100 * size, "#f0a040", 0.45)
    for colour, reach in (("#d5502f", 46), ("#f0a040", 32), ("#ffeab0", 18)):
        tongue = spline([(x - 8 * size, y), (x + 6 * size, y - reach * 0.5 * size), (x - 2 * size, y - reach * size)])
        p.fill([stroke(tongue, 22 * size, lambda t: (0.6 + 1.6 * t) * (1 - t))], colour)


def _spikes(p, left, right, y, height, colour="#7d8686"):
    """A row of iron stakes, points up."""
    count = int((right - left) / (height * 0.42))
    for i in range(count):
        x = lerp(left, right, (i + 0.5) / count) + p.between(-6, 6)
        tall = height * p.between(0.75, 1.1)
        p.shape([(x - height * 0.12, y), (x + p.between(-4, 4), y - tall), (x + height * 0.12, y)], p.tone(colour))
        p.lines([[(x, y - tall * 0.15), (x, y - tall * 0.9)]], WHITE, 1.6, 0.35)


def _roof_field(p, top, rows, colour):
    """Tiled roofs seen from a ridge, row on row down the sheet, as a runner sees them: the far ones sink into the
    night, the near ones catch the moon on their tiles."""
    for row in range(rows):
        t = row / max(1, rows - 1)
        y = top + lerp(0, 1920 - top + 80, t ** 1.3)
        scale = lerp(0.7, 2.6, t)
        step = 330 * scale
        with p.far(lerp(0.55, 0, t)):
            start = -step / 2 + (row % 2) * step / 2 + p.between(-40, 40)
            x = start
            while x < 1080 + step:
                with p.at(x, y, scale):
                    p.rect(-120, 0, 240, 60, p.tone("#3d4650"))
                    p.lines([[(u, 6), (u, 60)] for u in (-100, -34, 34, 100)], p.tone("#5a3a30"), 6)
                    buildings.roof(p, 0, 150, 96, 58, mix(colour, "#9aa8b8", 0.35 * t))
                x += step


def willow_manor():
    """A walled manor among willows on a lake; the wall holds its gate shut."""
    p = Painting("willow_manor", air="#eee4cf")
    p.sky((0, "#c9cdb8"), (520, "#ece0c4"), (900, p.air))
    weather.sun(p, 820, 420, 64, CINNABAR, 0.6)
    land.ridge(p, 620, 250, MALACHITE, 0.35, span=200)
    with p.far(0.45):
        land.mountain(p, 180, 760, 560, 300, "#5d8a72", 0.6, 3, trees=14)
        land.mountain(p, 930, 760, 520, 260, "#5d8a72", 0.6, 2, trees=14)
    weather.mist(p, 770, 60)
    weather.water(p, 760, 1100, MALACHITE, 0.25)
    weather.ripples(p, (0, 780, 1080, 1040), 26, WHITE, 0.5)
    land.bank(p, [(-10, 930), (300, 905), (700, 900), (1090, 925)], 260, "#a9b784", 12)
    with p.far(0.15):
        for x, floors in ((300, 1), (780, 1), (540, 2)):
            buildings.hall(p, x, 850 - 30 * (floors - 1), 0.9 + 0.2 * (floors - 1), floors, 96, tiles=DARK_TILES,
                           timber=UMBER)
    buildings.rampart(p, 80, 1000, 960, 110, "#9a9280", [(540, 40)])
    buildings.archway(p, 540, 962, 0.9, DARK_TILES, UMBER)
    for x in (470, 610):
        buildings.lantern(p, x, 900, 13)
    for x in (60, 1020):
        buildings.banner(p, x, 960, 260, INK, x > 540)
    land.road(p, [(540, 965), (560, 1060), (470, 1220), (600, 1500), (520, 1930)], 460, "#d8cba6")
    for x, y, height, lean in ((120, 1120, 640, 0.15), (950, 1100, 600, -0.2), (300, 1040, 360, 0.1),
                               (790, 1030, 340, -0.1), (-20, 1500, 700, 0.2), (1100, 1520, 720, -0.2)):
        plants.willow(p, x, y, height, lean)
    life.traveller(p, 560, 1300, 2.2, INDIGO, hat=True, flip=True)
    life.boat(p, 190, 880, 0.5)
    weather.drift(p, (0, 600, 1080, 1800), 40, "#9fbd7a", 12, 0.6)
    land.patches(p, (0, 1200, 1080, 1900), OCHRE, 20, 0.05)
    return p


def black_tiger():
    """A bandits' stronghold on a crag: a stake wall, watchtowers and the tiger's black banners."""
    p = Painting("black_tiger", air="#e4dcc8")
    p.sky((0, "#8c8f8a"), (500, "#cbc3ae"), (1000, p.air))
    land.ridge(p, 700, 330, INDIGO, 0.4, span=150)
    with p.far(0.4):
        land.mountain(p, 150, 980, 520, 560, "#4f6b66", 0.7, 4, trees=20)
        land.mountain(p, 980, 980, 460, 620, "#4f6b66", 0.7, 4, trees=20)
    weather.mist(p, 930, 90)
    land.cliff(p, [(120, 1500), (200, 1150), (300, 900), (400, 820), (720, 810), (860, 880), (950, 1150),
                   (1000, 1500)], "#6d7b70", 0.2)
    with p.far(0.1):
        buildings.hall(p, 560, 800, 1.1, 2, 110, tiles=DARK_TILES, timber=UMBER, lit=True)
        buildings.cottage(p, 430, 815, 0.9, lit=True)
        buildings.cottage(p, 700, 815, 0.9)
    _palisade(p, 300, 860, 900, 120)
    _watchtower(p, 330, 905, 0.95)
    _watchtower(p, 830, 900, 0.95)
    for x in (480, 650):
        buildings.banner(p, x, 890, 300, INK, x > 560)
    buildings.stairs(p, [(560, 1500), (660, 1290), (520, 1100), (570, 905)], 150)
    for x in (470, 680):
        _torch(p, x, 980)
    plants.pine(p, 170, 1240, 460, 0.35)
    plants.pine(p, 980, 1200, 380, -0.4)
    life.birds(p, 720, 330, 6, 17, SOOT)
    land.bank(p, [(-10, 1600), (300, 1560), (700, 1620), (1090, 1580)], 360, "#8f9a7c", 20)
    for x, y, size in ((90, 1700, 150), (1000, 1730, 130), (380, 1880, 110)):
        land.stone(p, x, y, size, "#7d877a")
    weather.mist(p, 1520, 70, 0.6)
    return p


def depot():
    """The eastern depot by night: a grey wall, rows of lanterns and a gate that does not open for anyone."""
    p = Painting("depot", air="#8e96a0")
    p.sky((0, "#1d2631"), (520, "#3c4a5a"), (1050, p.air), (1920, "#b9b4a4"))
    weather.sun(p, 280, 330, 80, "#f1ead0", 0.95)
    weather.streaks(p, 300, 380, 480, "#c9cfd6", 0.25)
    with p.far(0.55):
        for x, floors in ((150, 1), (400, 2), (700, 1), (950, 2)):
            buildings.hall(p, x, 690, 0.8 + 0.2 * floors, floors, 110, tiles=DARK_TILES, timber="#5a2a24")
    weather.mist(p, 720, 50, 0.5)
    buildings.rampart(p, -20, 1110, 1030, 190, "#5f6669", [(540, 58)])
    buildings.hall(p, 540, 850, 1.6, 2, 120, tiles=DARK_TILES, wall="#c8c2b0", timber="#7c2f26", lit=True)
    block(p, box(470, 758, 140, 44), "#2b2420", 2)
    p.lines([[(480, 768), (600, 768), (600, 792), (480, 792), (480, 768)]], GOLD, 3, 0.8)
    for x in range(70, 1040, 135):
        buildings.lantern(p, x, 880 + (40 if abs(x - 540) < 200 else 0), 16)
    land.road(p, [(540, 1040), (540, 1300), (540, 1930)], 520, "#9a9a90", 0.6)
    rows = [[(0, y), (1080, y)] for y in (lerp(1040, 1920, (i / 10) ** 1.4) for i in range(11))]
    p.lines(rows, SOOT, 2, 0.2)
    # The guard stands in two files along the road, halberds up.
    for row, (y, scale) in enumerate(((1230, 2.8), (1420, 3.6), (1680, 4.8))):
        for side in (-1, 1):
            x = 540 + side * (250 + row * 90)
            life.traveller(p, x, y, scale, "#3a3f48", hat=True, flip=side > 0)
            p.lines([[(x - side * 12 * scale, y + 4), (x - side * 12 * scale, y - 60 * scale)]], SOOT, 1.6 * scale)
            p.fill([dab(x - side * 12 * scale, y - 60 * scale, 8 * scale, 3 * scale, -90)], "#9aa3a3")
    for x, y in ((260, 1600), (820, 1640), (540, 1820)):
        p.glow(x, y, 140, 30, SOOT, 0.25)
    weather.drift(p, (0, 0, 1080, 1900), 60, WHITE, 6, 0.4)
    return p


def reed_fort():
    """A water fort: stilt halls among the reeds, a stake wall in the shallows and boats at the gate."""
    p = Painting("reed_fort", air="#e6e3d2")
    p.sky((0, "#b7c6c2"), (600, "#e4dfc8"), (900, p.air))
    land.ridge(p, 640, 220, INDIGO, 0.3, span=250)
    weather.mist(p, 660, 80)
    weather.water(p, 650, 1920, AZURITE, 0.28)
    with p.far(0.35):
        plants.reeds(p, 120, 760, 200, 20)
        plants.reeds(p, 960, 760, 200, 20)
    for x, y, scale in ((300, 860, 0.9), (560, 830, 1.2), (820, 860, 0.9)):
        p.lines([[(x + u * scale, y), (x + u * scale, y + 90 * scale)] for u in (-80, -40, 0, 40, 80)], UMBER, 6)
        buildings.hall(p, x, y, scale, 1 + (x == 560), 90, tiles=buildings.THATCH, timber=UMBER, lit=x == 560)
    _palisade(p, 80, 1000, 1010, 80)
    _watchtower(p, 150, 1010, 0.8)
    _watchtower(p, 930, 1010, 0.8)
    weather.ripples(p, (0, 1020, 1080, 1900), 40, WHITE, 0.5)
    for x, y, scale, flip in ((420, 1120, 0.9, False), (700, 1180, 1, True), (260, 1420, 1.3, False)):
        life.boat(p, x, y, scale, flip)
    for x in (40, 1040):
        plants.reeds(p, x, 1900, 620, 18)
    life.birds(p, 700, 420, 7, 15)
    return p


def trap_corridor():
    """A stone passage under the ground: stakes in the floor, blades in the walls and one lamp far ahead."""
    p = Painting("trap_corridor", air="#6b6358")
    p.sky((0, "#241f1b"), (700, "#4a4238"), (1100, "#6f6454"), (1920, "#3a332c"))
    # The walls and the floor run to one far doorway of light.
    far = (430, 660, 650, 900)
    p.shape([(0, 0), (far[0], far[1]), (far[0], far[3]), (0, 1920)], "#3a342d")
    p.shape([(1080, 0), (far[2], far[1]), (far[2], far[3]), (1080, 1920)], "#342f29")
    p.shape([(0, 1920), (far[0], far[3]), (far[2], far[3]), (1080, 1920)], "#5a5044")
    p.shape([(0, 0), (far[0], far[1]), (far[2], far[1]), (1080, 0)], "#2a2520")
    p.rect(far[0], far[1], far[2] - far[0], far[3] - far[1],
           p.linear(0, far[1], 0, far[3], [(0, "#b89a62", 1), (0.6, "#ecd49a", 1), (1, "#d9b978", 1)]))
    p.glow(540, 780, 260, 300, GAMBOGE, 0.5)
    # Dark near the eye, lit towards the lamp.
    p.shape([(0, 0), (far[0], far[1]), (far[0], far[3]), (0, 1920)],
            p.linear(0, 0, far[0], 0, [(0, SOOT, 0.55), (1, SOOT, 0)]))
    p.shape([(1080, 0), (far[2], far[1]), (far[2], far[3]), (1080, 1920)],
            p.linear(far[2], 0, 1080, 0, [(0, SOOT, 0), (1, SOOT, 0.55)]))
    p.shape([(0, 1920), (far[0], far[3]), (far[2], far[3]), (1080, 1920)],
            p.linear(0, far[3], 0, 1920, [(0, "#f0d9a0", 0.25), (1, SOOT, 0.35)]))
    # Courses of stone on both walls and flags on the floor.
    for i in range(1, 12):
        t = (i / 12) ** 1.6
        y = lerp(far[3], 1920, t)
        p.lines([[(lerp(far[0], 0, t), y), (lerp(far[2], 1080, t), y)]], SOOT, 2, 0.35)
        top = lerp(far[1], 0, t)
        p.lines([[(lerp(far[0], 0, t), top), (lerp(far[0], 0, t), y)],
                 [(lerp(far[2], 1080, t), top), (lerp(far[2], 1080, t), y)]], SOOT, 2, 0.3)
    for side in (-1, 1):
        p.lines([[(540 + side * 110, far[3]), (540 + side * k * 540, 1920)] for k in (0.35, 0.7)], SOOT, 2, 0.3)
    # Blades out of the walls, stakes out of the floor.
    for t in (0.25, 0.5, 0.78):
        y = lerp(far[1], 0, t) + lerp(far[3] - far[1], 1920, t) * 0.45
        reach = lerp(40, 200, t)
        for side in (-1, 1):
            x = 540 + side * lerp(110, 540, t)
            p.shape([(x, y - reach * 0.2), (x - side * reach, y), (x, y + reach * 0.2)], "#9aa3a3", 0.9)
            p.lines([[(x, y), (x - side * reach * 0.9, y)]], WHITE, 2, 0.4)
    _spikes(p, 250, 830, 1380, 90)
    _spikes(p, 60, 1020, 1760, 150)
    for x, y in ((230, 620), (850, 620)):
        _torch(p, x, y, 1.1)
    p.fill([dab(p.between(60, 1020), p.between(1450, 1900), p.between(30, 80), p.between(4, 10)) for _ in range(30)],
           SOOT, 0.3)
    weather.drift(p, (200, 500, 880, 1200), 40, "#f0c070", 6, 0.5)
    return p


def mechanism_wall():
    """A wall of bronze wheels and chains in a vault, each ring cut with marks; the right turn opens the way. The great
    wheel turns about the picture's middle, where the lock's reel lies across its hub at every shape of screen, so
    nothing of the hub shows above or below the reel; the chains hang outside the code above it."""
    p = Painting("mechanism_wall", air="#6c6656")
    p.sky((0, "#2b2823"), (900, "#534b3e"), (1920, "#2e2a24"))
    for row in range(14):
        y = row * 140
        p.lines([[(0, y), (1080, y)]] + [[(x + row % 2 * 90, y), (x + row % 2 * 90, y + 140)]
                                         for x in range(0, 1080, 180)], SOOT, 2, 0.35)
    hub = 960
    p.glow(540, hub, 560, 600, GAMBOGE, 0.25)
    bronze, dark = "#9a7a3e", "#5d4826"
    for radius, colour, marks in ((430, dark, 24), (360, bronze, 16), (270, dark, 12), (190, bronze, 8)):
        p.ellipse(540, hub, radius, radius, colour)
        p.lines([arc(540, hub, radius - 8, radius - 8)], SOOT, 3, 0.5)
        for i in range(marks):
            a = i / marks * 360
            u, v = arc(540, hub, radius - 36, radius - 36, a, a + 1, 2)[0]
            p.ellipse(u, v, 9, 9, GOLD if colour == dark else SOOT, 0.8)
    p.ellipse(540, hub, 90, 90, "#3a2e1c")
    for x, y, r in ((140, 380, 110), (950, 400, 90), (160, 1460, 90), (930, 1480, 120)):
        p.ellipse(x, y, r, r, dark)
        teeth = [dab(u, v, 30, 18, a) for a in range(0, 360, 30)
                 for u, v in [arc(x, y, r + 6, r + 6, a, a + 1, 2)[0]]]
        p.fill(teeth, dark)
        p.ellipse(x, y, r * 0.35, r * 0.35, bronze)
    # Chains from the vault's roof down to the outer ring, link by link, meeting it below the height of the code.
    for side in (1, -1):
        links = spline([(540 + side * 400, 0), (540 + side * 390, 380), (540 + side * 350, hub - 250)], 5)
        for i, (x, y) in enumerate(links):
            p.lines([arc(x, y, 9 if i % 2 else 14, 16 if i % 2 else 10)], "#8b8474", 5)
    for x in (80, 1000):
        _torch(p, x, hub, 1.2)
    p.rect(0, 1500, 1080, 420, p.fade(1500, 1920, SOOT, 0, 0.6))
    return p


def cliff_race(night=False):
    """Stepping stones and pine ledges across a gorge, the far side high above, for a race on light feet. By night a
    fire burns on the top of the far wall."""
    p = Painting("cliff_race", air="#e3e6dc")
    p.sky((0, "#a9bcc0"), (600, "#dfe3d6"), (1100, p.air))
    land.ridge(p, 760, 300, INDIGO, 0.35, span=170)
    with p.far(0.5):
        land.mountain(p, 540, 1100, 500, 700, AZURITE, 0.8, 3, trees=16)
    weather.mist(p, 1050, 140)
    land.cliff(p, [(-30, 300), (160, 320), (260, 520), (240, 900), (300, 1300), (260, 1920), (-30, 1920)], "#6f7f78",
               0.2)
    land.cliff(p, [(1110, 500), (900, 520), (820, 760), (860, 1200), (800, 1600), (850, 1920), (1110, 1920)],
               "#66776f", -0.2)
    for x, y, width in ((430, 1500, 140), (600, 1250, 110), (470, 1000, 90), (640, 800, 70)):
        land.cliff(p, [(x - width, y), (x - width * 0.8, y - 30), (x + width * 0.8, y - 34), (x + width, y),
                       (x + width * 0.4, y + 220), (x - width * 0.3, y + 240)], "#7a8a80", 0.1)
        plants.pine(p, x + width * 0.4, y - 30, width * 1.4, 0.3 if x < 540 else -0.3)
    plants.pine(p, 230, 330, 360, 0.6)
    plants.pine(p, 880, 530, 300, -0.6)
    life.traveller(p, 440, 1496, 2, WHITE)
    weather.cloud(p, 300, 1700, 1.1)
    weather.cloud(p, 820, 1820, 0.9, True)
    weather.mist(p, 1850, 120)
    if not night:
        life.crane(p, 720, 330, 0.6, True)
        return p
    nightfall(p, (300, 180), 0.6)
    fire(p, 940, 508, 34)
    p.glow(940, 478, 200, 160, "#f0a040", 0.3)
    weather.drift(p, (840, 300, 1060, 520), 12, "#f0a040", 5, 0.7)
    p.lines([spline([(900, 520), (905, 700), (895, 860)], 4)], "#c8b890", 3, 0.8)
    return p


def rooftops():
    """The depot's roofs under the moon, ridge after ridge, for a chase across the tiles."""
    p = Painting("rooftops", air="#7f8a96")
    p.sky((0, "#1a222c"), (600, "#33404f"), (1000, p.air))
    weather.sun(p, 760, 280, 110, "#f3ecd2", 0.95)
    weather.streaks(p, 740, 320, 600, "#c6ccd4", 0.25)
    with p.far(0.6):
        buildings.pagoda(p, 200, 700, 0.9, 7, tiles=DARK_TILES)
        land.ridge(p, 700, 140, SOOT, 0.5, span=200)
    _roof_field(p, 760, 5, DARK_TILES)
    for x, y in ((140, 1060), (900, 1240), (420, 1560)):
        buildings.lantern(p, x, y, 17)
    life.traveller(p, 640, 1000, 2.4, SOOT, flip=True)
    life.birds(p, 520, 420, 4, 16, SOOT)
    return p


def stronghold_gate():
    """The camp's gate from below: the stake wall, the gate tower, torches and a bell to rouse the guard."""
    p = Painting("stronghold_gate", air="#d9d0bc")
    p.sky((0, "#6f7472"), (500, "#b9b19c"), (900, p.air))
    land.ridge(p, 600, 240, INDIGO, 0.35, span=170)
    with p.far(0.35):
        plants.grove(p, 0, 1080, 700, 90, plants.PINE_GREEN)
    _palisade(p, -20, 1100, 1100, 360)
    block(p, box(380, 660, 320, 440), "#5a4030", 3)
    for u in range(400, 700, 40):
        p.lines([[(u, 680), (u, 1100)]], SOOT, 2, 0.4)
    p.lines([[(380, 760), (700, 760)], [(380, 980), (700, 980)]], SOOT, 8, 0.6)
    p.fill([box(380, 560, 320, 100)], "#7a5a40")
    with p.at(540, 560, 2.2):
        buildings.roof(p, 0, 90, 46, 40, DARK_TILES)
    block(p, box(480, 600, 120, 44), "#2b2420", 2)
    p.text(540, 634, "寨", 34, GAMBOGE)
    for x in (330, 750):
        _torch(p, x, 640, 1.3)
    _watchtower(p, 130, 1110, 1.4)
    _watchtower(p, 960, 1110, 1.3)
    p.ellipse(870, 760, 26, 32, GOLD)
    land.road(p, [(540, 1100), (520, 1400), (600, 1930)], 640, "#c9b996")
    for x, y in ((200, 1400), (880, 1460), (120, 1800), (960, 1850)):
        p.lines([[(x, y), (x + 60, y - 110)]], UMBER, 4)
        p.fill([dab(x + 60, y - 110, 22, 8, -61)], SOOT)
    land.patches(p, (0, 1150, 1080, 1900), OCHRE, 20, 0.06)
    plants.reeds(p, 60, 1900, 300, 10)
    plants.reeds(p, 1040, 1900, 260, 10)
    return p


def sword_pool():
    """A deep pool under a fall, with a sword standing in it; the water glows where the breath goes in."""
    p = Painting("sword_pool", air="#d8e2d8")
    p.sky((0, "#4c6a66"), (700, "#9fb7ac"), (1100, p.air))
    land.cliff(p, [(-30, -30), (420, -30), (460, 200), (400, 500), (430, 800), (-30, 900)], "#3f5650", 0.1)
    land.cliff(p, [(1110, -30), (640, -30), (610, 260), (680, 560), (640, 820), (1110, 920)], "#3a504b", -0.1)
    weather.waterfall(p, 540, -20, 820, 60)
    weather.mist(p, 820, 110, 0.8)
    weather.water(p, 860, 1600, MALACHITE, 0.5)
    p.glow(540, 1200, 520, 320, "#24453f", 0.6)
    for radius in (120, 220, 330):
        p.lines([arc(540, 1230, radius, radius * 0.32)], "#cfe9d8", 3, 0.55 - radius / 1000)
    p.glow(540, 1220, 280, 120, "#b8f0d0", 0.6)
    p.shape([(526, 920), (554, 920), (550, 1240), (530, 1240)], "#c9d2d2")
    p.lines([[(540, 1240), (540, 930)]], WHITE, 5, 0.7)
    p.fill([box(480, 904, 120, 20), box(530, 820, 20, 86)], SOOT)
    p.ellipse(540, 812, 18, 18, GOLD)
    p.lines([[(540, 830), (508, 900), (520, 960)]], CINNABAR, 4)
    land.bank(p, [(-10, 1560), (300, 1520), (760, 1540), (1090, 1500)], 400, "#7f9a82", 24)
    for x, y, size in ((120, 1600, 160), (960, 1560, 140), (700, 1700, 90)):
        land.stone(p, x, y, size, "#6f857a")
    plants.bamboo(p, 60, 1800, 800, 3, 0.1)
    plants.lotus(p, 300, 1380, 40, 4)
    weather.drift(p, (200, 900, 880, 1400), 40, "#dffff0", 7, 0.7)
    return p


def _chest(p, x, y, scale=1, lid_up=False):
    """A lacquered chest bound in brass; an open one shows its heap of coin and throws the glint up."""
    with p.at(x, y, scale):
        if lid_up:
            # The lid stands back on its hinges, behind the heap.
            block(p, [(-86, -112), (-96, -250), (96, -250), (86, -112)], "#5e241c", 2.5)
            p.lines([[(-50, -112), (-56, -250)], [(50, -112), (56, -250)]], GOLD, 7, 0.8)
            p.glow(0, -130, 170, 90, GAMBOGE, 0.7)
            p.fill([[(-86, -108), (-50, -150), (0, -166), (50, -150), (86, -108)]], "#c9a040")
            for u, v in ((-50, -128), (-18, -146), (20, -148), (52, -126), (0, -124), (-30, -112), (34, -112)):
                p.ellipse(u, v, 14, 6, GOLD)
                p.lines([arc(u, v, 9, 3, 200, 340)], WHITE, 2, 0.6)
        block(p, box(-90, -110, 180, 110), "#7a2f24", 2.5)
        p.lines([[(-90, -70), (90, -70)], [(-50, -110), (-50, 0)], [(50, -110), (50, 0)]], GOLD, 7, 0.9)
        if not lid_up:
            block(p, [(-90, -110), (-80, -150), (80, -150), (90, -110)], "#8c382b", 2.5)
            p.lines([[(-50, -110), (-46, -150)], [(50, -110), (46, -150)]], GOLD, 7, 0.9)
        p.lines([[(-86, -104), (86, -104)]], WHITE, 2, 0.25)
        p.ellipse(0, -70, 14, 16, GOLD)
        p.rect(-3, -72, 6, 12, SOOT)


def _coins(p, x, y, size):
    """A spill of coin on the floor, each a little disc with a square hole."""
    for _ in range(int(size / 3)):
        u, v = x + p.between(-size, size) * 1.6, y + p.between(-size, size) * 0.35
        p.ellipse(u, v, 11, 5, GOLD, 0.95)
        p.rect(u - 2, v - 1.5, 4, 3, SOOT)


def _jar(p, x, y, scale=1, colour="#6d7f74"):
    with p.at(x, y, scale):
        p.fill([[(-34, 0), (-58, -60), (-44, -120), (-22, -136), (22, -136), (44, -120), (58, -60), (34, 0)]],
               p.tone(colour))
        p.lines([arc(0, -66, 52, 10, 200, 340)], WHITE, 3, 0.3)
        p.rect(-26, -152, 52, 18, p.tone(mix(colour, SOOT, 0.4)))
        p.fill([box(-30, -164, 60, 14)], CINNABAR, 0.9)


def treasure_vault():
    """A grotto behind a waterfall where someone long dead hid his hoard: chests, jars and coin in the lamp's light."""
    p = Painting("treasure_vault", air="#5d5446")
    p.sky((0, "#211c18"), (600, "#3e362d"), (1300, "#4c4236"), (1920, "#2a241e"))
    # The mouth of the cave high up, where a little daylight and water come in.
    p.fill([[(300, -20), (780, -20), (740, 160), (640, 300), (440, 300), (340, 160)]], "#b9c7bd", 0.85)
    weather.waterfall(p, 540, -20, 300, 70)
    weather.mist(p, 290, 50, 0.35, colour="#c9d6cf")
    land.cliff(p, [(-30, -30), (380, -30), (330, 200), (420, 330), (260, 700), (160, 1300), (-30, 1400)],
               "#4f473c", 0.1, solid=True)
    land.cliff(p, [(1110, -30), (700, -30), (760, 190), (660, 320), (830, 720), (920, 1300), (1110, 1400)],
               "#4a4238", -0.1, solid=True)
    # Hanging stone teeth along the roof.
    for x, length in ((120, 220), (240, 160), (420, 110), (660, 130), (860, 180), (980, 240)):
        tip = (x + p.between(-6, 6), 300 + length * 0.6)
        p.shape([(x - 26, 300 - length * 0.6), tip, (x + 26, 300 - length * 0.6)], "#3b342c")
        p.lines([[(x - 14, 300 - length * 0.5), tip]], "#8a8070", 3, 0.5)
    p.glow(540, 1540, 620, 360, GAMBOGE, 0.4)
    p.glow(540, 420, 300, 200, "#dfe8e0", 0.25)
    # The floor, lit from the front, and the hoard on it.
    land.bank(p, [(-10, 1380), (300, 1350), (760, 1360), (1090, 1380)], 560, "#6b5c48", 0)
    p.rect(0, 1380, 1080, 540, p.fade(1380, 1920, "#f0c070", 0.12, 0))
    for x, y, size in ((150, 1500, 40), (930, 1520, 46), (560, 1730, 60), (330, 1840, 36), (790, 1860, 40)):
        _coins(p, x, y, size)
    _jar(p, 90, 1460, 1.2, "#6d7f74")
    _jar(p, 230, 1440, 0.9, "#8a6e4e")
    _jar(p, 990, 1470, 1.1, "#5c6e78")
    _chest(p, 330, 1660, 1.3, lid_up=True)
    _chest(p, 780, 1640, 1.2)
    _chest(p, 560, 1900, 1.6)
    buildings.lantern(p, 120, 1180, 20)
    for x in (60, 1020):
        _torch(p, x, 1050, 1.3)
    weather.drift(p, (100, 300, 980, 1800), 50, "#f0d090", 6, 0.5)
    return p


SHEETS = {
    "fuben/01": willow_manor,
    "fuben/02": black_tiger,
    "fuben/03": depot,
    "fuben/04": reed_fort,
    "game/lg1_back1": trap_corridor,
    "game/lg2_back": mechanism_wall,
    "game/lg3_back1": cliff_race,
    "game/lg3_night": lambda: cliff_race(night=True),
    "game/lg3_back2": rooftops,
    "game/lg3_back3": stronghold_gate,
    "game/baix_jiantu": sword_pool,
    "game/tiles": treasure_vault,
}
