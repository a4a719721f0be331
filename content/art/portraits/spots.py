"""Places and things that stand on the map among the people: each a small still life on a wash."""

from pen import CINNABAR, GOLD, INK, JADE, SILVER, WHITE, along, darker, lighter, moved, oval, swell, whole

WOOD = "#a0744a"
STONE = "#8c9896"
LEAF = "#6c9a64"


def _ground(layer, colour):
    layer.glow(0, 240, 225, 225, colour, 0.75)
    layer.glow(0, 392, 180, 30, INK, 0.35)


def _box(layer, left, top, right, bottom, colour):
    layer.shaded(f"{left},{top}! {right},{top}! {right},{bottom}! {left},{bottom}!", colour, INK, 2.4)


def _glint(layer, x, y, size):
    layer.stroke([(x - size, y), (x, y), (x + size, y)], size / 3, "#fff6d0")
    layer.stroke([(x, y - size), (x, y), (x, y + size)], size / 3, "#fff6d0")


def _pine(layer, x, y):
    layer.shape(swell([(x, y), (x + 14, y - 36), (x + 4, y - 62), (x + 30, y - 90)], 14, 0.1, 0.3), "#6a4c38")
    for dx, dy, half in ((-22, -54, 34), (48, -66, 40), (20, -98, 46)):
        layer.shaded(moved(whole(f"0,-16 {half * 0.6},-8 {half},8! 0,6"), 1, x + dx, y + dy), "#4c7a5c")


def chest(layer):
    _ground(layer, "#e8c878")
    _box(layer, -132, 250, 132, 388, "#9a4030")
    layer.shaded(whole("0,150! 104,150 132,186 138,254! 0,254!"), "#b04c36", INK, 2.4)
    for x in (-92, 92):
        layer.band([(x, 151), (x, 388)], 22, GOLD)
        for y in range(176, 380, 38):
            layer.dot(x, y, 4, darker(GOLD, 0.4))
    layer.band("-138,254 138,254", 14, GOLD)
    layer.shaded(oval(0, 260, 38, 38), lighter(GOLD), INK, 2)
    _box(layer, -22, 264, 22, 300, GOLD)
    layer.dot(0, 281, 5, INK)
    _glint(layer, 120, 126, 26)


def treasure(layer):
    _ground(layer, "#f0d070")
    layer.shaded(whole("0,96! 30,96! 20,126 24,156 62,204 52,280 0,300"), JADE, INK, 2.2)
    layer.stroke("-30,180 -44,210 -38,246", 8, WHITE, 0.6)
    for x, y in ((-62, 290), (62, 290), (-108, 352), (108, 352), (0, 356)):
        layer.shaded(oval(x, y - 14, 28, 24), lighter(GOLD, 0.35), INK, 2)
        layer.shaded(moved(whole("0,0 34,-6 60,-26! 46,16 26,32 0,34"), 1, x, y), "#e4b848", INK, 2)
    for x, y in along("-70,388 -20,412 50,408 96,392", 11):
        layer.dot(x, y, 9, WHITE, INK)
    for x, y, size in ((-110, 190, 26), (104, 150, 20), (140, 250, 14)):
        _glint(layer, x, y, size)


def camp(layer):
    _ground(layer, "#d8b890")
    for x in range(-168, 169, 24):
        layer.shaded(moved("-12,390! -12,296! 0,272! 12,296! 12,390!", 1, x), WOOD)
    _box(layer, -76, 180, 76, 390, "#b8905c")
    layer.shape(whole("0,276 36,290 46,330 46,390! 0,390!"), "#3c302c")
    _box(layer, -44, 216, 44, 252, "#4a3a30")
    layer.line("-30,234 30,234", 5, GOLD)
    layer.line("0,130 0,40", 5)
    layer.shaded("2,42! 50,40 104,62! 56,76 2,90!", CINNABAR)
    layer.shaded(whole("0,120! 56,120! 90,160 146,164! 112,198 0,200"), "#4c5c68", INK, 2.4)
    layer.strands("-54,122 -84,164 -116,194", "54,122 84,164 116,194", 11, "#2c3840", 1.6)


