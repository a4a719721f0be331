"""Paints the paper, brush strokes and ornaments of the interface. Usage: make.py OUT"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

import calligraphy
from ink import CINNABAR, GOLD, INK, PAPER, arc, blob, dry_stroke, mix, spline, stroke
from ink.brush import nail
from ink.motifs import land, life, plants, weather
from ink.painting import Painting
from ink.palette import AZURITE, INDIGO, SOOT, WHITE


def paper():
    p = Painting("paper")
    p.sky((0, "#ebe0c8"), (260, PAPER), (1000, "#f2ead8"), (1920, PAPER))
    land.ridge(p, 1800, 330, INDIGO, 0.13, span=300)
    land.ridge(p, 1900, 290, INDIGO, 0.17)
    land.ridge(p, 1990, 220, INK, 0.2, span=330)
    p.grain()
    return p


def title_stroke(colour):
    p = Painting("stroke", 600, 140)
    line = spline([(8, 76), (150, 70), (400, 70), (598, 64)])
    p.fill(dry_stroke(line, 120, p.rng, lambda t: min(1, 0.72 + t * 2), 60, 0.05), colour, 0.6)
    p.fill(dry_stroke(line, 106, p.rng, lambda t: min(1, 0.8 + t * 3) - 0.12 * t, 44, 0.76), colour)
    p.fill([blob(p.between(520, 592), p.between(14, 126), r, r, p.rng, count=8) for r in (1, 1.4, 2, 1.2, 2.4, 1)],
           colour, 0.7)
    return p


def divider():
    p = Painting("divider", 900, 24)
    for end in (4, 896):
        start = 450 + math.copysign(26, end - 450)
        p.shape(stroke([(start + (end - start) * i / 30, 12 + 0.8 * math.sin(i / 3)) for i in range(31)], 4, nail), INK,
                0.5)
    p.shape([(437, 12), (450, 3), (463, 12), (450, 21)], GOLD)
    return p


def brush_circle(p, x, y, radius, width, colour):
    line = [(px + 0.02 * radius * math.sin(i / 9), py)
            for i, (px, py) in enumerate(arc(x, y, radius, radius, 115, 462, 70))]
    p.fill(dry_stroke(line, width * 1.15, p.rng, lambda t: 1 - 0.35 * t, 14, 0.3), colour, 0.3)
    p.fill(dry_stroke(line, width, p.rng, lambda t: 1 - 0.5 * t, 20, 0.55), colour, 0.95)


def enso():
    p = Painting("enso", 400, 400)
    brush_circle(p, 200, 198, 168, 42, INK)
    return p


def empty():
    p = Painting("empty", 500, 360)
    weather.sun(p, 350, 84, 26, opacity=0.55)
    land.ridge(p, 205, 140, INDIGO, 0.4, 10, 380, 110)
    land.ridge(p, 215, 90, INDIGO, 0.4, 230, 490, 90)
    life.birds(p, 90, 56, 3, 12)
    weather.ripples(p, (110, 240, 390, 320), 7)
    life.boat(p, 260, 268, 1.15)
    plants.reeds(p, 62, 335, 110, 7)
    return p


def corner():
    p = Painting("corner", 80, 80)
    arm = [stroke([(4, 4), (40, 4), (60, 4), (79, 4)], 3.2, lambda t: 1 - t**3),
           stroke([(74, 11), (60, 11), (48, 10.5)] + weather.curl(33, 20, 11.5, 270, 1.35, -1), 3.2)]
    p.fill(arm, GOLD)
    p.fill([[(y, x) for x, y in mark] for mark in arm], GOLD)
    p.fill([[(8, 8), (18, 11), (19, 19), (11, 18)], arc(4, 4, 3, 3, count=10)], GOLD)
    return p


def taiji():
    p = Painting("taiji", 300, 300)
    p.ellipse(150, 150, 124, 124, WHITE)
    p.shape(arc(150, 150, 124, 124, -90, 90) + arc(150, 212, 62, 62, 90, 270) + arc(150, 88, 62, 62, 90, -90),
            p.linear(150, 270, 230, 30, [(0, SOOT, 1), (0.6, INK, 1), (1, INK, 0.6)]))
    p.shape(blob(150, 88, 17, 17, p.rng, 0.05), INK)
    p.shape(blob(150, 212, 17, 17, p.rng, 0.05), WHITE)
    brush_circle(p, 150, 150, 131, 17, INK)
    return p


def cloud(number):
    p = Painting(f"cloud {number}", 600, 240)
    if number == 3:
        weather.cloud(p, 380, 85, 0.7, True)
        weather.cloud(p, 230, 160, 0.8)
    else:
        weather.cloud(p, 300, 130, 1.1 - 0.08 * number, number == 2)
    return p


def icon():
    p = Painting("icon", 512, 512)
    p.raw(f'<rect x="8" y="8" width="496" height="496" rx="104" fill="{PAPER}"/>')
    p.ellipse(322, 186, 72, 72, CINNABAR)
    land.peak(p, 340, 410, 200, 170, mix(AZURITE, PAPER, 0.2), 0.4, weight=1.5)
    land.peak(p, 214, 420, 260, 290, mix(AZURITE, INK, 0.45), 0.5, weight=2)
    land.peak(p, 270, 440, 200, 130, mix(AZURITE, INK, 0.2), 0.4, weight=1.6)
    brush_circle(p, 256, 254, 196, 46, INK)
    return p


def tile_cover():
    """The lid on a covered tile: lacquer with its grain, brass at the corners and a boss tied with a red cord."""
    p = Painting("tile cover", 250, 250)
    p.raw(f'<rect x="3" y="3" width="244" height="244" rx="18" fill="#6a2f22"/>')
    p.rect(3, 3, 244, 244, p.linear(0, 0, 250, 250, [(0, WHITE, 0.12), (0.5, WHITE, 0), (1, SOOT, 0.25)]))
    for i in range(9):
        y = 20 + i * 26 + p.between(-6, 6)
        p.lines([spline([(14, y), (90, y + p.between(-6, 6)), (160, y + p.between(-6, 6)), (236, y)])], SOOT, 2, 0.25)
    p.raw(f'<rect x="16" y="16" width="218" height="218" rx="10" fill="none" stroke="{GOLD}" stroke-width="3" '
          'stroke-opacity="0.7"/>')
    # Brass brackets at the four corners.
    for x, y, turn in ((16, 16, 0), (234, 16, 90), (234, 234, 180), (16, 234, 270)):
        c, s_ = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        def at(u, v):
            return (x + u * c - v * s_, y + u * s_ + v * c)
        p.fill([[at(0, 0), at(46, 0), at(46, 8), at(8, 8), at(8, 46), at(0, 46)]], GOLD)
        p.ellipse(*at(20, 20), 4, 4, GOLD)
    # The boss and its cord.
    p.lines([spline([(125, 150), (121, 170), (125, 186)])], CINNABAR, 5)
    p.shape([(119, 186), (131, 186), (140, 224), (110, 224)], CINNABAR)
    p.lines([[(u, 196), (u + (u - 125) * 0.3, 224)] for u in range(116, 135, 4)], "#7a2418", 1.6, 0.8)
    p.ellipse(125, 125, 34, 34, GOLD)
    p.ellipse(125, 125, 24, 24, "#8a6a2e")
    p.ellipse(125, 125, 10, 10, GOLD)
    p.lines([arc(125, 125, 30, 30, 200, 290)], WHITE, 3, 0.5)
    p.ellipse(125, 186, 8, 6, "#7a2418")
    return p


def main(out):
    pictures = {
        "paper": paper(), "stroke": title_stroke(INK), "stroke_red": title_stroke(CINNABAR), "divider": divider(),
        "enso": enso(), "empty": empty(), "corner": corner(), "tile_cover": tile_cover(), "taiji": taiji(), "icon": icon(),
        "name": calligraphy.name(), "blossom": calligraphy.blossom(True), "blossom_empty": calligraphy.blossom(False),
        **{f"cloud_{number}": cloud(number) for number in (1, 2, 3)},
    }
    for name, picture in pictures.items():
        picture.save(out, f"Ui/{name}")


if __name__ == "__main__":
    main(sys.argv[1])
