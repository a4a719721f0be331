"""Faces and what is on them. All share one skull and one eye line, so that any part fits any face."""

import math

from pen import Layer, along, both, darker, mix, moved, oval, points, swell, whole

TURN = 7
SKIN_LINE = "#7a4c3c"
SHADOW = "#b9705a"

JAWS = {
    "oval": "74,222 68,262 49,295 22,315 0,320",
    "lean": "74,222 65,258 47,292 18,318 0,323",
    "square": "76,222 72,262 59,295 26,318 0,322",
    "round": "77,222 77,258 61,295 28,315 0,318",
    "heavy": "78,222 81,260 69,298 35,322 0,327",
    "gaunt": "76,222 72,244 59,268 49,299 20,321 0,325",
    "boyish": "75,222 70,258 50,291 20,311 0,315",
    "melon": "73,220 66,256 44,289 15,309 0,312",
    "egg": "74,220 69,256 49,289 20,308 0,312",
    "moon": "75,220 73,254 55,287 22,305 0,308",
    "heart": "74,220 66,252 41,285 12,308 0,311",
    "firm": "74,220 69,262 52,290 18,311 0,314",
}
SKINS = {"pale": "#fae6d4", "fair": "#f7dcc2", "warm": "#f1d0ae", "tan": "#e3b78f", "dark": "#cf9f78",
         "sallow": "#ecd8b6"}


def face(female, jaw, skin, mark=None):
    layer = Layer(TURN)
    colour = SKINS[skin]
    neck = 25 if female else 34
    layer.turn = 0
    layer.shape(whole(f"0,270! {neck + 2},270! {neck},315 {neck + 4},345 {neck + 22},372! 0,430!"), colour, SKIN_LINE)
    layer.wash(whole(f"0,280! {neck},280! {neck - 1},318! {neck - 14},334 0,342"), SHADOW, 0.3)
    for side in (1, -1):
        reach = 0 if side > 0 else -4
        ear = moved("70,212 80,200 88,207 87,228 80,248 71,250", 1, reach)
        layer.shape(moved(ear, side), mix(colour, SHADOW, 0.14), SKIN_LINE)
        layer.stroke(moved(moved("77,214 83,210 82,226 77,236", 1, reach), side), 2, SKIN_LINE, 0.7)
    layer.turn = TURN
    layer.shape(whole("0,92 42,101 68,134 76,180 " + JAWS[jaw]), colour, SKIN_LINE, 1.8)
    edge = points("76,180 " + JAWS[jaw])
    layer.wash(edge + moved(edge, 0.84, 0, -3)[-2:0:-1], SHADOW, 0.13)
    layer.glow(0, 170, 46, 30, "#fff4e4", 0.3)
    for side in (1, -1):
        layer.glow(side * 43, 249, 27, 21, "#ec7f78", 0.4 if female else 0.17)
        layer.glow(side * 36, 205, 29, 15, "#dd7a70" if female else SHADOW, 0.3)
    _nose(layer, female, jaw in ("square", "heavy", "round"))
    if mark == "scar":
        layer.stroke("56,228 47,250 33,268", 3.6, "#a9574a", 0.85)
        for x, y in along("53,237 47,250 39,262", 3):
            layer.line([(x - 4, y - 3), (x + 4, y + 3)], 1.2, "#a9574a")
    elif mark == "mole":
        layer.dot(50, 234, 1.7, SKIN_LINE)
    elif mark == "petal":
        for x, y, angle in ((0, 172, 0), (-5, 176, -45), (5, 176, 45)):
            layer.wash(oval(x, y, 2, 5, angle), "#c9463c")
    return layer


def _nose(layer, female, broad):
    wing = 8 if female else 15 if broad else 12
    layer.glow(5, 240, 9, 22, SHADOW, 0.22)
    layer.glow(0, 262, wing + 3, 6, SHADOW, 0.35)
    layer.stroke("-5,226 -7,241 -10,251 -6,257" if female else "-9,202 -6,220 -9,240 -12,251 -7,258",
                 1.6 if female else 2.1, SKIN_LINE, 0.55 if female else 0.8, 0.75)
    layer.stroke(f"-8,256 -2,260 4,258 {wing - 1},257", 2.2, SKIN_LINE, 0.9)
    if not female:
        layer.stroke(f"{wing - 3},246 {wing + 2},253 {wing},259", 1.8, SKIN_LINE, 0.8)


