"""People drawn large: the two wanderers of the title screen and the figures of the meridian charts."""

from ink import CINNABAR, GOLD, INK, PAPER, arc, dry_stroke, mix, spline, stroke
from ink.brush import even
from ink.motifs import land
from ink.painting import Painting
from ink.palette import INDIGO, SOOT, WHITE

SKIN = "#e9cfae"


def curve(text, closed=False):
    """A spline through "x,y x,y ..."; a point that ends in "!" is a corner."""
    points = []
    for word in text.split():
        points += [tuple(map(float, word.rstrip("!").split(",")))] * (2 if word.endswith("!") else 1)
    return spline(points, 5, closed)


def mirrored(half):
    """The whole of a symmetrical outline, given its right half from top to bottom."""
    return " ".join([half, *("-" + word for word in half.split()[::-1] if not word.startswith("0,"))])


def cloth(p, outline, paint, line=3):
    shape = curve(outline, True)
    p.shape(shape, paint)
    land.contour(p, shape + shape[:3], line, SOOT, 0.9, 14)


def folds(p, paint, width, opacity, *lines):
    p.fill([stroke(curve(line), width) for line in lines], paint, opacity)


def tresses(p, width, *lines):
    for line in lines:
        p.fill(dry_stroke(curve(line), width, p.rng, lambda t: 0.45 + 2 * t * (1 - t), 9, 0.45), SOOT)


def sword(p, x, y, turn, tassel=CINNABAR):
    """A sheathed sword hanging from its guard at (x, y)."""
    with p.at(x, y, turn=turn):
        p.fill([stroke([(0, -62), (0, 0)], 10, even), stroke([(0, 0), (0, 290)], 15, lambda t: 1 - 0.25 * t)], SOOT)
        p.fill([curve("-19,-2 0,-8 19,-2 0,8", True), arc(0, -64, 8, 7, count=8)], GOLD)
        p.fill([stroke([(0, at), (0, at + 13)], 16, even) for at in (60, 170, 279)], GOLD)
        p.shape(stroke(curve("0,-66 22,-70 44,-54 74,-52"), 9, lambda t: 0.2 + 3 * t * t * (1 - t) * 2), tassel)


def swordsman(p):
    """Seen from behind, 600 tall, with his feet at the origin and the wind blowing to the right."""
    robe = p.linear(-80, -480, 150, -60, [(0, "#56748a", 1), (0.55, "#364e62", 1), (1, "#26343f", 1)])
    cloth(p, "-46,-110! -16,-110! -20,-24 -18,0! -58,0! -44,-22", SOOT)
    cloth(p, "22,-110! 52,-110! 54,-24 70,0! 30,0! 30,-24", SOOT)
    cloth(p, "-44,-300! -66,-62! -10,-48 60,-60 130,-58 176,-84! 40,-300!", WHITE)
    cloth(p, "-46,-350! -62,-240 -72,-84! -20,-76 14,-96! 18,-150! 52,-84! 130,-88 176,-122 "
             "232,-128! 160,-186 92,-258 46,-350!", robe)
    cloth(p, "60,-474! 84,-430 100,-370 128,-318 160,-282! 116,-262 76,-276! 56,-340 46,-410", robe)
    cloth(p, "-96,-276 -78,-276 -76,-252 -88,-244 -98,-256", SKIN, 2)
    cloth(p, "-60,-474! -84,-436 -100,-360 -108,-278! -80,-268 -52,-256! -52,-340 -46,-410", robe)
    cloth(p, "-14,-530! 15,-530! 17,-490! -16,-490!", SKIN, 2)
    cloth(p, "-20,-500! -48,-486 -72,-468 -62,-410 -46,-346! 46,-346! 62,-410 72,-468 48,-486 20,-500!", robe)
    cloth(p, "-20,-508! 0,-504 20,-508! 27,-493! 0,-488 -27,-493!", WHITE, 2)
    folds(p, SOOT, 3.5, 0.7, "-24,-325 -36,-210 -38,-90", "4,-325 12,-230 18,-140", "24,-325 62,-210 124,-110",
          "40,-310 100,-210 186,-142", "-44,-440 -34,-395 -24,-356", "46,-440 34,-392 18,-356",
          "-84,-390 -78,-330 -84,-280",
          "78,-390 92,-330 120,-282")
    folds(p, WHITE, 9, 0.14, "-40,-320 -52,-210 -56,-100", "14,-310 40,-200 80,-104", "-56,-464 -48,-420 -38,-380")
    folds(p, CINNABAR, 15, 1, "36,-338 96,-322 150,-250 226,-236", "36,-334 80,-280 116,-214 180,-186")
    cloth(p, "-48,-356! 0,-352 48,-356! 49,-328! 0,-323 -49,-328!", CINNABAR, 2)
    sword(p, -62, -506, -33)
    cloth(p, "20,-566 32,-556 34,-546 37,-539! 32,-535 29,-521 12,-514", SKIN, 1.6)
    p.shape(curve("0,-590 24,-580 31,-558 20,-542 12,-520 -10,-518 -27,-536 -30,-568", True), SOOT)
    p.shape(curve("-2,-610 11,-602 8,-586 -12,-586 -14,-602", True), SOOT)
    tresses(p, 26, "-2,-602 26,-600 52,-560 92,-524 150,-516", "0,-596 22,-570 44,-520 84,-480 120,-470")
    folds(p, CINNABAR, 7, 1, "-14,-590 -2,-588 12,-591", "6,-592 50,-612 96,-592 150,-604",
          "6,-590 56,-586 96,-562 136,-566")


