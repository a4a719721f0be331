"""Weapons and armour. Long weapons are drawn upright, 190 tall, and laid on the diagonal."""
from functools import wraps

from colours import BROWN, GOLD, INK, IRON, PAPER, RED, SKIN, STEEL, STRAW, WOOD, dark, light, mix
from motifs import bead, blossom, cloud, fist, leaf, tassel
from pen import mirrored, oval


def diagonal(draw):
    @wraps(draw)
    def laid(p, tint):
        with p.at(turn=45):
            draw(p, tint)
    return laid


def metal(tint, share=0.35):
    return mix(STEEL, tint, share)


def grip(p, tint, top=46, bottom=80):
    p.box(-5.5, top, 5.5, bottom, tint)
    p.line("".join(f"M-5 {y}L5 {y + 4}" for y in range(top + 3, bottom - 4, 6)), 1.3)


def straight_blade(p, half, colour):
    p.shape(mirrored(f"M0 -96L{half - 1} -78L{half} 42L0 42"), colour)
    p.wash(f"M0 -94L{half - 1} -78L{half} 42L0 42Z", INK, 0.18)
    p.shine(f"M{-half / 2} -76L{-half / 2} 10", 3)


@diagonal
def plain_sword(p, tint):
    straight_blade(p, 8, metal(tint, 0.2))
    grip(p, tint)
    p.box(-17, 39, 17, 48, tint, 4)
    p.disc(0, 83, 8, IRON, 6)


@diagonal
def tasselled_sword(p, tint):
    straight_blade(p, 8, metal(tint))
    grip(p, tint, 44, 74)
    p.shape(mirrored("M0 32Q8 40 21 36Q22 50 0 50"), GOLD)
    tassel(p, 0, 76, tint, -122, 1.1)
    p.disc(0, 76, 7, GOLD)


@diagonal
def jewelled_sword(p, tint):
    p.glow(0, -14, 56, tint, 0.4)
    straight_blade(p, 10, metal(tint, 0.55))
    for y in range(-50, 25, 12):
        p.dot(0, y, 2, GOLD)
    grip(p, dark(tint))
    p.shape(mirrored("M0 26Q10 42 18 32L27 24Q32 50 0 54"), GOLD)
    bead(p, 0, 43, 5.5, tint)
    p.shape(mirrored("M0 76Q16 76 9 86L0 93"), GOLD)
    p.sparkle(-9, -62, 12)


@diagonal
def broad_sword(p, tint):
    straight_blade(p, 16, metal(tint, 0.7))
    p.line("M0 -52L6 -42L0 -32L-6 -42ZM0 -24L6 -14L0 -4L-6 -14ZM0 4L6 14L0 24L-6 14Z", 1.6, light(GOLD, 0.3))
    grip(p, WOOD)
    p.shape(mirrored("M0 32L26 36L23 49L0 51"), IRON)
    p.rod(oval(0, 85, 7), 3, GOLD)


@diagonal
def wavy_sword(p, tint):
    p.glow(0, -14, 58, tint, 0.5)
    p.shape("M2 -98Q16 -76 8 -60Q2 -46 10 -32Q16 -18 8 -4Q3 10 10 22L11 42L-10 42L-8 22Q-16 10 -10 -4"
            "Q-3 -18 -9 -32Q-16 -46 -7 -62Q2 -76 2 -98Z", metal(tint, 0.8))
    p.shine("M5 -80Q-8 -48 0 -32Q6 -18 -1 -4Q-6 10 1 30", 3.5)
    grip(p, dark(tint))
    p.shape(mirrored("M0 32Q16 30 26 44Q30 54 20 58Q20 46 0 51"), GOLD)
    bead(p, 0, 41, 5, RED)
    bead(p, 0, 84, 7, tint)
    p.sparkle(14, -50, 11)


def sabre(p, tint, blade, edge, share, guard=GOLD):
    p.shape(blade, metal(tint, share))
    p.shine(edge, 6)
    grip(p, tint, 44, 78)
    p.disc(0, 42, 18, guard, 6)
    p.rod(oval(0, 84, 6.5), 3, guard)


