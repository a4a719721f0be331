"""Robes, and the weapons worn on the back. A robe is a cross-collared gown with trimmings laid over it."""

from pen import (CINNABAR, GOLD, INK, JADE, SILVER, WHITE, Layer, along, both, darker, lighter, moved, oval, swell,
                 whole)

SHOULDER = "52,334 88,354 142,376 174,414 194,476!"


class Robe(Layer):
    """Drawn for a man's shoulders; a woman's robe is the same, narrower."""

    def __init__(self, female, cloth, trim):
        super().__init__()
        self.narrow = 0.8 if female else 1.0
        self.cloth, self.trim = cloth, trim

    def _x(self, x):
        return x * self.narrow


def gown(robe):
    robe.shaded(whole(f"0,392! 35,328! {SHOULDER} 0,476!"), robe.cloth)
    for curve in ("138,384 124,426 126,476", "164,424 150,450 148,476", "70,362 100,378 124,382",
                  "92,416 70,452 40,476"):
        for side in both(curve):
            robe.stroke(moved(side, 1, 4), 11, darker(robe.cloth, 0.5), 0.16)
            robe.stroke(side, 2, darker(robe.cloth, 0.6), 0.8)
    robe.band("-36,328 -22,362 10,394", 11, WHITE)
    robe.band("-48,334 -32,374 8,414", 19, robe.trim)
    robe.band("36,328 20,366 -20,406 -86,480", 11, WHITE)
    robe.band("48,334 31,376 -10,416 -74,482", 20, robe.trim)


def coat(robe):
    colour = darker(robe.trim, 0.08)
    for side in (1, -1):
        robe.shaded(moved("58,334! 92,355 148,374 181,412 202,476! 70,476! 68,400", side), colour)
        robe.stroke(moved("142,388 138,430 146,474", side), 2.2, darker(colour, 0.6))
        robe.band(moved("60,336 70,400 70,478", side), 19, lighter(robe.cloth, 0.2))


def brocade(robe):
    for side in (1, -1):
        for x, y in ((112, 396), (160, 436), (110, 450)):
            curl = "-16,6 -10,-4 0,-9 10,-4 8,5 0,4 1,-2"
            robe.line(moved(moved(curl, 1, x, y), side), 2, GOLD)
            robe.stroke(moved(moved("-20,10 0,11 20,6", 1, x, y), side), 2.2, GOLD)
        for x, y in along("62,346 70,400 70,466", 7):
            robe.dot(side * x, y, 2.8, GOLD, darker(GOLD))


def yoke(robe):
    for side in (1, -1):
        robe.shaded(moved("54,332! 94,352 150,368 184,384! 168,406 146,406! 132,428 106,424! 88,444 62,436! 62,380",
                          side), darker(robe.trim, 0.2), GOLD, 3)
        robe.blossom(side * 112, 392, 13, lighter(GOLD, 0.2), CINNABAR)
    robe.line("-62,424 0,448 62,424", 2.4, GOLD)
    robe.dot(0, 450, 11, JADE, darker(GOLD))


def sprigs(robe):
    for x, y, radius in ((104, 394, 11), (134, 424, 8), (86, 440, 8), (-110, 400, 10), (-146, 440, 9)):
        robe.blossom(x, y, radius, lighter(robe.trim, 0.55))


def kasaya(robe):
    colour = CINNABAR if robe.trim == GOLD else darker(robe.trim, 0.05)
    robe.shaded("66,342! 100,360 146,375 179,412 199,476! -60,476! 20,420", colour)
    for curve in ("68,345 20,421 -56,476", "112,366 70,430 20,476", "154,386 124,436 96,476", "48,384 110,416 184,440",
                  "4,434 60,456 100,474"):
        robe.line(curve, 2.8, GOLD)
    robe.dot(70, 396, 11, WHITE, INK)
    robe.dot(70, 396, 5, colour, INK)


