"""The sound effects, by the names that the game plays them under."""
import numpy as np

from instruments import (TAU, bell, cymbal, eased, flute, gong, lute, noise, skin, struck, times, war_drum, woodblock,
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
    """A short swing, and then the sounds of its landing."""
    mix = Mix().add(swing)
    for sound in impact:
        mix.add(sound, at=0.06)
    return mix.once(0.06, BLOW)


def victory():
    mix = Mix(tempo=150).play(zither, "5,:.25 6,:.25 1:.25 2:.25 3:.5 5:.5 6:.5 5:.5 1':3", octave=1)
    mix.play(flute, "0 3:.5 5:.5 6:.5 5:.5 1'~:2.5", level=0.7, octave=1).play(zither, "0:3 1,:3")
    return mix.drum("D.t.ttD", level=0.6).add(cymbal(), 1.2, 0.7).once(0.3, BLOW)


def defeat():
    mix = Mix(tempo=100).play(flute, "3:.75 2:.25 1:.5 5,:.5 6,~:2", level=0.7).play(zither, "3,:2 6,,:2")
    return mix.add(gong(), 1.2, 0.5).once(0.35, NOTICE)


def swallow_pill():
    mix = Mix().add(bubble(300)).add(bubble(380), 0.11).add(bubble(480), 0.21)
    return mix.play(bell, "0:.32 5':.08 1'':.1", level=0.5).once(0.2, NOTICE)


def gather_breath():
    mix = Mix().add(swish(0.7, 300, 1400), level=0.6).play(zither, "1,:.12 5,:.12 1:.12 2:.12 5/:.3", level=0.7)
    return mix.play(bell, "0:.6 1':.4", level=0.6).once(0.3, NOTICE)


def coins():
    mix = Mix()
    for at, hertz, level in ((0, 2350, 1), (0.06, 2960, 0.7), (0.15, 2640, 0.9), (0.2, 3130, 0.5), (0.27, 2350, 0.3)):
        mix.add(struck(hertz, 0.28, STEEL), at, level)
    return mix.once(0.08, TOUCH + 2)


EFFECTS = {
    "Button": lambda: Mix().add(woodblock()).add(struck(440, 0.07, WOOD), level=0.3).once(0, TOUCH),
    "Win": victory,
    "Lost": defeat,
    "BeiJi_Quan": lambda: blow(swish(0.08, 400, 800), skin(115, 0.22, 0.7), crack(0.06, 1500)),
    "BeiJi_Dao": lambda: blow(swish(0.1, 900, 2400), crack(0.22, 2400), 0.5 * struck(930, 0.35, STEEL),
                              0.6 * skin(130, 0.18)),
    "BeiJi_Jian": lambda: blow(swish(0.09, 2200, 5000), crack(0.12, 4600), 0.6 * struck(1980, 0.55, STEEL)),
    "BeiJi_Qiang": lambda: blow(swish(0.08, 2800, 1100), skin(200, 0.14, 0.8), 0.4 * struck(1420, 0.2, STEEL)),
    "BeiJi_Gun": lambda: blow(swish(0.1, 280, 700), struck(330, 0.16, WOOD), 0.6 * war_drum(), crack(0.04, 1900)),
    "BeiJi_Anqi": lambda: blow(swish(0.08, 6200, 3400), 0.5 * struck(3100, 0.12, STEEL), struck(620, 0.08, WOOD)),
    "OK1": lambda: Mix().play(lute, "5:.09 1':.2", octave=1).once(0.15, NOTICE - 2),
    "OK2": lambda: Mix().play(zither, "1':.08 3':.08 5':.08").play(bell, "0:.24 1'':.2").once(0.2, NOTICE),
    "DanYao": swallow_pill,
    "LianGong": gather_breath,
    "Coin": coins,
    "Page": lambda: Mix().add(swish(0.18, 1800, 4200)).add(crack(0.07, 2800), 0.15, 0.6).once(0, TOUCH - 3),
    "Fail": lambda: Mix().play(lute, "1:.13 6,:.2").add(struck(196, 0.15, WOOD), 0.13, 0.6).once(0.08, NOTICE - 2),
    "Dot": lambda: Mix().add(bubble(880)).once(0.08, TOUCH),
}