@diagonal
def plain_sabre(p, tint):
    sabre(p, tint, "M-7 40Q-4 -30 -14 -94Q16 -70 13 -30L9 40Z", "M-4 -80Q12 -56 5 32", 0.2, IRON)


@diagonal
def oxtail_sabre(p, tint):
    p.shape("M0 86Q20 80 24 60Q34 58 36 44Q46 66 30 74Q20 90 0 86Z", tint)
    sabre(p, tint, "M-7 40Q-4 -10 -15 -56Q-7 -68 -12 -95Q30 -66 19 -24Q11 10 9 40Z", "M0 -80Q24 -54 6 26", 0.35)
    p.line("M-1 28Q1 -10 -5 -48", 1.4)


@diagonal
def ringed_sabre(p, tint):
    sabre(p, tint, "M-9 40L-14 -70L6 -92Q32 -56 20 -10L11 40Z", "M7 -82Q26 -50 7 32", 0.55)
    for y in range(-58, 23, 19):
        p.rod(oval(-15 + y / 22, y, 6), 2, GOLD)


@diagonal
def crescent_sabre(p, tint):
    p.glow(4, -14, 56, tint, 0.4)
    sabre(p, tint, "M-7 40C22 -4 20 -50 -18 -88C48 -64 52 0 9 40Z", "M0 -76C42 -48 38 -4 10 30", 0.65)
    bead(p, 0, 41, 5, tint)


@diagonal
def ghost_sabre(p, tint):
    p.glow(0, -14, 58, tint, 0.5)
    sabre(p, tint, "M-10 40L-10 4L-18 -4L-11 -12L-20 -24L-12 -30L-26 -56Q-6 -56 -8 -96Q40 -66 25 -20Q14 4 14 40Z",
          "M2 -82Q32 -56 12 2", 0.85)
    p.dot(0, -46, 4.5)
    p.shape(mirrored("M0 16L8 24L19 16Q24 46 0 50"), GOLD)
    p.brush("M-12 30L-3 36M12 30L3 36M-6 43L6 43", 4)
    p.sparkle(24, -50, 11)


def shaft(p, tint, plume):
    p.rod("M0 -36L0 88", 7, tint)
    p.shape(mirrored("M0 80L6 80L5 90L0 98"), STEEL)
    p.line("M-4 30L4 33M-4 36L4 39M-4 42L4 45", 1.4)
    p.shape("M-5 -38Q-18 -24 -12 -4L-6 -14L2 2L7 -12L20 -2L17 -15L28 -14Q20 -34 5 -38Z", plume)
    p.line("M-3 -32L-6 -16M3 -32L7 -14M8 -31L16 -17", 1.1, dark(plume, 0.5))


def spear_head(p, outline, tint, share):
    with p.at(0, 15, 1.16):
        p.shape(outline, metal(tint, share))
        p.line("M0 -80L0 -44", 1.2)
    p.box(-7, -43, 7, -35, GOLD, 3)


@diagonal
def plain_spear(p, tint):
    shaft(p, tint, RED)
    spear_head(p, mirrored("M0 -98Q6 -78 14 -60L4 -42L0 -42"), tint, 0.25)


@diagonal
def hooked_spear(p, tint):
    shaft(p, WOOD, tint)
    p.shape("M2 -58Q32 -66 36 -34Q24 -50 2 -46Z", metal(tint))
    spear_head(p, mirrored("M0 -98L10 -74L5 -42L0 -42"), tint, 0.45)


@diagonal
def snake_spear(p, tint):
    shaft(p, dark(tint, 0.2), light(tint, 0.3))
    spear_head(p, "M-6 -42Q-16 -52 -7 -62Q0 -68 -8 -78L-10 -93L0 -84L10 -95Q12 -82 9 -76Q14 -64 6 -57Q2 -52 7 -42Z",
               tint, 0.55)


