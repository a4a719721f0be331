"""Paints every landscape of the game. Usage: make.py OUT"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

import dungeons
import figures
import grounds
import halls
import interiors
import moments
import mountain_places
import seasons
import title
import town_places
import wild_places
import world

SHEETS = {
    "title": title.title,
    "title_wide": title.title_wide,
    "home": title.home,
    "world": world.world,
    "place/京师": town_places.jingshi,
    "place/扬州": town_places.yangzhou,
    "place/成都": town_places.chengdu,
    "place/牛家村": town_places.niujia,
    "place/三清山": mountain_places.sanqing,
    "place/九嶷山": mountain_places.jiuyi,
    "place/紫霄崖": mountain_places.zixiao,
    "place/不老峰": mountain_places.bulao,
    "place/百花谷": mountain_places.baihua,
    "place/酆都": mountain_places.fengdu,
    "place/普陀山": wild_places.putuo,
    "place/蓬莱仙境": wild_places.penglai,
    "place/云梦泽": wild_places.yunmeng,
    "place/鸣沙山": wild_places.mingsha,
    "place/饮马川": wild_places.yinma,
    "battle/野外": moments.field,
    "battle/室内": moments.indoors,
    "battle/forest": lambda: grounds.forest(clearing=True),
    **{f"battle/forest_{trees}": lambda trees=trees: grounds.forest(clearing=True, trees=trees)
       for trees in ("bamboo", "apricot", "bare")},
    "battle/river": lambda: grounds.river(clearing=True),
    "battle/ghost_road": lambda: grounds.ghost_road(clearing=True),
    "ground/plain": lambda: moments.field(clearing=False),
    "ground/cart": lambda: moments.field(clearing=False, cart=True),
    "ground/campfire": lambda: moments.field(clearing=False, night=True),
    "ground/inn": grounds.inn,
    "ground/street": grounds.street,
    "ground/street_night": lambda: grounds.street(night=True),
    "ground/mine": grounds.mine,
    "ground/forest": grounds.forest,
    **{f"ground/forest_{trees}": lambda trees=trees: grounds.forest(trees=trees) for trees in ("bamboo", "apricot", "bare")},
    "ground/terrace": grounds.terrace,
    "ground/drill_terrace": lambda: grounds.terrace(drill=True),
    "ground/river": grounds.river,
    "ground/snow": grounds.snow,
    "ground/desert": grounds.desert,
    "ground/ghost_road": grounds.ghost_road,
    "ground/hall": lambda: moments.indoors(ring=False),
    **interiors.SHEETS,
    "ground/bloodpool": lambda: interiors.cave(blood=True),
    **halls.SHEETS,
    "seclusion": moments.seclusion,
    "forge": moments.forge,
    "tower": moments.tower,
    "arena": moments.arena,
    "dusk": moments.dusk,
    **dungeons.SHEETS,
}


def main(out):
    for name, paint in SHEETS.items():
        picture = paint()
        picture.grain()
        picture.save(out, f"Scenery/{name}")
    for number in range(1, 5):
        figures.meridian(number).save(out, f"Scenery/meridian/{number}")
        seasons.season(number).save(out, f"Scenery/season/{number}")


if __name__ == "__main__":
    main(sys.argv[1])
