"""The image groups: one for each type of person and one for each sect, for both sexes.

A type has a whole set of features, which the game mixes freely; a sect has a head and a robe for each tier of rank.
"""

from collections import namedtuple

import headwear as hat
from pen import CINNABAR, GOLD, JADE, SILVER, WHITE
from robes import (armour, badge, beads, brocade, coat, flames, kasaya, patches, pelt, scarf, sprigs, strap,
                   sun_and_moon, taiji, torque, yoke)

Head = namedtuple("Head", "front locks back top ornament colour")
Dress = namedtuple("Dress", "cloth trim trimmings", defaults=[()])
Group = namedtuple("Group", "face head dress features beard weapon", defaults=[None, (None, None), None])

# face: jaw, skin and mark; features: eyes, brows and mouth; beard: moustache and chin
MEN = {
    "少年": Group("boyish fair", Head("fringe", None, "nape", "tail", hat.ribbon, CINNABAR),
                Dress("#8fb0b4", "#3f6470"), "bright straight smile", ("thin", None), "剑"),
    "剑客": Group("lean fair", Head("aside", "wisps", "long", "knot", hat.crown, SILVER),
                Dress("#eeeadf", "#52708c", [strap]), "keen sword set", ("thin", "tuft"), "枪"),
    "书生": Group("oval pale", Head("swept", None, "nape", None, hat.scholar, "#5d7f92"),
                Dress("#cfdcd4", "#5d7f92"), "calm fine mild", ("long", "goatee"), "暗器"),
    "豪侠": Group("square tan", Head("wild", None, "shaggy", None, hat.headband, "#9a3c2c"),
                Dress("#8a6a4c", "#4c4038", [scarf]), "tiger bushy laugh", ("thick", "full"), "刀"),
    "浪子": Group("oval warm", Head("aside", None, "shaggy", "tail", hat.pin, "#4c6a5c"),
                Dress("#6f8c7c", "#34483f", [strap]), "lazy arched smirk", (None, "stubble"), "拳"),
    "枭雄": Group("gaunt sallow", Head("swept", None, "long", "knot", hat.crown, GOLD),
                Dress("#5c4668", "#2e2a38"), "hawk hooked stern", ("curled", "goatee"), "棍"),
    "富商": Group("heavy fair", Head("swept", None, None, None, hat.cap, "#8a4a3a"),
                Dress("#c09a50", "#7a4030"), "merry short beam", ("whisker", "tuft")),
    "老者": Group("gaunt warm", Head("balding", None, "shaggy", "knot", hat.pin, "#8a7a60"),
                Dress("#c9bfa4", "#6f6650"), "narrow drooping thin", ("long", "flowing")),
    "恶汉": Group("heavy dark scar", Head("swept", None, "shaggy", None, hat.patch, "#8c3a30"),
                Dress("#6a5a50", "#3a3230", [strap]), "glare fierce snarl", ("thick", "bristling")),
    "隐士": Group("round warm", Head("parted", "wisps", "long", None, hat.straw, "#cfb072"),
                Dress("#9aa48a", "#5c6650"), "serene level full", ("thick", "goatee")),
    "公子": Group("lean pale", Head("parted", "long", "long", "knot", hat.crown, JADE), Dress("#f1ece0", "#b89a58"),
                "noble noble noble"),
    "村民": Group("round tan", Head("swept", None, "nape", None, hat.turban, "#7c8c98"), Dress("#b8a482", "#7a6a50"),
                "dull plain plain"),
    "官员": Group("square fair", Head("swept", None, None, None, hat.official, JADE),
                Dress("#a8382e", "#2f3c54", [badge]), "shrewd official pursed"),
    "刺客": Group("lean warm", Head("swept", None, None, None, hat.hood, "#33363f"),
                Dress("#3b3e48", "#25272e", [strap])),
    "武人": Group("square warm", Head("swept", None, "nape", "knot", hat.ribbon, "#3f5a78"),
                Dress("#a8563e", "#3a3c48", [strap]), "weathered knit grim"),
    "游侠": Group("lean tan scar", Head("aside", None, "shaggy", None, hat.straw, "#6c6258"),
                Dress("#56606c", "#8c3c34", [scarf]), "sharp wild wry"),
    "狂生": Group("gaunt pale", Head("aside", "long", "long", None, hat.headband, WHITE), Dress("#dcd4c0", "#4c4a48"),
                "wild thin grin"),
    "道童": Group("boyish warm", Head("fringe", None, "nape", "knot", hat.pin, "#c08a3c"), Dress("#a8c0a0", "#5c7a58")),
    "名宿": Group("square sallow", Head("swept", "wisps", "nape", "knot", hat.crown, "#4c4c58"),
                Dress("#7c94a8", "#33465c"), "sage sage sage"),
    "账房": Group("round pale mole", Head("swept", None, None, None, hat.scholar, "#5c4c44"),
                Dress("#a89078", "#5c4c44"), "squint ledger tight"),
}
WOMEN = {
    "少女": Group("moon fair", Head("fringe", "wisps", "nape", "buns", hat.bows, "#d85a50"),
                Dress("#f3d98c", "#d9805c"), "doe moon giggle", weapon="暗器"),
    "侠女": Group("melon fair", Head("aside", "wisps", "nape", "tail", hat.ribbon, CINNABAR),
                Dress("#c2503c", "#3a3640", [strap]), "almond bold rose", weapon="剑"),
    "闺秀": Group("egg pale", Head("parted", "long", "long", "cloud", hat.dangle, JADE),
                Dress("#cfe2d4", "#6fa08c", [sprigs]), "gentle willow soft", weapon="棍"),
    "仙子": Group("melon pale petal", Head("parted", "wisps", "long", "loops", hat.dangle, "#a9cbe4"),
                Dress("#f4f3f0", "#a9c2d8"), "frost mist cool", weapon="拳"),
    "妖姬": Group("heart pale mole", Head("aside", "long", "long", "cloud", hat.flowers, "#c83c50"),
                Dress("#744a80", "#352a44", [sprigs]), "fox rising plum", weapon="刀"),
    "贵妇": Group("moon pale petal", Head("swept", None, "nape", "high", hat.phoenix, CINNABAR),
                Dress("#d9a850", "#9a3430"), "phoenix moth cherry"),
    "村姑": Group("egg warm", Head("parted", "plait", "nape", None, hat.kerchief, "#4f739c"),
                Dress("#d8c8a4", "#4f739c"), "peach wistful rouge"),
    "女将": Group("firm warm", Head("swept", "wisps", "nape", "tail", hat.circlet, CINNABAR),
                Dress("#4c6684", "#9a3c30", [scarf]), "spirited peak proud", weapon="枪"),
    "丫鬟": Group("heart fair", Head("fringe", None, "long", "rings", hat.flowers, "#f4b4bc"),
                Dress("#f0c4c4", "#8cae8c"), "shy sprig petite"),
    "渔女": Group("moon warm", Head("fringe", "plaits", "nape", None, hat.straw, "#dcc48c"), Dress("#9cc4c4", "#4c8088"),
                "sea even sunny"),
    "千金": Group("egg fair", Head("fringe", "wisps", "long", "spiral", hat.dangle, "#e8849c"),
                Dress("#dccce8", "#8c70b0", [sprigs]), "jewel crescent pout"),
    "医女": Group("heart warm mole", Head("aside", "plait", "nape", None, hat.flowers, "#f4dc78"),
                Dress("#c4d8a8", "#6c8c50"), "kind sorrow warm"),
    "少妇": Group("melon fair mole", Head("aside", "wisps", "nape", "side", hat.flowers, "#9cb4e4"),
                Dress("#e8b898", "#a05c50"), "languid dark demure"),
    "女冠": Group("firm pale", Head("swept", "wisps", "nape", "spiral", hat.pin, JADE), Dress("#b4c0d0", "#4c5c7c"),
                "clear hair quiet"),
    "婆婆": Group("firm sallow", Head("swept", None, "nape", "knot", hat.pin, "#5c5470"), Dress("#8c8498", "#4c465c"),
                "aged faded aged"),
    "刺客": Group("melon fair", Head("aside", None, "nape", "tail", hat.mask, "#33363f"),
                Dress("#3b3e48", "#25272e", [strap])),
}

