"""Hair and beards, each in black and in white. The game darkens the white set to any age's grey."""

import random
from collections import namedtuple

from features import TURN
from pen import Layer, along, between, both, flip, moved, oval, points, swell, whole

Tone = namedtuple("Tone", "body shade strand edge")
BLACK = Tone("#2c2d35", "#1e1f26", "#4a4e5c", "#16161c")
WHITE = Tone("#f1f0ee", "#c4c4c6", "#9a9aa0", "#66666c")

CROWN = "0,75 46,84 77,120 87,170"


def _lock(layer, tone, spine, width, peak=0.35):
    layer.shape(swell(spine, width, peak), tone.body, tone.edge, 1)
    if width > 9:
        for offset in (-0.16, 0.16):
            layer.stroke(moved(spine, 1, width * offset), 1.2, tone.strand)


def _swept(layer, tone, female):
    edge = "0,134 28,128 52,141 64,172 74,200 77,224!" if female else "0,137! 26,129 54,135 61,164 71,190 73,232!"
    layer.shape(whole([*points(CROWN), (82, 205), *points(edge)[::-1]]), tone.body, tone.edge)
    for side in (1, -1):
        layer.strands(moved("0,124 0,100 0,78", side), moved("50,128 44,103 16,79", side), 8, tone.strand)
        layer.strands(moved("50,128 44,103 16,79", side), moved("80,200 79,135 44,86", side), 6, tone.strand)


def _curtains(layer, tone, part, right, left, full):
    """Hair combed to both sides of a parting at x = `part`; `right` and `left` are its edges on the face."""
    for side, edge in ((1, right), (-1, left)):
        start = [(part / 2, 76, True)]
        outer = start + moved(f"48,{88 - full / 2} {77 + full},124 {85 + full},176 {81 + full / 2},212", side)
        inner = [(part, 124, True)] + moved(edge, side)
        layer.shape(outer + inner[::-1], tone.body, tone.edge)
        layer.strands(outer + inner[-1:], inner, 10, tone.strand)


def _parted(layer, tone, female):
    edge = "20,140 48,162 67,196 76,236!"
    _curtains(layer, tone, 0, edge, edge, 6 if female else 0)


def _aside(layer, tone, female):
    _curtains(layer, tone, 28, "48,144 66,180 75,232!", "-8,148 28,170 62,194 77,238!", 6 if female else 2)
    _lock(layer, tone, "30,112 4,148 -30,176 -58,190", 15)


def _fringe(layer, tone, female):
    _parted(layer, tone, female)
    if female:
        edge = "0,92 46,112 70,186! 50,176! 46,158! 44,174! 19,171! 17,152! 15,171! 0,171"
        layer.wash(whole(edge), tone.body)
        layer.strands("-6,94 -44,120 -62,167", "6,94 44,120 62,167", 14, tone.strand)
    else:
        for spine in ("20,100 56,140 68,196", "14,100 36,138 40,178", "0,98 -52,134 -70,200", "8,98 -28,134 -44,180",
                      "14,98 0,138 -10,184"):
            _lock(layer, tone, spine, 25, 0.45)


def _wild(layer, tone, female):
    for side, lift in ((1, 0), (-1, 7)):
        for spine in ("10,92 54,74 92,84", "40,96 86,112 110,146", "62,124 94,168 106,212", "72,170 88,220 98,256"):
            _lock(layer, tone, moved(spine, side, 0, lift), 27)
    _swept(layer, tone, female)
    for spine in ("6,120 -20,88 -48,66", "0,116 10,86 32,62", "4,108 -38,134 -62,192", "6,108 44,134 66,192",
                  "4,112 -16,136 -24,160", "6,112 22,136 24,160"):
        _lock(layer, tone, spine, 27)


def _balding(layer, tone, _female):
    for side in (1, -1):
        outer, inner = moved("54,112! 80,140 88,180 81,208", side), moved("54,112! 62,150 69,188 74,226!", side)
        layer.shape(outer + inner[:0:-1], tone.body, tone.edge)
        layer.strands(outer, inner, 4, tone.strand)


