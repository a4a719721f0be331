"""Round badges: the chains of sects and styles, and the states of a fighter."""
from functools import partial

import arms
from colours import (BLUE, BROWN, GOLD, GREEN, ICE, INK, IRON, ORANGE, PAPER, PINK, PURPLE, RED, SILVER, SKIN, STEEL,
                     STONE, STRAW, TEAL, WHITE, WOOD, dark, light)
from motifs import arrow, bead, blossom, cloud, drop, fist, flame, leaf, palm, rays, sitter, swirl, taiji
from pen import mirrored, oval, rectangle, star


def round_badge(p, colour, emblem):
    p.disc(0, 0, 74, colour)
    p.dot(0, 0, 64, light(colour, 0.78))
    p.line(oval(0, 0, 64), 1.4, dark(colour))
    with p.at(scale=0.88):
        emblem(p)


def state_badge(p, colour, emblem, harmful):
    """Boons are round and gold-rimmed, harms square and dark: they can be told apart at any size."""
    if harmful:
        p.box(-72, -72, 72, 72, dark(RED, 0.45), 20)
        p.wash(rectangle(-62, -62, 62, 62, 14), light(colour, 0.6))
    else:
        p.disc(0, 0, 74, GOLD)
        p.dot(0, 0, 64, light(colour, 0.72))
    with p.at(scale=0.9):
        emblem(p)


def temple_bell(p):
    p.rod(oval(0, -46, 9), 4, GOLD)
    p.shape(mirrored("M0 -42C36 -42 28 14 44 42Q32 50 22 43Q10 52 0 46"), GOLD)
    p.line("M-26 -20Q0 -14 26 -20M-34 22Q0 30 34 22M-12 -16L-14 25M12 -16L14 25", 2)
    p.disc(0, 6, 6, RED)


def alms_bowl(p):
    with p.at(0, -6, 0.68):
        arms.bamboo_staff(p, GREEN)
    p.shape(mirrored("M0 4L46 4Q42 36 18 44L18 51L0 52"), BROWN)
    p.disc(0, 4, 46, STRAW, 11)
    p.brush("M14 14L8 24L16 30L12 40", 3.4)


def dipper(p):
    p.disc(0, 0, 60, dark(BLUE))
    stars = ((-44, -18), (-24, -26), (-8, -14), (6, 2), (4, 28), (32, 32), (42, 2))
    p.line("M" + "L".join(f"{x} {y}" for x, y in stars), 2.5, PAPER)
    for x, y in stars:
        p.disc(x, y, 6.5, GOLD)


def peaks(p):
    p.shape("M6 36L26 -30L38 -22L56 30Z", light(TEAL, 0.2))
    p.shape("M-54 32L-38 -14L-26 -4L-14 -58L4 -52L26 40Z", dark(TEAL, 0.2))
    p.brush("M-10 -50L-6 -14L-16 16M2 -30L8 6", 3.5)
    cloud(p, -2, 38, 0.75)


def crane(p):
    p.line("M-4 22L-2 60M6 22L20 38L2 42", 2.6)
    p.shape("M24 0Q54 8 56 30Q36 26 18 20Z", INK)
    p.shape("M-26 -50Q-10 -56 -10 -40Q-12 -28 -22 -12C0 -24 32 -14 42 16C14 32 -34 26 -34 -4Q-32 -20 -21 -38L-28 -41Z",
            WHITE)
    p.brush("M-26 -46L-52 -38M-12 -2Q4 18 32 12", 4.5)
    p.dot(-19, -51, 5, RED)


def tomb_gate(p):
    p.shape(mirrored("M0 -50Q46 -48 46 0L46 44L0 44"), STONE)
    p.shape(mirrored("M0 -30Q26 -28 26 2L26 44L0 44"), INK)
    p.line("M0 -50L0 -30M30 -38L18 -23M-30 -38L-18 -23M46 0L26 2M-46 0L-26 2M46 22L26 22M-46 22L-26 22", 1.8)
    p.glow(0, 6, 24, GOLD)
    p.box(-5, 18, 5, 44, WHITE)
    drop(p, 0, 4, 0.24, ORANGE)


def crescent(p, colour=SILVER):
    p.shape("M14 -52C-64 -52 -66 54 10 54Q36 52 50 28C-6 50 -38 -22 14 -52Z", colour)


def sun_and_moon(p):
    crescent(p, GOLD)
    with p.at(18, -8):
        rays(p, 10, 24, 38, RED)
        p.disc(0, 0, 21, RED)


