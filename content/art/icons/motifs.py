"""Small things that recur: tassels, leaves, blossoms, clouds, flames, hands and figures."""
from colours import GOLD, GREEN, INK, ORANGE, PINK, RED, SKIN, WHITE, dark, light
from pen import mirrored, oval, polar


def tassel(p, x, y, colour=RED, turn=0, scale=1):
    with p.at(x, y, scale, turn):
        p.line("M0 0L0 12", 2, dark(colour))
        p.shape("M-3 14Q-5 28 -9 38Q0 42 7 38Q6 26 3 14Z", colour)
        p.line("M-1 22L-3 38M2 24L2 38", 1, dark(colour, 0.5))
        p.disc(0, 12, 3.5, GOLD)


def leaf(p, x, y, turn, scale=1, colour=GREEN):
    with p.at(x, y, scale, turn):
        p.shape("M0 0C-17 -10 -14 -30 2 -46C14 -30 17 -10 0 0Z", colour)
        p.line("M0 0Q-1 -20 1 -36M0 -11L-7 -19M0 -17L7 -25", 1.1, dark(colour, 0.5))


def blossom(p, x, y, scale=1, colour=PINK):
    with p.at(x, y, scale):
        for _ in p.around(5):
            p.shape(mirrored("M0 -32C18 -32 19 -12 0 0"), colour)
        p.glow(0, 0, 20, WHITE)
        for _ in p.around(5, 36):
            p.line("M0 0L0 -13", 1.2, dark(colour))
            p.dot(0, -14, 2, dark(GOLD, 0.15))
        p.dot(0, 0, 4.5, GOLD)


def cloud(p, x, y, scale=1, colour=WHITE):
    with p.at(x, y, scale):
        p.shape("M-32 18C-56 18 -56 -12 -34 -10C-36 -36 4 -40 8 -16C26 -26 42 -8 32 4Q46 10 60 2"
                "Q48 26 16 18Q-8 28 -32 18Z", colour)
        p.brush("M8 -16C10 4 -20 6 -19 -9C-18 -18 -6 -16 -7 -9M-34 -10C-24 -4 -28 10 -38 5M32 4Q22 12 12 6", 3)


def flame(p, colour=RED, core=ORANGE):
    p.shape("M0 54C-44 52 -50 12 -32 -18Q-30 -4 -20 0C-26 -28 0 -38 2 -62C24 -44 24 -26 20 -12Q32 -16 34 -30"
            "C54 4 46 52 0 54Z", colour)
    p.graded_wash("M0 51C-28 48 -30 26 -24 12Q-18 20 -10 18C-12 0 0 -10 4 -26Q14 -6 10 14Q20 14 26 4"
                  "C32 28 24 50 0 51Z", core)
    p.wash("M0 50Q-20 40 1 18Q20 42 0 50Z", light(core, 0.75))


def drop(p, x, y, scale, colour):
    with p.at(x, y, scale):
        p.shape(mirrored("M0 -52C10 -26 34 -6 34 18C34 38 18 50 0 50"), colour)
        p.shine("M-10 -14Q-28 12 -18 30", 7)


def fist(p, colour=SKIN, cuff=RED):
    p.shape("M-24 30L-20 8L24 8L25 30Z", colour)
    p.shape("M-35 -22L36 -22Q42 8 24 24L-20 24Q-38 8 -35 -22Z", colour)
    for x, top in ((20, -38), (2, -45), (-16, -48), (-34, -44)):
        p.box(x, top, x + 18, -8, colour, 8)
    p.shape("M-38 -14Q-48 6 -24 20Q-16 12 -16 8L4 8Q14 0 4 -9L-26 -12Q-32 -20 -38 -14Z", colour)
    p.shape("M-27 27Q0 32 28 27L32 58Q0 66 -31 58Z", cuff)


def palm(p, colour=SKIN, cuff=RED):
    p.shape("M-18 38Q-30 24 -46 -4Q-46 -16 -34 -9L-22 6L-27 -44Q-21 -56 -14 -45L-10 -14L-8 -56Q-1 -66 5 -56L6 -14"
            "L13 -50Q21 -58 25 -47L20 -10L31 -33Q40 -38 41 -27L31 10Q29 28 20 38Z", colour)
    p.brush("M-20 6Q-4 12 -4 28M-10 0Q8 8 24 2", 2.2, INK, 0.6)
    p.shape("M-23 36Q0 42 25 36L28 56Q0 64 -26 56Z", cuff)


def sitter(p, robe):
    """Someone cross-legged in meditation."""
    p.shape(mirrored("M0 22C30 20 58 30 54 44Q46 56 0 52"), dark(robe, 0.15))
    p.shape(mirrored("M0 -22Q22 -20 27 -6L40 22Q36 38 0 38"), robe)
    p.line("M-10 -19L4 2M10 -19L-8 12M-22 2L-22 18L-6 26M22 2L22 18L6 26", 1.8)
    p.disc(0, 28, 9, SKIN, 5)
    p.dot(0, -54, 7)
    p.disc(0, -34, 13, SKIN, 15)
    p.wash("M-14 -34C-16 -56 16 -56 14 -34Q0 -48 -14 -34Z", INK)
    p.line("M-8 -32L-3 -31M8 -32L3 -31", 1.3)


def taiji(p, radius):
    with p.at(scale=radius / 50):
        p.disc(0, 0, 50, WHITE)
        p.wash("M0 -50C66 -48 66 48 0 50C-33 49 -33 1 0 0C33 -1 33 -49 0 -50Z", INK)
        p.dot(0, -25, 7)
        p.dot(0, 25, 7, WHITE)


def swirl(p, colour, arms=3):
    for _ in p.around(arms):
        p.shape("M-3 -3C-26 -22 -8 -62 36 -46C8 -46 -4 -26 6 -6Z", colour)
    p.disc(0, 0, 10, light(colour, 0.7))


def rays(p, count, inner, outer, colour, width=6):
    for _ in p.around(count):
        p.brush(f"M0 {-inner}L0 {-outer}", width, colour)


def coin(p, x, y, radius, colour=GOLD):
    with p.at(x, y, radius / 50):
        p.disc(0, 0, 50, colour)
        p.line(oval(0, 0, 41), 2.5, dark(colour))
        p.box(-12, -12, 12, 12, dark(colour, 0.6))
        for character, bearing in zip("流年通宝", (0, 180, 90, 270)):
            p.text(*polar(27, bearing), 24, character, dark(colour, 0.6))


def bead(p, x, y, radius, colour):
    p.disc(x, y, radius, colour)
    dx, dy = polar(radius * 0.48, -40)
    p.dot(x + dx, y + dy, radius * 0.22, WHITE, 0.8)


def script(p, x, y, size, words):
    """A column of handwriting whose first character stands at x, y."""
    for i, character in enumerate(words):
        p.text(x, y + i * size, size, character)


def arrow(p, x, y, turn, colour, scale=1):
    with p.at(x, y, scale, turn):
        p.shape(mirrored("M0 -22L18 0L8 0L8 20L0 20"), colour)
