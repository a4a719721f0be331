-- Save slots, the keys that outlive every life, and the advert counters.

enum("Difficult", "How hard a life is; by number, 简单 comes first.", { "普通", "困难", "噩梦", { "简单", -1 } })

enum("GameZhuJue", "Whose life it is: the player's own hero (普通) or a preset hero.", {
  "普通", "乔云龙", "令狐浪", "白湘", "白羽飞", "萧若兰",
})

enum("AdsType", "What a rewarded advert pays for.", {
  "银两", "行动力", "真气", "高手", "丹药", "洗髓丹", "事件负面", "和解", "面壁", "新事件负面", "延长寿命", "双倍真元",
})

enum("DBKey", "The global keys. A member's name, not its number, identifies the stored value.", {
  "JingMaiPoint", "SavePath", "BackUpPath", "BGM", "SE", "PlayID", { "IsClear", 7 }, "HandBattle", "经脉", "难度",
  "LastNanDu", "GameMail", "VDMUnlock", "VDMClear", "VDMSavePath", "DS埋点", "DS人生剧", "DS侠客传", "RenShengDesc",
  "VandorDesc", "IosRank", "BackUpInfo", "Version", "AffiarCheat", "CunDangs", "NewestCunDang", "TapTapStatus",
})

entity("M_CunDangs", "One save slot and its summary: a working copy of the global key CunDangs.", {
  { "name", "key", "The slot's identity in the stored list and in NewestCunDang." },
  { "slotid", "int", "Number within its mode." },
  { "isnormalmode", "bool", "For a hero of one's own, rather than a preset hero." },
  { "playername", "string", "The hero's full name; empty for an empty slot." },
  { "menpai", "MenPai", "The hero's sect." },
  { "old", "int", "The hero's age." },
  { "qianfa", "string", "Portrait part: head." },
  { "houfa", "string", "Portrait part: eyes." },
  { "maozi", "string", "Portrait part: mouth." },
  { "meimao", "string", "Portrait part: eyebrows." },
  { "lianshi", "string", "Portrait part: face shape." },
  { "yifu", "string", "Portrait part: clothes." },
  { "houbei", "string", "Portrait part: weapon on the back." },
  { "huzi", "string", "Portrait part: beard." },
  { "isplaying", "bool", "A life was running at the last save." },
  { "savepath", "string", "Name of the slot's file, made once and kept through every life." },
  { "zhujue", "GameZhuJue", "Whose life it is." },
  { "gongli", "int", "The hero's power." },
  { "difficult", "Difficult", "The life's difficulty." },
  { "sex", "Sex", "The hero's sex." },
})

entity("M_Ads", "The count of one kind of rewarded advert.", { saved = true,
  { "name", "key", "Unused; rows are found by type." },
  { "type", "AdsType", "The purpose." },
  { "value", "int", "Adverts that have paid out in this life." },
  { "max", "int", "Cap on the count; above 100 there is none." },
  { "iscurrent", "bool", "Is on offer or playing; at most one row is." },
})
