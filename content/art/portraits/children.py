"""A child's version of the layers that show age: round cheeks, large eyes, thin brows and narrow shoulders.

The skull stays the same, so every head of hair fits.
"""

import features
from features import SHADOW, SKIN_LINE, SKINS, TURN
from pen import Layer, mix, moved, whole


def face(skin):
    layer = Layer()
    colour = SKINS[skin]
    layer.shape(whole("0,270! 21,270! 20,310 24,330 36,352! 0,420!"), colour, SKIN_LINE)
    layer.wash(whole("0,280! 20,280! 19,306! 0,318"), SHADOW, 0.3)
    for side, reach in ((1, 0), (-1, -4)):
        ear = moved("70,216 82,204 91,212 89,232 80,248 71,250", 1, reach)
        layer.shape(moved(ear, side), mix(colour, SHADOW, 0.14), SKIN_LINE)
    layer.turn = TURN
    layer.shape(whole("0,92 42,101 68,134 76,180 77,220 72,254 52,284 22,299 0,302"), colour, SKIN_LINE, 1.8)
    layer.glow(0, 170, 46, 30, "#fff4e4", 0.3)
    for side in (1, -1):
        layer.glow(side * 48, 254, 26, 19, "#ec7f78", 0.5)
    layer.glow(0, 249, 10, 8, SHADOW, 0.3)
    layer.stroke("-6,251 0,255 6,251", 2.2, SKIN_LINE, 0.8)
    return layer


def eyes(kind):
    grown = features.EYES[kind]
    young = dict(grown, tilt=grown["tilt"] / 2, wing=2, crease=False)
    if grown.get("iris") != 0:
        young.update(upper=9 + grown["upper"] / 2, lower=5 + grown["lower"] / 2, iris=11.4)
    return features.eyes(**young).scaled(1, 1, 0, 6)


def brows(kind, tone):
    return features.brows(kind, tone).scaled(0.9, 0.6, 188, 2)


def mouth(kind):
    return features.mouth(*features.MOUTHS[kind]).scaled(0.76, 0.76, 281, -9)


def robe(layer):
    return layer.scaled(0.72, 1.12, 476)


def weapon(layer):
    return layer.scaled(0.88, 0.88, 400)