# The main cast. Nobody else wears these heads and robes, and character creation does not offer them.
LEADING_MEN = {
    "丁云昊": Group("lean tan", Head("aside", None, "shaggy", "brush", hat.stalk, "#d8c8a0"),
                 Dress("#c98f3c", "#3c3a40", [patches, strap])),
    "丁云昊归来": Group("lean tan scar", Head("aside", "wisps", "shaggy", "brush", hat.stalk, WHITE),
                   Dress("#3c3a40", "#b8822f", [scarf])),
    "齐万山": Group("square dark", Head("balding", None, "shaggy", None, hat.headband, "#3c4a44"),
                 Dress("#5c6a52", "#3a3430", [pelt])),
    "范鹤龄": Group("gaunt pale", Head("swept", None, "long", None, hat.stars, "#262a3c"),
                 Dress("#2c3050", "#181a28", [brocade])),
    "孟才学": Group("oval pale mole", Head("swept", "wisps", "long", None, hat.scholar, "#8c5a8c"),
                 Dress("#e4d8e4", "#6c3c6c", [sprigs])),
    "林教头": Group("square warm", Head("swept", None, "nape", None, hat.felt, "#d9cba8"),
                 Dress("#4f6a58", "#33383c", [strap])),
    "顾闲云": Group("oval fair", Head("parted", "long", "long", "knot", hat.bamboo, "#7fa868"), Dress("#f0ecdc", "#7c9a68")),
    "乔云龙": Group("square tan", Head("wild", None, "shaggy", None, hat.fur, "#5c4c40"),
                 Dress("#5c5650", "#8c3428", [patches, scarf])),
    "令狐浪": Group("oval warm", Head("aside", "long", "shaggy", "side", hat.headband, "#6c9cc0"),
                 Dress("#39587a", "#d8dcd8", [strap])),
}
LEADING_WOMEN = {
    "风雪": Group("melon pale", Head("aside", "wisps", "nape", None, hat.cowl, "#a82c34"), Dress("#a82c34", "#f0eef0")),
    "霍非云": Group("heart pale mole", Head("parted", "long", "long", "high", hat.needles, "#b01c34"),
                 Dress("#26222c", "#8c1c34", [sprigs])),
    "白湘": Group("melon fair", Head("aside", "plait", "long", "knot", hat.bamboo, "#5c9c88"),
                Dress("#f6f6f0", "#3f8474", [strap])),
}

