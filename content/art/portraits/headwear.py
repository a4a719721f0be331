"""Hats, crowns, pins and veils. Each function draws one on a layer in the given colour."""

from pen import CINNABAR, GOLD, INK, JADE, SILVER, WHITE, along, both, darker, lighter, moved, oval, swell, whole


def ribbon(layer, colour):
    layer.shape(swell("-14,72 -62,62 -104,104 -112,170 -134,214", 13, 0.6, 0.3), colour, INK, 1.2)
    layer.shape(swell("-14,72 -56,44 -100,54 -136,108", 11, 0.6, 0.3), lighter(colour, 0.15), INK, 1.2)
    layer.band("-22,73 2,77 26,73", 12, colour)


def crown(layer, colour):
    layer.band("-50,62 0,60 56,57", 5, lighter(GOLD, 0.4))
    layer.dot(58, 57, 5, JADE, INK)
    layer.shaded(whole("0,22! 14,32 27,34! 28,58 24,80! 0,84"), colour)
    for curve in both("10,33 13,56 11,80"):
        layer.line(curve, 1.1, darker(colour, 0.4))
    layer.dot(0, 62, 5.5, CINNABAR, INK)


def lotus(layer, colour):
    layer.band("-56,70 0,68 56,66", 5, WHITE)
    for x, y in ((-40, 42), (40, 42), (-22, 28), (22, 28), (0, 20)):
        layer.shaded(swell([(x * 0.3, 86), (x * 0.85, 60), (x, y)], 26, 0.5), colour, INK, 1.3)
    layer.band("-24,81 0,85 24,81", 8, GOLD)


def pin(layer, colour):
    layer.shape(swell("-56,52 0,60 54,66", 7, 0.1, 0.35), "#b08858", INK, 1.2)
    layer.band("-20,76 2,80 24,76", 9, colour)


def headband(layer, colour):
    for spine in ("84,166 112,186 120,240", "84,166 120,166 146,204"):
        layer.shape(swell(spine, 15, 0.6, 0.3), darker(colour, 0.1), INK, 1.2)
    layer.band("-85,168 -50,153 0,148 50,153 85,168", 17, colour)
    layer.stroke("-70,160 0,147 70,161", 1.6, darker(colour, 0.4))
    layer.shape(oval(86, 167, 8, 10), colour)


def circlet(layer, colour):
    layer.band("-82,168 -46,154 0,152 46,154 82,168", 6, GOLD)
    layer.shape(whole("0,136! 11,152! 0,168!"), GOLD, INK, 1.2)
    layer.dot(0, 152, 4.8, colour, INK)


def scholar(layer, colour):
    for spine in both("74,130 100,200 104,280 120,330"):
        layer.shape(swell(spine, 14, 0.7, 0.4), darker(colour, 0.1), INK, 1.2)
    layer.shaded(whole("0,34! 62,48! 74,100 85,156! 46,140 0,136"), colour)
    layer.shaded(whole("0,34! 62,48! 56,92! 0,104!"), lighter(colour, 0.12))
    layer.band("-84,150 -46,135 0,131 46,135 84,150", 13, darker(colour))
    layer.shape(oval(0, 130, 10, 7), JADE)


def official(layer, colour):
    for wing in both("70,122! 120,104 176,102 188,118 172,134 120,132"):
        layer.shaded(wing, "#3c3e48")
    layer.shaded(whole("0,30 38,38 52,70 54,110! 0,110!"), "#34353e")
    layer.shaded(whole("0,80 52,88 80,120 86,164! 46,148 0,144"), "#3c3e48")
    layer.line("-84,155 -46,140 0,136 46,140 84,155", 2.4, GOLD)
    layer.shape(oval(0, 118, 9, 11), colour, GOLD, 2.4)


def constable(layer, colour):
    layer.shape(swell("52,110 84,60 118,28", 20, 0.6), colour, INK, 1.2)
    layer.line("52,110 84,60 116,30", 1, darker(colour, 0.5))
    layer.shaded(whole("0,42 44,46! 68,90 85,158! 0,144"), "#383b46")
    layer.band("-85,156 -46,143 0,139 46,143 85,156", 15, colour)
    layer.shape(whole("0,100! 13,114! 0,130!"), SILVER)