@diagonal
def halberd(p, tint):
    p.glow(0, -40, 48, tint, 0.5)
    shaft(p, tint, RED)
    for _ in p.both_sides():
        p.rod("M0 -58L18 -58M0 -48L18 -48", 3, GOLD)
        p.shape("M30 -76C6 -64 8 -42 34 -30C22 -44 20 -60 30 -76Z", metal(tint, 0.5))
    spear_head(p, mirrored("M0 -99L9 -76L4 -64L4 -42L0 -42"), tint, 0.5)


@diagonal
def wooden_staff(p, tint):
    p.shape("M-8 -86Q2 -98 10 -86Q5 -50 8 -30L15 -38L17 -32L7 -16Q4 30 6 88Q0 94 -6 88Q-9 20 -5 -30Q-11 -60 -8 -86Z",
            mix(BROWN, tint, 0.45))
    p.brush("M0 -80Q-3 -60 1 -40M0 -14L-1 14M0 56L1 82", 2, INK, 0.6)
    grip(p, tint, 18, 50)


@diagonal
def bamboo_staff(p, tint):
    for y in range(-90, 61, 30):
        p.shape(mirrored(f"M0 {y}L8 {y}Q4 {y + 15} 8 {y + 30}L0 {y + 30}"), tint)
    leaf(p, 6, -30, 55, 0.6)
    leaf(p, 6, -30, 110, 0.5)


@diagonal
def capped_staff(p, tint):
    p.rod("M0 -80L0 80", 11, tint)
    for turn in (0, 180):
        with p.at(turn=turn):
            p.box(-9, -90, 9, -58, GOLD, 4)
            p.line("M-9 -82L9 -82M-9 -66L9 -66M-4 -74L0 -78L4 -74L0 -70Z")
            p.box(-8, -51, 8, -46, GOLD)


@diagonal
def spiked_staff(p, tint):
    p.rod("M0 -20L0 88", 8, WOOD)
    for _ in p.both_sides():
        for y in range(-72, -17, 17):
            p.shape(f"M10 {y - 6}L27 {y}L10 {y + 6}Z", STEEL)
    p.shape("M-6 -80L0 -97L6 -80Z", STEEL)
    p.shape(mirrored("M0 -85Q16 -85 16 -66L13 -14L0 -6"), tint)
    for y in range(-68, -15, 16):
        p.disc(0, y, 3.5, STEEL)
    grip(p, tint, 40, 76)


@diagonal
def monk_staff(p, tint):
    p.glow(0, -42, 46, tint, 0.5)
    p.rod("M0 -76L0 90", 7, tint)
    p.rod(mirrored("M0 -80C14 -78 34 -62 22 -44Q14 -34 0 -32"), 4, GOLD)
    for _ in p.both_sides():
        p.rod(oval(25, -39, 7), 2, GOLD)
        p.rod(oval(14, -28, 7), 2, GOLD)
    bead(p, 0, -57, 7, tint)
    p.shape(mirrored("M0 -97Q10 -84 0 -78"), GOLD)
    p.box(-6, 78, 6, 92, GOLD)


def hand_wraps(p, tint):
    with p.at(turn=18, scale=1.05):
        fist(p, SKIN, tint)
        p.shape("M-12 10L38 -6L36 10L26 26L-22 28Z", tint)
        p.line("M-16 22L35 6M-28 40L29 34M-29 42L30 48M-30 54L30 49")


def glove(p, tint):
    with p.at(turn=18, scale=1.05):
        fist(p, tint, dark(tint, 0.25))
        p.line("M-9 34L9 44L-9 54M9 35L-9 44L9 55", 2, STRAW)


def plated_gauntlet(p, tint):
    with p.at(0, 2, 1.02, 18):
        for x, top in ((29, -36), (11, -43), (-7, -46), (-25, -42)):
            p.shape(f"M{x - 6} {top}L{x} {top - 17}L{x + 6} {top}Z", GOLD)
        fist(p, metal(tint, 0.65), tint)
        p.line("M-34 -28L38 -25")
        p.rod("M-27 29Q0 35 28 29M-30 57Q0 65 31 57", 3, GOLD)
        bead(p, 0, 46, 7, GOLD)


