-- The hero, and the hero's injuries.

enum("Sex", "A person's sex.", { "男", "女" })

enum("Dengji", "Standing in the martial world, ascending.", {
  "江湖新秀", "江湖少侠", "江湖大侠", "一代宗师", "绝世高人",
})

enum("ShuXingType", "The four attributes (strength, constitution, physique, agility), or all of them.", {
  "膂力", "根骨", "体魄", "身法", "全部",
})

enum("XiuXingArea", "A place of cultivation.", { "悬崖", "瀑布", "幽谷", "寒潭" })

enum("ShangBingType", "An injury is internal or external.", { "内伤", "外伤" })

enum("ShangBingBuWei", "The injured part; in the order of the attributes that it weakens.", {
  "手臂", "腰腹", "胸背", "腿脚",
})

enum("ShangBingChengDu", "Severity of an injury, ascending.", { "轻伤", "重伤", "致命伤" })

entity("M_ZhuJue", "The hero: always the row at position 0.", { saved = true,
  { "name", "key", "Unused; the hero is found by position." },
  { "xing", "string", "Surname." },
  { "ming", "string", "Given name, shown directly after the surname." },
  { "sex", "Sex", "Sex." },
  { "menpai", "MenPai", "Sect; 江湖 means none." },
  { "diwei", "DiWei", "Rank in the sect." },
  { "old", "int", "Age in years; a life of one's own starts at 10." },
  { "maxold", "int", "Lifespan: the age at which the life ends." },
  { "gongli", "int", "Power rating: the best that gongli1 or gongli2 has ever been." },
  { "gongli1", "int", "Power rating with the weapon of slot 1." },
  { "gongli2", "int", "Power rating with the weapon of slot 2." },
  { "dengji", "Dengji", "Standing, which follows from power." },
  { "gold", "int", "Money." },
  { "xingdongli", "int", "Action points left this year; may exceed the yearly allowance." },
  { "maxxingdongli", "int", "Yearly allowance of action points." },
  { "wxexp", "int", "Martial experience, spent on practising arts." },
  { "lvli", "int", "Base strength, without bonuses." },
  { "gengu", "int", "Base constitution, without bonuses." },
  { "tipo", "int", "Base physique, without bonuses." },
  { "shenfa", "int", "Base agility, without bonuses." },
  { "wuxuexiuwei", "int", "Martial cultivation, 0 to 100: the ceiling of every mastery." },
  { "quanzhang", "int", "Mastery of fist and palm." },
  { "daojian", "int", "Mastery of sabre and sword." },
  { "qiangbang", "int", "Mastery of spear and staff." },
  { "anqi", "int", "Mastery of hidden weapons." },
  { "neigong", "int", "Mastery of inner arts." },
  { "wakuang", "int", "Level of mining, 0 to 5." },
  { "caiyao", "int", "Level of herb picking, 0 to 5." },
  { "dalie", "int", "Level of hunting, 0 to 5." },
  { "duanzao", "int", "Level of forging, 0 to 5." },
  { "liandan", "int", "Level of alchemy, 0 to 5." },
  { "caifeng", "int", "Level of tailoring, 0 to 5." },
  { "qianfa", "string", "Portrait part (M_OstrelTouXiangBuWei): head." },
  { "houfa", "string", "Portrait part (M_OstrelTouXiangBuWei): eyes." },
  { "maozi", "string", "Portrait part (M_OstrelTouXiangBuWei): mouth." },
  { "meimao", "string", "Portrait part (M_OstrelTouXiangBuWei): eyebrows." },
  { "lianshi", "string", "Portrait part (M_OstrelTouXiangBuWei): face shape." },
  { "yifu", "string", "Portrait part (M_OstrelTouXiangBuWei): clothes." },
  { "houbei", "string", "Portrait part (M_OstrelTouXiangBuWei): weapon on the back." },
  { "huzi", "string", "Portrait part (M_OstrelTouXiangBuWei): beard." },
  { "wuqiid", "long", "Unused; wq1_uid took its place." },
  { "wuqiid2", "long", "Unused; wq2_uid took its place." },
  { "wuqiswap", "int", "The weapon in hand: 0 for slot 1, 1 for slot 2." },
  { "fangjuid", "long", "Unused; fj_uid took its place." },
  { "mingsheng", "int", "Fame, 0 to 100." },
  { "xiayi", "int", "Chivalry, -100 (wicked) to 100 (righteous)." },
  { "maxwugongqty", "int", "The most arts that the hero may know." },
  { "gongxian", "int", "Contribution to the sect, which earns promotion." },
  { "wakuang_exp", "int", "Experience toward the next level of mining." },
  { "caiyao_exp", "int", "Experience toward the next level of herb picking." },
  { "dalie_exp", "int", "Experience toward the next level of hunting." },
  { "duanzao_exp", "int", "Experience toward the next level of forging." },
  { "liandan_exp", "int", "Experience toward the next level of alchemy." },
  { "caifeng_exp", "int", "Experience toward the next level of tailoring." },
  { "event_percent", "int", "Chance in percent that this year brings a random event; unbounded." },
  { "event_list", "strings", "The last three events drawn, oldest first." },
  { "chenghao", "string", "The title worn (M_ChengHao), or empty." },
  { "lvli_plus", "int", "Signed bonus to strength from gear, titles, the sect and injuries." },
  { "genfu_plus", "int", "Signed bonus to constitution (spelled so)." },
  { "tipo_plus", "int", "Signed bonus to physique." },
  { "shenfa_plus", "int", "Signed bonus to agility." },
  { "lvli_max_plus", "int", "Shift of the training ceiling (999) of strength; injuries lower it." },
  { "gengu_max_plus", "int", "Shift of the training ceiling (999) of constitution; injuries lower it." },
  { "tipo_max_plus", "int", "Shift of the training ceiling (999) of physique; injuries lower it." },
  { "shenfa_max_plus", "int", "Shift of the training ceiling (999) of agility; injuries lower it." },
  { "zhuxian_point", "int", "Optional successes of the main story, or a preset hero's stage mark." },
  { "vandordaotimes", "int", "Tower attempts left this year." },
  { "xiuxingqty", "int", "Cultivations left this year." },
  { "xiuxingarea", "XiuXingArea", "This year's favoured place of cultivation." },
  { "wq1_uid", "string", "M_XingNang.uid of the weapon in slot 1, or empty." },
  { "wq2_uid", "string", "M_XingNang.uid of the weapon in slot 2, or empty." },
  { "fj_uid", "string", "M_XingNang.uid of the armour worn, or empty." },
})

entity("M_ShangBing", "One injury of the hero; at most one for each body part and kind.", { saved = true,
  { "name", "key", "Unique key from ID.create; the cure quest keeps it." },
  { "mingcheng", "string", "Title: the body part followed by the kind." },
  { "nianxian", "int", "Years until it becomes permanent; below 1 it is." },
  { "type", "ShangBingType", "Internal or external, which decides what the two values act on." },
  { "iscure", "bool", "Cured mark; stays false, since a cure deletes the row." },
  { "buwei", "ShangBingBuWei", "Body part, which decides the attribute." },
  { "chengdu", "ShangBingChengDu", "Severity." },
  { "value1", "int", "Applied now, 0 or less: to the attribute's ceiling (internal) or its bonus (external)." },
  { "value2", "int", "Applied now, 0 or less: to the lifespan (internal) or the attribute's ceiling (external)." },
})
