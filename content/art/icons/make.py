#!/usr/bin/python3
"""Draws every icon: make.py OUT.

An item's picture key is a form and a tint, "jian3_qing". The forms are listed at the foot of arms.py, materials.py
and goods.py, the tints in colours.py; every form is drawn in every tint.
"""
import sys
from functools import partial
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

import arms
import badges
import goods
import interface
import materials
import rooms
import training
from colours import BLUE, BROWN, GOLD, GREEN, IRON, PURPLE, STONE, TINTS
from pen import Pen

BOOK_COLOURS = (BROWN, STONE, GREEN, BLUE, PURPLE, GOLD)
PLAQUE_SIZE = (480, 140)


def rarity_cover(p, colour):
    goods.book_cover(p, colour)
    goods.medallion(p)


def icons():
    """Yields the resource path and the drawing of every square icon."""
    for form, draw in {**arms.FORMS, **materials.FORMS, **goods.FORMS}.items():
        for name, tint in TINTS.items():
            yield f"Texture/item/{form}_{name}", partial(draw, tint=tint)
    for kind, name in goods.MARTIAL_CLASSES.items():
        emblem = goods.EMBLEMS[kind]
        art = name if len(name) > 1 else name + "法"
        yield f"Texture/item/wg_{kind}01", emblem
        yield f"Texture/ostrel/{art}icon", partial(goods.cover_emblem, emblem=emblem)
    for kind, name in {**goods.MARTIAL_CLASSES, "jia": "防具"}.items():
        emblem = interface.enlarged(goods.EMBLEMS[kind], 0.9)
        yield f"Icon/weapon/{name}", partial(badges.round_badge, colour=IRON, emblem=emblem)
    for rarity, colour in enumerate(BOOK_COLOURS):
        yield f"Texture/ostrel/秘笈r{rarity}", partial(rarity_cover, colour=colour)
    for name, (colour, emblem) in badges.CHAINS.items():
        yield f"Texture/fengge/{name}", partial(badges.round_badge, colour=colour, emblem=emblem)
    for name, (colour, emblem) in {**badges.BOONS, **badges.HARMS}.items():
        harmful = name in badges.HARMS
        yield f"Icon/state/{name}", partial(badges.state_badge, colour=colour, emblem=emblem, harmful=harmful)
    for name, draw in {**interface.ACTIVITIES, **training.PICTURES}.items():
        yield f"Icon/activity/{name}", draw
    for name, draw in rooms.ROOMS.items():
        yield f"Icon/room/{name}", draw
    for name, draw in interface.NAVIGATION.items():
        yield f"Icon/nav/{name}", draw
    for grade in range(len(interface.GRADES)):
        yield f"Ui/grade_{grade}", partial(interface.grade_frame, grade=grade)
    yield "Ui/grade_empty", interface.empty_frame


def plaques():
    for rank, name in enumerate(("初级", "中级", "高级")):
        yield f"Icon/title/{name}", partial(interface.plaque, rank=rank, worn=True)
        yield f"Icon/title/{name}_off", partial(interface.plaque, rank=rank, worn=False)


def write(out, drawings, size=(160, 160)):
    for path, draw in drawings:
        pen = Pen(*size)
        draw(pen)
        file = out / f"{path}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(pen.svg(), encoding="utf-8")


if __name__ == "__main__":
    write(Path(sys.argv[1]), icons())
    write(Path(sys.argv[1]), plaques(), PLAQUE_SIZE)
