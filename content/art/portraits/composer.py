"""The sprites of the old portrait composer: fixed lists of single layers under Texture/touxiang, drawn with the same
pen as the portraits. Hair and beards are drawn white, since the composer tints them grey."""

import itertools

import features
import hair
import headwear as hat
import robes
import wardrobe
from pen import CINNABAR, GOLD, JADE, SILVER, Layer, along, oval

_counter = itertools.count()


def merged(*layers):
    """One picture of several layers, bottom first. Their gradients are renamed so that they cannot collide."""
    out = Layer()
    for layer in layers:
        if layer is None:
            continue
        prefix = f"m{next(_counter)}"
        body, defs = "".join(layer._body), "".join(layer._defs)
        for index in range(len(layer._defs)):
            body = body.replace(f"url(#g{index})", f"url(#{prefix}g{index})")
            defs = defs.replace(f'id="g{index}"', f'id="{prefix}g{index}"')
        out._defs.append(defs)
        out._body.append(f"<g{layer._transform}>{body}</g>" if layer._transform else body)
    return out


def numbered(prefix, first, last):
    return [f"{prefix}{n:02d}" for n in range(first, last + 1)]


def face(female):
    group = wardrobe.groups(female)["侠女" if female else "剑客"]
    eyes, _brows, mouth = group.features.split()
    jaw, skin = group.face.split()[:2]
    return merged(features.face(female, jaw, skin), features.eyes(**features.EYES[eyes]),
                  features.mouth(*features.MOUTHS[mouth]))


def back_hairs(female, count):
    """Nothing first, then the back hair, the knot or tail behind it, or both."""
    backs = ["nape", "long", "shaggy", None]
    tops = ["buns", "tail", "knot", "loops", "rings", "cloud", "side", "spiral", "high", None] if female else \
        ["knot", "tail", "brush", None]
    combos = [(b, t) for t in tops for b in backs if b or t]
    pictures = [Layer()]
    for back, top in itertools.islice(itertools.cycle(combos), count - 1):
        pictures.append(merged(hair.back(back, hair.WHITE) if back else None, hair.top(top, hair.WHITE) if top else None))
    return pictures


def front_hairs(female, count):
    kinds = ["swept", "parted", "aside", "fringe", "wild"] + ([] if female else ["balding"])
    locks = [None, "wisps", "long", "plait", "plaits"] if female else [None, "wisps", "long"]
    combos = [(k, lock) for lock in locks for k in kinds]
    return [hair.front(k, lock, female, hair.WHITE) for k, lock in itertools.islice(itertools.cycle(combos), count)]


# The old composer's lists are numbered, so they keep the brows they were first drawn with.
OLD_BROWS = {False: "straight sword fine bushy arched hooked short drooping fierce",
             True: "level willow moon peak moth mist rising wistful bold"}


def brows(female):
    return [features.brows(kind, hair.WHITE) for kind in OLD_BROWS[female].split()]


def beards(count):
    combos = [(m, None) for m in hair.MOUSTACHES] + [(None, b) for b in ("stubble", "tuft", "goatee", "full")] + \
        [("long", "flowing"), ("thick", "bristling"), ("curled", "goatee")]
    pictures = [Layer()]
    for moustache, chin in combos[:count - 1]:
        pictures.append(merged(hair.moustache(moustache, hair.WHITE) if moustache else None,
                               hair.beard(chin, hair.WHITE) if chin else None))
    return pictures


def marks(female):
    """Nothing, then a scar, a mole, a beauty mark, a brand, powder, or a second scar."""
    pictures = [Layer()]
    scar = Layer(features.TURN)
    scar.stroke("56,228 47,250 33,268", 3.6, "#a9574a", 0.85)
    for x, y in along("53,237 47,250 39,262", 3):
        scar.line([(x - 4, y - 3), (x + 4, y + 3)], 1.2, "#a9574a")
    mole = Layer(features.TURN)
    mole.dot(50, 234, 2.2, features.SKIN_LINE)
    petal = Layer(features.TURN)
    for x, y, angle in ((0, 172, 0), (-5, 176, -45), (5, 176, 45)):
        petal.wash(oval(x, y, 2, 5, angle), "#c9463c")
    brand = Layer(features.TURN)
    brand.line("-58,210 -44,200 -30,212 -44,224 -58,210", 2.2, "#3d4f6a", 0.8)
    powder = Layer(features.TURN)
    for side in (1, -1):
        powder.glow(side * 43, 249, 30, 22, "#e8645e", 0.45)
    cut = Layer(features.TURN)
    cut.stroke("-20,120 -6,150 4,176", 3, "#a9574a", 0.8)
    pictures += [scar, mole, petal, brand, powder, cut]
    return pictures[:7 if not female else 6]