_SHAVEN = Head("shaven", None, None, None, hat.ordination, "#a8705a")

# Monks told apart at a glance by what they wear on the shaven head: a pilgrim's straw hat, a fighting monk's headband,
# a meditation master's cap, a preacher's lotus crown. Their heads are named for the group, which ends in 僧. A 头陀 lets his hair grow under an
# iron band.
MONKS = {
    "行脚僧": Head("shaven", None, None, None, hat.straw, "#c9a868"),
    "武僧": Head("shaven", None, None, None, hat.headband, "#b0583c"),
    "禅僧": Head("shaven", None, None, None, hat.skullcap, "#8a5a34"),
    "法僧": Head("shaven", None, None, None, hat.lotus, GOLD),
    "头陀": Head("wild", None, "shaggy", None, hat.circlet, "#6c6c74"),
}

# dress, a man's head, a woman's head
SECTS = {
    "少林寺": (Dress("#d9a04c", "#8a5a34"), _SHAVEN, _SHAVEN),
    "武当派": (Dress("#e6ebe8", "#456a94", [taiji]), Head("swept", "wisps", "nape", "knot", hat.pin, "#456a94"),
            Head("parted", "wisps", "long", "knot", hat.lotus, WHITE)),
    "丐帮": (Dress("#a4957a", "#66594a", [patches]), Head("wild", None, "shaggy", "knot", hat.headband, "#8c8468"),
           Head("fringe", "plaits", "nape", None, hat.headband, "#a8794e")),
    "全真教": (Dress("#9aa8b4", "#39465a", [taiji]), Head("swept", None, "long", "knot", hat.lotus, GOLD),
            Head("swept", "wisps", "long", "knot", hat.lotus, GOLD)),
    "华山派": (Dress("#a9c8d8", "#39587a"), Head("parted", None, "nape", "tail", hat.ribbon, "#5f8cb4"),
            Head("fringe", "long", "long", "knot", hat.ribbon, "#7fb0d0")),
    "逍遥派": (Dress("#e2eee2", "#5a9a8a"), Head("parted", "long", "long", "knot", hat.ribbon, "#8cc4b0"),
            Head("aside", "long", "long", "loops", hat.flowers, "#e4f0e8")),
    "古墓派": (Dress("#f5f4f2", "#b4b8d0"), Head("aside", "long", "long", None, hat.circlet, "#bcd4ec"),
            Head("parted", "long", "long", "knot", hat.ribbon, "#f5f4f2")),
    "桃花岛": (Dress("#7fb4a8", "#d8848c", [sprigs]), Head("aside", "wisps", "long", "knot", hat.pin, "#6c9a78"),
            Head("fringe", "long", "long", "cloud", hat.flowers, "#f4a4b4")),
    "日月神教": (Dress("#3c3640", "#a42e30", [sun_and_moon]), Head("parted", None, "long", "tail", hat.circlet, CINNABAR),
             Head("aside", "wisps", "long", "high", hat.dangle, CINNABAR)),
    "五毒教": (Dress("#434a8a", "#8c3c78", [torque]), Head("fringe", "plait", "shaggy", None, hat.turban, "#434a8a"),
            Head("parted", "long", "long", None, hat.horns, "#8c3c78")),
    "明教": (Dress("#f0e8d8", "#b83c2c", [flames]), Head("fringe", None, "shaggy", None, hat.headband, "#c8442c"),
           Head("parted", "plaits", "long", None, hat.circlet, "#d85a34")),
    "白驼山": (Dress("#efe6d0", "#a88a50", [pelt]), Head("parted", "plaits", "nape", None, hat.fur, "#7a5a8c"),
            Head("parted", "long", "long", "high", hat.veil, "#b890d0")),
    "六扇门": (Dress("#3d4c6c", "#a03a30", [badge]), Head("swept", None, "nape", None, hat.constable, "#b03c30"),
            Head("swept", "wisps", "long", None, hat.constable, "#b03c30")),
    "天龙寺": (Dress("#b0583c", "#d0a040", [beads]), _SHAVEN, Head("swept", None, "long", "high", hat.lotus, GOLD)),
    "追魂阁": (Dress("#3a3a46", "#5c3a5c", [scarf]), Head("aside", None, "nape", "tail", hat.mask, "#43364a"),
            Head("aside", "wisps", "nape", "tail", hat.veil, "#43364a")),
    "长风镖局": (Dress("#b0803c", "#3f4a50", [strap]), Head("swept", None, "nape", "knot", hat.headband, "#3f5a78"),
             Head("aside", None, "nape", "tail", hat.headband, "#b0803c")),
    "青龙会": (Dress("#2f5a58", "#20302f", [armour]), Head("swept", None, "shaggy", None, hat.turban, "#2f6a64"),
            Head("aside", "wisps", "long", "tail", hat.circlet, "#3f9a8a")),
}