def cliff(layer):
    _ground(layer, "#a8c8cc")
    layer.dot(104, 130, 34, "#d8704c")
    layer.wash("0,400! 70,230! 100,280! 136,214! 196,400!", layer.fade("#6c8c98", "#6c8c98", 0.9, 0))
    layer.shape("-170,410! -164,250 -130,186! -20,176! 56,192! 20,236! 6,290! -24,320! -16,410!",
                layer.fade("#5c8478", "#b89c70"), INK, 2.4)
    for curve in ("-10,196 -40,260 -52,340", "-80,200 -96,280 -90,380", "-130,220 -136,290 -146,350"):
        layer.stroke(curve, 4.5, INK, 0.7)
    _pine(layer, -70, 182)
    for spine in ("-200,396 -60,408 110,390", "-30,350 70,340 190,356"):
        layer.stroke(spine, 38, WHITE, 0.92)


def clue(layer):
    _ground(layer, "#e0c898")
    _box(layer, -130, 150, 110, 370, "#f4ead0")
    for x in (-136, 116):
        layer.band([(x, 132), (x, 388)], 22, "#7a4a34")
    for x, y, angle in ((-76, 314, 20), (-24, 262, 35), (-52, 206, 15)):
        layer.wash(oval(x, y, 13, 22, angle), "#6a5a4c")
        layer.dot(x - angle * 0.5, y + 30, 9, "#6a5a4c")
    layer.glow(90, 200, 120, 120, "#ffd880", 0.7)
    layer.line("84,130 84,84 -30,60", 5, "#6a4c38")
    layer.shaded(oval(84, 196, 60, 62), "#dc6840", INK, 2.2)
    layer.strands("70,136 32,196 70,256", "98,136 136,196 98,256", 4, "#8a3424", 1.6)
    for y in (134, 258):
        layer.band([(60, y), (108, y)], 13, GOLD)
    layer.stroke("84,264 84,300 86,330", 16, CINNABAR, 1, 0.7)


def cushion(layer):
    _ground(layer, "#b0c8b0")
    layer.shaded(oval(0, 366, 150, 44), "#c0a060", INK, 2.4)
    for half in (150, 116, 82):
        layer.shape(oval(0, 348, half, half * 0.27), "#dcc488", "#8a6c3c", 2)
    for x in (-40, 40):
        layer.band([(x, 310), (x * 1.2, 350)], 14, "#6c7c68")
        layer.line([(x * 1.3, 262), (x * 2.1, 240), (x * 1.7, 286)], 7, "#5c6c58")
    layer.shaded(whole("0,250! 62,250! 56,266 66,294 40,324 0,330"), "#7c9078", INK, 2.4)
    layer.line("0,250 0,200", 4, CINNABAR)
    layer.stroke("0,198 -24,164 26,124 -16,86 20,46", 13, "#5c747c", 0.6)


def dummy(layer):
    _ground(layer, "#d8b890")
    _box(layer, -96, 372, 96, 398, STONE)
    layer.shaded(whole("0,76 34,84 42,110! 42,374! 0,376"), WOOD, INK, 2.4)
    for spine in ("-20,180 -136,150", "20,190 136,164", "10,256 124,262", "-14,300 -84,316! -96,366"):
        layer.band(spine, 22, lighter(WOOD, 0.2))
    layer.band("-43,126 0,132 43,126", 18, CINNABAR)
    layer.stroke("42,126 80,108 116,118", 16, CINNABAR)
    for y in (214, 222, 230):
        layer.band(f"-43,{y} 0,{y + 5} 43,{y}", 7, "#dcc488")


def firewood(layer):
    _ground(layer, "#c0c890")
    for x, y in ((96, 360), (152, 360), (124, 312), (-140, 364)):
        layer.shape(oval(x, y, 28, 28), "#e4c890", "#6a4c38", 5)
        layer.shape(oval(x, y, 13, 13), "none", WOOD)
    layer.shaded("-96,280! 56,280! 60,360 78,394! -10,402 -116,394! -100,360", "#84603e", INK, 2.4)
    layer.strands("-90,300 -92,350 -104,390", "52,300 54,350 66,390", 6, "#4c3828", 2)
    for half in (77, 48, 20):
        layer.shape(oval(-20, 280, half, half * 0.3), "#e4c890", WOOD, 2)
    layer.band("-54,196 140,96", 18, WOOD)
    layer.shaded("-50,168! -6,150! 10,210 44,262! -4,282 -44,284! -32,224", "#a8b4bc", INK, 2.4)