def swordswoman(p):
    """Seen from behind, 580 tall, with her feet at the origin and the wind blowing to the right."""
    gown = p.linear(-60, -460, 120, 0, [(0, WHITE, 1), (0.55, "#f3e6da", 1), (1, "#dda79c", 1)])
    folds(p, "#d9788a", 26, 0.7, "60,-370 112,-384 160,-336 206,-344 246,-396")
    cloth(p, "-36,-200! -66,0! 10,4 100,-2 170,-22! 50,-200!", CINNABAR)
    cloth(p, "-32,-356! -50,-280 -56,-150 -72,-26! -10,-18 60,-34 130,-32 180,-62 "
             "236,-70! 150,-130 84,-220 52,-296 32,-356!", gown)
    sword(p, -92, -312, 14)
    cloth(p, "-96,-312 -80,-312 -80,-290 -92,-282 -104,-294", SKIN, 2)
    cloth(p, "44,-458! 66,-420 80,-366 116,-306 172,-250! 126,-222 82,-236! 52,-310 36,-400", gown)
    cloth(p, "-44,-458! -64,-424 -80,-366 -104,-314! -76,-290 -44,-226! -40,-320 -34,-400", gown)
    cloth(p, "-11,-510! 12,-510! 13,-470! -12,-470!", SKIN, 2)
    cloth(p, "-15,-482! -36,-468 -54,-452 -45,-404 -31,-352! 31,-352! 45,-404 54,-452 36,-468 15,-482!", gown)
    cloth(p, "-16,-488! 0,-484 16,-488! 23,-475! 0,-470 -23,-475!", CINNABAR, 2)
    folds(p, INK, 2.6, 0.6, "-20,-330 -32,-190 -40,-34", "0,-330 6,-180 22,-36", "16,-330 50,-180 108,-44",
          "40,-280 100,-160 186,-80", "-66,-380 -62,-330 -52,-270", "62,-380 82,-310 126,-240")
    folds(p, INDIGO, 14, 0.12, "-10,-320 -16,-180 -14,-30", "12,-300 34,-170 68,-44", "36,-280 84,-160 146,-56")
    cloth(p, "-34,-368! 0,-364 34,-368! 34,-334! 0,-330 -34,-334!", CINNABAR, 2)
    folds(p, CINNABAR, 11, 1, "0,-340 26,-270 80,-200 160,-164", "0,-340 8,-250 44,-170 100,-112")
    folds(p, "#d9788a", 20, 0.7, "-82,-368 -46,-310 16,-298 60,-330 80,-376")
    cloth(p, "18,-544 29,-534 30,-525 33,-519! 28,-515 25,-503 10,-496", SKIN, 1.6)
    p.shape(curve("0,-566 22,-557 28,-536 19,-520 14,-494 -14,-490 -26,-516 -27,-546", True), SOOT)
    p.fill([curve("-6,-594 12,-586 14,-566 -14,-560 -22,-578", True),
            curve("-22,-520 -18,-460 4,-408 50,-374! 30,-420 18,-470 18,-520", True)], SOOT)
    tresses(p, 26, "-6,-520 0,-460 34,-410 96,-388", "4,-524 26,-472 74,-440 146,-440")
    folds(p, GOLD, 4.5, 1, "-40,-582 0,-572 36,-564")
    p.fill([arc(x, y, r, r, count=8) for x, y, r in ((16, -568, 7), (24, -559, 5), (-38, -570, 3), (-38, -560, 3))],
           CINNABAR)