def scorpion(p):
    for _ in p.both_sides():
        p.line("M10 4L32 0L42 12M10 12L30 14L38 28M8 20L24 28L28 42", 3.5)
        p.rod("M8 -8L30 -16L30 -30", 5, PURPLE)
        p.shape("M30 -24C12 -32 16 -50 24 -54L29 -38L38 -52C48 -42 44 -28 30 -24Z", PURPLE)
    for x, y in ((-24, 48), (-13, 53), (-2, 48), (0, 36)):
        p.disc(x, y, 7, PURPLE)
    p.shape("M-28 52Q-44 42 -36 28L-22 42Z", RED)
    p.disc(0, 6, 15, PURPLE, 27)
    p.line("M-14 0L14 0M-14 11L14 11M-11 21L11 21", 1.6)


def holy_fire(p):
    with p.at(0, -16, 0.74):
        flame(p)
    p.shape(mirrored("M0 18L42 18Q36 38 12 42L22 56L0 56"), GOLD)


def camel(p):
    p.dot(26, -36, 14, ORANGE)
    p.shape("M-56 -24L-42 -34L-30 -30Q-32 -4 -22 -6Q-12 -38 2 -10Q16 -38 30 -8Q46 -4 42 18L42 50L34 50L30 22"
            "Q8 28 -10 22L-12 50L-20 50L-22 16Q-44 12 -43 -18L-54 -17Z", WHITE)
    p.shape("M-6 -12L10 -12L12 14L-8 14Z", RED)
    p.dot(-42, -27, 2)


def straw_hat(p):
    p.line("M-22 8Q-4 40 2 38Q10 36 22 8M2 38L-6 56M2 38L12 54", 3, RED)
    p.shape(mirrored("M0 -44Q24 -14 60 4Q34 22 0 21"), STRAW)
    p.line("M0 -44L-32 16M0 -44L-10 20M0 -44L12 20M0 -44L34 16M-34 -12Q0 2 34 -12", 1.4, WOOD)


def pagoda(p):
    p.rod("M0 -62L0 -40", 2, GOLD)
    for y, half in ((26, 26), (-2, 20), (-28, 14)):
        p.box(-half, y, half, y + 26, PAPER)
        p.wash(rectangle(-5, y + 11, 5, y + 26, 4), INK)
        p.shape(mirrored(f"M0 {y - 14}Q{half} {y + 2} {half + 20} {y - 4}Q{half + 12} {y + 8} 0 {y + 6}"), RED)


def dragon(p):
    body = "M6 -26C46 -40 52 4 8 6C-40 6 -40 48 0 46Q28 44 40 30"
    p.line("M-22 22L-44 12M-44 12L-54 16M-44 12L-50 4M22 4L34 18M34 18L44 16M34 18L32 27", 4)
    p.rod(body, 15, TEAL)
    p.line(body, 2, GOLD)
    p.shape("M34 28L50 10L48 26L58 26L42 38Z", GOLD)
    p.rod("M-6 -38L8 -56M2 -48L14 -48M-16 -40L-10 -58", 2.5, GOLD)
    p.shape("M12 -36Q-8 -48 -22 -36L-44 -36L-48 -26L-24 -22L-40 -14Q-14 -4 4 -14L16 -12L10 -22L20 -26Z", TEAL)
    p.disc(-15, -31, 3.5, WHITE)
    p.brush("M-44 -30Q-62 -22 -52 -2", 3)


def mighty_fist(p):
    rays(p, 12, 48, 68, RED, 8)
    with p.at(scale=0.85):
        fist(p)


def waves(p):
    p.shape("M-54 22C-40 18 -38 -44 10 -44C40 -44 46 -10 24 -6C28 -26 -2 -26 -2 -2C0 22 34 26 54 14"
            "C42 62 -38 64 -54 22Z", BLUE)
    p.brush("M12 -35C-24 -32 -24 20 -40 30M-12 0Q-8 38 34 34", 5, WHITE)


def swallow(p):
    p.shape("M-46 -22L-34 -26Q-22 -36 -10 -22Q8 -54 50 -52Q22 -36 12 -8L22 12L60 26L26 24L38 56L10 22L-6 12"
            "Q-22 30 -22 58Q-44 22 -26 -4Q-36 -12 -36 -18Z", dark(BLUE))
    p.wash("M-34 -18Q-8 -14 12 20Q-22 6 -34 -18Z", WHITE)
    p.dot(-31, -16, 4, RED)
    p.dot(-26, -24, 2, WHITE)


def masks(p):
    for x, turn, colour in ((18, 16, BLUE), (-16, -14, WHITE)):
        with p.at(x, 0, turn=turn):
            p.shape(mirrored("M0 -44C42 -44 36 30 0 46"), colour)
            for _ in p.both_sides():
                p.wash("M4 0Q8 -28 27 -24Q28 6 4 0Z", RED)
                p.brush("M6 -6L23 -14", 7)
            p.brush("M-11 22Q0 32 11 22", 5)


