"""Mountains, cliffs and banks: a wash first, then texture strokes, the contour, and dots of moss last."""

import math

from ..brush import blob, dab, nail, stroke
from ..geometry import lerp, resample, smoothstep, spline
from ..palette import INDIGO, INK, OCHRE, mix


def ridge(p, base, height, colour=INDIGO, opacity=0.3, left=0, right=None, span=230, hides=False):
    """A distant range in one wash, which the sky shows through unless it `hides` what is behind it."""
    right = p.width if right is None else right
    noise, detail = p.noise(), p.noise()
    crest = []
    for x in range(left, right + 7, 7):
        rise = 0.25 + 0.72 * math.exp(-3.2 * math.hypot(noise(x / span, 2), 0.2) + 0.64) + 0.09 * detail(x / span * 6,
                                                                                                         3)
        room = min(x - left if left > 0 else math.inf, right - x if right < p.width else math.inf)
        crest.append((x, base - height * rise * min(1, max(0, room) / span) ** 0.8))
    outline = [(left, base), *crest, (right, base)]
    if hides:
        p.shape(outline, p.fade(base - height * 0.3, base, p.air))
    p.shape(outline, p.fade(base - height, base, colour), opacity)


def contour(p, line, width, paint, opacity=0.85, run=9):
    """Draws a line as a painter does: in short overlapping strokes."""
    marks, start = [], 0
    while start < len(line) - 2:
        length = p.rng.randint(run // 2 + 2, run + 4)
        marks.append(stroke(line[start:start + length], width * p.between(0.6, 1.35), rng=p.rng))
        start += length - 2
    p.fill(marks, paint, opacity)


def moss(p, anchors, size, clusters, colour=None):
    dots = []
    for _ in range(clusters):
        x, y = p.rng.choice(anchors)
        y += size * 0.5
        dots += [dab(x + p.between(-2.2, 1.2) * size, y + p.between(-0.4, 1.2) * size, size * p.between(0.8, 1.6),
                     size * 0.65, p.between(-20, 20)) for _ in range(p.rng.randint(2, 4))]
    p.fill(dots, colour or p.ink, 0.75)


def firs(p, spots, height, colour=None):
    """Trees so far away that each is a few flicks of the brush."""
    marks = []
    for x, y in spots:
        tall = height * p.between(0.65, 1.25)
        side = [(0.03, 0), (0.03, 0.2), (0.27, 0.17), (0.06, 0.4), (0.21, 0.38), (0.04, 0.6), (0.14, 0.59)]
        marks.append([(x + u * tall, y - v * tall)
                      for u, v in [*side, (0, 1), *((-u, v + 0.03) for u, v in side[::-1])]])
    p.fill(marks, colour or p.ink, 0.8)


def peak(p, x, base, width, height, colour, blunt=0.5, foot=OCHRE, trees=0, weight=1):
    """One fold of a mountain, dissolving at its foot. `blunt` runs from a cone (0.2) to a pillar (0.95)."""
    top = base - height
    steps = int(min(30, max(10, (height + width / 2) / 15)))
    lean = p.between(-0.1, 0.1) * width

    def flank(side):
        wobble, ledges = p.noise(), p.noise()
        points = []
        for i in range(steps + 1):
            t = (i / steps) ** 1.5
            reach = blunt * t**0.4 + (1 - blunt) * t**1.4 + 0.2 * min(1, t * 3.5) * wobble(i / steps * 5, 3)
            sag = ledges(i * 0.6) * min(width, height) * 0.035 * min(1, i / 2)
            points.append((x + lean * (1 - t) + side * reach * width / 2, top + t * height + sag))
        return points

    left, right = flank(-1), flank(1)

    def fall(across, first, last, sway):
        noise = p.noise()
        return [(lerp(left[i][0], right[i][0], min(1, max(0, across + sway * noise(i * 0.45, 2)))),
                 lerp(left[i][1], right[i][1], across)) for i in range(first, min(last, steps + 1))]

    outline = left[::-1] + right[1:]
    low = mix(mix(colour, foot, 0.65), p.air, 0.45)
    p.shape(outline, p.linear(0, top, 0, base, [
        (0, p.tone(colour), 1), (0.28, p.tone(mix(colour, low, 0.42)), 1), (0.62, p.tone(low), 1), (1, p.air, 0)]))
    ink = p.fade(top + height * 0.2, base - height * 0.1, p.ink)
    for across in (0.55, 0.78):
        p.shape(fall(across, 0, steps + 1, 0.25) + right[::-1], ink, 0.12)
    rubs, hairs = [], []
    for _ in range(int(min(30, 5 + width * height / 3200))):
        first = p.rng.randint(2, steps * 3 // 4)
        line = fall(p.rng.betavariate(0.9, 0.75), first, first + p.rng.randint(4, 7), 0.11)
        if p.rng.random() < 0.3:
            rubs.append(stroke(line, p.between(0.025, 0.06) * width))
        else:
            hairs.append(stroke(line, p.between(1, 2.6) * weight))
    p.fill(rubs, ink, 0.13)
    p.fill(hairs, ink, 0.5)
    contour(p, outline, 3.4 * weight, ink)
    crown = outline[steps // 2:-steps // 2]
    moss(p, [(lerp(cx, x + lean, 0.14), cy + 4) for cx, cy in crown], min(6, width / 36) * weight, steps // 4)
    if trees:
        crest = [point for point, after in zip(crown, crown[1:]) if abs(after[0] - point[0]) > abs(after[1] - point[1])]
        firs(p, [(tx + p.between(-5, 5), ty + 5) for tx, ty in crest if p.rng.random() < 0.6], trees)


def mountain(p, x, base, width, height, colour, blunt=0.5, folds=6, trees=0, **style):
    """A host peak with its guests: shoulders behind it and lesser folds that step down in front."""
    for side in (-1, 1):
        peak(p, x + side * width * p.between(0.18, 0.27), base, width * 0.55, height * p.between(0.58, 0.82),
             mix(colour, p.air, 0.18), blunt, **style)
    peak(p, x, base, width * 0.7, height, colour, blunt, trees=trees, **style)
    side = p.rng.choice((-1, 1))
    for fold in range(folds):
        t = (fold + 1) / (folds + 1)
        side = -side
        top = base - height * lerp(0.9, 0.2, t)
        tall = min(base + height * 0.06 - top, height * p.between(0.42, 0.6))
        peak(p, x + side * width * lerp(0.05, 0.34, t) * p.between(0.3, 1.1), top + tall,
             width * p.between(0.3, 0.42) * lerp(0.85, 1.3, t), tall, colour, blunt * 0.9,
             trees=trees if fold % 2 else 0, **style)


def _inside(outline, x, y):
    crossings = sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
                    for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1]))
    return crossings % 2 == 1


def cliff(p, corners, colour, slant=0.2, solid=False, weight=1):
    """Near rock with the given outline, hewn with axe-cut strokes. Unless `solid`, its foot is lost in mist."""
    length = sum(math.dist(a, b) for a, b in zip(corners, corners[1:]))
    dx, dy = p.noise(), p.noise()
    edge = [(x + 11 * weight * dx(i * 0.4, 3), y + 6 * weight * dy(i * 0.4, 3))
            for i, (x, y) in enumerate(resample(corners, max(14, int(length / 13))))]
    xs, ys = zip(*edge)
    top, base = min(ys), max(ys)
    low = mix(colour, INK, 0.45) if solid else mix(mix(colour, OCHRE, 0.35), p.air, 0.3)
    p.shape(edge, p.linear(0, top, 0, base, [
        (0, p.tone(colour), 1), (0.6, p.tone(low), 1), (1, p.tone(low) if solid else p.air, int(solid))]))
    ink = p.ink if solid else p.fade(lerp(top, base, 0.4), base, p.ink)
    size = min(1, (base - top) / 260)
    shades, cracks, cuts, ledges = [[], []], [], [], []
    for face in range(int(min(70, 6 + (max(xs) - min(xs)) * (base - top) / 2600))):
        x, y = p.between(min(xs), max(xs)), p.between(top, base)
        shelf, drop = p.between(15, 80) * size, p.between(60, 250) * size
        jog = p.between(-16, 20) * size
        crack = [(x - shelf, y + p.between(-16, 26) * size), (x - shelf * 0.4, y + p.between(-4, 6)), (x, y),
                 (x + slant * drop * 0.35, y + drop * 0.35), (x + jog + slant * drop * 0.45, y + drop * 0.45),
                 (x + jog + slant * drop, y + drop)]
        if not all(_inside(corners, *point) for point in (crack[0], crack[2], crack[-1], (x + 30 * size, y + 20))):
            continue
        cracks.append(stroke(resample(crack[p.rng.choice((0, 0, 2)):], 13), p.between(2, 4.5) * weight, rng=p.rng))
        shades[face % 2].append([*crack[2:], (x + 30 * size + slant * drop * 0.5, y + drop * 0.5),
                                 (x + 26 * size, y + 22 * size)])
        ledges.append(crack[1])
        for cut in range(p.rng.randint(1, 4)):
            cx, cy = x - shelf * cut / 4.5 - 5, y + p.between(6, 22) * size
            cuts.append(dab(cx, cy, drop * p.between(0.25, 0.7), p.between(3, 9) * size, 90 - slant * 57))
    for shade in shades:
        p.fill(shade, ink, 0.2)
    p.fill(cuts, ink, 0.2)
    p.fill(cracks, ink, 0.7)
    contour(p, edge, 5.5 * weight, ink, 0.9)
    high = [point for point in edge + ledges * 4 if point[1] < lerp(top, base, 0.55)]
    moss(p, high, 8 * weight, len(edge) // 6)


def stone(p, x, y, size, colour):
    """A boulder with a smaller one leaning on it."""
    for dx, scale in ((0, 1), (p.rng.choice((-0.75, 0.75)), 0.55)):
        profile = ((-0.7, 0), (-0.62, 0.4), (-0.25, 0.75), (0.3, 0.7), (0.6, 0.35), (0.72, 0))
        cliff(p, [(x + (dx + u * scale) * size, y + 4 * abs(dx) - v * scale * size * p.between(0.8, 1.2))
                  for u, v in profile], colour, weight=min(0.8, size / 110))


def bank(p, crest, depth, colour, grass=0):
    """Low ground under a crest line, in long level strokes; it fades out `depth` below its lowest point."""
    noise = p.noise()
    line = [(x, y + 4 * noise(i * 0.4, 2)) for i, (x, y) in enumerate(resample(spline(crest), 50))]
    top, base = min(y for _, y in line), max(y for _, y in line) + depth
    if line[0][0] < 8 and line[-1][0] > p.width - 8:
        p.shape([*line, (line[-1][0], base), (line[0][0], base)], p.linear(0, top, 0, base, [
            (0, p.tone(colour), 1), (0.55, p.tone(mix(colour, p.air, 0.45)), 0.95), (1, p.air, 0)]))
    else:
        # A spit of land is built of thin washes that narrow to a point wherever it ends inside the sheet.
        ends = [x for x in (line[0][0], line[-1][0]) if 0 < x < p.width]
        reach = (line[-1][0] - line[0][0]) * 0.3
        for layer in range(7, 0, -1):
            wobble, hem = p.noise(), []
            for x, y in line[::-1]:
                room = smoothstep(min(abs(x - end) for end in ends) / reach)
                hem.append((x, y + (base - y) * layer / 7 * room * (1 + 0.16 * wobble(x / 70, 2))))
            p.shape(line + hem, p.tone(mix(colour, p.air, (layer - 1) / 12)), 0.55 - layer * 0.045)
    folds = []
    for _ in range(22):
        start, drop = p.rng.randint(5, 38), p.between(0.05, 0.6) * depth
        folds.append(stroke([(x, y + drop) for x, y in line[start:start + p.rng.randint(4, 8)]], p.between(1.2, 4)))
    p.fill(folds, p.ink, 0.2)
    contour(p, line, 3, p.ink, 0.6)
    moss(p, line, 6, 8)
    if grass:
        tufts(p, [(x, y + p.between(2, depth * 0.5)) for x, y in p.rng.sample(line[4:-4], 20)], grass)


def tufts(p, spots, height, colour=None):
    blades = []
    for x, y in spots:
        for _ in range(5):
            tall, sway = height * p.between(0.5, 1.2), height * p.between(-0.5, 0.8)
            blades.append(stroke([(x + sway * 0.2, y), (x + sway * 0.45, y - tall * 0.6), (x + sway, y - tall)],
                                 1.4 + height / 25, nail))
    p.fill(blades, colour or p.ink, 0.6)


def patches(p, box, colour, count, opacity=0.08):
    """Level pools of thin wash that make bare paper read as ground. `box` is (left, top, right, bottom)."""
    left, top, right, bottom = box
    for _ in range(3):
        p.fill([blob(p.between(left, right), p.between(top, bottom), p.between(60, 210), p.between(6, 22), p.rng, 0.4,
                     26)
                for _ in range(count // 3)], colour, opacity)


def road(p, points, width, colour, opacity=0.9):
    """A path or stream that comes out of the distance and widens towards the viewer."""
    line = spline(points, 14)
    halves = [width / 2 * lerp(0.04, 1, (i / (len(line) - 1)) ** 1.4) for i in range(len(line))]
    noise = p.noise()
    sides = [[(x + side * half * (1 + 0.3 * noise(i * 0.2 + side * 9, 3)), y)
              for i, ((x, y), half) in enumerate(zip(line, halves))] for side in (-1, 1)]
    start, end = line[0][1], line[-1][1]
    p.shape(sides[0] + sides[1][::-1], p.fade(lerp(start, end, 0.35), end, colour), opacity)
    for side in sides:
        moss(p, side[6:len(side) * 2 // 3], 7, 7)
        contour(p, side, 2.6, p.fade(start, end, p.ink), 0.5, 8)


def dune(p, x, top, width, height, colour):
    """A hill of sand, lit on one side of its winding crest."""
    def line(*points):
        return spline([(x + u * width, top + v * height) for u, v in points], 8)

    windward = line((-0.8, 1), (-0.45, 0.52), (-0.16, 0.13), (0, 0))
    lee = line((0, 0), (0.17, 0.2), (0.42, 0.6), (0.75, 1))
    crest = line((0, 0), (0.03, 0.14), (-0.07, 0.36), (0.07, 0.66), (-0.05, 1))
    p.shape(windward + lee, p.linear(0, top, 0, top + height, [
        (0, p.tone(colour), 1), (0.65, p.tone(mix(colour, p.air, 0.45)), 1), (1, p.air, 0)]))
    shadow = p.fade(top, top + height, p.tone(mix(colour, "#7a3f28", 0.65)))
    p.shape(crest + lee[::-1], shadow, 0.8)
    p.fill([stroke(windward, 2.5), stroke(crest, 3.5)], shadow)
    ripples = []
    for _ in range(26):
        start, drop = p.rng.randint(4, 15), p.between(0.05, 0.4) * height
        ripples.append(stroke([(px, py + drop + 3 * math.sin(px / 14)) for px, py in windward[start:start + 6]], 2))
    p.fill(ripples, shadow, 0.45)
