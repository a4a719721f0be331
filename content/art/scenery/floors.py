"""What lies on a room's floor between its back wall and the viewer: the light that falls in at the door behind the
viewer, the shadows that the pillars throw across the flags, a rug or a runner where guests are received, and low
furniture in the middle distance along the sides. All of it lies flat or keeps to the sides, so the middle stays
level for the pieces of a fight and for a speaker's portrait, but the floor is no longer a bare plane.

Things that stand near the viewer keep within x = 130 … 950: a tall window crops the sheet to its middle."""

from ink import arc, lerp, mix
from ink.motifs.buildings import block, box
from ink.palette import GAMBOGE, SOOT, UMBER, WHITE


def on_floor(top, u, t):
    """A point of a floor that runs from the back wall at y = top to the viewer: u across it in flagstones (0 is the
    middle), t from the wall (0) to the sheet's foot (1); it follows the lines of the paving."""
    return 540 + u * (130 + 100 * t), lerp(top, 1920, t)


def door_light(p, top, colour=WHITE, opacity=0.3, bars=4):
    """The light of the open door behind the viewer, narrowing as it runs to the back wall, with the shadows of the
    door's lattice laid across it."""
    far, near = 0.12, 1
    outline = [on_floor(top, -1.6, far), on_floor(top, 1.6, far), on_floor(top, 3.3, near), on_floor(top, -3.3, near)]
    p.shape(outline, p.linear(0, outline[0][1], 0, 1920, [(0, colour, 0), (0.35, colour, opacity * 0.6),
                                                          (1, mix(colour, WHITE, 0.5), opacity)]))
    shadow = mix(UMBER, SOOT, 0.4)
    p.fill([[on_floor(top, lerp(-1.6, 1.6, k / bars) - 0.06, far), on_floor(top, lerp(-1.6, 1.6, k / bars) + 0.06, far),
             on_floor(top, lerp(-3.3, 3.3, k / bars) + 0.12, near), on_floor(top, lerp(-3.3, 3.3, k / bars) - 0.12, near)]
            for k in range(1, bars)], shadow, opacity * 0.35)
    for t in (0.45, 0.8):
        band = 0.025
        p.shape([on_floor(top, -lerp(1.6, 3.3, t), t), on_floor(top, lerp(1.6, 3.3, t), t),
                 on_floor(top, lerp(1.6, 3.3, t + band), t + band), on_floor(top, -lerp(1.6, 3.3, t + band), t + band)],
                shadow, opacity * 0.3)


def pillar_shadows(p, pillars, top, lean=0.5, opacity=0.1):
    """The shadow of each pillar, thrown forward and aside across the floor by the light of the side windows."""
    shadow = mix(UMBER, SOOT, 0.5)
    for x in pillars:
        foot = top + 20
        reach = 720
        run = lean * reach
        p.shape([(x - 22, foot), (x + 22, foot), (x + 46 + run, foot + reach), (x - 10 + run, foot + reach)],
                p.linear(0, foot, 0, foot + reach, [(0, shadow, opacity), (1, shadow, 0)]))


def rug(p, top, near, far, width, colour, border, motif=None):
    """A rug laid on the floor from t = far to t = near, `width` flagstones across, with its border and, if given, a
    roundel in its middle of the colour `motif`."""
    def quad(u, t0, t1):
        return [on_floor(top, -u, t0), on_floor(top, u, t0), on_floor(top, u, t1), on_floor(top, -u, t1)]

    # Woven in dyes that the years have softened: the floor shows through a little.
    p.shape(quad(width / 2 + 0.06, far - 0.01, near + 0.012), mix(border, SOOT, 0.35), 0.25)
    p.shape(quad(width / 2, far, near), border, 0.8)
    p.shape(quad(width / 2 - 0.18, far + 0.015, near - 0.02), colour, 0.72)
    p.lines([quad(width / 2 - 0.28, far + 0.025, near - 0.032) + [on_floor(top, -(width / 2 - 0.28), far + 0.025)]],
            border, 3, 0.6)
    if motif:
        x, y = on_floor(top, 0, (far + near) / 2)
        span = 130 + 100 * (far + near) / 2
        depth = (on_floor(top, 0, near)[1] - on_floor(top, 0, far)[1]) / 2
        rx, ry = span * min(1.1, width * 0.28), min(depth * 0.55, span * 0.5)
        p.ellipse(x, y, rx, ry, motif, 0.6)
        p.lines([arc(x, y, rx * 0.72, ry * 0.72, count=36)], border, 3, 0.8)
        for side in (-1, 1):
            corner_x, corner_y = on_floor(top, side * (width / 2 - 0.55), far + 0.07)
            p.ellipse(corner_x, corner_y, 22, 9, motif, 0.6)
            corner_x, corner_y = on_floor(top, side * (width / 2 - 0.55), near - 0.08)
            p.ellipse(corner_x, corner_y, 34, 14, motif, 0.6)
    p.glow(540, on_floor(top, 0, near)[1] - 40, 300, 60, WHITE, 0.08)


def bench(p, x, y, width=200, colour="#7a5a3c", scale=1):
    """A long bench or low table in the middle distance, its legs and the shadow it throws on the floor."""
    with p.at(x, y, scale):
        p.ellipse(0, 96, width * 0.55, 16, SOOT, 0.12)
        block(p, box(-width / 2, 0, width, 22), colour, 2)
        p.rect(-width / 2 + 6, 22, width - 12, 6, mix(colour, SOOT, 0.4))
        p.fill([box(-width / 2 + 10, 26, 12, 66), box(width / 2 - 22, 26, 12, 66)], UMBER)


def drum(p, x, y, rim=None):
    """A drum on its stand, and the shadow it throws on the floor; `rim`, if given, rings its head with studs."""
    with p.at(x, y):
        p.ellipse(0, 10, 70, 14, SOOT, 0.12)
        p.lines([[(-40, 0), (-30, -70)], [(40, 0), (30, -70)]], UMBER, 6)
        p.ellipse(0, -90, 56, 56, "#8a2e26")
        p.ellipse(0, -90, 44, 44, "#e8dcc0")
        if rim:
            p.lines([arc(0, -90, 56, 56, count=24)], rim, 3, 0.8)
