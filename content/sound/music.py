"""The two tracks. The notation is explained in studio.py."""
from instruments import bell, flute, lute, reeds, zither
from studio import Mix

LOUDNESS = -21

# Open chords on each degree, from the bass upwards.
CHORDS = {"1": ("1,", "5,", "1", "2", "3"), "2": ("2,", "6,", "2", "3", "6"), "3": ("3,", "6,", "1", "3", "5"),
          "5": ("5,,", "2,", "5,", "6,", "2"), "6": ("6,,", "3,", "6,", "1", "3")}


def accompany(roots, figure):
    """One bar of `figure` for each root; {0} to {4} stand for the notes of its chord."""
    return "|".join(figure.format(*CHORDS[root]) for root in roots.replace(" ", ""))


def passing_years():
    """Unhurried, in the gong mode: the zither asks, the flute answers and climbs, and both come home."""
    question = "3 5:.5 6:.5 5/:1.5 3:.5 | 2:.5 3:.5 1:.5 6,:.5 1~:2 | 6,:.5 1:.5 2 3/ 5:.5 3:.5 | 2~:3 0"
    answer = "3 5:.5 6:.5 1'/:1.5 6:.5 | 5:.5 6:.5 5:.5 3:.5 2~:2 | 3:.5 5:.5 2 1:.5 6,:.5 5,:.5 6,:.5 | 1~:3 0"
    climb = ("6:1.5 1':.5 2'/ 1':.5 6:.5 | 5:.5 6:.5 3:.5 5:.5 6~:2 | 1':1.5 6:.5 5 3:.5 2:.5 | 3/:3 0 |"
             "2:1.5 3:.5 5 6 | 1':.5 6:.5 5:.5 3:.5 5~:2 | 6:.5 5:.5 3 2:.5 3:.5 1:.5 6,:.5 | 2~:3 0")
    sweep = "0:2.75 " + " ".join(f"{note}:.125" for note in "5, 6, 1 2 3 5 6 1' 2' 3'".split())
    sparse = "{0} {1} {2}:2"
    flowing = "{0}:.5 {1}:.5 {2}:.5 {3}:.5 {4} {2}:.5 {1}:.5"

    mix = Mix(tempo=70)
    mix.play(zither, question, level=0.95, octave=1).play(zither, accompany("1665", sparse), level=0.5)
    mix.play(flute, answer, bar=4, level=0.55, octave=1).play(zither, accompany("1251", flowing), bar=4, level=0.45)
    mix.play(zither, sweep, bar=7, level=0.3)
    mix.play(flute, climb, bar=8, level=0.6, octave=1)
    mix.play(zither, accompany("6613 2165", flowing), bar=8, level=0.5)
    mix.play(reeds, accompany("6613 2165", "{0}:4"), bar=8, level=0.2, octave=1)
    mix.play(zither, "0:2 6:.5 5:.5 3:.5 2:.5", bar=11, level=0.5, octave=1)
    mix.drum("....k... ....k.k." * 4, bar=8, level=0.12)
    mix.play(zither, sweep, bar=15, level=0.3)
    mix.play(zither, answer, bar=16, level=0.85, octave=1).play(zither, accompany("1251", sparse), bar=16, level=0.5)
    mix.play(flute, "5:4 | 6:2 5:2 | 3:2 2:2 | 1~:3 0", bar=16, level=0.3)
    for bar, note in ((0, "1'"), (3, "0:2 5'"), (8, "6'"), (12, "2'"), (19, "0:2 5'")):
        mix.play(bell, note, bar=bar, level=0.16, octave=1)
    return mix.loop(bars=20, hall=0.4, loudness=LOUDNESS)


def crossed_blades():
    """Driving, in the yu mode: drums, the lute's challenge, the flute's reply, a duel, then all together."""
    challenge = ("6,:.5 6,:.5 1:.5 2:.5 3*:2 | 5:.5 3:.5 2:.5 1:.5 2*:2 | 3:.5 3:.5 5:.5 6:.5 5 3:.5 2:.5 | 3*:3 0 |"
                 "6:.5 6:.5 5:.5 3:.5 5*:2 | 3:.5 2:.5 1:.5 2:.5 3*:2 | 2:.5 3:.5 2:.5 1:.5 5, 1 | 6,*:3 0")
    reply = ("6/:3 5:.5 6:.5 | 1':1.5 6:.5 5:2 | 3:1.5 5:.5 6 5:.5 3:.5 | 2~:3 0 |"
             "3/:2 5 6 | 2':1.5 1':.5 6:2 | 5 3:.5 5:.5 1' 5 | 6~:3 0")
    thrusts = "6:.5 5:.5 3:.5 5:.5 6 0 | 0:4 | 1':.5 6:.5 5:.5 6:.5 2' 0 | 0:4"
    parries = "0:4 | 3:.5 2:.5 1:.5 2:.5 3 0 | 0:4 | 6,:.5 1:.5 2:.5 3:.5 5:.5 6:.5 1':.5 2':.5"
    gallop = "{0}:.5 {2}:.25 {2}:.25 {1}:.5 {2}:.5 {0}:.5 {2}:.25 {2}:.25 {1}:.5 {3}:.5"
    march = "D.tDk.t. D.tDk.tt D.tDk.t. D.DDtttt"

    mix = Mix(tempo=138)
    harmony = "6666 6213 6156 6162 3256 6623 6213 6156"
    mix.play(lute, accompany(harmony, gallop), level=0.42)
    mix.play(zither, accompany(harmony, "{0}:1.5 {0}:2.5"), level=0.5)
    mix.drum("D..D..t. D..D..tt D..D..t. DtDtDDtt" + march * 4 + "D.D.k... k.k.D.D. D.D.k... ttttDDDD" + march * 2,
             level=0.6)
    mix.play(lute, challenge, bar=4, level=1, octave=1)
    mix.play(flute, reply, bar=12, level=0.7, octave=1)
    mix.play(reeds, accompany("6162 3256", "{0}:4"), bar=12, level=0.28, octave=1)
    mix.play(flute, thrusts, bar=20, level=0.7, octave=1).play(lute, parries, bar=20, level=1, octave=1)
    mix.play(flute, challenge, bar=24, level=0.6, octave=1).play(lute, challenge, bar=24, level=0.8)
    mix.drum("c....... ....c..." * 4, bar=24, level=0.4)
    for bar in (0, 12, 24):
        mix.drum("G", bar=bar, level=0.6)
    for bar in (4, 8, 16, 20):
        mix.drum("c", bar=bar, level=0.55)
    return mix.loop(bars=32, hall=0.22, loudness=LOUDNESS + 1)


TRACKS = {"Main": passing_years, "Battle": crossed_blades}
