"""What is gathered, mined, hunted and brewed: herbs, ores, furs, gems and medicine."""
from arms import numbered
from colours import GOLD, GREEN, INK, PAPER, RED, SILVER, STONE, STRAW, TEAL, WHITE, WOOD, dark, light, mix
from motifs import bead, blossom, cloud, drop, leaf, tassel
from pen import mirrored, oval, polar, polygon


def pills(p, tint):
    p.shadow(50, 52)
    p.shape(mirrored("M0 18L62 18Q54 42 24 44L24 50L0 51"), SILVER)
    p.disc(0, 18, 62, light(TEAL, 0.65), 17)
    for x, y in ((0, -20), (-21, 7), (21, 8)):
        bead(p, x, y, 20, tint)


def boxed_pill(p, tint):
    p.shadow(58, 58)
    p.shape("M-46 2L-52 -52L52 -52L46 2Z", dark(tint))
    p.wash("M-39 -3L-43 -44L43 -44L39 -3Z", light(GOLD))
    p.shape("M-46 0L46 0L54 22L-54 22Z", GOLD)
    bead(p, 0, -5, 24, tint)
    p.box(-54, 22, 54, 56, dark(tint, 0.2))
    p.line("M-46 30L-46 48L46 48L46 30", 1.5, GOLD)
    p.disc(0, 31, 7, GOLD)


def elixir(p, tint):
    p.glow(0, -8, 72, tint)
    bead(p, 0, -12, 35, tint)
    p.brush("M-28 -4C-10 16 26 4 18 -18C12 -30 -6 -22 2 -12", 5, light(GOLD, 0.4))
    cloud(p, -2, 40, 0.85)
    p.sparkle(44, -44, 13)
    p.sparkle(-50, -22)


def stopper(p, y):
    p.shape(f"M-8 {y}L-17 {y - 15}L-5 {y - 12}L1 {y - 20}L7 {y - 12}L18 {y - 14}L8 {y}Z", RED)
    p.box(-14, y - 2, 14, y + 5, PAPER, 3)


def vial(p, tint):
    p.shadow(58, 42)
    p.shape(mirrored("M0 -38L10 -38Q8 -20 20 -14C52 4 46 44 22 57L0 58"), tint)
    p.shine("M-18 -6Q-38 10 -30 34", 6)
    stopper(p, -40)
    p.shape("M2 0L22 22L2 44L-18 22Z", PAPER)
    p.text(2, 22, 21, "药")


def vase(p, tint):
    p.shadow(64, 32)
    p.shape(mirrored("M0 -46L9 -46L9 -36C48 -34 34 10 19 48L22 63L0 64"), tint)
    p.shine("M-16 -28Q-32 -16 -20 18", 5)
    p.line("M-19 50Q0 54 19 50M-4 44Q10 20 0 4M5 26L16 14", 1.8, dark(tint, 0.5))
    blossom(p, 2, -4, 0.42, WHITE)
    stopper(p, -49)


def gourd(p, tint):
    p.shadow(62, 40)
    with p.at(turn=12):
        p.box(-6, -68, 6, -50, WOOD)
        p.shape(mirrored("M0 -55L8 -55C30 -44 28 -20 14 -10C52 4 50 62 0 62"), tint)
        p.shine("M-14 2Q-36 16 -28 40M-8 -46Q-19 -36 -15 -24", 5)
        p.rod("M-15 -10Q0 -4 15 -10Q30 -12 38 -4", 3, RED)
        tassel(p, 38, -4, RED, -28)


def salve(p, tint):
    p.shadow(50, 52)
    p.shape(mirrored("M0 -4L50 -4Q58 36 30 48L0 50"), tint)
    p.disc(0, -4, 50, PAPER, 15)
    p.graded_wash(oval(0, -3, 41, 10), mix(GOLD, tint, 0.4))
    p.line("M-44 22Q0 40 44 22", 3, light(tint, 0.7))
    with p.at(10, -30, turn=16):
        p.disc(0, -22, 7, GOLD)
        p.shape(mirrored("M0 -18Q38 -18 48 2Q30 11 0 11"), tint)