def groups(female):
    result = {**WOMEN, **LEADING_WOMEN} if female else {**MEN, **LEADING_MEN}
    if not female:
        result.update({name: Group("round warm", head, SECTS["少林寺"][0]) for name, head in MONKS.items()})
    jaws = ("melon", "egg", "moon", "heart", "firm") if female else ("oval", "square", "lean", "round", "boyish")
    skins = ("fair", "pale", "warm") if female else ("warm", "fair", "tan", "sallow")
    for i, (sect, (dress, man, woman)) in enumerate(SECTS.items()):
        result[sect] = Group(f"{jaws[i % len(jaws)]} {skins[i % len(skins)]}", woman if female else man, dress)
    return result


def tiers(name, dress):
    """The dress of a disciple, an elder and a leader."""
    own = list(dress.trimmings)
    if name in ("少林寺", "天龙寺"):
        return dress, dress._replace(trimmings=[kasaya, beads]), Dress("#e8c060", GOLD, [kasaya, beads])
    if name == "丐帮":
        extras = [coat, *own], [coat, *own, scarf, strap]
    elif name in ("豪侠", "恶汉", "女将", "武人", "刺客", "六扇门", "长风镖局"):
        extras = [*own, armour], [coat, *own, armour, pelt]
    elif name in ("武当派", "全真教", "日月神教", "白驼山", "明教", "官员", "青龙会"):
        extras = [coat, *own], [coat, brocade, *own]
    else:
        extras = [coat, *own], [coat, brocade, yoke]
    return dress, *(dress._replace(trimmings=trimmings) for trimmings in extras)
