"""Books, drawings, the gentle arts, tea, wine and a traveller's belongings."""
from functools import partial

import arms
import materials
from colours import BLUE, BROWN, GOLD, GREEN, INK, IRON, PAPER, RED, STRAW, TEAL, WHITE, WOOD, dark, light, mix
from motifs import bead, blossom, cloud, coin, fist, leaf, script, sitter, tassel
from pen import mirrored, oval, rectangle

# What stands for each class of martial art or gear, wherever one is shown.
EMBLEMS = {
    "quan": fist,
    "dao": partial(arms.oxtail_sabre, tint=RED),
    "jian": partial(arms.tasselled_sword, tint=BLUE),
    "qiang": partial(arms.plain_spear, tint=BROWN),
    "gun": partial(arms.capped_staff, tint=RED),
    "anqi": partial(arms.throwing_star, tint=IRON),
    "neigong": partial(sitter, robe=TEAL),
    "jia": partial(arms.leather_vest, tint=BROWN),
    "dan": partial(materials.gourd, tint=GOLD),
}
MARTIAL_CLASSES = {"quan": "拳", "dao": "刀", "jian": "剑", "qiang": "枪", "gun": "棍", "anqi": "暗器", "neigong": "内功"}


def book_cover(p, tint):
    p.shape("M-50 58L-44 67L56 67L56 -56L50 -64Z", PAPER)
    p.line("M-44 63L53 63L53 -56", 0.8)
    p.box(-52, -65, 50, 59, tint, 3)
    p.wash(rectangle(-51, -64, -39, 58), INK, 0.2)
    p.line("M-39 -64L-39 58M-51 -46L-39 -46M-51 -17L-39 -17M-51 12L-39 12M-51 41L-39 41", 1.7, PAPER)


def medallion(p):
    p.dot(5, -2, 39, PAPER)
    p.line(oval(5, -2, 39), 1.4, dark(GOLD, 0.2))


def cover_emblem(p, emblem):
    with p.at(5, -2, 0.58):
        emblem(p)


def manual(p, tint, emblem):
    with p.at(turn=-6, scale=0.95):
        book_cover(p, tint)
        medallion(p)
        cover_emblem(p, emblem)


def titled_book(p, tint, title):
    book_cover(p, tint)
    p.box(12, -57, 42, 6, PAPER)
    p.text(27, -39, 25, title[0])
    p.text(27, -12, 25, title[1])


def blueprint(p, tint, emblem):
    p.shape("M-54 -52L54 -56Q50 0 56 52L-52 56Q-58 0 -54 -52Z", light(mix(PAPER, tint, 0.2), 0.2))
    p.line("M-46 0L46 0M0 -44L0 46" + oval(0, 0, 38), 0.9, dark(tint, 0.2), 0.5)
    with p.at(scale=0.62):
        emblem(p)
    script(p, -41, -36, 15, "图样")
    p.wash(rectangle(33, 30, 45, 42), RED, 0.85)
    p.box(-61, -64, 61, -50, tint, 7)
    p.box(-59, 50, 63, 62, tint, 6)


def bamboo_slips(p, tint):
    with p.at(turn=-8):
        for x, words in zip(range(18, -63, -16), ("天地玄黄", "宇宙洪荒", "日月盈昃", "辰宿列张", "寒来暑往", "秋收冬藏")):
            p.box(x, -52 + x % 3, x + 15, 52 + x % 3, mix(STRAW, tint, 0.35))
            script(p, x + 8, -20, 14, words)
        p.box(34, -55, 60, 56, mix(STRAW, tint, 0.6), 7)
        p.line("M43 -54L43 55M52 -54L52 55")
        p.rod("M-57 -36L60 -36M-57 38L60 38", 2, tint)


