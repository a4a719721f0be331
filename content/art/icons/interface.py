"""The pictures of the interface: activities, navigation, grade frames and title plaques."""
from functools import partial

import arms
import badges
import goods
import materials
from colours import (BLUE, BROWN, GOLD, GREEN, INK, IRON, ORANGE, PAPER, RED, SKIN, STEEL, STONE, STRAW, TEAL,
                     WHITE, WOOD, dark, light)
from motifs import bead, cloud, coin, flame, leaf, script, sitter, tassel
from pen import mirrored, oval, rectangle

GRADES = ("#969696", "#6fa96b", "#6ba3d2", "#9d66d8", "#e0b23e")


def enlarged(draw, scale=1.15):
    def larger(p):
        with p.at(scale=scale):
            draw(p)
    return larger


def anvil(p):
    p.shadow(60, 52)
    p.shape("M-66 4L52 4L52 22Q24 24 24 40L42 58L-34 58L-18 40Q-18 26 -34 24Q-56 20 -66 4Z", IRON)
    p.box(-30, -5, 20, 4, ORANGE)
    p.brush("M-30 -12L-52 -30M-38 -4L-62 -12M-20 -16L-28 -42", 5, ORANGE)
    with p.at(8, -34, turn=-18):
        p.rod("M0 0L58 0", 7, BROWN)
        p.box(-13, -22, 13, 22, STEEL, 4)


def furnace(p):
    goods.steam(p, 0, -32)
    for _ in p.both_sides():
        p.rod("M26 36Q42 48 36 64", 8, dark(GOLD))
        p.rod("M42 4Q62 0 56 -26", 5, dark(GOLD))
    p.shape(mirrored("M0 -12L42 -12C58 26 34 48 0 48"), dark(GOLD, 0.2))
    p.shape(mirrored("M0 -44Q10 -42 7 -34Q34 -30 44 -12L0 -10"), GOLD)
    p.disc(0, 18, 18, INK)
    with p.at(0, 18, 0.27):
        flame(p, ORANGE, GOLD)


def scissors(p):
    with p.at(0, 12, 0.85):
        materials.cloth_bolt(p, TEAL)
    with p.at(8, 4, turn=24):
        for _ in p.both_sides():
            p.shape("M-8 10L22 -62Q20 -20 2 12Z", STEEL)
            p.rod("M-3 10C-44 26 -24 66 -8 46Q-2 34 -3 10", 4, RED)
        p.disc(0, 0, 3.5, GOLD)


def pickaxe(p):
    with p.at(16, 28, 0.68):
        materials.veined_rock(p, GOLD)
    with p.at(-8, -6, turn=32):
        p.rod("M0 -50L0 70", 8, BROWN)
        p.shape(mirrored("M0 -56Q36 -54 56 -26Q28 -42 0 -39"), STEEL)


def basket(p):
    for x, turn in ((-20, -36), (20, 38), (0, 0)):
        leaf(p, x, -2, turn, 1.25)
    for x, y in ((-18, -10), (20, -12)):
        bead(p, x, y, 9, RED)
    p.shape(mirrored("M0 0L48 0Q48 40 32 60L0 62"), STRAW)
    p.line("M-46 20L46 20M-41 40L41 40M-28 2L-20 60M-9 2L-7 61M9 2L7 61M28 2L20 60", 1.6, WOOD)
    p.rod("M-49 0L49 0", 7, BROWN)


@arms.diagonal
def bow(p, tint):
    p.line("M-70 6L0 46L70 6", 1.8)
    p.rod("M-76 0Q-62 12 -52 -8Q-36 -38 0 -30Q36 -38 52 -8Q62 12 76 0", 7, tint)
    p.rod("M0 56L0 -58", 3, STRAW)
    p.shape(mirrored("M0 -80L9 -56L0 -60"), STEEL)
    p.shape(mirrored("M0 34L10 46L10 66L0 56"), RED)


def steelyard(p):
    p.line("M-30 -38L-58 28M-30 -38L-2 28M42 -46L42 -6", 1.8)
    p.rod("M-10 -42C-30 -76 10 -76 -10 -42", 2.5, RED)
    p.rod("M-52 -36L66 -49", 6, WOOD)
    p.shape("M36 -8L48 -8L56 20L28 20Z", IRON)
    with p.at(-30, 14, 0.42):
        goods.sycee(p, GOLD)
    p.shape("M-66 28L6 28Q-2 50 -30 50Q-58 50 -66 28Z", dark(GOLD, 0.2))