def powder(p, tint):
    p.shape("M-68 20L-8 -26L68 10L14 58Z", PAPER)
    p.line("M-38 -3L-28 39M30 -8L42 33", 1, INK, 0.4)
    p.shape("M-36 20Q-18 6 -8 -22Q0 -36 8 -22Q18 4 38 18Q4 42 -36 20Z", tint)
    for x, y in ((-8, 6), (6, -8), (14, 14), (-18, 18), (0, 22), (46, 14), (12, 42), (-44, 24)):
        p.dot(x, y, 1.8, dark(tint))


def bodhi_seed(p, tint):
    leaf(p, -14, 30, 42, 2.3)
    p.glow(-8, 14, 56, tint, 0.5)
    with p.at(-10, 16):
        p.shape(mirrored("M0 -42C14 -32 36 -26 36 4C36 28 16 38 0 40"), tint)
        p.brush("M0 -38Q-30 0 -6 36M2 -38Q30 0 8 36M1 -34L1 34", 2.6, dark(tint, 0.55))
        p.shine("M-16 -22Q-32 -8 -27 12")


def grass(p, tint):
    p.brush("M0 42Q-6 56 -20 64M0 42L2 68M0 42Q8 56 22 60", 4, WOOD)
    for _ in p.both_sides():
        p.shape("M0 44Q-20 -18 -66 4Q-26 -4 0 44Z", mix(GREEN, tint, 0.4))
        p.shape("M0 44Q-6 -34 -50 -46Q-24 -16 0 44Z", mix(GREEN, tint, 0.65))
    p.shape("M0 44Q-18 -20 6 -68Q14 -14 0 44Z", tint)
    p.box(-8, 30, 8, 38, STRAW)


def sprig(p, tint):
    p.rod("M-22 64Q2 24 6 -26", 3, GREEN)
    for x, y, turn in ((-10, 42, -62), (-10, 42, 88), (0, 12, -52), (0, 12, 70), (6, -20, 8)):
        leaf(p, x, y, turn, 1.1, mix(GREEN, tint, 0.8))


def flower(p, tint):
    p.rod("M-12 66Q6 36 4 -10", 3, GREEN)
    leaf(p, -6, 54, -62)
    leaf(p, -3, 48, 74)
    blossom(p, 4, -20, 1.35, tint)


def lotus(p, tint):
    p.disc(0, 40, 60, GREEN, 16)
    for turn in (-76, 76, -50, 50, -24, 24, 0):
        with p.at(0, 36, 1 - abs(turn) / 380, turn):
            p.shape(mirrored("M0 -88C26 -58 28 -18 0 0"), light(tint, 0.45 - abs(turn) / 200))
            p.brush("M0 -80L0 -34", 2.4, dark(tint, 0.2))


def ginseng(p, tint):
    p.brush("M-22 40Q-30 60 -52 62M14 44Q14 62 36 68M-14 10Q-36 12 -50 30M18 8Q38 16 44 40M-26 46L-20 68", 3, WOOD)
    p.rod("M6 -22L8 -44", 2, GREEN)
    for turn in (-84, 88, -40, 44):
        leaf(p, 8, -40, turn, 0.72)
    p.shape("M4 -26C-18 -24 -18 4 -16 16Q-20 34 -32 52Q-10 40 -2 24Q4 40 20 56Q16 34 17 16C26 -8 22 -26 4 -26Z",
            mix(STRAW, tint, 0.5))
    p.brush("M-9 -12Q2 -7 12 -11M-12 0Q0 5 8 2M-6 12L12 13", 2, INK, 0.6)
    for x, y in ((2, -55), (14, -55), (8, -64)):
        bead(p, x, y, 5, RED)


