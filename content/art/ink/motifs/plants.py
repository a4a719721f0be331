"""Trees, bamboo and the plants of the water's edge."""

import math

from ..brush import blob, dab, nail, stroke, trunk
from ..geometry import arc, lerp, spline
from ..palette import GAMBOGE, INK, JADE, OCHRE, ROUGE, SOOT, UMBER, WHITE, mix

PINE_GREEN = "#3d6558"


def _bole(p, line, width, colour=UMBER):
    outline = stroke(line, width, trunk, p.rng if width < 12 else None)
    outline = [(x + p.between(-0.05, 0.05) * width, y) for x, y in outline]
    p.shape(outline, p.tone(mix(colour, INK, 0.25)))
    sides = outline[:len(line)], outline[len(line):]
    p.fill([stroke(side, 1 + width * 0.15, rng=p.rng) for side in sides], p.ink, 0.9)
    if width > 14:
        scales = []
        for i, (x, y) in enumerate(line[1:-1] * 2):
            girth = width * trunk(i % (len(line) - 2) / len(line))
            scales.append(stroke(arc(x + p.between(-0.25, 0.25) * girth, y + p.between(-8, 8), girth * 0.17,
                                     girth * 0.24, -60, 190, 5), 1.8))
        p.fill(scales, p.ink, 0.65)


def pine(p, x, y, height, lean=0.2, colour=PINE_GREEN, snow=False):
    """An old pine with level boughs. `lean` is how far its crown hangs to the right, as a share of its height."""
    bends = ((0, 0), (0.22, 0.04), (0.45, -0.05), (0.66, 0.06), (0.85, -0.03), (1, 0.02))
    line = spline([(x + height * (lean * t**1.3 + bend * p.between(0.6, 1.3)), y - height * t) for t, bend in bends], 5)
    boughs, pads = [], [(*line[-1], height * 0.14)]
    side = 1 if lean > 0 else -1
    for index in (11, 14, 17, 20, 22):
        bx, by = line[index]
        reach = side * height * lerp(0.46, 0.17, (index - 11) / 11) * (1 if side * lean > 0 else 0.7)
        droop = height * p.between(0, 0.07)
        bough = spline([(bx, by), (bx + reach * 0.3, by - height * 0.025), (bx + reach * 0.6, by + droop),
                        (bx + reach, by + droop * 0.7)], 4)
        boughs.append(stroke(bough, height * 0.022, trunk, p.rng))
        pads += [(bough[at][0], bough[at][1] - height * 0.018, height * p.between(0.08, 0.125)) for at in (6, 12)]
        side = -side
    p.fill(boughs, p.ink)
    p.glow(x, y, height * 0.14, height * 0.025, p.ink, 0.4)
    _bole(p, line, height * 0.065, mix(UMBER, OCHRE, 0.45))
    for opacity, spread in ((0.22, 1.15), (0.35, 1), (0.6, 0.8)):
        p.fill([blob(px, py - size * 0.1, size * spread, size * spread * 0.32, p.rng, 0.22, 14 + int(size / 3))
                for px, py, size in pads], p.tone(colour), opacity)
    needles = []
    fans, spokes = (8, 9) if height > 330 else (4, 6) if height > 140 else (2, 5)
    for px, py, size in pads:
        for fan in range(fans):
            across = (fan + p.rng.random()) / fans * 2 - 1
            fx, fy = px + across * size * 0.9, py + size * (0.16 - p.between(0, 0.4) * (1 - across**2))
            for tx, ty in arc(fx, fy, size * 0.4, size * 0.32, 188 + p.between(-9, 9), 352, spokes - 1):
                needles.append([(fx - 1, fy + 0.8), (tx, ty), (fx + 1, fy + 0.8)] if abs(ty - fy) > abs(tx - fx)
                               else [(fx, fy - 0.9), (tx, ty), (fx, fy + 0.9)])
    p.fill(needles, p.tone(mix(colour, SOOT, 0.7)), 0.85)
    if snow:
        p.fill([blob(px, py - size * 0.32, size * 0.9, size * 0.17, p.rng, 0.3) for px, py, size in pads], WHITE, 0.95)


def _branch(p, x, y, angle, length, width, depth, limbs, tips):
    line = [(x, y)]
    for _ in range(4):
        angle = lerp(angle, -math.pi / 2, 0.08) + p.between(-0.3, 0.3)
        line.append((line[-1][0] + length / 4 * math.cos(angle), line[-1][1] + length / 4 * math.sin(angle)))
    limbs.append(stroke(line, width, lambda t: 1 - (0.4 if depth else 0.85) * t))
    if depth < 2:
        tips += line[2::2]
    if depth:
        for at, turn in ((4, -0.6), (4, 0.6), (2, p.rng.choice((-0.95, 0.95))))[:3 if depth > 1 else 2]:
            _branch(p, *line[at], angle + turn, length * p.between(0.6, 0.8), width * 0.56, depth - 1, limbs, tips)