def wrinkles():
    """Drawn at full strength; age decides how much of it shows."""
    layer = Layer(TURN)
    for y, half in ((154, 30), (164, 38), (174, 28)):
        layer.stroke(f"{-half},{y + 1} {-half / 2},{y - 2} 0,{y} {half / 2},{y - 2} {half},{y + 1}", 2.8, SKIN_LINE)
    for curve, width in (("16,251 28,266 33,288", 3.8), ("20,225 36,233 54,226", 2.8), ("28,237 42,240 55,234", 2),
                         ("57,213 63,211 69,207", 2.2), ("57,217 63,219 68,223", 2.2), ("5,184 4,192 6,200", 2.2),
                         ("56,252 51,268 43,283", 2.4), ("22,286 25,294 23,301", 2.2)):
        for side in both(curve):
            layer.stroke(side, width, SKIN_LINE)
    for x in (-46, 46):
        layer.glow(x, 262, 18, 22, "#8a6a52", 0.4)
    return layer


def eyes(width, upper, lower, tilt, iris=8.4, lash=3.6, wing=4, crease=True, colour="#5a3a28"):
    """`upper` and `lower` are the lids' heights; `tilt` raises the outer corner."""
    layer = Layer(TURN)
    inner, level = 36 - width / 2, 216

    def lid(t, height, skew):
        return level - tilt * t - height * math.sin(math.pi * min(max(t, 0), 1) ** skew) ** 0.9

    steps = [i / 6 for i in range(7)]
    top = [(inner + width * t, lid(t, upper, 0.85), t in (0, 1)) for t in steps]
    bottom = [(inner + width * t, lid(t, -lower, 1.15), t in (0, 1)) for t in steps]
    for side in (1, -1):
        cx, cy = 35 + side * 1.2, level - tilt / 2 - (upper - lower) / 2 - 1

        def disc(radius):
            ring = []
            for i in range(16):
                x, y = cx + radius * math.cos(i * math.pi / 8), cy + radius * math.sin(i * math.pi / 8)
                t = (x - inner) / width
                ring.append((side * x, min(max(y, lid(t, upper, 0.85)), lid(t, -lower, 1.15))))
            return ring

        if iris:
            layer.wash(moved(top + bottom[-2:0:-1], side), "#fdfaf3")
            layer.wash(disc(iris), "#261c1c")
            layer.wash(disc(iris - 1.3), layer.fade("#241a1a", mix(colour, "#c89058", 0.25)))
            layer.wash(disc(iris * 0.48), "#161012")
            layer.stroke(moved(top, side, 0, 2), 4, "#40282a", 0.22)
            layer.dot(side * cx - iris * 0.36, cy - min(iris * 0.3, upper * 0.2), iris * 0.24, "#ffffff")
            layer.stroke(moved(bottom, side), 1.7, SKIN_LINE, 0.85, 0.7)
        flick = [(inner + width + wing, level - tilt - wing * 0.3)]
        layer.stroke(moved([p[:2] for p in top[:-1]] + flick, side), lash, "#221a1c", 1, 0.65)
        layer.line(moved(top, side), 1.2, "#221a1c")
        if crease:
            layer.stroke(moved(top[1:], side, side, -5), 1.4, SKIN_LINE, 0.65)
    return layer


