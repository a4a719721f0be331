"""The same hut and tree through the four seasons, each on a round fan."""

from ink import GOLD, INK, PAPER, arc, dry_stroke, mix
from ink.motifs import buildings, land, life, plants, weather
from ink.painting import Painting
from ink.palette import AZURITE, CINNABAR, GAMBOGE, INDIGO, WHITE

# sky, mountain, ground, foliage, how full the tree is
SEASONS = {
    1: ("#efd2cc", "#6fa585", "#b4c88c", "#e58fa2", 6),
    2: ("#b4d4d4", "#2f7a70", "#86b07c", "#3f7a4c", 8),
    3: ("#ebc890", "#a8803e", "#d8b870", "#cc5a2c", 5),
    4: ("#8fa6b8", "#ffffff", "#ffffff", CINNABAR, 1),
}


def season(number):
    sky, rock, ground, foliage, leaves = SEASONS[number]
    winter = number == 4
    p = Painting("season", 800, 800, "#e9edec" if winter else PAPER)
    p.ellipse(400, 400, 372, 372, p.linear(0, 30, 0, 770,
                                           [(0, sky, 1), (0.6, p.air, 1), (1, mix(p.air, AZURITE, 0.35), 1)]))
    weather.sun(p, 300, 190, 42, WHITE if number > 2 else CINNABAR)
    land.ridge(p, 470, 200, INDIGO, 0.3, 40, 760, 120)
    land.mountain(p, 510, 520, 420, 350, rock, 0.5, 3, trees=16, foot=INDIGO if winter else GOLD)
    land.bank(p, [(60, 545), (220, 520), (420, 535), (620, 590)], 60, ground)
    buildings.cottage(p, 390, 555, 1, WHITE if winter else buildings.THATCH, lit=number > 2)
    plants.tree(p, 215, 560, 290, foliage, -0.05, leaves)
    weather.ripples(p, (300, 640, 500, 710), 7)
    if number == 1:
        life.birds(p, 380, 130, 3, 17)
        plants.flowers(p, (400, 560, 540, 600), 18, GAMBOGE, 7)
    elif number == 2:
        plants.lotus(p, 440, 680, 44, 7)
    elif number == 3:
        life.birds(p, 380, 120, 7, 13)
        plants.reeds(p, 600, 650, 130, 9)
    if number != 2:
        life.boat(p, 450, 680, 0.7)
        weather.drift(p, (150, 140, 650, 660), 90 if winter else 26, WHITE if winter else foliage, 10)
    p.lines([arc(400, 400, 372, 372, count=90)], GOLD, 3)
    p.fill(dry_stroke(arc(400, 400, 379, 379, 110, 462, 70), 22, p.rng, lambda t: 1 - 0.5 * t, 10, 0.5), INK, 0.9)
    return p