def _shaven(layer, tone, _female):
    layer.wash(whole("0,93 42,102 67,134 75,180 73,208! 62,168 52,142 26,134 0,137"),
               layer.fade(tone.body, tone.body, 0.42, 0.16))


FRONTS = {"swept": _swept, "parted": _parted, "aside": _aside, "fringe": _fringe, "wild": _wild,
          "balding": _balding, "shaven": _shaven}


def _plait(layer, tone, spine):
    knots = along(spine, 11)
    x, y = knots[-1]
    _lock(layer, tone, [(x, y), (x + 2, y + 20), (x - 3, y + 44)], 18)
    for i, (x, y) in reversed(list(enumerate(knots))):
        lean = 1 if i % 2 else -1
        layer.shape(oval(x + lean * 4, y, 10 - i * 0.25, 16, lean * 32), tone.body, tone.edge, 1.2)
        layer.stroke([(x + lean * 9, y - 9), (x + lean * 4, y), (x - lean * 2, y + 9)], 1.4, tone.strand)


def front(kind, locks, female, tone):
    layer = Layer(TURN)
    for side in (1, -1):
        if locks == "long":
            _lock(layer, tone, moved("84,200 88,290 104,360 100,424", side), 14, 0.5)
            _lock(layer, tone, moved("78,160 83,260 76,340 86,400 80,452", side), 25, 0.5)
        elif locks == "plaits" or (locks == "plait" and side > 0):
            _plait(layer, tone, moved("82,222 80,300 86,400", side))
    FRONTS[kind](layer, tone, female)
    if locks == "wisps":
        for spine in both("56,140 73,196 74,250 66,296 70,326"):
            _lock(layer, tone, spine, 7)
    return layer


def back(kind, tone):
    layer = Layer()
    outer = {"long": "60,110 92,180 100,280 118,370 122,430!", "shaggy": "60,110 94,180 98,260 92,330!",
             "nape": "60,130 84,190 74,246 40,274!"}[kind]
    end = points(outer)[-1][1]
    layer.shape(whole([(0, 84), *points(outer), (0, end, True)]), tone.shade, tone.edge)
    for side in (1, -1):
        layer.strands(moved(outer, side), moved(outer, side * 0.35), 9, tone.strand, 0.9, 0.8)
        if kind == "shaggy":
            for spine in ("84,210 100,270 122,306", "76,250 92,310 112,350", "56,280 68,330 82,366"):
                _lock(layer, tone, moved(spine, side), 24)
    return layer


def _bun(layer, tone, x, y, rx, ry, angle=0):
    layer.shape(oval(x, y, rx, ry, angle), tone.body, tone.edge)
    for share in (0.82, 0.62, 0.42):
        layer.line(oval(x, y + ry * (1 - share) * 0.5, rx * share, ry * share, angle)[4:], 1, tone.strand)


def _loop(layer, tone, spine, width):
    layer.line(spine, width + 3, tone.edge)
    for share, colour in ((1, tone.body), (0.5, tone.strand), (0.38, tone.body)):
        layer.line(spine, width * share, colour)


def top(kind, tone):
    """The knot, bun or tail that stands behind the crown."""
    layer = Layer()
    if kind == "tail":
        for spine, width in (("0,70 50,36 112,90 128,200 156,290", 40), ("0,70 44,44 98,110 108,230 122,340", 44),
                             ("0,66 56,30 122,70 152,160", 16)):
            _lock(layer, tone, spine, width, 0.4)
        _bun(layer, tone, 0, 64, 20, 22)
    elif kind == "brush":
        for spine in ("16,84 14,46 -6,20", "18,84 36,44 38,14", "18,84 54,50 76,30", "18,86 62,70 98,70"):
            _lock(layer, tone, spine, 26, 0.5)
    elif kind == "knot":
        layer.shape(whole("0,70 20,76 44,92 58,120! 0,120!"), tone.body, tone.edge)
        _bun(layer, tone, -4, 58, 27, 27)
    elif kind == "buns":
        for side in (1, -1):
            _bun(layer, tone, side * 72, 92, 32, 29, side * 35)
    elif kind == "loops":
        for spine in both("8,84 14,36 42,22 56,50 26,88"):
            _loop(layer, tone, spine, 16)
        _bun(layer, tone, -3, 74, 34, 18)
    elif kind == "rings":
        for spine in both("70,116 108,134 118,196 98,214 84,170"):
            _loop(layer, tone, spine, 16)
    elif kind == "cloud":
        _bun(layer, tone, 62, 84, 48, 36, 35)
        _bun(layer, tone, 8, 58, 46, 30, -8)
    elif kind == "side":
        _lock(layer, tone, "84,150 122,190 118,290 140,380", 38)
        _bun(layer, tone, 84, 130, 34, 40, -20)
    elif kind == "spiral":
        for x, y, radius in ((-30, 30, 15), (-16, 46, 25), (-2, 70, 38)):
            _bun(layer, tone, x, y, radius, radius * 0.7, -20)
    elif kind == "high":
        _bun(layer, tone, -2, 44, 30, 30)
        _bun(layer, tone, -3, 76, 58, 27)
    return layer