EYES = {
    "bright": dict(width=36, upper=11, lower=6, tilt=2, iris=8.8),
    "keen": dict(width=38, upper=8, lower=4.5, tilt=6, iris=7.8, lash=4),
    "calm": dict(width=37, upper=8, lower=5, tilt=1, iris=8),
    "tiger": dict(width=36, upper=10, lower=7, tilt=6, iris=7, lash=4.6, crease=False),
    "lazy": dict(width=38, upper=7, lower=6, tilt=-2, iris=8, lash=4),
    "hawk": dict(width=38, upper=4.5, lower=5.5, tilt=8, iris=6.2, lash=4.4),
    "merry": dict(width=32, upper=8, lower=0, tilt=0, iris=0, lash=4.2),
    "narrow": dict(width=35, upper=5.5, lower=3.5, tilt=0, iris=7, crease=False),
    "glare": dict(width=33, upper=8, lower=8, tilt=7, iris=5.4, lash=4.6, crease=False),
    "serene": dict(width=38, upper=3, lower=5.5, tilt=3, iris=7.6),
    "almond": dict(width=38, upper=12, lower=6.5, tilt=4, iris=9.8, lash=4.6, wing=6),
    "phoenix": dict(width=40, upper=8.5, lower=5, tilt=8, iris=8.6, lash=4.6, wing=8),
    "doe": dict(width=37, upper=14, lower=8, tilt=1, iris=10.8, lash=4.6, wing=5),
    "peach": dict(width=40, upper=11, lower=3, tilt=3, iris=9.4, lash=5, wing=7),
    "frost": dict(width=39, upper=7, lower=6, tilt=4, iris=8.8, lash=4.6, wing=6, colour="#44566a"),
    "fox": dict(width=40, upper=6, lower=5.5, tilt=10, iris=8, lash=5.2, wing=9, colour="#6a3a58"),
    "gentle": dict(width=38, upper=10.5, lower=5.5, tilt=-1, iris=9.4, lash=4.2, wing=5),
    "spirited": dict(width=38, upper=10, lower=6.5, tilt=6, iris=8.8, lash=4.2, crease=False),
    # Men's, for the types that had none of their own.
    "noble": dict(width=37, upper=9, lower=5, tilt=3, iris=8.2, lash=3.8, colour="#4a3228"),
    "dull": dict(width=35, upper=6, lower=6.5, tilt=-1, iris=8.6, lash=3.2, crease=False),
    "shrewd": dict(width=34, upper=5.5, lower=3.5, tilt=3, iris=6.6, lash=3.8),
    "weathered": dict(width=36, upper=6.5, lower=5, tilt=1, iris=7.4, lash=4.4, wing=2),
    "sharp": dict(width=37, upper=7, lower=4, tilt=7, iris=6.8, lash=4.2, crease=False),
    "wild": dict(width=39, upper=12, lower=8, tilt=4, iris=6.4, lash=3.6),
    "sage": dict(width=37, upper=4.5, lower=4.5, tilt=-4, iris=7.6, lash=3.4, wing=2),
    "squint": dict(width=33, upper=3.5, lower=3, tilt=0, iris=5.8, lash=4, crease=False),
    # Women's.
    "shy": dict(width=36, upper=12.5, lower=7, tilt=-2, iris=10.2, lash=4.4, wing=4),
    "sea": dict(width=38, upper=9.5, lower=6, tilt=2, iris=9, lash=4, wing=4, colour="#4a4a38"),
    "jewel": dict(width=39, upper=12, lower=6, tilt=5, iris=10, lash=5, wing=7, colour="#5a2a24"),
    "kind": dict(width=37, upper=9, lower=6, tilt=0, iris=9.6, lash=4, wing=3),
    "languid": dict(width=40, upper=7.5, lower=5.5, tilt=3, iris=9.2, lash=5, wing=8),
    "clear": dict(width=37, upper=8, lower=5, tilt=2, iris=8.6, lash=4, wing=4, crease=False, colour="#3a4a5a"),
    "aged": dict(width=35, upper=6, lower=5, tilt=-2, iris=7.6, lash=3.2, wing=2),
}

# spine, width, where it is widest
BROWS = {
    "straight": ("14,193 36,188 60,189", 7, 0.4), "sword": ("13,197 38,187 65,178", 8, 0.55),
    "fine": ("15,191 38,185 61,189", 5, 0.45), "bushy": ("11,195 38,185 66,187", 13, 0.55),
    "arched": ("14,193 44,181 63,189", 7, 0.55), "hooked": ("11,200 46,182 64,184", 8, 0.65),
    "short": ("20,185 36,182 54,189", 9, 0.4), "drooping": ("14,188 42,183 64,196 74,224", 9, 0.45),
    "fierce": ("9,203 36,189 66,175", 14, 0.6), "level": ("14,190 38,189 62,193", 5.5, 0.3),
    "willow": ("16,190 40,183 62,189", 4, 0.45), "moon": ("17,188 37,179 59,187", 3.4, 0.5),
    "peak": ("16,192 48,182 64,187", 4, 0.6), "moth": ("19,186 33,181 50,181", 6.5, 0.4),
    "mist": ("16,189 38,186 62,188", 3.4, 0.4), "rising": ("15,194 40,185 64,177", 4.2, 0.4),
    "wistful": ("15,183 36,185 61,192", 3.8, 0.35), "bold": ("15,193 40,185 63,183", 5.6, 0.5),
    # Men's, for the types that had none of their own.
    "noble": ("14,194 40,185 63,184", 6.5, 0.5), "plain": ("14,191 36,189 58,192", 8, 0.35),
    "official": ("12,193 38,187 64,186", 9.5, 0.5), "knit": ("12,185 36,187 62,190", 9, 0.3),
    "wild": ("10,200 40,186 68,184", 11, 0.6), "thin": ("16,192 42,182 62,186", 4.5, 0.55),
    "sage": ("14,188 40,185 66,196", 6, 0.45), "ledger": ("18,190 38,188 56,190", 5, 0.4),
    # Women's.
    "sprig": ("17,189 38,184 58,189", 4.2, 0.45), "dark": ("15,192 40,184 63,186", 6.5, 0.55),
    "crescent": ("16,191 40,181 62,188", 3.6, 0.5), "even": ("16,190 38,188 61,190", 4.6, 0.4),
    "sorrow": ("16,186 40,184 64,194", 4.4, 0.4), "hair": ("17,189 40,183 63,187", 2.8, 0.5),
    "faded": ("15,190 38,186 62,191", 5, 0.4),
}