def cap(layer, colour):
    layer.shaded(whole("0,50! 74,58! 82,110 87,160! 0,144"), colour)
    for x, y in ((-54, 92), (0, 84), (54, 92)):
        layer.dot(x, y, 14, darker(colour), GOLD)
        layer.shape(moved("-4,-4! 4,-4! 4,4! -4,4!", 1, x, y), GOLD, GOLD, 1)
    layer.band("-87,157 -46,143 0,139 46,143 87,157", 19, darker(colour, 0.4))
    layer.shape(oval(0, 138, 11, 9), JADE, GOLD, 2.4)


def turban(layer, colour):
    layer.shaded(whole("0,62 54,72 88,112 90,170! 48,150 0,144"), colour)
    for curve in ("-88,150 -20,122 62,82", "-86,122 -30,98 30,68", "88,152 44,128 4,116", "86,124 62,110 34,102"):
        layer.stroke(curve, 2.8, darker(colour, 0.5))
    for spine in ("-62,88 -92,70 -112,78", "-62,88 -72,58 -92,42"):
        layer.shape(swell(spine, 20, 0.5), colour)
    layer.shape(oval(-63, 88, 11, 10), lighter(colour, 0.12))


def skullcap(layer, colour):
    layer.shaded(whole("0,64 54,74 86,112 88,146! 46,130 0,126"), colour)
    layer.stroke("-86,140 -44,124 0,120 44,124 86,140", 3, darker(colour, 0.4))
    layer.stroke("0,66 0,120", 2.2, darker(colour, 0.3))


def straw(layer, colour):
    layer.shaded(whole("0,40! 70,88 178,146! 100,162 0,160"), colour)
    layer.strands("0,42 -70,90 -174,146", "0,42 0,100 0,159", 7, darker(colour, 0.35))
    layer.strands("0,42 70,90 174,146", "0,42 0,100 0,159", 7, darker(colour, 0.35))
    layer.line("-176,146 -100,162 0,160 100,162 176,146", 4, darker(colour, 0.45))
    layer.line("-64,86 0,96 64,86", 2, darker(colour, 0.45))


def fur(layer, colour):
    layer.shaded(whole("0,40! 46,66 76,124! 0,124!"), colour)
    for x, y in along("-84,160 -56,130 0,120 56,130 84,160", 11):
        layer.dot(x, y, 21, "#e9dfcb", "#8a7a66")
    layer.line("-84,160 -56,130 0,120 56,130 84,160", 33, "#e9dfcb")
    for x, y in along("-84,160 -56,130 0,120 56,130 84,160", 19):
        layer.stroke([(x, y + 9), (x * 1.06, y), (x * 1.08, y - 10)], 1.6, "#a8987e")
    layer.dot(0, 40, 8, GOLD, INK)


def mask(layer, colour):
    layer.shaded(whole("0,234 36,240 78,228! 79,262 62,302 28,332 0,352!"), colour)
    for curve in ("-66,254 0,276 66,254", "-56,288 0,312 56,288"):
        layer.stroke(curve, 2.2, lighter(colour, 0.22))


def hood(layer, colour):
    layer.shaded(whole("0,66 52,76 86,120 92,180 82,240! 70,186! 40,172 0,170"), colour)
    layer.stroke("-80,156 0,136 78,110", 2.2, lighter(colour, 0.22))
    mask(layer, colour)


def patch(layer, colour):
    layer.line("-80,166 -10,186 80,226", 3.4, "#2c2626")
    layer.shape("14,198! 60,208! 52,230 34,234 19,222", "#332c2c")
    turban(layer, colour)


def ordination(layer, colour):
    for x in (-12, 0, 12):
        for y in (112, 124):
            layer.dot(x, y, 2.3, colour)


def _earrings(layer, colour):
    for x in (79, -76):
        layer.line([(x, 246), (x, 262)], 1.3, GOLD)
        layer.shape(oval(x, 268, 4, 7), colour, INK, 1)