def beads(robe):
    for x, y in along("-56,346 -54,400 0,452 54,400 56,346", 15):
        robe.dot(x, y, 9.4, "#74452c", INK)
        robe.dot(x - 3, y - 3, 2.4, "#c09468")


def patches(robe):
    for corners, colour in (("92,386! 134,394! 128,432! 86,424!", "#a8794e"),
                            ("-150,414! -112,406! -104,444! -144,452!", "#6d7f84")):
        robe.shape(corners, colour)
        for x, y in along(corners + " " + corners.split()[0], 13):
            robe.line([(x - 3, y - 3), (x + 3, y + 3)], 1.3, WHITE)


def strap(robe):
    robe.band("-98,368 -20,424 56,480", 19, "#6e4a32")
    robe.shape(oval(-40, 410, 11, 14, 35), GOLD)
    robe.dot(-40, 410, 4.5, "#6e4a32")


def scarf(robe):
    robe.shape(swell("44,372 70,420 66,476", 34, 0.7, 0.5), darker(robe.trim, 0.12))
    robe.shaded(whole("0,348 26,340 42,322! 66,340 72,364 40,390 0,398"), robe.trim)
    for curve in ("-58,342 -10,368 50,350", "-56,364 0,384 56,366"):
        robe.stroke(curve, 2.2, darker(robe.trim, 0.55))


def pelt(robe):
    for spine in both("62,346 84,384 62,430 36,474"):
        for x, y in along(spine, 8):
            robe.dot(x, y, 23, "#ece3d2", "#8a7a66")
        robe.line(spine, 36, "#ece3d2")
        for x, y in along(spine, 13):
            robe.stroke([(x - 9, y - 6), (x, y + 2), (x + 6, y + 12)], 1.6, "#b0a088")


def armour(robe):
    for side in (1, -1):
        for step in (2, 1, 0):
            plate = moved("94,356! 146,368 182,398! 168,416! 134,396 92,388!", 1, step * 11, step * 25)
            robe.shaded(moved(plate, side), "#6c747c", INK, 1.8)
            for x, y in along("102,380 136,388 168,405", 4):
                robe.dot(side * (x + step * 11), y + step * 25, 2.6, GOLD)


def torque(robe):
    for depth in (398, 416):
        robe.band(f"-52,346 -44,{depth - 22} 0,{depth} 44,{depth - 22} 52,346", 8, SILVER, "#5c6670")
    for x, y in along("-48,400 0,424 48,400", 9):
        robe.shape([(x, y, True), (x + 5, y + 18), (x, y + 26, True), (x - 5, y + 18)], SILVER, "#5c6670", 1)
    for side in (1, -1):
        robe.line(moved([(x, y + i % 2 * 10, True) for i, (x, y) in enumerate(along("84,374 140,394 172,440", 11))],
                        side), 3, "#e2b050")


