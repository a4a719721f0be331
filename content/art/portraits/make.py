"""Writes the portrait layers, and the pictures of beasts and places that stand in for a face."""

import sys
from pathlib import Path

import beasts
import children
import composer
import features
import hair
import headwear
import robes
import spots
import wardrobe
from pen import Layer

TIERS = ("低级", "中级", "高级")
TONES = (("黑", hair.BLACK), ("白", hair.WHITE))


def images(female, name, group):
    """The (file stem, layer) pairs of one group; the stem tells the catalogue which layer an image is."""
    yield "脸型", features.face(female, *group.face.split())
    yield "皱纹", features.wrinkles()
    for tier, dress in zip(TIERS, wardrobe.tiers(name, group.dress)):
        yield tier + "衣服", robes.robe_of(female, *dress)
    if group.weapon:
        yield "武器", robes.weapon(group.weapon)
    if group.features:
        eyes, brows, mouth = group.features.split()
        yield "眼睛", features.eyes(**features.EYES[eyes])
        yield "嘴巴", features.mouth(*features.MOUTHS[mouth])

    head, (moustache, chin) = group.head, group.beard
    for shade, tone in TONES:
        yield shade + "头发", hair.front(head.front, head.locks, female, tone)
        if head.back:
            yield shade + "后发", hair.back(head.back, tone)
        if head.top:
            yield shade + "辫子", hair.top(head.top, tone)
        if group.features:
            yield shade + "眉毛", features.brows(brows, tone)
        if moustache:
            yield shade + "胡子", hair.moustache(moustache, tone)
        if chin:
            yield shade + "胡子下", hair.beard(chin, tone)

    ornament = Layer(features.TURN)
    if head.ornament not in headwear.HATS and head.front != "balding":
        hair.sheen(ornament)
    head.ornament(ornament, head.colour)
    yield "发饰", ornament


def child_images(female, name, group):
    """The layers that stand in for those of `images` while the wearer is a child."""
    yield "脸型", children.face(group.face.split()[1])
    for tier, dress in zip(TIERS, wardrobe.tiers(name, group.dress)):
        yield tier + "衣服", children.robe(robes.robe_of(female, *dress))
    if group.weapon:
        yield "武器", children.weapon(robes.weapon(group.weapon))
    if group.features:
        eyes, brows, mouth = group.features.split()
        yield "眼睛", children.eyes(eyes)
        yield "嘴巴", children.mouth(mouth)
        for shade, tone in TONES:
            yield shade + "眉毛", children.brows(brows, tone)


def write(path, layer):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(layer.svg(), encoding="utf-8")


def main(out):
    for sex in "男女":
        for name, group in wardrobe.groups(sex == "女").items():
            for folder, draw in (("Texture", images), ("Texture/child", child_images)):
                for stem, layer in draw(sex == "女", name, group):
                    write(out / folder / "ostrel_touxiang" / sex / name / f"{stem}.svg", layer)
    for path, layer in composer.images():
        write(out / "Texture/touxiang" / f"{path}.svg", layer)
    write(out / "Prefabs/Face/Seng.svg", composer.monk())
    for key, draw in {**beasts.PICTURES, **spots.PICTURES}.items():
        layer = Layer()
        draw(layer)
        write(out / "Prefabs/Face" / f"{key}.svg", layer)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
