"""Wild beasts, drawn as busts like the people."""

from pen import INK, WHITE, along, both, darker, lighter, moved, oval, points, swell, whole

CREAM = "#f3ead6"
SOOT = "#2e2828"


def _shaggy(half, depth):
    """An outline with its edge broken into tufts."""
    edge = along(half, 19)
    return whole([(x + (depth if i % 2 and x > 20 else 0), y + (depth * 1.3 if i % 2 and x > 20 else 0), x > 20)
                  for i, (x, y) in enumerate(edge)])


def _body(layer, colour, half=170, bib=None):
    layer.shaded(_shaggy(f"0,200 {half * 0.6},250 {half * 0.85},350 {half},480", 9), darker(colour, 0.12))
    if bib:
        for x, y in along(f"{-half * 0.42},380 {-half * 0.24},440 0,468 {half * 0.24},440 {half * 0.42},380", 9):
            layer.wash(swell([(x * 0.8, 270), (x * 1.15, (y + 270) / 2), (x, y)], 34), bib)
    for side in (1, -1):
        for x, y in along(f"{half * 0.55},330 {half * 0.66},390 {half * 0.72},450", 4):
            layer.stroke(moved([(x, y - 18), (x + 6, y), (x + 6, y + 20)], side), 2.4, darker(colour, 0.6), 0.6)


def _ears(layer, outline, colour, inside):
    pts = points(outline)
    cx, cy = (sum(p[k] for p in pts) / len(pts) for k in (0, 1))
    for side in (1, -1):
        layer.shape(moved(pts, side), colour, INK, 2)
        layer.wash(moved([(cx + (x - cx) * 0.58, cy + (y - cy) * 0.62, c) for x, y, c in pts], side), inside)


def _eyes(layer, x, y, colour, size=1.0):
    def placed(curve, side):
        return [(side * (x + px * size), y + py * size, c) for px, py, c in points(curve)]

    for side in (1, -1):
        layer.shape(placed("-19,9! -4,-5 21,-11! 12,8", side), colour, SOOT, 3)
        layer.dot(side * (x + 2 * size), y, 5.6 * size, SOOT)
        layer.dot(side * (x + 2 * size) - 2, y - 2, 1.8 * size, WHITE)
        layer.stroke(placed("-28,12 -8,-10 26,-20", side), 6, SOOT, 0.85, 0.4)


def _muzzle(layer, y, half, colour=CREAM, nose=SOOT, fangs=True):
    if fangs:
        layer.shape(whole(f"0,{y + 10} {half * 0.85},{y + 24} {half * 0.6},{y + 68} 0,{y + 82}"), colour)
        layer.shape(whole(f"0,{y + 14} {half * 0.72},{y + 28} {half * 0.45},{y + 60} 0,{y + 68}"), "#7a2a2c")
        layer.wash(oval(0, y + 56, half * 0.3, 10), "#d4706c")
        for fang in both([(half * 0.36, y + 30, True), (half * 0.66, y + 28, True), (half * 0.46, y + 58, True)]):
            layer.shape(fang, WHITE, INK, 1.1)
    for side in (1, -1):
        lip = moved(f"0,{y - 14}! {half * 0.7},{y - 12} {half},{y + 16} {half * 0.55},{y + 37} 0,{y + 27}!", side)
        layer.wash(lip, colour)
        layer.line(lip[2:] + [(0, y, True)], 2.2)
    layer.shape(whole(f"0,{y - 16} {half * 0.46},{y - 12} {half * 0.3},{y + 4} 0,{y + 12}!"), nose)
    layer.glow(-4, y - 9, 9, 4, "#ffffff", 0.5)


def _canine(layer, colour, eye, fangs):
    _body(layer, colour, 160, CREAM)
    _ears(layer, "30,130! 62,76 104,40! 116,100 104,170!", darker(colour, 0.2), "#d8b8a8")
    layer.shaded(_shaggy("0,104 70,120 112,190 124,246 70,304 0,330", 11), colour, INK, 2)
    for cheek in both("24,236 60,222 122,236! 104,250! 112,268! 70,300 20,322"):
        layer.wash(cheek, CREAM)
    layer.wash(whole("0,110 26,130 14,190 18,262 0,270"), darker(colour, 0.3), 0.6)
    _eyes(layer, 48, 204, eye)
    _muzzle(layer, 280, 40, fangs=fangs)


def _feline(layer, colour, mark):
    _body(layer, colour, 186, CREAM)
    _ears(layer, "54,122 70,74 112,66 130,106 108,156", darker(colour, 0.4), CREAM)
    layer.shape(_shaggy("0,130 100,160 138,236 104,310 0,346", 10), CREAM, INK, 2)
    layer.shaded(whole("0,96 70,108 114,166 118,228 76,270 0,290"), colour, INK, 1.4)
    for side in (1, -1):
        layer.glow(side * 52, 190, 38, 28, CREAM, 0.95)
        mark(layer, side)
    _eyes(layer, 52, 198, "#ecc84c", 1.1)
    _muzzle(layer, 266, 56, nose="#b8685c")
    for whisker in ("34,274 90,268 150,280", "34,282 88,286 142,306"):
        for side in both(whisker):
            layer.stroke(side, 1.8, INK, 0.8, 0.2)