def tree(p, x, y, height, colour=JADE, lean=0, leaves=5, depth=3):
    """A broad tree: dotted green, red or pink for its season, or bare when `leaves` is 0."""
    limbs, tips = [], []
    _branch(p, x, y, lean - math.pi / 2, height * 0.4, height * 0.05, depth, limbs, tips)
    limbs.append(stroke([(x, y + 3), (x + lean * height * 0.07, y - height * 0.07)], height * 0.11,
                        lambda t: 1 - t**0.6))
    p.glow(x, y + 3, height * 0.24, height * 0.035, p.ink, 0.3)
    size = height * 0.07
    if leaves > 2:
        for _ in range(2):
            p.fill([blob(tx, ty, size * 1.7, size * 1.15, p.rng, 0.18, 14)
                    for tx, ty in p.rng.sample(tips, len(tips) // 3)], p.tone(colour), 0.04 * leaves)
    p.fill(limbs, p.tone(mix(INK, UMBER, 0.35)))
    dot = min(15, 4 + height * 0.026)
    count = int(len(tips) * leaves / 3 * min(1, height / 300))
    for shade in (mix(colour, INK, 0.25), colour, mix(colour, WHITE, 0.5)):
        p.fill([dab(tx + p.rng.gauss(0, size * 0.7), ty + p.rng.gauss(0, size * 0.5), dot * p.between(0.7, 1.2),
                    dot * 0.7,
                    p.between(0, 180)) for tx, ty in p.rng.choices(tips, k=count)], p.tone(shade), 0.85)


def grove(p, left, right, y, size, colour=JADE):
    """A belt of trees in the middle distance, in wet dots."""
    crowns = [(p.between(left, right), y - size * p.between(0.45, 1))
              for _ in range(int((right - left) / size * 2.2) + 1)]
    p.fill([stroke([(x, y + 4), (x + p.between(-4, 4), top)], size * 0.08, trunk) for x, top in crowns], p.ink, 0.7)
    for half in (crowns[::2], crowns[1::2]):
        p.fill([blob(x, top, size * 0.45, size * 0.36, p.rng, 0.25, 13) for x, top in half], p.tone(colour), 0.6)
    p.fill([dab(x + p.rng.gauss(-4, size * 0.2), top + p.rng.gauss(0, size * 0.17), 3 + size * 0.13, 2 + size * 0.06)
            for x, top in crowns * 6], p.tone(mix(colour, INK, 0.5)), 0.6)


def willow(p, x, y, height, lean=0.15, colour="#7fa25c"):
    line = spline([(x, y), (x + height * lean * 0.2, y - height * 0.2), (x + height * lean, y - height * 0.42),
                   (x + height * lean * 0.8, y - height * 0.66)], 5)
    limbs, strands = [], []
    for spread in (-0.36, -0.2, -0.05, 0.12, 0.27, 0.42):
        sx, sy = line[p.rng.randint(10, 15)]
        top = y - height * (1 - abs(spread) * 0.5)
        limb = spline([(sx, sy), (sx + spread * height * 0.35, lerp(sy, top, 0.7)), (sx + spread * height * 0.8, top)],
                      5)
        limbs.append(stroke(limb, height * 0.022, nail))
        p.glow(limb[-1][0], top + height * 0.22, height * 0.17, height * 0.33, p.tone(colour), 0.45)
        for _ in range(9 if height > 250 else 5):
            (bx, by), out = limb[p.rng.randint(6, 10)], height * (spread * 0.2 + p.between(-0.11, 0.11))
            fall = height * p.between(0.3, 0.66)
            strands.append(spline([(bx, by), (bx + out * 0.5, by - height * 0.02), (bx + out, by + fall * 0.3),
                                   (bx + out * 1.1 + fall * 0.1, by + fall)], 4))
    p.fill(limbs, p.ink, 0.9)
    _bole(p, line, height * 0.075)
    p.lines(strands, p.tone(mix(colour, INK, 0.45)), 1, 0.8)
    p.fill([dab(sx + p.between(-2, 2), sy + p.between(-9, 9), 6 + height * 0.025, 2 + height * 0.005,
                p.between(55, 125))
            for strand in strands for sx, sy in strand[5:]], p.tone(mix(colour, INK, 0.12)), 0.85)


def bamboo(p, x, y, height, stems=4, lean=0.08, colour=PINE_GREEN):
    for stem in range(stems):
        shade = p.tone(mix(colour, p.air, 0.5 * (1 - (stem + 1) / stems)))
        root, tall, bend = x + p.between(-0.09, 0.09) * height, height * p.between(0.7, 1), lean + p.between(-0.09,
                                                                                                             0.09)
        nodes = [(root + tall * bend * (i / 9) ** 2, y - tall * i / 9) for i in range(10)]
        marks = [stroke([a, (lerp(a[0], b[0], 0.96), lerp(a[1], b[1], 0.96))], height * 0.017 * (1 - i / 12),
                        lambda t: 0.8 + 1.2 * (t - 0.5) ** 2) for i, (a, b) in enumerate(zip(nodes, nodes[1:]))]
        for nx, ny in nodes[4:] + nodes[6:]:
            side = p.rng.choice((-1, 1))
            tx, ty = nx + side * height * p.between(0.03, 0.12), ny - height * p.between(0.01, 0.06)
            marks.append(stroke([(nx, ny), (tx, ty)], 2, nail))
            marks += [dab(tx + p.between(-5, 5), ty + p.between(-5, 5), height * p.between(0.06, 0.11), height * 0.014,
                          90 - side * (turn + p.between(-14, 14))) for turn in (-12, 25, 58, 92)]
        p.fill(marks, shade, 0.92)


def reeds(p, x, y, height, count=14, plume=OCHRE):
    stalks, plumes = [], []
    for _ in range(count):
        root, tall, sway = x + p.between(-0.4, 0.4) * height, height * p.between(0.55, 1), height * p.between(0.05, 0.3)
        line = [(root + sway * (i / 6) ** 2, y - tall * i / 6) for i in range(7)]
        stalks.append(stroke(line, 1.5 + height / 120, nail))
        stalks += [dab(*line[i], tall * 0.28, 2 + height / 90, p.rng.choice((-35, -15, -140)) + p.between(-12, 12))
                   for i in (2, 4)]
        plumes += [dab(*line[-1], tall * p.between(0.1, 0.19), height / 50, angle) for angle in (-50, -25, 0, 22)]
    p.fill(stalks, p.tone(mix(INK, JADE, 0.3)), 0.8)
    p.fill(plumes, p.tone(plume), 0.7)


def lotus(p, x, y, size, count=6):
    for index in range(count):
        lx, ly = x + p.between(-2.4, 2.4) * size, y + size * (index / count - 0.5) * 1.6
        radius = size * p.between(0.6, 1)
        pad = blob(lx, ly, radius, radius * 0.36, p.rng, 0.12, 24)
        p.shape(pad, p.tone(mix(PINE_GREEN, "#8fb383", p.rng.random())), 0.88)
        p.lines([[(lx, ly), point] for point in pad[::2]], p.ink, 1, 0.4)
        if index % 3 == 2:
            fx, fy = lx + size * 0.3, ly - size * p.between(0.9, 1.5)
            p.shape(stroke([(lx, ly), (fx - 2, fy + size * 0.5), (fx, fy)], size * 0.06, trunk), p.ink, 0.8)
            for angles, pale in (((-165, -120, -60, -15), 0.1), ((-140, -90, -40), 0.45)):
                p.fill([dab(fx, fy, size * 0.6, size * 0.26, angle) for angle in angles], mix(ROUGE, WHITE, pale))


def flowers(p, box, count, colour, size=8):
    """A drift of five-petalled flowers, thickest in the middle of `box`."""
    left, top, right, bottom = box
    x, y, rx, ry = (left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2
    p.glow(x, y, rx * 1.3, ry * 1.3, colour, 0.55)
    spots = [(p.rng.gauss(x, rx * 0.45), p.rng.gauss(y, ry * 0.42), size * p.between(0.6, 1.3)) for _ in range(count)]
    p.fill([dab(fx, fy, r * 2.6, r, p.between(20, 160)) for fx, fy, r in spots[::2]], p.tone(PINE_GREEN), 0.7)
    for half, shade in ((spots[::2], colour), (spots[1::2], mix(colour, WHITE, 0.5))):
        p.fill([[(fx + r * (1 if i % 3 else 0.5) * math.cos(i * math.tau / 15 + r),
                  fy + r * (1 if i % 3 else 0.5) * math.sin(i * math.tau / 15 + r)) for i in range(15)]
                for fx, fy, r in half], p.tone(shade))
    p.fill([dab(fx - r / 4, fy, r / 2, r / 2) for fx, fy, r in spots], GAMBOGE)
