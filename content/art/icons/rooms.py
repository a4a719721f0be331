"""The marks of a stronghold's path log: what each stop along the way holds."""
import arms
import goods
from colours import BROWN, GOLD, INK, IRON, ORANGE, PAPER, RED, SKIN, STEEL, STONE, STRAW, WHITE, WOOD, dark, light
from motifs import drop, flame, leaf
from pen import mirrored, oval, polar


def gate(p):
    """A stockade gate: two posts, a row of stakes and a little roof over the bar."""
    p.shadow(62, 64)
    for x in range(-44, 45, 22):
        p.shape(f"M{x - 9} 60L{x - 9} -14L{x} -30L{x + 9} -14L{x + 9} 60Z", WOOD)
    p.rod("M-62 6L62 6M-62 40L62 40", 6, BROWN)
    for x in (-62, 62):
        p.rod(f"M{x} 62L{x} -34", 12, dark(WOOD, 0.2))
    p.shape(mirrored("M0 -70L40 -62L76 -44L70 -38L0 -48"), IRON)
    p.brush("M-10 22L10 22", 5, GOLD)


def crossed_blades(p):
    """Two sabres crossed, for a fight on the way."""
    for turn in (-90, 0):
        with p.at(turn=turn):
            arms.plain_sword(p, RED if turn else IRON)


def footprints(p):
    """A winding path with steps along it."""
    p.brush("M-52 66C-70 30 30 24 10 -8C-8 -36 64 -40 40 -72", 26, light(STRAW, 0.2), 0.9)
    for x, y, turn in ((-40, 50, -30), (-8, 34, 70), (22, 6, 10), (6, -22, -20), (34, -46, 40)):
        with p.at(x, y, 0.42, turn):
            p.disc(0, -10, 13, INK, 18)
            p.disc(0, 20, 9, INK, 10)


def wound(p):
    """A drop of blood over a rolled bandage."""
    with p.at(0, 26):
        p.shape(oval(0, 0, 56, 26), light(PAPER, 0.3))
        p.shape(oval(34, 0, 16, 22), PAPER)
        p.line("M-40 -14Q-10 -4 20 -16M-44 8Q-10 20 20 6", 2, STONE)
    drop(p, -6, -26, 0.8, RED)


def treasure(p):
    goods.chest(p, BROWN)
    p.sparkle(-44, -54, 12, GOLD)
    p.sparkle(48, -40, 9)


def wheel_lock(p):
    """A bronze lock of turning rings, cut with marks."""
    p.disc(0, 4, 62, dark(GOLD, 0.25))
    p.disc(0, 4, 44, GOLD)
    p.disc(0, 4, 24, dark(GOLD, 0.45))
    for i in range(12):
        x, y = polar(53, i * 30)
        p.dot(x, y + 4, 3.6, INK)
    for i in range(8):
        x, y = polar(34, i * 45 + 22)
        p.dot(x, y + 4, 3, light(GOLD, 0.6))
    p.wash("M-5 -2L5 -2L8 18L-8 18Z", INK)
    p.dot(0, -4, 7, INK)
    p.brush("M0 -74L0 -58", 7, RED)


def spike_pit(p):
    """Iron stakes in a pit, one of them bloodied."""
    p.shape("M-72 34Q0 78 72 34L62 64Q0 86 -62 64Z", dark(BROWN, 0.35))
    for i, x in enumerate(range(-48, 49, 24)):
        tall = 74 if i % 2 else 58
        p.shape(f"M{x - 11} 44L{x} {44 - tall}L{x + 11} 44Z", STEEL if i != 3 else light(RED, 0.2))
    p.shape("M-78 30Q0 58 78 30L78 40Q0 68 -78 40Z", STONE)


def campfire(p):
    """A fire of crossed logs with a kettle on it: a place to rest."""
    p.shadow(62, 60)
    p.rod("M-54 56L48 30M54 56L-48 30", 12, WOOD)
    with p.at(0, 18, 0.7):
        flame(p, RED, ORANGE)
    p.rod("M-40 -58L-40 40M40 -58L40 40M-46 -56L46 -56", 5, IRON)
    p.line("M0 -56L0 -40", 2.6)
    with p.at(0, -26, 0.55):
        goods.teapot(p, IRON)
    leaf(p, -62, 62, -40, 0.5)


def chieftain(p):
    """The hall's master: a masked bust under a gold-edged banner."""
    # A war banner hung from its crossbar, swallow-tailed, with tassels at the ends of the bar.
    p.rod("M-74 -70L74 -70", 7, dark(WOOD, 0.2))
    for x in (-74, 74):
        p.rod(f"M{x} -70L{x} -40", 3, GOLD)
        p.disc(x, -38, 5, RED)
    p.shape("M-60 -66L60 -66L60 34L30 16L0 34L-30 16L-60 34Z", dark(RED, 0.45))
    p.line("M-52 -58L52 -58L52 20L30 6L0 22L-30 6L-52 20Z", 2.4, GOLD)
    for side in (-1, 1):
        with p.at(side * 30, 20, 0.62, side * 35):
            arms.plain_sword(p, IRON)
    with p.at(0, 14, 0.85):
        p.shape(mirrored("M0 8L16 10Q52 18 56 62L0 62"), INK)
        p.disc(0, -18, 26, SKIN, 30)
        p.wash("M-28 -12C-36 -64 36 -64 28 -12Q22 -30 4 -36Q-18 -30 -28 -12Z", INK)
        p.shape("M-27 -24L27 -24L24 -4L-24 -4Z", dark(RED, 0.2))
        p.dot(-11, -14, 3.4, WHITE)
        p.dot(11, -14, 3.4, WHITE)
        p.brush("M-16 10Q0 4 16 10", 3)


ROOMS = {
    "gate": gate, "fight": crossed_blades, "road": footprints, "wound": wound, "chest": treasure,
    "lock": wheel_lock, "trap": spike_pit, "rest": campfire, "boss": chieftain,
}