def pierced_mark(p):
    p.disc(0, 0, 46, RED)
    p.dot(0, 0, 33, PAPER)
    p.dot(0, 0, 19, RED)
    with p.at(24, -24, 0.55, 180):
        arms.dart(p, IRON)


def return_stroke(p):
    p.shape("M-40 46C50 54 66 -36 -10 -34L-10 -54L-54 -22L-10 8L-10 -12C36 -14 34 34 -40 46Z", ORANGE)


def sun(p):
    for _ in p.around(10):
        p.shape("M-9 -32Q-10 -48 4 -62Q2 -46 10 -32Z", ORANGE)
    bead(p, 0, 0, 32, RED)


def dark_moon(p):
    crescent(p, dark(PURPLE, 0.2))
    p.sparkle(24, -10, 17)


def talon(p):
    p.rod("M0 -54L0 -12", 17, GOLD)
    for x, turn in ((-4, 42), (4, -42), (0, 0)):
        with p.at(x, -14, turn=turn, flip=turn > 0):
            p.shape("M0 36Q14 54 -6 70Q22 62 14 34Z", IRON)
            p.rod("M0 0Q12 16 7 36", 11, GOLD)
    p.line("M-7 -44L7 -44M-7 -34L7 -34M-7 -24L7 -24", 1.6)


def snake(p):
    p.rod("M-4 -34C44 -46 42 -2 4 6C-50 14 -40 48 4 44Q36 42 46 22", 13, GREEN)
    p.line("M-34 -28L-48 -22L-54 -26M-48 -22L-51 -15", 2.6, RED)
    p.shape("M6 -42Q-16 -56 -38 -30Q-14 -14 6 -27Z", GREEN)
    p.disc(-18, -37, 3, GOLD)


def skull(p):
    p.shape(mirrored("M0 -48C50 -48 52 8 26 20L24 44L0 47"), light(GREEN, 0.45))
    for _ in p.both_sides():
        p.wash(oval(17, -6, 11, 13), INK)
        p.line("M8 31L8 45", 2.5)
    p.wash("M0 8L7 22L-7 22Z", INK)


def snowflake(p):
    for width, colour in ((10, dark(BLUE)), (5.5, ICE)):
        for _ in p.around(6):
            p.line("M0 0L0 -56M-14 -46L0 -33L14 -46", width, colour)
    p.shape(star(6, 18, 11), WHITE)


def broken_sword(p):
    with p.at(turn=40):
        p.shape("M-10 26L-10 -2L-2 4L3 -6L10 0L10 26Z", STEEL)
        arms.grip(p, RED, 30, 60)
        p.box(-22, 24, 22, 33, GOLD, 4)
        with p.at(-4, -16, turn=-28):
            p.shape("M-10 0L-10 -34L0 -50L10 -34L10 2L3 -4L-2 6Z", STEEL)
        p.brush("M16 -8L42 -18M16 2L40 8M-16 0L-42 2", 6, ORANGE)


def breathing(p):
    p.glow(0, 0, 66, TEAL)
    sitter(p, WHITE)


def shield(p, colour=GOLD):
    p.shape(mirrored("M0 -54Q20 -40 44 -42C48 10 32 40 0 58"), colour)
    p.line(mirrored("M0 -42Q18 -31 35 -32C36 8 24 32 0 47"), 2, dark(colour, 0.5))
    bead(p, 0, 0, 14, RED)


def lightning(p):
    p.shape("M20 -60L-36 8L-6 10L-20 60L38 -14L8 -14Z", GOLD)


def wooden_dummy(p):
    p.box(-36, 48, 36, 58, STONE)
    p.rod("M0 -22L-42 -34M0 -18L42 -30M0 6L-40 8M0 22L28 26L34 42", 8, WOOD)
    p.box(-15, -56, 15, 50, BROWN, 8)
    p.line("M-15 -8L15 -5M-15 -2L15 1M-15 4L15 7", 3.5, STRAW)


def crossed_sabres(p):
    for _ in p.both_sides():
        with p.at(scale=0.74):
            arms.oxtail_sabre(p, RED)


def boot(p):
    p.shape("M-20 -46L18 -46L16 8Q30 22 52 16Q56 36 40 42L-24 42Q-16 0 -20 -46Z", IRON)
    p.box(-25, 36, 44, 46, WHITE, 4)
    p.box(-23, -50, 21, -38, RED)


def swift_boot(p):
    p.brush("M-22 -22L-60 -22M-22 0L-66 0M-24 22L-56 22", 9, TEAL)
    with p.at(4, 0, 0.92, 12):
        boot(p)


def bound_boot(p):
    boot(p)
    p.rod("M-24 -22L20 -14M-24 -4L20 -12M-24 0L20 6M-24 -4Q-50 0 -52 30", 6, STRAW)


def eye(p):
    p.shape("M-58 0Q0 -58 58 0Q0 54 -58 0Z", WHITE)
    p.disc(0, -1, 23, BLUE)
    bead(p, 0, -1, 11, INK)