@arms.diagonal
def zither(p, tint):
    for x in (-9, 9):
        tassel(p, x, -70, RED, -58, 0.9 + x / 60)
    p.shape(mirrored("M0 -80L20 -78L22 -62Q15 -54 24 -44L21 26Q13 36 19 46L16 76Q8 82 0 82"), mix(WOOD, tint, 0.7))
    p.line("".join(f"M{x * 4.2:.1f} -66L{x * 2.6:.1f} 78" for x in range(-3, 4)), 0.9, WHITE)
    p.box(-18, -70, 18, -64, IRON)
    for y in range(-38, 24, 12):
        p.dot(-17, y, 1.6, GOLD)


def zither_score(p, tint):
    with p.at(turn=-6, scale=0.95):
        titled_book(p, tint, "琴谱")
        with p.at(-6, 20, 0.5, 12):
            zither(p, WOOD)


@arms.diagonal
def flute(p, tint):
    tassel(p, 5, 30, RED, -45)
    p.box(-7.5, -88, 7.5, 88, tint, 4)
    for y in (-56, -22, -10, 2, 14, 46, 58):
        p.dot(0, y, 3)
    p.line("M-7 -76L7 -76M-7 -38L7 -38M-7 30L7 30M-7 76L7 76", 3, dark(GOLD, 0.1))


def go_board(p, tint):
    p.shadow(52, 64)
    for x in (-54, 38):
        p.box(x, 36, x + 16, 54, WOOD, 6)
    p.box(-66, 24, 66, 42, tint)
    p.shape("M-46 -44L46 -44L66 24L-66 24Z", mix(STRAW, tint, 0.25))
    p.line("".join(f"M{i * 13} -38L{i * 18} 18" for i in range(-3, 4))
           + "".join(f"M{-39 - i * 3.75} {-38 + i * 14}L{39 + i * 3.75} {-38 + i * 14}" for i in range(5)), 1)
    for i, (x, y) in enumerate(((-15, -24), (0, -11), (16, -11), (28, -24), (-33, 3), (17, 3))):
        p.disc(x, y, 6.5, WHITE if i % 2 else INK, 5)


def stone_bowl(p, tint):
    p.shadow(48, 54)
    p.shape(mirrored("M0 -26L38 -26C66 0 54 36 26 44L0 46"), tint)
    p.shine("M-40 -8Q-50 12 -34 28", 5)
    p.disc(0, -26, 38, dark(tint, 0.5), 13)
    for x, y in ((-20, -28), (18, -29), (-2, -35), (-8, -24), (10, -23)):
        p.disc(x, y, 10, WHITE, 6)
    p.disc(44, 50, 12, INK, 7)
    p.disc(-42, 52, 12, WHITE, 7)


def go_manual(p, tint):
    with p.at(turn=-6, scale=0.95):
        titled_book(p, tint, "棋谱")
        p.line("".join(f"M{i * 16 - 28} 0L{i * 16 - 28} 52M-34 {i * 14 + 14}L34 {i * 14 + 14}" for i in range(3)),
               1.3, light(tint, 0.6))
        for i, (x, y) in enumerate(((-28, 14), (-12, 28), (4, 28), (4, 44))):
            p.disc(x, y, 7, WHITE if i % 2 else INK)


def hanging_scroll(p, tint):
    p.line("M-22 -60L0 -73L22 -60", 1.6)
    p.box(-39, -60, 39, 62, tint)
    p.wash(rectangle(-30, -48, 30, 50), light(PAPER))
    p.rod("M-41 -60L41 -60", 3, WOOD)
    p.rod("M-47 64L47 64", 7, WOOD)


def hanging_calligraphy(p, tint):
    hanging_scroll(p, tint)
    p.text(3, -23, 42, "清")
    p.text(3, 20, 42, "风")
    p.wash(rectangle(-27, 37, -18, 46, 1), RED)


def hand_scroll(p, tint):
    p.box(-56, -38, 56, 38, tint)
    p.wash(rectangle(-52, -30, 52, 30), light(PAPER))
    for _ in p.both_sides():
        p.rod("M57 -50L57 50", 5, WOOD)
        p.box(48, -42, 66, 42, tint, 4)