def _stripes(layer, side):
    for curve in ("-6,118 16,118 38,122", "-6,138 12,138 30,141", "-6,158 18,158 40,160", "0,108 0,136 0,166",
                  "62,116 84,140 88,166", "114,180 104,212 80,232", "132,226 112,258 80,276", "140,340 112,366 84,372",
                  "164,392 128,414 84,418", "176,440 136,460 76,462"):
        layer.stroke(moved(curve, side), 11, SOOT, 1, 0.35)


def _rosettes(layer, side):
    for row in ("10,116 50,122 88,150", "12,142 40,148 62,156", "102,178 102,214 80,244", "96,350 122,346 136,366",
                "88,396 124,392 152,408", "70,450 120,440 164,452"):
        for x, y in along(row, 3):
            layer.shape(oval(side * x, y, 7, 5.5, x), "#8a5a2c", SOOT, 3.4)


def bear(layer):
    colour = "#5e4838"
    _body(layer, colour, 205)
    layer.stroke("-90,376 0,430 90,376", 34, CREAM)
    _ears(layer, "62,124 72,76 114,66 136,104 112,156", colour, "#a08468")
    layer.shaded(_shaggy("0,92 80,112 124,190 128,270 70,328 0,346", 6), colour, INK, 2)
    layer.wash(whole("0,180 24,206 52,270 0,300"), "#b89870")
    _eyes(layer, 52, 196, "#d8a050", 0.8)
    _muzzle(layer, 262, 52, "#c8aa80")


def boar(layer):
    colour = "#6c5c54"
    _body(layer, colour, 200)
    for x in range(-48, 49, 16):
        layer.shape(swell([(x * 0.6, 140), (x, 90), (x * 1.3, 44 + abs(x) * 0.6)], 26), "#3c3432")
    _ears(layer, "56,130! 100,84 160,78! 146,136 104,182!", colour, "#c09488")
    layer.shaded(_shaggy("0,104 76,124 118,210 112,290 60,346 0,362", 8), colour, INK, 2)
    _eyes(layer, 54, 208, "#d8683c", 0.8)
    for y in (236, 252):
        layer.stroke(f"-32,{y + 8} 0,{y} 32,{y + 8}", 3, SOOT)
    layer.stroke("-66,318 0,346 66,318", 6, SOOT)
    layer.shaded(whole("0,266 34,274 48,306 28,328 0,330"), "#cf9c90", INK, 2)
    for side in (1, -1):
        layer.wash(oval(side * 18, 301, 8, 13, side * -15), "#4a2c2c")
        layer.shape(swell(moved("54,332 88,304 92,240", side), 22, 0.25), WHITE)


def ape(layer):
    colour = "#d9d2c2"
    _body(layer, colour, 190)
    _ears(layer, "100,196 126,180 140,210 126,244 100,244", "#cf9484", "#a86c60")
    layer.shaded(_shaggy("0,76 70,100 108,190 110,280 60,342 0,360", 9), colour, INK, 2)
    layer.shaded(whole("0,172! 40,150 78,180 70,236 58,256 60,300 0,332"), "#d68c78")
    _eyes(layer, 38, 202, "#e8b850", 0.9)
    for side in (1, -1):
        layer.stroke(moved("16,238 11,248 3,250", side), 6, SOOT)
        layer.stroke(moved("20,224 38,228 56,220", side), 2)
    layer.shape(whole("0,274 40,282! 26,306 0,312"), "#7a2a2c")
    layer.shape(whole("0,274 34,280! 26,300! 19,286! 0,285"), WHITE, INK, 1)


def deer(layer):
    colour = "#c48c54"
    for side in (1, -1):
        for spine in ("28,150 70,92 92,22", "56,112 40,76 42,44", "72,88 116,72 140,40"):
            layer.shape(swell(moved(spine, side), 14, 0.15, 0.3), "#8a6c4c")
    layer.shaded(whole("0,240 54,270 70,380 130,476! 0,476!"), darker(colour, 0.1))
    layer.wash(whole("0,320 34,350 30,420 0,470"), CREAM)
    _ears(layer, "50,176! 100,132 166,128! 136,182 66,210!", colour, "#f0d0bc")
    layer.shaded(whole("0,130 52,146 72,210 48,280 28,330 0,342"), colour, INK, 2)
    for side in (1, -1):
        layer.shape(oval(side * 44, 222, 16, 12, side * -25), SOOT, CREAM, 3.5)
        layer.dot(side * 44 - 4, 218, 3.4, WHITE)
        for x, y in ((62, 400), (84, 440), (56, 448)):
            layer.dot(side * x, y, 6, CREAM)
    _muzzle(layer, 306, 30, fangs=False)