def hats(female, count):
    if female:
        makers = [hat.ribbon, hat.bows, hat.pin, hat.flowers, hat.phoenix, hat.circlet, hat.veil, hat.dangle,
                  hat.needles, hat.lotus, hat.stars, hat.kerchief]
    else:
        makers = [hat.crown, hat.scholar, hat.official, hat.constable, hat.cap, hat.turban, hat.straw, hat.fur,
                  hat.hood, hat.headband, hat.kerchief, hat.felt, hat.bamboo]
    colours = [CINNABAR, JADE, GOLD, SILVER, "#5d7f92", "#8a4a3a"]
    pictures = [Layer()]
    for index, maker in enumerate(makers[:count - 1]):
        layer = Layer(features.TURN)
        maker(layer, colours[index % len(colours)])
        pictures.append(layer)
    return pictures


SECT_WORDS = {"少林寺": "shaolin_", "武当派": "wudang_", "丐帮": "gaibang_", "全真教": "quanzhen_", "华山派": "huashan_",
              "逍遥派": "xiaoyao_", "古墓派": "gumu_", "桃花岛": "taohua_", "日月神教": "riyue_", "五毒教": "wudu_",
              "明教": "mingjiao_", "六扇门": "liushanmen_", "追魂阁": "zhuihunge_", "长风镖局": "biaoju_", "青龙会": ""}


def clothes(female):
    """The plain clothes by number, the bandits' and the servants', and the three ranks of each sect."""
    groups = wardrobe.groups(female)
    people = [name for name, group in groups.items() if name not in SECT_WORDS and name not in ("天龙寺", "白驼山")]
    prefix = "yfb_" if female else "yfa_"
    plain = numbered(prefix, 1, 16) if female else [f"{prefix}01"] + numbered(prefix, 4, 12)
    pictures = {}
    for stem, name in zip(plain, itertools.cycle(people)):
        pictures[stem] = robes.robe_of(female, *groups[name].dress)
    if not female:
        for n, cloth in enumerate(("#6a5a50", "#5c5048", "#7a6450", "#4c4a44", "#6c5c4c"), 1):
            pictures[f"{prefix}shanzei_{n:02d}"] = robes.robe_of(False, cloth, "#3a3230", [robes.strap, robes.pelt])
        for n, cloth in enumerate(("#b8a482", "#a89078", "#9aa0a4", "#c2ae8c"), 1):
            pictures[f"{prefix}xiaren_{n:02d}"] = robes.robe_of(False, cloth, "#6a5a48", [])
    for sect, word in SECT_WORDS.items():
        for grade, dress in enumerate(wardrobe.tiers(sect, groups[sect].dress), 1):
            pictures[f"{prefix}{word}{grade:02d}"] = robes.robe_of(female, *dress)
    return pictures


def images():
    """(path below Texture/touxiang, layer) for every sprite of the composer's lists."""
    for sex, female in (("nan", False), ("nv", True)):
        yield f"{sex}/face", face(female)
        for stem, layer in clothes(female).items():
            yield f"{sex}/yifu/{stem}", layer
    for stem, layer in zip(numbered("ha_", 0, 14), back_hairs(False, 15)):
        yield f"nan/houfa/{stem}", layer
    for stem, layer in zip(numbered("hb_", 0, 33), back_hairs(True, 34)):
        yield f"nv/houfa/{stem}", layer
    for stem, layer in zip(numbered("mma_", 1, 9), brows(False)):
        yield f"nan/meimao/{stem}", layer
    for stem, layer in zip(numbered("mmb_", 1, 9), brows(True)):
        yield f"nv/meimao/{stem}", layer
    for stem, layer in zip(numbered("hz_", 0, 12), beards(13)):
        yield f"nan/huzi/{stem}", layer
    for stem, layer in zip(numbered("lsa_", 0, 6), marks(False)):
        yield f"nan/lianshi/{stem}", layer
    for stem, layer in zip(numbered("lsb_", 0, 5), marks(True)):
        yield f"nv/lianshi/{stem}", layer
    for stem, layer in zip(numbered("qa_", 1, 20) + ["qa_22"], front_hairs(False, 21)):
        yield f"nan/qianfa/{stem}", layer
    yield "nan/qianfa/qa_heshang", hair.front("shaven", None, False, hair.WHITE)
    for stem, layer in zip(numbered("qb_", 0, 21), front_hairs(True, 22)):
        yield f"nv/qianfa/{stem}", layer
    for stem, layer in zip(numbered("mza_", 0, 13), hats(False, 14)):
        yield f"nan/maozi/{stem}", layer
    for stem, layer in zip(numbered("ts_", 0, 12), hats(True, 13)):
        yield f"nv/toushi/{stem}", layer


def monk():
    """The wandering monk's own face, as the composer would draw him: shaven, in a kasaya and beads."""
    group = wardrobe.groups(False)["少林寺"]
    dress = wardrobe.tiers("少林寺", group.dress)[1]
    eyes, brows_kind, mouth = "serene", "drooping", "mild"
    grey = hair.Tone("#8c8c90", "#6c6c70", "#a8a8ac", "#4c4c50")
    return merged(features.face(False, "round", "warm"), robes.robe_of(False, *dress),
                  features.eyes(**features.EYES[eyes]), features.mouth(*features.MOUTHS[mouth]),
                  features.brows(brows_kind, grey), hair.front("shaven", None, False, grey),
                  hair.beard("stubble", grey))