def scroll_calligraphy(p, tint):
    with p.at(turn=-10):
        hand_scroll(p, tint)
        script(p, 26, -14, 28, "山高")
        script(p, -8, -14, 28, "水长")
        p.wash(rectangle(-40, 12, -30, 22, 1), RED)


def writing_brush(p, tint):
    p.rod("M0 -66L0 24", 7, tint)
    p.shape(mirrored("M0 24L6 24Q14 44 0 68"), PAPER)
    p.wash(mirrored("M0 46L8 42Q6 56 0 68"), INK)
    p.box(-6, 18, 6, 27, GOLD)


def inkstone(p, tint):
    p.shadow(56, 58)
    p.box(-58, 8, 46, 54, IRON, 14)
    p.box(-58, -4, 46, 42, mix(IRON, tint, 0.4), 14)
    p.wash(oval(-8, 19, 38, 15), INK)
    p.shine("M-34 16Q-24 8 -8 9", 3)
    with p.at(22, -22, 0.88, 42):
        writing_brush(p, tint)


def landscape(p, tint):
    with p.at(turn=-10):
        hand_scroll(p, tint)
        p.dot(28, -16, 6, RED, 0.85)
        p.wash("M-4 22Q14 -18 24 2Q34 -8 46 22Z", mix(TEAL, tint, 0.4), 0.5)
        p.graded_wash("M-46 24Q-36 -8 -28 0Q-16 -46 -4 -6Q6 -6 16 24Z", dark(mix(TEAL, tint, 0.4), 0.15))
        p.brush("M-28 0Q-16 -46 -4 -6M-16 -14L-20 14M4 26L40 25", 2.4)


def blossom_painting(p, tint):
    hanging_scroll(p, tint)
    p.brush("M-28 46L-6 14L-10 -8L14 -40M-6 14L24 4", 6)
    for x, y in ((10, -30), (-12, -8), (17, 6), (-10, 26)):
        blossom(p, x, y, 0.3, mix(RED, tint, 0.3))


def fan(p, tint):
    with p.at(0, 42):
        tassel(p, 0, 0, RED, -60, 0.8)
        for i in range(8):
            with p.at(turn=-49 + 14 * i):
                p.rod("M0 8L0 -44", 1.5, BROWN)
                p.shape("M-4.6 -38L-10.6 -86L10.6 -86L4.6 -38Z", light(tint, 0.35 + i % 2 * 0.25))
        p.brush("M-52 -46Q-20 -52 -4 -66Q14 -72 40 -62", 4)
        for x, y in ((-28, -56), (2, -68), (28, -62)):
            blossom(p, x, y, 0.25, RED)
        p.dot(0, 0, 3, GOLD)


def steam(p, x, y):
    with p.at(x, y):
        p.brush("M-12 0C-26 -14 0 -20 -12 -38M10 0C-4 -16 24 -24 10 -46", 4.5, INK, 0.35)


def tea_cup(p, tint):
    p.disc(0, 46, 58, dark(tint, 0.15), 12)
    p.shape(mirrored("M0 -10L48 -10Q44 30 18 39L18 46L0 48"), tint)
    p.disc(0, -10, 48, WHITE, 13)
    p.graded_wash(oval(0, -8, 39, 8), mix(GREEN, GOLD, 0.55))
    p.shine("M-37 6Q-32 24 -20 30")
    leaf(p, -6, 28, 62, 0.55, light(GREEN))
    steam(p, 0, -22)


def teapot(p, tint):
    p.shadow(48, 52)
    p.rod("M34 -8C72 -22 72 32 36 28", 7, tint)
    p.shape("M-36 30Q-60 24 -60 -4L-70 -18L-56 -18Q-48 2 -36 0Z", tint)
    p.shape(mirrored("M0 -22L24 -22C54 -6 52 36 26 46L0 47"), tint)
    p.disc(0, -38, 7, tint)
    p.shape(mirrored("M0 -34Q20 -34 27 -21Q14 -16 0 -16"), light(tint, 0.2))
    p.shine("M-24 -8Q-38 6 -32 24", 5)
    leaf(p, -8, 28, 55, 0.7, light(GREEN))