def _chart(seed, y):
    p = Painting(seed, 900, 1200)
    p.glow(450, y, 450, 520, WHITE, 0.8)
    p.fill(dry_stroke(arc(450, y, 385, 385, 120, 455, 70), 34, p.rng, lambda t: 1 - 0.5 * t, 14, 0.3), GOLD, 0.35)
    return p


def _head(p, facing):
    """A calm head, 200 from crown to chin, with its crown at the origin."""
    cloth(p, mirrored("0,150 36,150! 38,212 52,236! " + ("0,310!" if facing else "0,240")), SKIN)
    cloth(p, mirrored("0,90 76,92 82,112 72,146 0,150"), SKIN)
    cloth(p, mirrored("0,4 50,20 70,76 65,138 40,182 0,200"), SKIN)
    hairline = "70,112! 58,76 34,50 0,44!" if facing else "66,130 42,168 0,180"
    p.shape(curve(mirrored(f"0,-4 52,12 75,64 {hairline}"), True), INK)
    p.shape(curve(mirrored("0,-58 24,-46 26,-20 16,2 0,4"), True), INK)
    folds(p, GOLD, 7, 1, "-58,-22 0,-22 58,-26")
    folds(p, CINNABAR, 10, 1, "-26,-4 0,-2 26,-4")
    if facing:
        folds(p, INK, 5, 0.9, "13,92 32,85 53,88", "-13,92 -32,85 -53,88")
        folds(p, INK, 3.4, 0.9, "15,110 31,116 48,108", "-15,110 -31,116 -48,108", "-9,142 0,147 9,142")
        folds(p, "#a8604c", 5, 0.9, "-16,166 0,168 16,166")
    else:
        folds(p, PAPER, 2, 0.25, "-8,10 -34,70 -30,160", "8,10 34,70 30,160", "0,10 1,90 0,170")


def _robe(p, tint):
    return p.linear(0, 250, 0, 1100, [(0, mix(WHITE, tint, 0.14), 1), (1, mix(WHITE, tint, 0.42), 1)])


def _both(*lines):
    return [*lines, *(" ".join("-" + word for word in line.split()) for line in lines)]