def lingzhi(p, tint):
    p.shadow(60, 36)
    p.rod("M-4 56Q-16 26 -6 -6M-4 52Q22 44 34 24", 10, WOOD)
    for x, y, scale in ((-8, -18, 1), (36, 20, 0.52)):
        with p.at(x, y, scale, -8):
            p.shape(mirrored("M0 -34C26 -42 60 -22 54 4C48 26 14 24 0 12"), tint)
            p.brush("M-42 8C-54 -34 54 -34 42 8", 5, light(tint, 0.6))
            p.brush("M-26 10C-34 -18 34 -18 26 10M-11 9Q0 -8 11 9", 3, dark(tint))


def berries(p, tint):
    p.rod("M-46 -56Q-6 -48 2 -8M-6 -32L-24 6M0 -20L28 8", 3, WOOD)
    leaf(p, -14, -42, 80, 1.3)
    leaf(p, -24, -48, -128, 0.9)
    for x, y in ((2, 2), (-27, 18), (30, 18), (1, 40)):
        bead(p, x, y, 20, tint)


def ore_lump(p, tint):
    colour = mix(STONE, tint, 0.75)
    p.shadow(48, 62)
    p.shape("M-56 20L-42 -20L-8 -42L32 -32L54 4L44 40L-28 46Z", colour)
    p.wash("M54 4L44 40L-28 46L-10 10L22 0Z", INK, 0.25)
    p.brush("M-42 -20L-10 10L-28 44M-10 10L22 0L32 -30M22 0L52 6", 3)
    p.shine("M-32 -18L-8 -33")
    p.shape("M32 52L38 32L58 30L66 46L56 55Z", colour)


def veined_rock(p, tint):
    p.shadow(52, 62)
    p.shape("M-60 46L-52 0L-30 -12L-18 -50L18 -56L38 -22L52 -12L60 48L4 54Z", dark(STONE, 0.2))
    p.wash("M18 -56L38 -22L52 -12L60 48L4 54L20 0Z", INK, 0.25)
    p.brush("M-46 34L-22 14L-14 -12L8 -42M-18 6L12 16L48 2M10 16L22 46", 10, light(tint, 0.15))
    for x, y in ((-12, -10), (22, 14), (-32, 24)):
        p.shape(polygon([(x - 11, y), (x - 3, y - 12), (x + 11, y - 6), (x + 8, y + 9), (x - 5, y + 10)]), tint)
    p.sparkle(-8, -20, 10)


def crystals(p, tint):
    p.glow(0, -4, 72, tint, 0.45)
    for x, turn, scale in ((-12, -36, 0.78), (14, 34, 0.84), (0, -3, 1.08)):
        with p.at(x, 42, scale, turn):
            p.shape(mirrored("M0 -100L18 -76L14 0L0 0"), tint)
            p.wash("M0 -98L-17 -76L-13 0L-5 0L-6 -72Z", WHITE, 0.45)
            p.line("M0 -100L7 -72L5 0M-18 -76L-6 -72L7 -72L18 -76", 1.1)
    p.shape("M-46 56L-34 36L-10 40L10 32L36 38L48 56Z", STONE)
    p.sparkle(34, -48, 11)


def ingots(p, tint):
    p.shadow(50, 64)
    for x, y in ((-30, 30), (30, 30), (0, -2)):
        with p.at(x, y):
            p.shape("M-29 18L-23 -10L-12 -34L22 -34L25 -10L30 18Z", tint)
            p.shape("M-23 -10L-12 -34L22 -34L25 -10Z", light(tint, 0.4))
            p.shine("M-17 -3L-20 12")


def timber(p, tint):
    for x, y in ((-40, 28), (-2, 38), (-20, 2)):
        with p.at(x, y):
            p.shape("M-10 -17L56 -48Q76 -42 70 -18L10 17Z", mix(WOOD, tint, 0.6))
            p.brush("M18 -16L54 -36M24 -4L62 -24", 2, INK, 0.6)
            p.disc(0, 0, 19, light(mix(STRAW, tint, 0.25), 0.2))
            p.line(oval(0, 0, 11) + oval(0, 0, 4), 1.2, WOOD)