def notice_board(p):
    p.rod("M-44 -40L-44 64M44 -40L44 64", 7, WOOD)
    p.box(-52, -38, 52, 40, BROWN)
    p.shape(mirrored("M0 -62L44 -62Q52 -46 68 -44L62 -36L0 -36"), IRON)
    p.box(-40, -26, 6, 32, PAPER)
    p.text(-17, 2, 36, "赏", RED)
    p.box(14, -22, 42, 22, WHITE)
    script(p, 28, -9, 18, "告示")


def finger(p):
    with p.at(-6, 0, turn=-24):
        p.shape("M-13 -62Q-3 -78 7 -62L8 -18Q18 -28 24 -14Q36 -20 39 -5Q52 -8 52 8Q52 34 40 48L-4 48"
                "Q-22 30 -38 4Q-34 -12 -13 12Z", SKIN)
        p.brush("M8 -18L8 4M24 -14L24 6M39 -5L38 10", 3)
        p.box(-10, 46, 46, 66, RED, 4)


def signpost(p):
    p.shadow(64, 36)
    p.rod("M0 -62L0 62", 9, WOOD)
    p.shape("M-36 -52L42 -52L62 -36L42 -20L-36 -20Z", STRAW)
    p.shape("M36 -8L-42 -8L-62 8L-42 24L36 24Z", BROWN)
    p.brush("M-24 -36L38 -36M24 8L-38 8", 5)
    leaf(p, 6, 62, 50, 0.6)
    leaf(p, -6, 62, -50, 0.5)


def split_plaque(p):
    for side, word in ((-1, "武"), (1, "馆")):
        with p.at(side * 7, -4, turn=side * 14):
            with p.at(flip=side < 0):
                p.shape("M2 -32L62 -32L62 32L-2 32L7 14L-3 0L8 -14Z", dark(RED, 0.3))
                p.line("M10 -25L55 -25L55 25L8 25", 2, GOLD)
            p.text(side * 31, 0, 38, word, light(GOLD, 0.3))
    p.brush("M0 -42L0 -70M-12 -46L-26 -66M12 -46L26 -66", 6, ORANGE)


def chisel(p):
    p.shadow(60, 58)
    p.box(-56, -6, 48, 58, STONE, 6)
    p.line("M-42 44L-42 10L-12 10L-12 44L-30 44L-30 24L-22 24M2 44L34 44L34 28", 4, light(GOLD, 0.3))
    with p.at(14, 18, turn=30):
        p.shape("M-7 0L-5 -46L5 -46L7 -8Z", STEEL)
        p.box(-9, -88, 9, -42, RED, 5)
    p.sparkle(6, 14, 14)


def cave(p):
    p.shape("M-70 58L-58 -6L-36 -26L-22 -62L6 -54L22 -64L46 -22L60 -10L70 58Z", light(dark(TEAL), 0.2))
    p.brush("M-22 -58L-26 -30M22 -60L26 -34M-56 0L-52 34M58 -4L54 30", 3.4)
    p.shape(mirrored("M0 -26C38 -24 42 20 42 58L0 58"), INK)
    p.glow(0, 18, 40, GOLD)
    with p.at(0, 24, 0.6):
        sitter(p, WHITE)


def bust(p, robe):
    p.shape(mirrored("M0 8L16 10Q52 18 56 62L0 62"), robe)
    p.shape("M-14 6L14 6L0 34Z", SKIN)
    p.rod("M-15 11L2 36M15 11Q6 36 -14 58", 5, PAPER)
    p.brush("M6 -54Q30 -66 42 -42", 7, RED)
    p.dot(0, -58, 12)
    p.disc(0, -18, 26, SKIN, 30)
    p.wash("M-28 -12C-36 -64 36 -64 28 -12Q22 -30 4 -36Q-18 -30 -28 -12Z", INK)
    p.line("M-10 -50L10 -50", 4, RED)
    p.brush("M-5 -20L-19 -24M5 -20L19 -24M-6 1Q0 4 6 1", 3)
    p.dot(-11, -14, 2.6)
    p.dot(11, -14, 2.6)


def wanderer(p):
    with p.at(14, 8, 0.8, 170):
        arms.plain_sword(p, RED)
    with p.at(0, 8, 0.92):
        bust(p, IRON)
    with p.at(0, -34, 0.95):
        p.shape(mirrored("M0 -32Q24 -8 62 8Q34 19 0 17"), STRAW)
        p.line("M0 -32L-32 14M0 -32L0 17M0 -32L32 14", 1.4, WOOD)