def sheen(layer):
    """The light on the crown; it lies on the ornament's layer so that darkening the hair does not dull it."""
    rng = random.Random(3)
    for side in (1, -1):
        for x, y in along("14,104 42,113 68,142", 9):
            dx, dy = 2 + x * 0.07, 7 + rng.random() * 6
            layer.stroke(moved([(x - dx, y - dy), (x + 1, y), (x + dx, y + dy)], side), 2.2, "#c4d0e0",
                         0.26 if side < 0 else 0.15)


MOUSTACHES = {
    "thin": ("2,268 16,270 28,279", 6), "long": ("2,267 20,272 30,292 31,326", 8), "thick": ("0,268 18,270 35,286", 13),
    "curled": ("2,268 20,273 36,268 42,258", 7), "whisker": ("7,268 24,273 38,300", 4),
}


def moustache(kind, tone):
    layer = Layer(TURN)
    spine, width = MOUSTACHES[kind]
    for side in both(spine):
        layer.shape(swell(side, width, 0.3), tone.body, tone.edge, 0.9)
        layer.stroke(side, 1, tone.strand)
    return layer


def beard(kind, tone):
    layer = Layer(TURN)
    if kind == "stubble":
        rng = random.Random(5)
        layer.wash(whole("0,298 24,294 42,276 66,256! 52,292 24,315 0,320"), tone.shade, 0.13)
        for _ in range(130):
            x, y = rng.choice(between("-58,268 -38,298 0,315 38,298 58,268", "-48,266 -28,290 0,299 28,290 48,266",
                                      rng.random(), 40))
            layer.line([(x, y), (x * 1.01, y + 2)], 0.9, tone.shade, 0.4)
    elif kind in ("full", "bristling"):
        outer, inner = "77,222! 84,264 72,306 38,338 0,350", "0,302 22,299 38,284 60,268 71,240"
        if kind == "bristling":
            for x, y in along("-76,244 -66,300 0,340 66,300 76,244", 15):
                _lock(layer, tone, [(x * 0.9, y - 8), (x * 1.14, y + 8), (x * 1.4, y + 34 - abs(x) * 0.3)], 20)
        layer.shape(whole(points(inner) + points(outer)), tone.body, tone.edge)
        for side in (1, -1):
            layer.strands(moved("0,308 0,330 0,348", side), moved("46,288 48,306 38,334", side), 7, tone.strand)
            layer.strands(moved("46,288 48,306 38,334", side), moved("77,250 80,270 71,302", side), 5, tone.strand)
    else:
        half, end = {"tuft": (10, 344), "goatee": (19, 376), "flowing": (36, 440)}[kind]
        edge = f"{half * 0.8},304 {half},320 {half * 0.7},{(320 + end) / 2} 0,{end}!"
        layer.shape(whole("0,301 " + edge), tone.body, tone.edge, 1)
        layer.strands(edge, flip(edge), half // 3 + 1, tone.strand)
        _lock(layer, tone, "0,290 0,302 0,320", 9)
        if kind == "flowing":
            for spine in both("52,282 44,330 34,396"):
                _lock(layer, tone, spine, 15)
    return layer
