"""The pictures of training: the four attributes, and the four places of cultivation."""
from colours import BLUE, BROWN, GOLD, GREEN, ICE, INK, PINK, PURPLE, RED, STONE, TEAL, WHITE, WOOD, dark, light
from motifs import blossom, cloud, fist, leaf, rays, sitter
from pen import mirrored, oval


def strength(p):
    rays(p, 10, 54, 76, GOLD)
    fist(p)


def constitution(p):
    p.glow(0, 0, 78, GOLD)
    sitter(p, BLUE)


def physique(p):
    p.shadow(62, 56)
    p.shape(mirrored("M0 -56L44 -56Q52 -56 52 -46L54 -10L62 52Q62 60 54 60L0 60"), STONE)
    p.box(-32, -38, 32, -12, INK, 10)
    p.box(-24, 4, 24, 50, RED, 4)
    p.text(0, 26, 36, "石", WHITE)


def agility(p):
    p.brush("M-74 -20L-34 -20M-78 4L-42 4M-70 28L-40 28", 6, TEAL)
    with p.at(10, -6, turn=14):
        p.shape("M-28 -56L14 -56L12 4Q34 22 56 12Q60 38 34 40L-30 40Q-36 10 -28 -56Z", dark(BLUE, 0.25))
        p.box(-33, 38, 42, 49, WHITE, 4)
        p.box(-32, -62, 18, -48, RED, 4)
    cloud(p, -8, 56, 0.6)


def cliff(p):
    p.disc(42, -42, 16, RED)
    p.shape("M-64 64L-60 -30L-40 -50L14 -44L26 -30L0 -14L-4 16L-22 34L-18 64Z", STONE)
    p.brush("M-40 -34L-44 20M-18 -28L-24 10", 4, INK, 0.5)
    p.rod("M-4 2Q22 0 36 18", 4, WOOD)
    for x, y in ((24, 2), (44, 20)):
        p.disc(x, y, 18, GREEN, 7)
    cloud(p, 16, 54, 0.75)


def waterfall(p):
    for _ in p.both_sides():
        p.shape("M12 -58L42 -66L62 -30L68 46L16 46Z", dark(GREEN, 0.15))
    p.shape(mirrored("M0 -56L17 -56Q18 0 26 46L0 46"), ICE)
    p.brush("M-8 -48L-12 36M2 -38L2 40M10 -50L14 24", 4, WHITE)
    p.disc(0, 54, 66, TEAL, 13)
    cloud(p, 0, 42, 0.6)


def valley(p):
    p.shape("M-36 30L2 -44L40 30Z", light(PURPLE, 0.3))
    for _ in p.both_sides():
        p.shape("M-4 58Q26 20 36 -44Q46 -70 58 -40L72 58Z", GREEN)
    cloud(p, 0, 0, 0.6, light(PURPLE, 0.6))
    leaf(p, -6, 64, -50, 0.6)
    leaf(p, 6, 64, 50, 0.6)
    blossom(p, 0, 48, 0.6, PINK)


def pool(p):
    p.glow(24, -42, 36, ICE)
    p.disc(24, -42, 20, light(GOLD, 0.6))
    p.shape("M-68 22L-54 -26L-34 -34L-12 14Z", STONE)
    p.disc(0, 32, 70, BLUE, 30)
    p.wash(oval(20, 30, 16, 6), light(GOLD, 0.7))
    p.brush("M-46 30L-12 30M-24 46L28 46M36 20L54 22", 3, WHITE)
    p.brush("M58 40L66 -12M52 44L52 0", 4, BROWN)


PICTURES = {"膂力": strength, "根骨": constitution, "体魄": physique, "身法": agility,
            "悬崖": cliff, "瀑布": waterfall, "幽谷": valley, "寒潭": pool}