def companions(p):
    for x, y, scale, robe in ((-34, -6, 0.66, RED), (34, -6, 0.66, GREEN), (0, 14, 0.82, BLUE)):
        with p.at(x, y, scale):
            bust(p, robe)


def vigour(p):
    with p.at(scale=1.12):
        flame(p, TEAL, light(GOLD, 0.2))


def lantern(p):
    p.line("M0 -72L0 -50", 2.5)
    tassel(p, 0, 34, GOLD, 0, 0.9)
    p.box(-20, -54, 20, 40, GOLD, 4)
    p.disc(0, -7, 52, RED, 39)
    p.glow(0, -7, 36, GOLD, 0.6)
    p.line(oval(0, -7, 34, 39) + oval(0, -7, 13, 39), 1.4, dark(RED))


def banner(p):
    p.shape("M-66 66L-38 40L-22 48L-6 44L24 66Z", STONE)
    p.shape("M-34 -56Q0 -62 18 -44Q38 -30 66 -34Q44 -4 14 -4Q-10 -2 -34 14Z", RED)
    p.disc(-6, -26, 12, GOLD)
    p.rod("M-36 -60L-36 48", 5, WOOD)
    p.disc(-36, -65, 6, GOLD)


def annals(p):
    with p.at(-4, 4, 0.95):
        goods.bamboo_slips(p, BROWN)
    with p.at(32, 0, 0.95, 24):
        goods.writing_brush(p, RED)


def gossip(p):
    p.shape("M8 -8C70 -16 80 44 46 48L54 64L30 50C-12 54 -24 2 8 -8Z", light(TEAL, 0.2))
    p.shape("M-14 -56C52 -58 54 18 -16 18L-48 38L-40 12C-82 -6 -72 -54 -14 -56Z", WHITE)
    for x in (-38, -14, 10):
        p.dot(x, -19, 6)


def cog(p):
    for _ in p.around(8):
        p.box(-11, -62, 11, -36, BROWN, 3)
    p.disc(0, 0, 46, BROWN)
    p.line(oval(0, 0, 34), 1.6)
    p.disc(0, 0, 18, PAPER)


def question(p):
    p.disc(0, 0, 60, PAPER)
    p.brush("M-22 -16C-22 -50 36 -44 20 -10Q14 -2 2 4Q-2 10 0 22", 14, RED)
    p.dot(0, 36, 7, RED)


def back(p):
    p.brush("M-36 4Q0 -20 30 -58M-36 -4Q0 20 30 58", 19)


def close(p):
    p.brush("M-44 -46Q-4 -8 48 48M46 -46Q6 0 -48 48", 18)


def shadow_play(p):
    p.box(-62, -46, 62, 46, WOOD, 6)
    p.wash(rectangle(-53, -37, 53, 37, 3), light(GOLD, 0.65))
    p.shape("M-16 -24L26 0L-16 24Z", RED)
    p.rod("M-44 48L-50 60M44 48L50 60", 6, WOOD)


def padlock(p):
    p.rod("M-26 -4L-26 -30C-26 -66 26 -66 26 -30L26 -4", 9, STEEL)
    p.shape(mirrored("M0 -12L44 -12Q58 -8 54 14Q58 48 28 50Q12 52 0 60"), GOLD)
    p.dot(0, 14, 8)
    p.wash("M-3 14L3 14L6 38L-6 38Z", INK)


def open_book(p):
    p.shape(mirrored("M0 -34L68 -36L68 48L0 54"), BLUE)
    for _ in p.both_sides():
        p.shape("M0 -36Q28 -56 61 -44L61 38Q28 28 0 48Z", light(PAPER))
    for x, words in ((44, "气沉丹田"), (22, "意守玄关"), (-22, "以柔克刚"), (-44, "后发先至")):
        script(p, x, -30, 16, words)


def lens(p):
    p.rod("M20 20L56 56", 13, WOOD)
    p.disc(-12, -12, 46, GOLD)
    p.disc(-12, -12, 36, light(TEAL, 0.65))
    p.shine("M-38 -10Q-36 -36 -12 -39", 7)


