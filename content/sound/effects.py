"""The sound effects, by the names that the game plays them under."""
import numpy as np

from instruments import (RATE, TAU, bell, cymbal, eased, flute, gong, lute, noise, skin, struck, times, war_drum, woodblock,
                         zither)
from studio import Mix

# RMS decibels of an effect's loudest tenth of a second. What is heard most often is the quietest.
TOUCH, NOTICE, BLOW = -22, -17, -15

STEEL = ((1, 0.5, 1), (1.47, 0.4, 1.2), (2.09, 0.3, 1.6), (2.56, 0.25, 2), (3.39, 0.15, 3))
WOOD = ((1, 0.7, 1), (2.3, 0.5, 1.5), (3.9, 0.3, 2.2))


def swish(seconds, start, end):
    """Air parted by something, its pitch moving from `start` to `end` hertz."""
    progress = times(seconds) / seconds
    air = noise(seconds, start, 0.8) * (1 - progress) + noise(seconds, end, 0.8) * progress
    return 0.25 * air * np.sin(np.pi * progress ** 1.5) ** 2


def crack(seconds, centre):
    return eased(0.4 * noise(seconds, centre, 1.2) * np.exp(-times(seconds) * 6 / seconds), 0.001, seconds / 4)


def bubble(hertz):
    t = times(0.1)
    return eased(np.sin(TAU * hertz * (t + 6 * t * t)) * np.exp(-t * 28), 0.006, 0.03)


def blow(swing, *impact):
    """The sounds of a blow landing, with the tail of its swing under them. The impact comes first, so that it is
    heard as the hit is seen: the picture starts when the sound does."""
    mix = Mix().add(swing[-round(0.012 * RATE):], level=0.7)
    for sound in impact:
        mix.add(sound, at=0.004)
    return mix.once(0.06, BLOW)


# What is heard again and again is played a little differently each time: a variant moves pitch by a fraction of a
# tone and draws its noise afresh.
VARIANTS = 3
TUNING = (1, 0.955, 1.045)


def hits(k):
    """The six weapons' blows, as variant `k` plays them."""
    f, seed = TUNING[k], 53 * k
    return {
        "BeiJi_Quan": blow(swish(0.08, 400 * f, 800), skin(115 * f, 0.22, 0.7), 0.8 * skin(310 * f, 0.1, 0.5),
                           crack(0.06, 1500 + seed)),
        "BeiJi_Dao": blow(swish(0.1, 900, 2400 * f), crack(0.22, 2400 + seed), 0.5 * struck(930 * f, 0.35, STEEL),
                          0.6 * skin(130 * f, 0.18)),
        "BeiJi_Jian": blow(swish(0.09, 2200, 5000 * f), crack(0.12, 4600 + seed), 0.6 * struck(1980 * f, 0.55, STEEL)),
        "BeiJi_Qiang": blow(swish(0.08, 2800 * f, 1100), skin(200 * f, 0.14, 0.8), 0.4 * struck(1420 * f, 0.2, STEEL)),
        # A staff lands as wood on a body: a knock with some weight, but little a phone's speaker cannot play.
        "BeiJi_Gun": blow(swish(0.1, 280, 700 * f), 1.3 * struck(330 * f, 0.16, WOOD), 0.5 * skin(170 * f, 0.3, 0.5),
                          0.25 * war_drum(), crack(0.05, 1900 + seed)),
        "BeiJi_Anqi": blow(swish(0.08, 6200, 3400 * f), 0.5 * struck(3100 * f, 0.12, STEEL),
                           struck(620 * f, 0.08, WOOD)),
    }


def tap(k=0):
    f = TUNING[k]
    return Mix().add(woodblock(f)).add(struck(440 * f, 0.07, WOOD), level=0.3).once(0, TOUCH)


