-- The items that anybody owns, and the ticks of the bulk sale.

enum("ItemType", "Kind of item; 拳套 to 暗器 are weapons, and with 防具 make up equipment.", {
  "琴谱", "棋谱", "书法", "绘画", "茶类", "酒类", "秘笈", "钥匙", "丹药", "拳套", "剑", "刀", "枪", "棍", "暗器",
  "防具", "矿石", "草药", "皮毛", "玉石", "藏宝图", "图纸",
})

enum("ItemRare", "Grade of an item, ascending.", { "一阶", "二阶", "三阶", "四阶", "五阶" })

enum("PiLiangType", "What a bulk-sale toggle stands for: a group of kinds, a kind or a grade.", {
  "Batch", "Type", "Rare",
})

entity("M_XingNang", "A stack of goods or one piece of equipment, whoever holds it.", { saved = true,
  { "name", "key", "Fixed for design rows; from ID.create in play." },
  { "juesename", "group", "Owner: 'ZhuJue', a character's key, that key with '_shop', or a stock or prize holder." },
  { "daojuname", "string", "The item's template (M_GItem)." },
  { "type", "ItemType", "Kind, copied at creation." },
  { "zhuangbeiid", "long", "Numeric equipment id of an older layout; only the repair tool reads it." },
  { "qty", "int", "Quantity; the row is deleted below 1." },
  { "rare", "ItemRare", "Grade, copied at creation." },
  { "att", "int", "Attack of a piece; may be negative." },
  { "def", "int", "Defence of a piece; may be negative." },
  { "hp", "int", "Health bonus of a piece; may be negative." },
  { "weight", "float", "Weight: a weapon's delays actions, an armour's shortens moves." },
  { "length", "float", "Reach of a weapon." },
  { "zhushuxing", "int", "Main-attribute rating of a story reward; otherwise 0." },
  { "lvli", "int", "Bonus to the wearer's strength." },
  { "gengu", "int", "Bonus to the wearer's constitution." },
  { "tipo", "int", "Bonus to the wearer's physique." },
  { "shenfa", "int", "Bonus to the wearer's agility." },
  { "iseuipped", "bool", "The hero wears it (spelled so)." },
  { "showlv", "int", "Unused." },
  { "hidelv", "int", "Unused." },
  { "isnew", "bool", "Newly gained: sorts first in the bag, and feeds rumours about characters." },
  { "showname", "string", "The name shown; an engraving replaces it." },
  { "mingkecitiao", "string", "The engraving (M_GMingKe), or empty." },
  { "mingke_fg", "LianSuo_FG", "The chain style that the engraving adds." },
  { "mingke_lvli", "int", "The engraving's bonus to strength." },
  { "mingke_gengu", "int", "The engraving's bonus to constitution." },
  { "mingke_tipo", "int", "The engraving's bonus to physique." },
  { "mingke_shenfa", "int", "The engraving's bonus to agility." },
  { "redpoint", "bool", "The player has not looked at it yet." },
  { "selected", "bool", "Chosen for the bulk sale." },
  { "uid", "string", "Equipment id by which wearers find the piece; empty on goods." },
})

entity("M_PiLiangSelect", "One toggle of the bulk-sale panel.", { saved = true,
  { "name", "key", "Unused; a toggle finds its row by what it stands for." },
  { "type", "PiLiangType", "What the toggle stands for." },
  { "itemrare", "ItemRare", "The grade of a Rare row." },
  { "itemtype", "ItemType", "The kind of a Type row." },
  { "batchtype", "int", "The group of a Batch row: 1 weapons, 2 materials, 3 gifts." },
  { "selected", "bool", "Is ticked." },
})