def claws(p, tint):
    p.glow(0, 0, 70, tint, 0.35)
    with p.at(-10, 16, 0.82, 30):
        for x in (-26, 0, 26):
            with p.at(x, -30, turn=x / 5):
                p.shape("M-7 0Q-10 -44 10 -68Q2 -36 7 0Z", metal(tint))
        fist(p, tint, dark(tint))
        p.box(-38, -40, 40, -26, GOLD, 5)
        bead(p, 0, 46, 8, GOLD)


@diagonal
def dart(p, tint):
    p.shape("M0 28C-26 40 -6 58 -22 76L-4 70L4 84C20 60 2 52 0 28C8 44 26 44 30 62C36 36 14 34 0 28Z", tint)
    p.shape(mirrored("M0 -80L19 -20L5 4L4 18L0 18"), metal(tint, 0.25))
    p.wash("M0 -78L19 -20L5 4L0 4Z", INK, 0.22)
    p.rod(oval(0, 25, 7), 3, GOLD)


def fanned(p, count, spread):
    for i in range(count):
        with p.at(-26, 44, turn=28 + (i - (count - 1) / 2) * spread):
            yield


def needles(p, tint):
    for _ in fanned(p, 5, 14):
        p.shape(mirrored("M0 -102L4.5 -30L0 -16"), light(metal(tint, 0.5), 0.3))
        bead(p, 0, -22, 4, tint)
    p.shape("M-40 30Q-20 18 -6 44L-30 62Q-46 52 -40 30Z", tint)
    p.sparkle(26, -44, 10)


def flying_knives(p, tint):
    for _ in fanned(p, 3, 27):
        p.shape("M-6 -36L-6 -104Q16 -74 7 -36Z", metal(tint))
        p.shine("M0 -88Q6 -70 3 -44", 3)
        grip(p, tint, -36, -4)
    p.rod(oval(-29, 50, 8), 3, GOLD)


def throwing_star(p, tint):
    for _ in p.around(4, 15):
        p.shape("M-16 -10Q-22 -46 12 -66Q2 -36 18 -12Z", metal(tint, 0.6))
        p.shine("M0 -54Q-16 -38 -11 -20")
    p.disc(0, 0, 20, tint)
    p.disc(0, 0, 7, PAPER)


def nails(p, tint):
    for x, y in ((-32, -14), (30, 18), (0, 0)):
        with p.at(x, y, turn=28):
            p.shape(mirrored("M0 -44L7 -44L6 16L0 58"), metal(tint, 0.65))
            p.wash("M0 -44L7 -44L6 16L0 56Z", INK, 0.2)
            p.disc(0, -45, 14, tint, 6)


@diagonal
def needle_tube(p, tint):
    p.brush("M0 -46L0 -92M-9 -46L-20 -84M9 -46L20 -84M-15 -44L-36 -70M15 -44L36 -70", 3.5)
    p.box(-18, -32, 18, 66, tint, 5)
    p.shine("M-10 -16L-10 50")
    p.box(16, 26, 27, 38, IRON)
    p.box(-21, -38, 21, -24, GOLD, 4)
    p.box(-21, 56, 21, 70, GOLD, 4)
    blossom(p, 1, 14, 0.38, light(GOLD))


def collar(p, colour):
    p.wash("M-14 -54L14 -54L0 -32Z", INK, 0.8)
    p.rod("M-14 -53L2 -28", 5, colour)
    p.rod("M14 -53Q4 -26 -20 -6", 5, colour)


def cloth_jacket(p, tint):
    p.shape(mirrored("M0 -54L16 -54Q40 -48 46 -34L66 10L48 20L31 -12L37 54Q18 60 0 58"), tint)
    collar(p, PAPER)
    p.box(-32, 8, 32, 19, dark(tint))
    p.brush("M-4 18L-12 44M2 18L8 40M-22 26L-25 52M22 26L25 52", 3.5)