def _tassel(layer, x, y, colour):
    for dx, length in ((-7, 44), (0, 62), (7, 36)):
        layer.line([(x, y), (x + dx, y + 12), (x + dx, y + length)], 1.3, GOLD)
        layer.dot(x + dx, y + length / 2 + 4, 2.4, WHITE, GOLD)
        layer.shape(oval(x + dx, y + length + 4, 3.2, 5.5), colour, INK, 0.9)


def flowers(layer, colour):
    for spine in ("-66,112 -92,108 -110,120", "-62,100 -72,78 -68,62"):
        layer.shape(swell(spine, 13), "#7fa57a", INK, 1)
    for x, y, radius in ((-82, 134, 12), (-46, 88, 11), (-67, 108, 20), (72, 126, 9)):
        layer.blossom(x, y, radius, colour)
    _earrings(layer, colour)


def dangle(layer, colour):
    layer.band("-40,88 -76,74 -110,66", 4, GOLD)
    _tassel(layer, -108, 68, colour)
    layer.blossom(-104, 66, 10, lighter(GOLD), colour)
    layer.shaded(whole("0,74 20,79 30,94! 0,92"), GOLD, INK, 1.1)
    for x, y in along("-28,91 0,88 28,91", 7):
        layer.dot(x, y + 3, 3.4, WHITE, darker(GOLD))
    layer.dot(0, 80, 4.6, colour, INK)
    _earrings(layer, colour)


def bows(layer, colour):
    for side in (1, -1):
        for spine, width in (("74,118 100,150 102,204", 9), ("74,118 108,134 122,172", 9),
                             ("74,118 92,110 108,114", 16), ("74,118 62,104 52,90", 16)):
            layer.shape(swell(moved(spine, side), width, 0.6, 0.2), colour, INK, 1.1)
        layer.dot(side * 74, 118, 6, GOLD, INK)


def phoenix(layer, colour):
    for x, y in ((-62, 62), (62, 62), (-44, 42), (44, 42), (-22, 30), (22, 30), (0, 24)):
        layer.shaded(swell([(x * 0.2, 100), (x * 0.7, 66), (x, y)], 15, 0.7), GOLD, darker(GOLD, 0.5), 1.1)
        layer.dot(x * 0.86, y + 12, 3.6, colour)
    layer.blossom(0, 94, 14, colour)
    for side in (1, -1):
        layer.band(moved("56,104 82,96 108,94", side), 4, GOLD)
        _tassel(layer, side * 108, 94, colour)
    _earrings(layer, colour)


def horns(layer, colour):
    layer.shaded(whole("0,78 44,66 78,22! 78,70 50,104 0,112"), SILVER, "#5c6670")
    layer.band("-86,152 -50,124 0,116 50,124 86,152", 24, SILVER, "#5c6670")
    for x, y in along("-80,146 -50,124 0,116 50,124 80,146", 7):
        layer.blossom(x, y, 9, WHITE, colour)
    for x, y in along("-82,164 -48,137 0,129 48,137 82,164", 15):
        layer.shape([(x, y, True), (x + 3.4, y + 13), (x, y + 18, True), (x - 3.4, y + 13)], SILVER, "#5c6670", 0.9)
    layer.dot(0, 94, 8, colour, "#5c6670")
    for x in (82, -79):
        layer.line(oval(x, 262, 11, 14) + oval(x, 262, 11, 14)[:1], 3, "#b4bec6")


def veil(layer, colour):
    layer.wash(whole("0,240 40,242 77,230! 76,280 70,326! 0,342"), colour, 0.5)
    layer.line("-70,326 0,342 70,326", 1.8, GOLD)
    layer.line("-77,230 -40,242 0,240 40,242 77,230", 1.8, GOLD)
    layer.strands("-70,240 -68,290 -66,326", "70,240 68,290 66,326", 5, WHITE, 1, 0.5)
    circlet(layer, CINNABAR)


def kerchief(layer, colour):
    layer.shape(swell("78,150 108,176 114,226", 24), colour)
    layer.shaded(whole("0,62 54,72 88,112 95,166! 58,124 0,106"), colour)
    for x, y in along("-78,124 -46,94 0,84 46,94 78,124", 7):
        layer.blossom(x, y, 6, WHITE, colour)


