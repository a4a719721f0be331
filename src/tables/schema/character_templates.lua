-- What characters are built from: art pools, power templates, conditions for joining, sayings and names.

enum("YaoQingType", "What a character asks of the hero before joining the party.", {
  "地位", "功力", "名声", "侠义大于", "侠义小于", "膂力", "根骨", "体魄", "身法", "队友数量", "男队友数量", "女队友数量",
  "挖矿", "采药", "打猎", "锻造", "炼丹", "裁缝", "金钱", "等级", "某人队友",
})

entity("M_GNPCWuGongType", "One art in one of the pools from which characters take their arts.", {
  { "name", "key", "Row key; not read." },
  { "type", "NPC_WuGongType", "The pool." },
  { "wugongname", "string", "The art, an M_GWuGong key." },
})

entity("M_NpcGongLi", "A ready-made opponent: how strong one character is when built at one level. Generated.", {
  { "name", "key", "The character's key followed by the level." },
  { "juesename", "string", "The character, an M_Npc key." },
  { "lv", "int", "The level at which it is built." },
  { "gongli", "int", "The power of that build." },
  { "avg", "int", "The mean of its four attributes." },
  { "sex", "Sex", "The character's sex, for searches." },
  { "menpai", "MenPai", "The character's sect, for searches." },
  { "full_gongli", "int", "A second measure of the power, read when a teammate grows." },
})

entity("M_GNpcAttribute", "A named character's values at one level. Not read in play.", {
  { "name", "key", "Row key." },
  { "juesename", "string", "The character, an M_Npc key." },
  { "lv", "int", "The level described." },
  { "gongli", "int", "Power." },
  { "dengji", "Dengji", "Fame rank." },
  { "diwei", "DiWei", "Sect rank." },
  { "lvli", "int", "Strength." },
  { "gengu", "int", "Constitution." },
  { "tipo", "int", "Physique." },
  { "shenfa", "int", "Agility." },
  { "xiuwei", "int", "Martial cultivation." },
  { "quanzhang", "int", "Fist mastery." },
  { "daojian", "int", "Blade and sword mastery." },
  { "qiangbang", "int", "Spear and staff mastery." },
  { "anqi", "int", "Hidden-weapon mastery." },
  { "neigong", "int", "Inner-art mastery." },
  { "wakuang", "int", "Mining level." },
  { "caiyao", "int", "Herb-picking level." },
  { "dalie", "int", "Hunting level." },
  { "duanzao", "int", "Forging level." },
  { "liandan", "int", "Alchemy level." },
  { "caifeng", "int", "Tailoring level." },
  { "wuqiname", "string", "The weapon carried, a recipe's product." },
  { "fangjuname", "string", "The armour worn, a recipe's product." },
  { "mingsheng", "int", "Fame." },
  { "xiayi", "int", "Chivalry." },
})

entity("M_GNpcWuGong", "An art that a named character knows at one level. Not read in play.", {
  { "name", "key", "Row key." },
  { "juesename", "string", "The character, an M_Npc key." },
  { "lv", "int", "The character's level." },
  { "wugongname", "string", "The art, an M_GWuGong key." },
  { "wugonglv", "int", "The art's level." },
})

entity("M_GYaoQing", "One condition that a character sets for joining the party.", {
  { "name", "key", "Row key; not read." },
  { "juesename", "string", "The character, an M_Npc key." },
  { "yaoqingtype", "YaoQingType", "What is tested." },
  { "intvalue", "int", "The threshold of a numeric test." },
  { "stringvalue", "string", "The rank's member name, or the M_Npc key of the teammate asked for." },
})

entity("M_NPC_Word", "The greeting of one master.", {
  { "name", "key", "Row key; not read." },
  { "juesename", "string", "The master, an M_Npc key." },
  { "word", "string", "The greeting." },
})

entity("M_QYTemp", "The rival of a character who can be courted; read when romance wishes are generated.", {
  { "name", "key", "The character, an M_Npc key." },
  { "target", "string", "The rival, an M_Npc key." },
})

entity("M_Xing", "One surname.", {
  { "name", "key", "The surname." },
})

entity("M_Ming", "One given name for one sex.", {
  { "name", "key", "The given name; it may occur once for each sex." },
  { "sex", "Sex", "Whom it suits." },
})

entity("M_MingZi", "A full name, from which surnames and given names are generated.", {
  { "name", "key", "Row key; not read." },
  { "mingzi", "string", "The full name." },
  { "xing", "string", "Its surname." },
  { "ming", "string", "Its given name." },
  { "sex", "Sex", "Its bearer's sex." },
})