def hide(p, tint):
    p.rod("M0 44C-4 74 28 72 36 60", 7, tint)
    p.shape(mirrored("M0 -66L8 -60L19 -66L17 -46Q34 -42 52 -54L61 -48L55 -45L60 -37Q44 -32 39 -22L43 -14L37 -13L41 -2"
                     "L36 -2L42 11L37 10Q42 26 62 36L56 40L59 48L50 52Q34 40 24 46L21 42L13 51L10 47L0 52"), tint)
    p.brush("M0 -56L0 56", 30, dark(tint), 0.25)
    for _ in p.both_sides():
        p.brush("M24 -30L30 -20M26 -6L31 6M24 22L34 32M12 -20L15 -8M12 14L15 28", 2, INK, 0.45)


def striped_pelt(p, tint):
    hide(p, tint)
    for _ in p.both_sides():
        p.brush("M1 -44L15 -40M2 -28Q20 -24 38 -32M2 -10Q18 -4 34 -10M2 8Q18 14 34 10M2 26Q20 28 40 36", 7)


def spotted_pelt(p, tint):
    hide(p, tint)
    for x, y in ((0, -44), (-22, -28), (18, -28), (-2, -16), (-22, 0), (20, -2), (0, 12), (-22, 26), (24, 26),
                 (2, 38), (44, -40), (-44, -40), (44, 39), (-44, 39)):
        p.dot(x, y, 5.5, INK, 0.85)
        p.dot(x + 1, y - 1, 2.6, light(tint))


def scales(p, tint):
    for x, y in ((0, 22), (-28, -6), (28, -6), (0, -26)):
        with p.at(x, y):
            p.shape(mirrored("M0 -32Q14 -24 27 -24C34 6 18 26 0 38"), tint)
            p.brush("M0 -22L0 28M-12 -16Q-16 4 -8 18M12 -16Q16 4 8 18", 2.4, light(tint, 0.65))


def feather(p, tint):
    with p.at(turn=38):
        p.shape("M0 52Q-28 32 -26 4L-14 10L-27 -8Q-26 -54 4 -84Q28 -50 26 -22L14 -10L26 -12Q28 30 0 52Z", tint)
        p.line("".join(f"M-17 {y - 14}L0 {y}L17 {y - 14}" for y in range(-34, 40, 16)), 1.1, dark(tint, 0.4))
        p.rod("M2 -56Q-2 10 2 80", 2, PAPER)


def horn(p, tint):
    p.shadow(56, 46)
    p.shape("M-52 16C-6 14 28 -6 34 -64C68 -4 28 54 -36 56Z", mix(PAPER, tint, 0.7))
    p.brush("M-24 13Q-8 30 -10 52M-4 6Q12 20 14 42M13 -6Q28 4 33 24M26 -24Q38 -18 45 -4", 3, INK, 0.7)
    with p.at(-44, 36, turn=-22):
        p.disc(0, 0, 9, dark(tint, 0.2), 21)


def cloth_bolt(p, tint):
    with p.at(turn=-18):
        p.shape("M-46 -10L52 -10Q44 20 56 44Q30 54 6 46Q-20 40 -42 50Q-52 20 -46 -10Z", light(tint, 0.2))
        for x in (-24, 4, 30):
            blossom(p, x, 24, 0.26, light(GOLD))
        p.box(-52, -42, 58, 0, tint, 12)
        p.shine("M-30 -33L46 -33")
        p.disc(-48, -21, 11, light(tint), 21)
        p.line("M-48 -21C-40 -30 -54 -40 -54 -20C-54 -2 -42 -6 -42 -16")


