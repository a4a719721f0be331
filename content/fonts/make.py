"""The numerals that the game writes with: those of the packaged brush face, but for a 9 that stands as upright as the
6, being that 6 turned half round. Text falls back on the whole face for every other character."""

import sys
from pathlib import Path

from fontTools import subset
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

FACE = Path("/usr/share/fonts/truetype/lxgw-wenkai")
FAMILY = "Liunian Numerals"
WEIGHTS = {"Regular": 400, "Bold": 700}


def numerals_of(source):
    font = TTFont(source)
    options = subset.Options()
    options.hinting = False
    options.layout_features = []
    # The face's copyright and licence go with every face made from it.
    options.name_IDs = [0, 13, 14]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=range(0x30, 0x3A))
    subsetter.subset(font)
    return font


def turn_six_into_nine(font):
    cmap = font.getBestCmap()
    six, nine = cmap[ord("6")], cmap[ord("9")]
    glyphs = font["glyf"]
    glyphs[six].recalcBounds(glyphs)
    box = glyphs[six]
    centre_x, centre_y = (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2
    drawn = DecomposingRecordingPen(font.getGlyphSet())
    font.getGlyphSet()[six].draw(drawn)
    pen = TTGlyphPen(None)
    drawn.replay(TransformPen(pen, (-1, 0, 0, -1, 2 * centre_x, 2 * centre_y)))
    glyphs[nine] = pen.glyph()
    font["hmtx"][nine] = font["hmtx"][six]


def rename(font, style):
    names = font["name"]
    for platform, encoding, language in ((3, 1, 0x409), (1, 0, 0)):
        names.setName(FAMILY, 1, platform, encoding, language)
        names.setName(style, 2, platform, encoding, language)
        names.setName(f"{FAMILY} {style}", 4, platform, encoding, language)
        names.setName(f"LiunianNumerals-{style}", 6, platform, encoding, language)
    font["OS/2"].usWeightClass = WEIGHTS[style]


def main(output):
    output = Path(output)
    output.mkdir(parents=True, exist_ok=True)
    for style in WEIGHTS:
        font = numerals_of(FACE / f"LXGWWenKai-{style}.ttf")
        turn_six_into_nine(font)
        rename(font, style)
        font.save(output / f"LiunianNumerals-{style}.ttf")


if __name__ == "__main__":
    main(sys.argv[1])