def tea_cake(p, tint):
    p.disc(-4, -2, 56, light(tint, 0.55))
    with p.at(-4, -2):
        for _ in p.around(14):
            p.brush("M0 -55Q8 -42 2 -30", 2, dark(tint, 0.2))
        p.box(-23, -23, 23, 23, tint)
        p.wash(rectangle(-18, -18, 18, 18), PAPER)
        p.text(0, 0, 32, "茶")
    leaf(p, 26, 56, 48, 0.9)
    leaf(p, 26, 56, -72, 0.7)


def wine_jar(p, tint):
    p.shadow(60, 46)
    p.shape(mirrored("M0 -36L24 -36C68 -20 54 34 30 58L0 61"), tint)
    p.shine("M-30 -20Q-48 -2 -38 24", 6)
    p.shape(mirrored("M0 -62Q26 -62 26 -50L22 -42L36 -24L18 -28L10 -20L0 -26"), RED)
    p.rod("M-23 -42Q0 -35 23 -42", 3, STRAW)
    p.shape("M0 -12L29 18L0 48L-29 18Z", light(RED, 0.15))
    p.text(0, 18, 29, "酒")


def ewer(p, tint):
    p.shadow(62, 46)
    p.rod("M10 -32C56 -48 58 6 30 22", 4, tint)
    p.rod("M-26 30C-54 22 -36 -18 -58 -30", 6, tint)
    p.shape(mirrored("M0 -46L14 -46C2 -14 38 0 36 30Q34 48 18 54L22 62L0 63"), tint)
    p.shape(mirrored("M0 -68Q7 -64 4 -58Q14 -54 17 -45L0 -43"), GOLD)
    p.shine("M-12 0Q-30 18 -25 38", 5)
    cloud(p, 2, 28, 0.36, light(tint, 0.7))


def bronze_cup(p, tint):
    p.shadow(62, 44)
    p.shape("M-5 24L2 56L7 24Z", dark(tint))
    for _ in p.both_sides():
        p.shape("M8 24Q22 44 38 63Q32 36 23 16Z", tint)
        p.rod("M12 -34L12 -52", 3, tint)
        p.disc(12, -54, 6, GOLD, 4)
    p.rod("M24 -14C52 -18 50 16 24 12", 4, tint)
    p.shape("M-66 -48Q-10 -26 60 -46Q30 -28 26 -14L26 14Q0 44 -26 14L-26 -16Q-52 -24 -66 -48Z", tint)
    p.line("M-25 -12L25 -12M-25 12L25 12M-18 6L-18 -6L-5 -6L-5 5L-12 5L-12 0M18 6L18 -6L5 -6L5 5L12 5L12 0",
           1.6, dark(tint, 0.55))


@arms.diagonal
def key(p, tint):
    p.shape("M-5 -26L5 -26L5 36L24 36L24 46L13 46L13 55L26 55L26 66L5 66L5 74L-5 74Z", tint)
    tassel(p, 18, -50, RED, -45)
    p.rod(mirrored("M0 -72C12 -72 14 -62 13 -58C34 -56 28 -26 0 -28"), 7, tint)
    p.box(-10, -22, 10, -14, tint, 3)


def token(p, tint):
    with p.at(turn=10):
        tassel(p, 0, -56, RED, -72, 1.2)
        p.shape(mirrored("M0 -66Q14 -64 20 -52L38 -42L34 48L0 66"), tint)
        p.line(mirrored("M0 -42L29 -34L26 42L0 56"), 2, light(GOLD, 0.2))
        p.dot(0, -53, 4)
        p.dot(0, 4, 23, PAPER, 0.85)
        p.text(0, 4, 38, "令")