def blinded_eye(p):
    eye(p)
    p.brush("M48 -50L-50 52", 20, RED)


def heart(p, colour=RED):
    p.shape(mirrored("M0 -26C16 -64 68 -46 54 -2Q42 28 0 54"), colour)
    p.shine("M-20 -36Q-46 -36 -43 -8", 7)


def torn_heart(p):
    heart(p)
    p.brush("M2 -30L-10 -6L10 8L-4 28L0 54", 10)


def parted_bone(p):
    for turn in (38, 232):
        with p.at(turn=turn):
            p.shape("M-9 -8L-9 -38C-30 -46 -14 -70 0 -56C14 -70 30 -46 9 -38L9 -12L3 -6L-2 -13Z", WHITE)
    p.brush("M-14 -12L-42 -34M14 12L42 34M-18 -2L-46 -6M18 2L46 8", 7, RED)


def sealed_point(p):
    with p.at(-16, 18):
        p.line(oval(0, 0, 32) + oval(0, 0, 20), 4, PURPLE)
        p.disc(0, 0, 9, RED)
    with p.at(22, -22, 0.85, 225):
        p.box(-24, -8, 22, 36, SKIN, 14)
        p.box(-20, -52, -6, 10, SKIN, 7)
        p.box(-6, -56, 8, 10, SKIN, 7)
        p.box(-25, 30, 23, 48, BLUE)


def weakened_sword(p):
    with p.at(-8, -4, 0.76):
        arms.broad_sword(p, STONE)
    arrow(p, 30, 28, 180, PURPLE, 1.4)


def channels(p):
    sitter(p, light(BLUE))
    p.line("M0 -14L0 40", 4, RED)
    for y in (-10, 10, 32):
        p.disc(0, y, 7, GOLD)


def gathered_qi(p):
    for _ in p.around(4, 45):
        arrow(p, 0, -44, 180, TEAL, 0.85)
    p.glow(0, 0, 36, GOLD)
    bead(p, 0, 0, 19, GOLD)


def peach_blossom(p):
    leaf(p, 0, 0, 132, 1.4)
    leaf(p, 0, 0, -42, 1.4)
    blossom(p, 0, 0, 1.5)


def yielding_palm(p):
    for _ in p.around(3):
        p.brush("M-40 -44Q10 -82 54 -24", 8, TEAL)
    with p.at(scale=0.8):
        palm(p, cuff=TEAL)


CHAINS = {
    "少林寺": (ORANGE, temple_bell), "武当派": (BLUE, partial(taiji, radius=54)), "丐帮": (BROWN, alms_bowl),
    "全真教": (TEAL, dipper), "华山派": (GREEN, peaks), "逍遥派": (TEAL, crane), "古墓派": (IRON, tomb_gate),
    "桃花岛": (PINK, peach_blossom), "日月神教": (dark(RED), sun_and_moon), "五毒教": (PURPLE, scorpion),
    "明教": (RED, holy_fire), "白驼山": (GOLD, camel), "江湖": (STONE, straw_hat), "天龙寺": (GOLD, pagoda),
    "青龙会": (dark(TEAL), dragon),
    "刚猛": (RED, mighty_fist), "阴柔": (BLUE, waves), "灵动": (GREEN, swallow), "千变": (PURPLE, masks),
    "御气": (TEAL, partial(swirl, colour=TEAL, arms=4)), "致命": (dark(RED), pierced_mark),
    "反击": (BROWN, return_stroke), "纯阳": (GOLD, sun), "玄阴": (dark(PURPLE), dark_moon), "擒拿": (BROWN, talon),
    "剧毒": (dark(GREEN), snake), "寒冰": (BLUE, snowflake), "烈焰": (ORANGE, flame), "破招": (IRON, broken_sword),
    "化劲": (TEAL, yielding_palm), "调息": (GREEN, breathing), "护体": (GOLD, shield),
    "突袭": (IRON, partial(arms.flying_knives, tint=RED)), "基础": (STONE, wooden_dummy),
}
BOONS = {
    "猛攻": (RED, crossed_sabres), "坚守": (BLUE, partial(shield, colour=BLUE)), "神速": (PURPLE, lightning),
    "神行": (GREEN, swift_boot), "专注": (GOLD, eye), "聚气": (TEAL, gathered_qi), "通脉": (GREEN, channels),
}
HARMS = {
    "内伤": (PINK, torn_heart), "脱臼": (BROWN, parted_bone), "封穴": (STONE, sealed_point),
    "目盲": (IRON, blinded_eye), "中毒": (PURPLE, skull), "散攻": (STONE, weakened_sword),
    "缚足": (BROWN, bound_boot), "寒气": (BLUE, snowflake), "烈火": (GOLD, flame),
}