def badge(robe):
    robe.shaded(whole("0,366 30,354 40,330! 54,336 90,360! 90,476! 0,476!"), robe.cloth, "none")
    robe.band("-43,330 -32,358 0,372 32,358 43,330", 13, robe.trim)
    robe.shape(whole("0,408! 52,408! 52,476! 0,476!"), darker(robe.trim, 0.3), GOLD, 3)
    robe.dot(0, 436, 11, CINNABAR, GOLD)
    for y in (454, 464):
        robe.line([(x, y + (x // 12 % 2) * 6) for x in range(-48, 49, 12)], 2, GOLD)


def taiji(robe):
    x, y = 112, 420
    robe.shape(oval(x, y, 21, 21), WHITE)
    robe.wash(moved("0,-21! 15,-15 21,0 15,15 0,21! -10,11 0,0 10,-11", 1, x, y), "#30343c")
    robe.dot(x - 1, y - 10, 3, "#30343c")
    robe.dot(x + 1, y + 10, 3, WHITE)


def sun_and_moon(robe):
    robe.dot(-112, 420, 16, "#d8583a", GOLD)
    robe.shape("118,402! 100,410 100,430 120,438! 110,428 110,412", lighter(GOLD, 0.4), GOLD)


def flames(robe):
    for side in (1, -1):
        for x, height in ((100, 50), (126, 70), (152, 44)):
            tongue = [(x, 476), (x - 6, 476 - height / 2), (x + 6, 476 - height)]
            robe.shape(swell(moved(tongue, side), 26, 0.2), "#d85a34", GOLD)


def robe_of(female, cloth, trim, trimmings):
    robe = Robe(female, cloth, trim)
    for draw in (gown, *trimmings):
        draw(robe)
    return robe


def weapon(kind):
    """It slants up from behind the left shoulder of the picture."""
    layer = Layer()

    def at(up, across=0):
        return -96 - up * 0.3 + across * 0.95, 400 - up * 0.95 - across * 0.3

    def bar(start, end, width, colour):
        layer.band([at(start), at(end)], width, colour)

    def wrapped(start, end, width, colour):
        bar(start, end, width, colour)
        for up in range(start + 4, end - 4, 9):
            layer.line([at(up, -width / 2), at(up + 5, width / 2)], 1.5, lighter(colour, 0.45))

    x, y = at(178)
    if kind == "剑":
        bar(0, 100, 22, "#41585c")
        bar(78, 88, 24, GOLD)
        wrapped(104, 172, 13, "#4a3630")
        guard = [at(96), (*at(98, 26), True), at(112, 16), (*at(118), True), at(112, -16), (*at(98, -26), True)]
        layer.shaded(guard, GOLD)
        layer.line([(x, y), (x - 20, y + 16), (x - 24, y + 44)], 2, CINNABAR)
        layer.shape(swell([(x - 24, y + 40), (x - 25, y + 70), (x - 21, y + 104)], 15, 0.7), CINNABAR, INK, 1)
        layer.dot(x, y, 10, GOLD, INK)
    elif kind == "刀":
        bar(0, 96, 36, "#5a4034")
        layer.shape(swell([(x, y), (x - 26, y + 30), (x - 20, y + 70), (x - 34, y + 104)], 18, 0.6), CINNABAR, INK, 1)
        wrapped(100, 166, 16, "#7a2e28")
        layer.shaded(oval(*at(99), 31, 8, -17), "#a8894c")
        layer.line(oval(x, y, 12, 12) + oval(x, y, 12, 12)[:1], 5, "#a8894c")
    elif kind == "枪":
        bar(0, 210, 11, "#7a4630")
        for across in (-22, 20, -9, 8):
            layer.shape(swell([at(208), at(184, across * 0.8), at(148, across)], 15), CINNABAR, INK, 1)
        layer.shaded([(*at(208), True), (*at(232, 14), True), (*at(292), True), (*at(232, -14), True)], SILVER)
        layer.line([at(210), at(288)], 1.1)
        bar(202, 212, 16, GOLD)
    elif kind == "棍":
        bar(0, 262, 15, "#96683e")
        bar(226, 266, 18, "#b89850")
        for up in (218, 234, 256):
            bar(up, up + 4, 20, GOLD)
    elif kind == "暗器":
        for across in (-30, -4, 22):
            layer.band([at(20, across * 0.4), at(104, across)], 8, SILVER)
            layer.shape(swell([at(98, across), at(122, across * 1.1), at(150, across * 1.4)], 16), "#4f8a80", INK, 1)
        bar(0, 62, 46, "#6e4a32")
        bar(54, 62, 50, GOLD)
    else:
        layer.shaded(oval(*at(52, -8), 34, 32), "#c98a44")
        layer.shaded(oval(*at(98, -8), 22, 22), "#c98a44")
        layer.band([at(116, -8), at(132, -8)], 11, "#6e4a32")
        layer.band([at(80, -26), at(80, 10)], 6, CINNABAR)
    return layer