def buckets(layer):
    _ground(layer, "#9cc4d4")
    for x in (-96, 96):
        layer.line([(x - 52, 272, True), (x, 150, True), (x + 52, 272, True)], 4, "#7a6040")
        layer.shaded(moved(whole("0,270! 64,270! 50,382! 0,392"), 1, x), WOOD, INK, 2.4)
        layer.strands([(x - 64, 272), (x - 50, 382)], [(x + 64, 272), (x + 50, 382)], 5, "#5c4028", 1.6)
        for y, half in ((308, 59), (358, 53)):
            layer.band([(x - half, y), (x, y + 9), (x + half, y)], 9, "#4c545c")
        layer.shape(oval(x, 270, 62, 17), "#8cc4dc", "#5c4028", 5)
    layer.band("-176,168 0,134 176,168", 16, "#c8ac68")


def broom(layer):
    _ground(layer, "#e0c488")
    layer.band("96,60 -6,262", 15, "#a8ac64")
    for x, y in along("-140,356 -70,392 20,396", 11):
        layer.shape(swell([(0, 246), (x * 0.5, (y + 246) / 2), (x, y)], 20, 0.6), "#d4b46c", "#7a5c30", 1.4)
    layer.band("-34,258 12,284", 14, CINNABAR)
    for x, y, angle in ((90, 376, 20), (140, 350, -30), (120, 280, 60), (-110, 200, -40), (60, 404, -10)):
        layer.shape(oval(x, y, 23, 11, angle), "#d4803c")


def ore(layer):
    _ground(layer, "#b0b8c4")
    layer.band("150,300 20,96", 16, WOOD)
    layer.shaded(swell("-70,178 24,102 140,84", 30), SILVER, INK, 2.2)
    layer.shaded("-170,392! -140,280! -70,222! 20,244! 80,300! 150,316! 172,392!", STONE, INK, 2.4)
    layer.line("-70,222! -50,310! -96,390", 2)
    layer.line("-50,310! 80,300! 60,390", 2)
    for x, y, colour in ((-104, 306, GOLD), (4, 350, "#6cb4c4"), (-12, 272, GOLD), (112, 356, GOLD)):
        layer.shaded(moved("0,-26! 20,-6! 12,18! -14,18! -20,-8!", 1, x, y), lighter(colour, 0.15))
        _glint(layer, x + 8, y - 12, 14)


def herbs(layer):
    _ground(layer, "#b4d0a0")
    for x, y in ((-140, 170), (-96, 110), (-30, 84), (40, 110), (130, 170)):
        layer.shaded(swell([(x * 0.2, 270), (x * 0.55, y + 50), (x, y)], 42, 0.65), LEAF)
        layer.line([(x * 0.2, 270), (x * 0.55, y + 50), (x, y)], 1.4, darker(LEAF, 0.5))
    layer.band("50,270 70,196", 14, "#c8a070")
    layer.shaded(oval(76, 186, 50, 27, 12), "#a8442c", "#e8c080", 4)
    layer.blossom(-62, 200, 28, WHITE)
    layer.shaded(whole("0,256! 112,256! 100,340 76,392! 0,398"), "#c8a464", INK, 2.4)
    layer.strands("-112,258 -100,340 -76,392", "112,258 100,340 76,392", 9, "#7a5c30", 1.8)
    layer.strands("-110,270 0,282 110,270", "-80,386 0,396 80,386", 5, "#7a5c30", 1.8)
    layer.band("-116,256 0,266 116,256", 16, WOOD)


def bow(layer):
    _ground(layer, "#b8c898")
    layer.line("-96,78! -70,270! 132,372", 2.4)
    layer.shaded(swell("-104,66 -60,104 30,126 62,204 128,256 118,330 142,384", 22, 0.5, 0.35), "#7a442c", INK, 2)
    layer.band("50,182 76,220", 26, CINNABAR)
    layer.band("-110,294 130,150", 7, "#c8ac68")
    layer.shaded("116,142! 172,124! 132,168!", SILVER)
    for dy in (-15, 15):
        layer.shape(swell([(-62, 265), (-98 + dy / 2, 286 + dy), (-128 + dy / 2, 305 + dy)], 18), WHITE)
    for x, y in ((-70, 376), (0, 346)):
        layer.wash(oval(x, y, 17, 13), "#5c4c3c")
        for dx, dy in ((-20, -16), (-7, -24), (8, -24), (21, -15)):
            layer.dot(x + dx, y + dy, 6, "#5c4c3c")


PICTURES = {
    "BaoXiang": chest, "BaoWu": treasure, "JianZhu": camp, "XuanYa": cliff, "DiaoCha": clue, "LianGong": cushion,
    "LianWu": dummy, "KanChai": firewood, "TiaoShui": buckets, "DaSao": broom, "WaKuang": ore, "CaiYao": herbs,
    "DaLie": bow,
}
