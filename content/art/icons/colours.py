"""The pigments of the icons: brighter than the scenery's, because a small picture needs more colour to be read."""
from ink.palette import INK, SOOT, mix

WHITE = "#fffaf0"
PAPER = "#f3ead3"
RED = "#bf4c35"
GOLD = "#dcae4a"
GREEN = "#6a9a5b"
TEAL = "#55a39c"
BLUE = "#5585b8"
PURPLE = "#8c65ad"
PINK = "#e494a0"
SILVER = "#dfe3e0"
IRON = "#56626a"
BROWN = "#a0744a"
STEEL = "#c3d0d3"
STONE = "#9b9c92"
WOOD = "#7d5538"
STRAW = "#dcc48c"
SKIN = "#efc9a0"
ORANGE = "#e5863c"
ICE = "#a5d3e6"

# The second half of an item's picture key: "jian3_qing" is the third sword in teal.
TINTS = {"hong": RED, "jin": GOLD, "lv": GREEN, "qing": TEAL, "lan": BLUE, "zi": PURPLE, "fen": PINK,
         "bai": SILVER, "hei": IRON, "he": BROWN}


def light(colour, share=0.5):
    return mix(colour, WHITE, share)


def dark(colour, share=0.35):
    return mix(colour, SOOT, share)
