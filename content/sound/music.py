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
    """Unhurried, about four minutes, in the gong mode. Home: the zither asks, the flute answers and climbs. The
    mountain path: the flute alone over the reeds. Home again, the parts changed round. The market town, a fourth
    higher, on the lute and hand drums. The way back, slowing, and a sweep into the beginning."""
    question = "3 5:.5 6:.5 5/:1.5 3:.5 | 2:.5 3:.5 1:.5 6,:.5 1~:2 | 6,:.5 1:.5 2 3/ 5:.5 3:.5 | 2~:3 0"
    answer = "3 5:.5 6:.5 1'/:1.5 6:.5 | 5:.5 6:.5 5:.5 3:.5 2~:2 | 3:.5 5:.5 2 1:.5 6,:.5 5,:.5 6,:.5 | 1~:3 0"
    rise = "6:1.5 1':.5 2'/ 1':.5 6:.5 | 5:.5 6:.5 3:.5 5:.5 6~:2 | 1':1.5 6:.5 5 3:.5 2:.5 | 3/:3 0"
    climb = rise + " | 2:1.5 3:.5 5 6 | 1':.5 6:.5 5:.5 3:.5 5~:2 | 6:.5 5:.5 3 2:.5 3:.5 1:.5 6,:.5 | 2~:3 0"
    sweep = "0:2.75 " + " ".join(f"{note}:.125" for note in "5, 6, 1 2 3 5 6 1' 2' 3'".split())
    sparse = "{0} {1} {2}:2"
    flowing = "{0}:.5 {1}:.5 {2}:.5 {3}:.5 {4} {2}:.5 {1}:.5"
    rolling = "{0}:.5 {2}:.5 {4} {3}:.5 {2}:.5 {1}"
    trotting = "{0} {2} {1} {2}"

    mix = Mix(tempo=70)
    # Home, bars 0-19.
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

    # The mountain path, bars 20-35: the flute alone, the zither rolling softly under it.
    path = ("5:2 6:.5 5:.5 3 | 2:1.5 3:.5 5 6 | 5~:3 3:.5 2:.5 | 1:.5 2:.5 3 5~:2 |"
            "6:1.5 1':.5 6 5 | 3:.5 5:.5 6:.5 5:.5 3 2 | 3~:3 0 | 0:4 |"
            "2':2 1':.5 6:.5 5 | 6:1.5 5:.5 3 2 | 1:.5 2:.5 3:.5 5:.5 6 5 | 3~:4 |"
            "5:1.5 6:.5 5 3 | 2:.5 3:.5 2:.5 1:.5 6, 5, | 6,:1.5 1:.5 2 3 | 5~:3 0")
    path_roots = "5251 6366 2613 5265"
    mix.play(flute, path, bar=20, level=0.6, octave=1)
    mix.play(zither, "0 5:.5 6:.5 1':.5 2':.5 3'", bar=27, level=0.55, octave=1)
    mix.play(zither, accompany(path_roots, rolling), bar=20, level=0.38)
    mix.play(reeds, accompany(path_roots, "{0}:4"), bar=20, level=0.22, octave=1)
    mix.drum("k....... ....k..." * 4, bar=28, level=0.08)

    # Home again, bars 36-47: the flute asks now, and the zither answers.
    mix.play(flute, question, bar=36, level=0.6, octave=1).play(zither, accompany("1665", flowing), bar=36, level=0.45)
    mix.play(zither, answer, bar=40, level=0.9, octave=1).play(zither, accompany("1251", sparse), bar=40, level=0.5)
    mix.play(reeds, accompany("1251", "{0}:4"), bar=40, level=0.16, octave=1)
    mix.play(flute, rise, bar=44, level=0.55, octave=1).play(zither, rise, bar=44, level=0.6, octave=1)
    mix.play(zither, accompany("6613", flowing), bar=44, level=0.45)
    mix.drum("....k... ....k.k." * 4, bar=44, level=0.12)

    # The market town, bars 48-63, a fourth higher.
    stall = ("1:.5 2:.5 3:.5 5:.5 6 5 | 3:.5 5:.5 3:.5 2:.5 1 0 | 6,:.5 1:.5 2:.5 3:.5 5 3 | 2:.5 3:.5 2:.5 1:.5 2 0 |"
             "5:.5 6:.5 1':.5 6:.5 5 3 | 5:.5 3:.5 2:.5 3:.5 5 0 | 6:.5 5:.5 3:.5 2:.5 1 2 | 1*:3 0")
    market_roots = "1162 1561 1162 1561"
    mix.play(lute, stall, bar=48, level=0.8, octave=1, key=5)
    mix.play(flute, stall, bar=56, level=0.45, octave=1, key=5).play(lute, stall, bar=56, level=0.6, key=5)
    mix.play(zither, accompany(market_roots, trotting), bar=48, level=0.4, key=5)
    mix.drum("t.t.k.t. t.ttk.t." * 8, bar=48, level=0.22)
    mix.play(zither, sweep, bar=55, level=0.25, key=5)

    # The way back, bars 64-71, slowing into the first bar.
    home = "5:2 3 2 | 1:3 6,:.5 5,:.5 | 6,:2 1 2 | 3~:4 | 2:1.5 3:.5 5 3 | 2:2 1 6, | 1~:4 | 0:4"
    mix.play(zither, home, bar=64, level=0.85, octave=1).play(zither, accompany("5163 2511", sparse), bar=64, level=0.45)
    mix.play(reeds, accompany("5163 2511", "{0}:4"), bar=64, level=0.18, octave=1)
    mix.play(flute, "0:4 | 0:4 | 6,:4 | 3:4 | 0:4 | 0:4 | 1~:4", bar=64, level=0.25, octave=1)
    mix.play(zither, sweep, bar=71, level=0.3)

    for bar, note, key in ((0, "1'", 0), (3, "0:2 5'", 0), (8, "6'", 0), (12, "2'", 0), (19, "0:2 5'", 0),
                           (20, "5'", 0), (28, "2'", 0), (36, "1'", 0), (44, "6'", 0), (48, "1'", 5), (56, "5'", 5),
                           (64, "5'", 0), (70, "1'", 0)):
        mix.play(bell, note, bar=bar, level=0.16, octave=1, key=key)
    return mix.loop(bars=72, hall=0.4, loudness=LOUDNESS)