def treasure_map(p, tint):
    p.shape("M-62 -44L-22 -54L20 -44L60 -54L58 -10L64 -2L60 44L22 54L-20 44L-60 54L-58 16L-64 6Z",
            mix(light(STRAW, 0.3), tint, 0.22))
    p.wash("M-22 -54L20 -44L22 54L-20 44Z", INK, 0.1)
    p.brush("M-58 34Q-24 14 -4 32Q20 46 56 26", 8, BLUE, 0.6)
    p.shape("M-50 -8L-36 -34L-27 -20L-16 -36L0 -8Z", mix(GREEN, tint, 0.5))
    for x, y in ((-42, 12), (-30, 8), (-18, 8), (-6, 12), (6, 12), (16, 6), (22, -4)):
        p.dot(x, y, 2.4, RED)
    p.brush("M24 -32L48 -8M48 -32L24 -8", 7, RED)


def letter(p, tint):
    with p.at(turn=12):
        p.box(-28, -66, 30, -20, WHITE)
        p.line("M-14 -64L-14 -48M1 -64L1 -48M16 -64L16 -48", 1, RED)
        p.box(-38, -48, 38, 62, light(STRAW, 0.3))
        p.box(-15, -36, 15, 48, tint)
        p.wash(rectangle(-11, -32, 11, 44), light(PAPER))
        script(p, 0, -8, 22, "亲启")


def bundle(p, tint):
    p.shadow(54, 60)
    p.shape(mirrored("M0 -26C34 -26 66 2 58 32Q52 56 0 55"), tint)
    p.brush("M-4 -20Q-14 20 -50 36M4 -20Q14 20 50 36M0 -10Q-4 24 10 48", 3.4)
    for _ in p.both_sides():
        p.shape("M0 -26Q10 -60 46 -54Q36 -26 0 -26Z", light(tint, 0.2))
    p.disc(0, -26, 11, tint, 9)


def chest(p, tint):
    p.shadow(52, 66)
    p.box(-58, -6, 58, 50, tint)
    p.shape(mirrored("M0 -44L38 -44Q60 -42 60 -4L0 -4"), tint)
    for _ in p.both_sides():
        p.shape("M32 -44L42 -44Q46 -24 45 50L35 50Q36 -24 32 -44Z", GOLD)
    p.disc(0, 0, 15, GOLD)
    p.brush("M0 -6L0 10", 6)


def coins(p, tint):
    p.rod("M-56 40C-84 -20 20 -84 56 -36", 3, RED)
    for x, y in ((30, -24), (-26, -10), (12, 26)):
        coin(p, x, y, 33, tint)


def sycee(p, tint):
    p.shadow(44, 50)
    p.disc(0, -10, 54, dark(tint, 0.2), 14)
    bead(p, 0, -14, 28, tint)
    p.shape(mirrored("M0 6Q38 4 66 -26Q62 22 34 40L0 43"), tint)
    p.shine("M-52 -4Q-44 20 -24 30", 6)


FORMS = {
    **{f"miji_{kind}": partial(manual, emblem=EMBLEMS[kind]) for kind in MARTIAL_CLASSES},
    **{f"tuzhi_{kind}": partial(blueprint, emblem=emblem) for kind, emblem in EMBLEMS.items() if kind != "neigong"},
    "zhujian": bamboo_slips, "qin": zither, "qinpu": zither_score, "di": flute,
    "qipan": go_board, "qiguan": stone_bowl, "qipu": go_manual,
    **arms.numbered("shufa", hanging_calligraphy, scroll_calligraphy), "bimo": inkstone,
    **arms.numbered("hua", landscape, blossom_painting), "shan": fan,
    **arms.numbered("cha", tea_cup, teapot, tea_cake), **arms.numbered("jiu", wine_jar, ewer, bronze_cup),
    "yaoshi": key, "lingpai": token, "ditu": treasure_map, "xin": letter, "baoguo": bundle, "xiang": chest,
    "qian": coins, "yuanbao": sycee,
}