def eagle(layer):
    for side in (1, -1):
        for x, y in along("214,300 190,230 150,190", 4):
            layer.shaded(swell(moved([(90, 476), (x * 0.9, y + 110), (x, y)], side), 50, 0.6), "#5c4634")
    layer.shaded(whole("0,200 90,260 140,476! 0,476!"), "#6e523c")
    layer.shaded(_shaggy("0,90 66,112 96,200 104,310 60,370 0,410", 11), "#efe6d2", INK, 2)
    _eyes(layer, 50, 200, "#f0b83c", 1.2)
    layer.shaded(whole("0,208 24,226 52,262! 24,278 12,312 0,336!"), "#e4b040", INK, 2)
    layer.wash(whole("0,290 16,294 0,336!"), "#5c4634")
    for side in (1, -1):
        layer.dot(side * 11, 238, 3.2, SOOT)


def snake(layer):
    colour = "#5c8c5c"
    for spine in ("-170,440 -80,462 80,462 170,430", "150,396 40,408 -110,404 -136,372 -40,350"):
        layer.line(spine, 64, INK)
        layer.line(spine, 60, colour)
        for x, y in along(spine, 9):
            layer.shape(moved("0,-20! 12,0! 0,20! -12,0!", 1, x, y), darker(colour, 0.4), "#d8cc84", 1.4)
    layer.shaded(whole("0,84 80,116 120,196 88,280 44,340 40,390! 0,398"), darker(colour, 0.15), INK, 2)
    layer.shaded(whole("0,170 44,210 34,310 26,392! 0,398"), "#e8dca4")
    for y in range(276, 390, 18):
        layer.line(f"-29,{y} 0,{y + 6} 29,{y}", 1.4)
    for x in (-84, 84):
        layer.shape(oval(x, 216, 14, 26), SOOT, "#d8cc84", 4)
    layer.line("0,230 0,282 -12,306", 4, "#c8363c")
    layer.line("0,282 12,306", 4, "#c8363c")
    for fang in both("14,226! 30,220! 22,262!"):
        layer.shape(fang, WHITE)
    layer.shaded(whole("0,106 46,120 68,170 44,218 0,238"), lighter(colour, 0.12), INK, 2)
    _eyes(layer, 38, 170, "#f0c83c", 0.95)
    for x in (-11, 11):
        layer.dot(x, 216, 3, SOOT)


def scorpion(layer):
    colour = "#7a4a5c"
    for i, (x, y) in enumerate(along("0,290 50,200 56,110 0,70 -44,104", 9)):
        layer.shaded(oval(x, y, 32 - i * 1.4, 28 - i), colour, INK, 2)
    layer.shape(swell("-46,112 -54,148 -30,180", 20, 0.15), "#d8583a")
    for side in (1, -1):
        for y in (0, 30, 60):
            layer.band(moved(f"40,{290 + y} 110,{250 + y}! {176 - y / 2},{290 + y}", side), 10, darker(colour))
    for y, half in ((276, 54), (306, 66), (344, 68)):
        layer.shaded(oval(0, y, half, 40), colour, INK, 2)
    _eyes(layer, 26, 352, "#f0c83c", 0.7)
    for side in (1, -1):
        layer.band(moved("50,364 100,372! 116,400", side), 20, colour)
        claw = moved("116,376 146,410 120,452 56,462! 98,432! 50,424! 84,394", side)
        layer.shaded(claw, lighter(colour, 0.12), INK, 2)


def crocodile(layer):
    colour = "#6c7c54"
    layer.shaded(whole("0,110 100,140 160,260 196,476! 0,476!"), darker(colour, 0.2))
    for x, y in along("-150,240 -90,136 0,108 90,136 150,240", 11):
        layer.shape(moved("-16,12! 0,-22! 16,12!", 1, x, y), darker(colour, 0.35))
    layer.shape(whole("0,230 104,240 84,360 50,424 0,434"), "#7a2a2c", "#d8cc9c", 12)
    for side in (1, -1):
        for x, y in along("94,258 64,320 44,382", 6):
            layer.shape(moved([(x - 10, y - 6, True), (x + 6, y - 8, True), (x + 6, y + 22, True)], side), WHITE)
    layer.shaded(whole("0,160 40,150 80,146 110,230 66,300 50,370 0,390"), colour, INK, 2)
    _eyes(layer, 60, 188, "#e8c84c", 1.1)
    for y in range(230, 340, 22):
        layer.stroke(f"-34,{y + 6} 0,{y} 34,{y + 6}", 3, darker(colour, 0.5))
    for x in (-18, 18):
        layer.wash(oval(x, 360, 6, 9), SOOT)


PICTURES = {
    "Lang": lambda layer: _canine(layer, "#858c94", "#e4c050", True),
    "Hu": lambda layer: _feline(layer, "#dc9240", _stripes),
    "Bao": lambda layer: _feline(layer, "#dcb864", _rosettes),
    "HuLi": lambda layer: _canine(layer, "#d4743c", "#d8a040", False),
    "Xiong": bear, "YeZhu": boar, "Yuan": ape, "Lu": deer, "Ying": eagle, "She": snake, "Xie": scorpion,
    "E": crocodile,
}