def crossed_blades():
    """Driving, about three minutes, in the yu mode. The clash: drums, the lute's challenge, the flute's reply, a duel,
    then all together. The standoff: the drums drop away and the lute trembles. The chase, a tone higher. The clash
    again, and a cadence that runs back into the first bar."""
    challenge = ("6,:.5 6,:.5 1:.5 2:.5 3*:2 | 5:.5 3:.5 2:.5 1:.5 2*:2 | 3:.5 3:.5 5:.5 6:.5 5 3:.5 2:.5 | 3*:3 0 |"
                 "6:.5 6:.5 5:.5 3:.5 5*:2 | 3:.5 2:.5 1:.5 2:.5 3*:2 | 2:.5 3:.5 2:.5 1:.5 5, 1 | 6,*:3 0")
    reply = ("6/:3 5:.5 6:.5 | 1':1.5 6:.5 5:2 | 3:1.5 5:.5 6 5:.5 3:.5 | 2~:3 0 |"
             "3/:2 5 6 | 2':1.5 1':.5 6:2 | 5 3:.5 5:.5 1' 5 | 6~:3 0")
    thrusts = "6:.5 5:.5 3:.5 5:.5 6 0 | 0:4 | 1':.5 6:.5 5:.5 6:.5 2' 0 | 0:4"
    parries = "0:4 | 3:.5 2:.5 1:.5 2:.5 3 0 | 0:4 | 6,:.5 1:.5 2:.5 3:.5 5:.5 6:.5 1':.5 2':.5"
    gallop = "{0}:.5 {2}:.25 {2}:.25 {1}:.5 {2}:.5 {0}:.5 {2}:.25 {2}:.25 {1}:.5 {3}:.5"
    march = "D.tDk.t. D.tDk.tt D.tDk.t. D.DDtttt"

    mix = Mix(tempo=138)
    # The clash, bars 0-31.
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

    # The standoff, bars 32-47: a heartbeat of drums, the lute trembling low, the flute high and far.
    tremble = "6,*:4 | 5,*:2 6,*:2 | 1*:4 | 6,*:4 | 3*:4 | 2*:2 1*:2 | 6,*:2 5,*:2 | 6,*:4"
    mix.play(lute, tremble, bar=32, level=0.75).play(lute, tremble, bar=40, level=0.8, octave=1)
    mix.play(flute, "3':4 | 2':2 1':2 | 6:4 | 0:4 | 5:4 | 6:2 5:2 | 3~:4 | 0:4", bar=36, level=0.5, octave=1)
    mix.play(reeds, accompany("6616 3266 6616 3266", "{0}:4"), bar=32, level=0.24, octave=1)
    mix.play(zither, accompany("6616 3266", "{0}:1.5 {0}:2.5"), bar=40, level=0.4)
    mix.drum("D....... ........ D....... ....t.t." * 3 + "D...D... D...D... D.D.D.D. DDDDtttt", bar=32, level=0.5)

    # The chase, bars 48-71, a tone higher.
    riff = ("6,:.5 1:.5 6,:.5 1:.5 2:.5 3:.5 2:.5 1:.5 | 6,:.5 1:.5 6,:.5 1:.5 3:.5 2:.5 1:.5 6,:.5 |"
            "5,:.5 6,:.5 5,:.5 6,:.5 1:.5 2:.5 1:.5 6,:.5 | 2:.5 3:.5 5:.5 3:.5 2 6,")
    pursuit = "6:2 1':2 | 2':1.5 1':.5 6:2 | 5:2 6 5 | 3:4 | 6:2 1':2 | 3':1.5 2':.5 1':2 | 6:1.5 5:.5 3 5 | 6~:4"
    for bar in range(48, 72, 4):
        mix.play(lute, riff, bar=bar, level=0.75, octave=1, key=2)
    mix.play(flute, pursuit, bar=52, level=0.65, octave=1, key=2)
    mix.play(flute, pursuit, bar=60, level=0.6, octave=1, key=2).play(zither, pursuit, bar=60, level=0.5, key=2)
    mix.play(zither, accompany("6665 6662 " * 3, gallop), bar=48, level=0.35, key=2)
    mix.drum(march * 5 + "D.D.D.D. D.D.D.D. DDDDDDDD DtDtDDDD", bar=48, level=0.6)

    # The clash again, bars 72-95, and the cadence home, bars 96-103.
    mix.play(lute, accompany(harmony * 3, gallop), bar=72, level=0.42)
    mix.play(zither, accompany(harmony * 3, "{0}:1.5 {0}:2.5"), bar=72, level=0.5)
    mix.play(flute, challenge, bar=72, level=0.7, octave=1)
    mix.play(flute, thrusts + " | " + thrusts, bar=80, level=0.7, octave=1)
    mix.play(lute, parries + " | " + parries, bar=80, level=1, octave=1)
    mix.play(lute, reply, bar=88, level=0.8, octave=1).play(reeds, accompany("6162 3256", "{0}:4"), bar=88, level=0.26,
                                                           octave=1)
    mix.drum(march * 6, bar=72, level=0.6)
    cadence = "6:2 5:2 | 3:2 2:2 | 1:2 2:2 | 3:4 | 6,:2 1:2 | 2:2 3:2 | 5:2 3:2 | 6*:4"
    mix.play(flute, cadence, bar=96, level=0.7, octave=1).play(lute, cadence, bar=96, level=0.9)
    mix.play(zither, accompany("6616 3256", "{0}:1.5 {0}:2.5"), bar=96, level=0.5)
    mix.drum("D...D... D...D... D.D.D.D. D.D.D.D. D.tDD.tD D.tDD.tD DtDtDtDt DDDDtttt", bar=96, level=0.6)

    for bar in (0, 12, 24, 32, 48, 72, 96):
        mix.drum("G", bar=bar, level=0.6)
    for bar in (4, 8, 16, 20, 40, 56, 64, 80, 88):
        mix.drum("c", bar=bar, level=0.55)
    return mix.loop(bars=104, hall=0.22, loudness=LOUDNESS + 1)


TRACKS = {"Main": passing_years, "Battle": crossed_blades}