def stalk(layer, colour):
    """A hemp cord round the hair, and a stalk of grass between the teeth."""
    for spine in ("10,78 -22,70 -44,84", "10,78 -14,56 -38,54"):
        layer.shape(swell(spine, 8, 0.6, 0.3), colour, INK, 1.1)
    layer.band("0,74 18,80 38,84", 11, colour)
    layer.line("14,281 58,280 100,262", 2.6, "#5f8440")
    layer.shape(swell("94,266 116,252 132,256", 12, 0.4), "#a9bc62", "#5f8440", 1)


def cowl(layer, colour):
    """The fur-edged hood of a winter cloak."""
    rim = "-40,350 -84,300 -98,200 -70,116 0,88 70,116 98,200 84,300 40,350"
    for side in (1, -1):
        layer.shaded(moved("0,40! 66,60 116,140 130,250 112,340 52,366! 86,300 98,200 70,116 0,88!", side), colour)
    for x, y in along(rim, 33):
        layer.dot(x, y, 14, WHITE, "#a9a8b0")
    layer.line(rim, 22, WHITE)
    for x, y in along(rim, 41):
        layer.stroke([(x * 0.95, y + 3), (x, y), (x * 1.07, y - 4)], 1.5, "#c4c2c8")
    for spine in both("0,366 22,384 20,424"):
        layer.shape(swell(spine, 9, 0.6, 0.3), colour, INK, 1.1)
    layer.dot(0, 364, 9, JADE, INK)


def stars(layer, colour):
    """A tall cap with nine stars, its cords hanging to the chest."""
    for cord in both("52,104 84,170 88,280 78,372"):
        layer.line(cord, 3.4, GOLD)
        layer.shape(oval(cord[-1][0], 380, 6, 13), CINNABAR, INK, 1)
    layer.band("-84,84 0,82 84,84", 6, GOLD)
    layer.shaded(whole("0,14! 50,24! 44,70 54,116! 0,106"), colour, GOLD, 2.4)
    for x, y in (*along("-30,42 0,32 30,42", 4), *along("-28,66 0,60 28,66", 3), (-15, 88), (15, 88)):
        layer.shape(moved("0,-8! 2,-2! 8,0! 2,2! 0,8! -2,2! -8,0! -2,-2!", 1, x, y), lighter(GOLD, 0.4), GOLD, 0.8)


def needles(layer, colour):
    """A fan of silver needles, and a blood-red stone on the brow."""
    for x, y in ((-128, 78), (-112, 46), (-82, 24), (82, 24), (112, 46), (128, 78)):
        layer.band([(x * 0.42, 84 + (y - 84) * 0.3), (x, y)], 4.5, SILVER, "#5c6670")
        layer.dot(x, y, 7, colour, INK)
    layer.line("-62,150 -30,148 0,160 30,148 62,150", 1.8, SILVER)
    layer.shape(oval(0, 168, 5, 8), colour, INK, 1)
    _earrings(layer, colour)


def felt(layer, colour):
    """A soldier's broad felt hat with a red tassel."""
    layer.shaded(whole("0,108 80,112 150,140! 96,160 0,156"), darker(colour, 0.1))
    layer.shaded(whole("0,50 44,62 68,100 74,130! 0,138"), colour)
    layer.band("-73,124 0,132 73,124", 11, "#4a3630")
    for x in (-40, 40, -22, 22, 0):
        layer.shape(swell([(0, 42), (x * 0.7, 52), (x, 88 - abs(x) / 4)], 15), CINNABAR, INK, 1)
    layer.dot(0, 40, 7, GOLD, INK)


def bamboo(layer, colour):
    """A sprig of bamboo for a hairpin."""
    layer.band("-60,74 0,62 62,56", 5, darker(colour, 0.15))
    for spine in ("-52,72 -84,52 -112,52", "-56,73 -92,80 -116,98", "-50,71 -64,42 -84,24"):
        layer.shape(swell(spine, 13, 0.4), colour, INK, 1)
    layer.band("-20,78 2,82 24,78", 9, WHITE)


# What hides the crown also hides the light on the hair.
HATS = {scholar, official, constable, cap, turban, straw, fur, hood, patch, ordination, kerchief, cowl, felt, skullcap}