# The phrases of a fight's end: after every fight one of them, never the same twice running, as with the hits.
VICTORIES = (
    ("5,:.25 6,:.25 1:.25 2:.25 3:.5 5:.5 6:.5 5:.5 1':3", "0 3:.5 5:.5 6:.5 5:.5 1'~:2.5", "D.t.ttD"),
    ("6,:.25 1:.25 2:.25 3:.25 5:.5 3:.5 5:.5 6:.5 1':3", "0 5:.5 3:.5 5:.5 6:.5 1'~:2.5", "D.ttt.D"),
    ("1:.25 2:.25 3:.25 5:.25 6:.5 5:.5 3:.5 2:.5 1':3", "0 6:.5 5:.5 3:.5 5:.5 1'~:2.5", "Dt.t.tD"),
)
DEFEATS = (
    ("3:.75 2:.25 1:.5 5,:.5 6,~:2", "3,:2 6,,:2"),
    ("2:.75 1:.25 6,:.5 5,:.5 6,~:2", "2,:2 6,,:2"),
    ("5:.75 3:.25 2:.5 1:.5 6,~:2", "1,:2 6,,:2"),
)


def victory(k=0):
    tune, harmony, drums = VICTORIES[k]
    mix = Mix(tempo=150).play(zither, tune, octave=1)
    mix.play(flute, harmony, level=0.7, octave=1).play(zither, "0:3 1,:3")
    return mix.drum(drums, level=0.6).add(cymbal(), 1.2, 0.7).once(0.3, BLOW)


def defeat(k=0):
    tune, bass = DEFEATS[k]
    mix = Mix(tempo=100).play(flute, tune, level=0.7).play(zither, bass)
    return mix.add(gong(), 1.2, 0.5).once(0.35, NOTICE)


def swallow_pill():
    mix = Mix().add(bubble(300)).add(bubble(380), 0.11).add(bubble(480), 0.21)
    return mix.play(bell, "0:.32 5':.08 1'':.1", level=0.5).once(0.2, NOTICE)


def gather_breath():
    mix = Mix().add(swish(0.7, 300, 1400), level=0.6).play(zither, "1,:.12 5,:.12 1:.12 2:.12 5/:.3", level=0.7)
    return mix.play(bell, "0:.6 1':.4", level=0.6).once(0.3, NOTICE)


# Coins poured out: the same five chimes, struck in another order and a little higher or lower.
POURS = ((0, 1, 2, 3, 4), (1, 0, 3, 2, 4), (2, 0, 1, 4, 3))


def coins(k=0):
    chimes = (2350, 2960, 2640, 3130, 2350)
    mix = Mix()
    for (at, level), chime in zip(((0, 1), (0.06, 0.7), (0.15, 0.9), (0.2, 0.5), (0.27, 0.3)), POURS[k]):
        mix.add(struck(chimes[chime] * TUNING[k], 0.28, STEEL), at, level)
    return mix.once(0.08, TOUCH + 2)


def _hit(name):
    return lambda k=0: hits(k)[name]


EFFECTS = {
    "Button": tap,
    "Win": victory,
    "Lost": defeat,
    **{name: _hit(name) for name in ("BeiJi_Quan", "BeiJi_Dao", "BeiJi_Jian", "BeiJi_Qiang", "BeiJi_Gun", "BeiJi_Anqi")},
    "OK1": lambda: Mix().play(lute, "5:.09 1':.2", octave=1).once(0.15, NOTICE - 2),
    "OK2": lambda: Mix().play(zither, "1':.08 3':.08 5':.08").play(bell, "0:.24 1'':.2").once(0.2, NOTICE),
    "DanYao": swallow_pill,
    "LianGong": gather_breath,
    "Coin": coins,
    "Page": lambda: Mix().add(swish(0.18, 1800, 4200)).add(crack(0.07, 2800), 0.15, 0.6).once(0, TOUCH - 3),
    "Fail": lambda: Mix().play(lute, "1:.13 6,:.2").add(struck(196, 0.15, WOOD), 0.13, 0.6).once(0.08, NOTICE - 2),
    "Dot": lambda: Mix().add(bubble(880)).once(0.08, TOUCH),
}

# The effects heard in every fight, after it and at every tap, with the number of their variants.
VARIED = {name: VARIANTS for name in EFFECTS if name.startswith("BeiJi_") or name in ("Button", "Win", "Lost", "Coin")}