def exchange(p):
    for i in p.around(2):
        p.shape("M-54 -4C-50 -46 -6 -52 24 -42L28 -60L60 -20L12 -8L18 -24Q-28 -38 -54 -4Z", (RED, TEAL)[i])


def workbench(p):
    with p.at(-22, -10, 0.72):
        furnace(p)
    with p.at(20, 22, 0.7):
        anvil(p)


def mountain_retreat(p):
    p.dot(0, -14, 52, GOLD, 0.4)
    with p.at(0, -10, 0.9):
        sitter(p, ORANGE)
    cloud(p, -2, 48, 0.85)


def grade_frame(p, grade):
    """The ground of an item's cell. Each grade adds ornament, so colour is not the only sign of it."""
    colour = GRADES[grade]
    p.graded_wash(rectangle(-77, -77, 77, 77, 12), light(colour, 0.55))
    p.glow(0, 0, 74, WHITE, 0.75)
    p.line(rectangle(-76, -76, 76, 76, 12), 4.5, dark(colour, 0.18))
    if grade >= 1:
        p.line(rectangle(-70, -70, 70, 70, 7), 1.1, dark(colour, 0.1))
    for _ in p.around(4):
        if grade >= 2:
            p.line("M-70 -52L-60 -52L-60 -60L-52 -60L-52 -70", 2, dark(colour, 0.15))
        if grade >= 3:
            p.wash("M-77 -54L-77 -66Q-77 -77 -66 -77L-54 -77Z", dark(colour, 0.18))
        if grade >= 4:
            p.wash("M-11 -74L0 -80L11 -74L0 -66Z", RED)


def empty_frame(p):
    p.wash(rectangle(-76, -76, 76, 76, 12), INK, 0.06)
    p.line(rectangle(-76, -76, 76, 76, 12), 2, INK, 0.25)
    for _ in p.around(4):
        p.line("M-66 -50L-66 -66L-50 -66", 2, INK, 0.15)


def plaque(p, rank, worn):
    colour = (dark(GREEN, 0.25), dark(BLUE, 0.25), dark(RED, 0.15))[rank]
    trim = GOLD if worn else light(colour, 0.2)
    board = mirrored("M0 -56L196 -56Q198 -40 214 -38Q214 -14 230 0Q214 14 214 38Q198 40 196 56L0 56")
    p.wash(board, dark(colour, 0.1) if worn else light(colour, 0.82))
    p.line(board, 2.6)
    p.line(mirrored("M0 -47L189 -47Q193 -34 205 -31Q206 -12 217 0Q206 12 205 31Q193 34 189 47L0 47"), 2.4, trim)
    for _ in p.both_sides():
        if rank == 0:
            p.disc(194, 0, 5, trim)
        else:
            cloud(p, 184, 42 if rank == 2 else 2, 0.42, trim)
        if rank == 2:
            cloud(p, 184, -44, 0.42, trim)
            p.shape("M0 -66Q14 -66 18 -58Q34 -62 46 -55L0 -50Z", trim)


ACTIVITIES = {
    "练功": enlarged(badges.breathing), "练武": enlarged(badges.wooden_dummy), "生产": workbench, "买卖": steelyard,
    "采集": basket, "委托": notice_board, "挖矿": pickaxe, "采药": partial(materials.ginseng, tint=STRAW),
    "打猎": partial(bow, tint=WOOD), "锻造": anvil, "炼丹": furnace, "裁缝": scissors, "前往": signpost,
    "踢馆": split_plaque, "铭刻": chisel, "修行": mountain_retreat, "侠客": wanderer, "行动力": vigour,
}
NAVIGATION = {
    "finger": finger,
    "hero": partial(bust, robe=BLUE), "bag": partial(goods.bundle, tint=BROWN),
    "arts": partial(goods.manual, tint=BLUE, emblem=goods.EMBLEMS["jian"]),
    "map": partial(goods.treasure_map, tint=GREEN), "team": companions, "activity": lantern, "goal": banner,
    "mail": partial(goods.letter, tint=RED), "chronicle": annals, "rumour": gossip, "options": cog, "help": question,
    "back": back, "close": close, "coin": partial(coin, x=0, y=0, radius=62), "action": vigour,
    "advert": shadow_play, "lock": padlock, "meridian": enlarged(badges.channels), "seclusion": cave,
    "engrave": chisel, "book": open_book, "search": lens, "swap": exchange,
    "heart": enlarged(badges.heart), "heart_empty": enlarged(partial(badges.heart, colour=PAPER)),
}