def brows(kind, tone):
    layer = Layer(TURN)
    spine, width, peak = BROWS[kind]
    for side in both(spine):
        layer.shape(swell(side, width, peak, 0.12), tone.body, tone.edge, 0.7)
        if width > 10:
            for x, y in along(side, 8)[1:-1]:
                layer.stroke([(x, y + 3), (x * 1.08, y - 3), (x * 1.2, y - 8)], 2.4, tone.strand)
    return layer


def mouth(half, smile, lip, colour, skew=0, gap=0):
    """`smile` lifts the corners, `skew` lifts one more than the other, `gap` parts the lips."""
    layer = Layer(TURN)
    y = 281
    left, right = (-half, y - smile + skew / 2, True), (half, y - smile - skew, True)
    seam = [left, (-half * 0.45, y), (0, y + 1.2), (half * 0.45, y - skew / 4), right]
    low = [(half * 0.55, y + gap * 0.8), (0, y + 1 + gap), (-half * 0.55, y + gap * 0.8)]
    layer.wash([left, right] + moved(low, 1, 0, lip * 0.95)[:1] + [(0, y + gap + lip * 1.35)]
               + moved(low, 1, 0, lip * 0.95)[2:], colour)
    bow = [(half * 0.3, y - lip * 0.85), (0, y - lip * 0.5, True), (-half * 0.3, y - lip * 0.85)]
    layer.wash(seam + bow, darker(colour, 0.08))
    if gap:
        layer.shape(seam + low, layer.fade("#ffffff", "#efdfd6"), "#7c3630", 1.2)
    layer.stroke(moved(seam, 1.12), 2.3, "#6e302c")
    layer.glow(-2, y + gap + lip * 0.75, 6, 2.4, "#ffffff", 0.45)
    layer.glow(0, y + gap + lip * 1.35 + 5, 11, 4, SHADOW, 0.35)
    return layer


_PLAIN, _ROSE, _RED = "#d99a86", "#e2827c", "#c8413c"
MOUTHS = {
    "smile": (19, 4, 4.4, _PLAIN), "set": (18, 0, 4.2, _PLAIN), "mild": (16, 2, 4.6, "#dd9888"),
    "laugh": (23, 6, 3.6, "#cc8a74", 0, 8), "smirk": (19, 2, 4.2, _PLAIN, 4), "stern": (20, -3, 3.6, "#bd8676"),
    "beam": (21, 6, 4.4, _PLAIN, 0, 3), "thin": (19, 1, 2.6, "#c89280"), "snarl": (22, -3, 4, "#bd8070", 4, 6),
    "full": (19, 1, 6, "#cf8d7a"), "cherry": (12, 2, 5.8, _RED), "rose": (15, 3, 5.2, _ROSE),
    "giggle": (16, 5, 4.2, _ROSE, 0, 4), "rouge": (16, 3, 6, "#cf4f56"), "cool": (13, 0, 4.8, "#dc9794"),
    "plum": (16, 2, 5.6, "#94395a", 3), "soft": (14, 2.5, 5, "#e59484"), "proud": (15, 0.5, 5, "#cf6658", 1.5),
    # Men's, for the types that had none of their own.
    "noble": (17, 1.5, 4, "#d49a88"), "plain": (18, 1, 4.6, "#c8907a"), "pursed": (14, -1, 4.4, "#c88a7a"),
    "grim": (19, -2.5, 3.2, "#b88070"), "wry": (18, 1, 3.8, _PLAIN, -4), "grin": (22, 5, 3.8, "#cc8a74", 0, 5),
    "sage": (17, 3, 3.4, "#c89282"), "tight": (15, 0, 3, "#c4907e"),
    # Women's.
    "petite": (11, 2.5, 5, _ROSE), "sunny": (17, 5, 4.4, "#e08a7a", 0, 3), "pout": (13, -0.5, 6.2, "#d0606a"),
    "warm": (15, 3.5, 4.8, "#e0907e"), "demure": (12, 1, 4.6, "#d98a86"), "quiet": (14, 1, 4.4, "#d29a8c"),
    "aged": (15, -1.5, 3.4, "#c0887a"),
}