def silk_skein(p, tint):
    with p.at(turn=40):
        p.shape(mirrored("M0 -72C40 -70 34 -24 11 0C34 24 40 70 0 72"), light(tint, 0.2))
        for _ in p.both_sides():
            p.line("M3 0C22 -30 26 -62 0 -63M2 0C12 -30 14 -52 0 -53M3 0C22 30 26 62 0 63M2 0C12 30 14 52 0 53",
                   1.3, dark(tint))
        p.box(-14, -7, 14, 7, RED, 3)


def pebble(p, tint):
    p.shadow(46, 52)
    p.shape("M-52 14C-54 -22 -12 -48 22 -40C58 -30 62 20 34 36C4 52 -50 46 -52 14Z", tint)
    p.brush("M-44 26Q-10 26 4 2Q18 -18 48 -10M-10 38Q20 30 26 10", 6, light(tint, 0.55), 0.7)
    p.shine("M-38 0Q-28 -26 2 -32", 8)


def cut_gem(p, tint):
    p.glow(0, 0, 74, tint, 0.45)
    outer, inner = ([polar(radius, 22.5 + 45 * i) for i in range(8)] for radius in (52, 29))
    p.shape(polygon(outer), tint)
    for i, lit in enumerate((0.1, -0.2, -0.4, -0.25, 0.05, 0.4, 0.65, 0.4)):
        facet = polygon([outer[i], outer[(i + 1) % 8], inner[(i + 1) % 8], inner[i]])
        p.wash(facet, WHITE if lit > 0 else INK, abs(lit))
        p.line(facet, 1)
    p.sparkle(-24, -28, 16)


def teardrop(p, tint):
    p.glow(0, 6, 72, tint, 0.45)
    drop(p, 0, 0, 1.15, tint)
    p.line("M0 -58L16 14L0 36L-16 14ZM16 14L39 18M-16 14L-39 18M0 36L0 57", 1.2, light(tint, 0.65))
    p.sparkle(26, -14, 13)


def jade_disc(p, tint):
    p.disc(0, 0, 56, tint)
    p.line(oval(0, 0, 49) + oval(0, 0, 23), 1.3, dark(tint))
    for _ in p.around(8):
        p.line("M-8 -32C-10 -46 8 -46 6 -36Q2 -30 -1 -36", 2, light(tint, 0.65))
    p.disc(0, 0, 16, PAPER)


def pendant(p, tint):
    p.rod("M0 -40C-20 -76 20 -76 0 -40", 2, RED)
    tassel(p, 0, 24, RED, 0, 1.15)
    p.shape(mirrored("M0 -44Q14 -44 20 -34C48 -36 52 4 28 10Q22 28 0 30"), tint)
    p.brush("M0 8C-34 10 -34 -24 -12 -18Q-6 -10 -16 -6M0 8C34 10 34 -24 12 -18Q6 -10 16 -6", 3.4, light(tint, 0.7))
    p.dot(0, -33, 3.5)


def pearl(p, tint):
    p.glow(0, -12, 66, tint, 0.6)
    p.shape(mirrored("M0 30L22 30Q22 44 40 50L40 58L16 54L0 58"), WOOD)
    bead(p, 0, -10, 40, light(tint, 0.25))
    p.shine("M30 -10Q28 14 4 21")
    p.shape(mirrored("M0 22L12 28L32 16Q30 36 0 39"), GOLD)
    p.sparkle(42, -46, 12)


FORMS = {
    **numbered("dan", pills, boxed_pill, elixir), **numbered("ping", vial, vase),
    "hulu": gourd, "gao": salve, "san": powder, "puti": bodhi_seed,
    **numbered("cao", grass, sprig), "hua": flower, "lian": lotus, "shen": ginseng, "zhi": lingzhi, "guo": berries,
    **numbered("kuang", ore_lump, veined_rock, crystals), "ding": ingots, "mu": timber,
    **numbered("pi", hide, striped_pelt, spotted_pelt),
    "lin": scales, "yu": feather, "jiao": horn, "bu": cloth_bolt, "si": silk_skein,
    **numbered("shi", pebble, cut_gem, teardrop), "bi": jade_disc, "pei": pendant, "zhu": pearl,
}
