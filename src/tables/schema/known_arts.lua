-- The martial arts that people know, and the one that the hero invents.

enum("BingQiType", "Weapon kind of an art or a fighter; sabre precedes sword, unlike in ItemType.", {
  "拳", "刀", "剑", "枪", "棍", "暗器", "内功",
})

enum("LianSuo_FG", "The styles that chain bonuses count.", {
  "无", "刚猛", "阴柔", "灵动", "千变", "御气", "致命", "反击", "纯阳", "玄阴", "擒拿", "剧毒", "寒冰", "烈焰", "破招",
  "化劲", "调息", "护体", "突袭", "基础",
})

enum("LianSuo_MP", "The sects that chain bonuses count; match them with MenPai by name, not by number.", {
  "少林寺", "武当派", "丐帮", "全真教", "华山派", "逍遥派", "古墓派", "桃花岛", "日月神教", "五毒教", "明教", "白驼山",
  "江湖", "天龙寺", "青龙会", "无",
})

entity("M_JSWugong", "One art known by one owner.", { saved = true,
  { "name", "key", "Unique key from ID.create; rows are found by owner and art." },
  { "juesename", "group", "Owner: 'ZhuJue' or a character's key." },
  { "wugongname", "string", "The art (M_GWuGong)." },
  { "wugongtype", "BingQiType", "Weapon kind, copied from the art." },
  { "currentlv", "int", "Level reached, 0 to 9." },
  { "maxlv", "int", "The level up to which it may be practised." },
  { "currentexp", "int", "Written as 0 and never read." },
  { "maxexp", "int", "Written at creation and never read; practice is priced by M_GWuGongDetail." },
  { "liansuo_mp", "LianSuo_MP", "Chain sect, copied from the art." },
  { "liansuo_fg1", "LianSuo_FG", "First chain style, copied from the art." },
  { "liansuo_fg2", "LianSuo_FG", "Second chain style, copied from the art." },
})

entity("M_ZiChuangWuGong", "The state of the hero's self-created art; at most one row.", { saved = true,
  { "name", "key", "Unique key from ID.create." },
  { "wugongname", "string", "Key of the art's row in M_GWuGong." },
  { "gailiangkongjian", "int", "Improvements left." },
  { "fenggelock", "bool", "An improvement keeps the style." },
  { "arealock", "bool", "An improvement keeps the attack area." },
  { "bufflock", "bool", "An improvement keeps the special effect." },
  { "iszichuang", "bool", "Unused; the mark that counts is M_GWuGong.iszichuang." },
  { "percent", "float", "Quality in percent, which decides grade, qi cost and power." },
})