def seated(p, tint, facing=True):
    """Cross-legged about x = 0, from the crown at y = 170 to the ground at y = 1040."""
    robe = _robe(p, tint)
    cloth(p, mirrored("0,800 150,820 280,890 335,970 290,1030 140,1040 0,1030"), robe, 5)
    cloth(p, mirrored("0,400 50,402! 110,432 166,464 200,570 236,720 246,820 196,900 110,920 0,930"), robe, 5)
    with p.at(0, 170):
        _head(p, facing)
    lines = _both("140,530 134,640 122,750", "200,680 176,730 140,764", "300,950 220,950 120,990",
                  "160,480 170,560 160,640")
    if facing:
        folds(p, mix(tint, INK, 0.2), 26, 1, "-52,390 -26,462 22,520", "54,390 16,490 -60,590 -116,680")
        cloth(p, "-122,724! 0,732 122,724! 124,764! 0,774 -124,764!", mix(tint, WHITE, 0.25))
        for side in (False, True):
            with p.at(0, 0, flip=side):
                p.shape(curve("190,730! 130,780 66,812! 62,860 84,920! 190,902 240,820!", True), robe)
                folds(p, SOOT, 5, 0.9, "196,724 130,780 66,812! 62,860 84,920! 190,902 244,826")
        cloth(p, mirrored("0,808 26,812 66,822! 64,860! 34,878 0,882"), SKIN)
        cloth(p, mirrored("0,822 22,828 32,842! 0,848"), mix(tint, INK, 0.2), 2)
        lines += ["-40,858 0,866 40,858", "-150,940 0,975 130,1034"]
    else:
        cloth(p, mirrored("0,404 46,394! 62,418! 0,436"), mix(tint, INK, 0.2))
        cloth(p, "-124,744! 0,752 124,744! 128,790! 0,800 -128,790!", mix(tint, WHITE, 0.25))
        lines += _both("50,510 66,570 106,600", "128,795 160,880 150,960", "50,810 66,900 56,1000")
    folds(p, INK, 4, 0.5, *lines)


def _standing(p, tint, braced):
    robe = _robe(p, tint)
    leg = ("0,640! 90,590 200,720 262,830 240,950 216,1040! 166,1040! 150,940 146,850 70,790 0,770!" if braced
           else "0,640! 96,620 118,800 116,950 92,1050! 44,1050! 22,940 10,800")
    arm = ("130,304 240,330 338,320! 340,410 310,500! 200,476 102,430!" if braced
           else "128,312 164,400 196,520 236,640! 200,690 150,730! 128,580 100,440!")
    hand = ("334,334 344,314 334,290! 351,299! 354,264 364,248 373,270 376,332 340,366" if braced
            else "184,650 216,640 232,688 228,726 212,722 202,692! 190,704! 184,682")
    for side in (False, True):
        with p.at(0, 0, flip=side):
            with p.at(122 if braced else 0, 0):
                cloth(p, "48,1030! 90,1030! 92,1086 134,1108 130,1122! 46,1122!", mix(INK, tint, 0.3))
            cloth(p, leg, robe, 4)
            cloth(p, hand, SKIN)
    hem = "150,680 176,760! 80,790 0,800" if braced else "116,720 150,960! 70,980 0,984"
    cloth(p, mirrored(f"0,266 36,266! 80,284 {arm} 85,560 {hem}"), robe, 4.5)
    with p.at(0, 100, 0.7):
        _head(p, True)
    folds(p, mix(tint, INK, 0.2), 19, 1, "-38,256 -18,306 16,346", "39,256 12,326 -44,410 -88,480")
    cloth(p, "-87,538! 0,544 87,538! 90,582! 0,590 -90,582!", mix(tint, WHITE, 0.25))
    creases = ("150,350 200,400 290,430", "210,790 206,880 196,1000") if braced else ("130,420 150,530 176,670",
                                                                                      "70,620 92,790 104,960")
    folds(p, INK, 3.4, 0.5, *_both("40,600 56,690 62,780", "108,350 100,440 70,530", *creases))


def meridian(number):
    """The chart of one of the four meridians; the page draws the points on it."""
    p = _chart(f"meridian {number}", 600)
    p.glow(450, 1040 if number < 3 else 1122, 400, 36, INK, 0.3)
    with p.at(450, 0):
        if number < 3:
            seated(p, "#6f9488" if number == 1 else "#6c86a0", facing=number == 1)
        else:
            _standing(p, "#a8806c" if number == 3 else "#8c7c9c", braced=number == 4)
    return p