def cuirass(p, tint):
    p.shape(mirrored("M0 -38Q14 -38 17 -56L36 -50Q32 -20 44 -12L36 24L45 54Q22 64 0 62"), tint)


def leather_vest(p, tint):
    cuirass(p, tint)
    p.line("M0 -38L0 62")
    p.line("M-7 -30L7 -20L-7 -10L7 0L-7 10M7 -30L-7 -20L7 -10L-7 0L7 10", 2, STRAW)
    for _ in p.both_sides():
        p.rod("M37 -50Q33 -22 44 -13", 7, PAPER)
        for y in (-14, 2, 42):
            p.dot(24, y, 2.6, GOLD)
    p.box(-38, 18, 38, 30, WOOD)
    p.box(-8, 16, 8, 32, GOLD)


def robe(p, tint):
    p.shape(mirrored("M0 -54L16 -54Q46 -50 68 -22L62 34Q40 34 26 -4L38 62Q18 68 0 66"), tint)
    for _ in p.both_sides():
        p.rod("M67 -21L61 32", 4, GOLD)
        p.brush("M28 -34L26 -4M44 -26Q48 0 50 20", 2.4, INK, 0.6)
    collar(p, GOLD)
    cloud(p, -2, 46, 0.42, light(tint, 0.7))
    p.box(-26, -4, 26, 7, GOLD)
    tassel(p, 20, 5, RED, 0, 0.7)


def scale_armour(p, tint):
    cuirass(p, dark(tint))
    for row, y in enumerate(range(44, -30, -12)):
        for x in range(-28 + row % 2 * 7, 29, 14):
            p.wash(f"M{x - 7} {y}C{x - 8} {y + 19} {x + 8} {y + 19} {x + 7} {y}Z", light(tint, 0.1 + row * 0.06))
            p.line(f"M{x - 7} {y}C{x - 8} {y + 19} {x + 8} {y + 19} {x + 7} {y}", 1.1)
    p.rod("M-18 -54Q-14 -32 0 -32Q14 -32 18 -54", 6, GOLD)
    p.box(-38, 20, 38, 29, GOLD)


def plate_armour(p, tint):
    p.glow(0, 0, 78, tint, 0.4)
    cuirass(p, tint)
    for _ in p.both_sides():
        p.shape("M5 26L38 24L50 58Q30 68 9 62Z", metal(tint, 0.6))
        p.line("M7 39L42 35M8 51L46 47M20 28L24 63M31 27L38 61", 1.1)
        p.shape("M40 -30L62 -30L68 -6Q56 0 45 -6Z", tint)
        p.shape("M26 -52Q50 -60 68 -44Q62 -38 66 -24Q40 -16 26 -52Z", GOLD)
    p.rod("M-18 -54Q-14 -34 0 -34Q14 -34 18 -54", 6, RED)
    p.disc(0, -8, 19, GOLD)
    bead(p, 0, -8, 12, STEEL)
    p.box(-38, 17, 38, 28, RED)


def numbered(stem, *drawings):
    return {f"{stem}{number}": draw for number, draw in enumerate(drawings, 1)}


FORMS = {
    **numbered("jian", plain_sword, tasselled_sword, jewelled_sword, broad_sword, wavy_sword),
    **numbered("dao", plain_sabre, oxtail_sabre, ringed_sabre, crescent_sabre, ghost_sabre),
    **numbered("qiang", plain_spear, hooked_spear, snake_spear, halberd),
    **numbered("gun", wooden_staff, bamboo_staff, capped_staff, spiked_staff, monk_staff),
    **numbered("quan", hand_wraps, glove, plated_gauntlet, claws),
    **numbered("anqi", dart, needles, flying_knives, throwing_star, nails, needle_tube),
    **numbered("jia", cloth_jacket, leather_vest, robe, scale_armour, plate_armour),
}
