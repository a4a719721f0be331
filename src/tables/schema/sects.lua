-- The sects and a member's rank in them; the sect that the hero leads,
-- its duels with the others, and the manuals that sects and teachers hand on.

enum("MenPai", "Sects and houses; 江湖 stands for belonging to none.", {
  "少林寺", "武当派", "丐帮", "全真教", "华山派", "逍遥派", "古墓派", "桃花岛", "日月神教", "五毒教", "明教", "白驼山",
  "六扇门", "天龙寺", "追魂阁", "长风镖局", "江湖", "青龙会",
})

enum("DiWei", "Rank within a sect, ascending.", {
  "记名弟子", "入门弟子", "入室弟子", "嫡传弟子", "长老", "护法", "掌门",
})

enum("FangZhen", "A sect's policy for a year, named by its points of combat, production and cohesion.", {
  "无", "战2凝1", "生2凝1", "凝2战1生1", "战3凝1", "生3凝1", "战2生2凝2", "扩大规模",
})
enum("MenPaiTuFa", "The trend of a sect's figure this year: steady, rising or falling.", { "正常", "上升", "下降" })

entity("M_MenPaiInfo", "The state of the sect while the hero leads it. One row.", { saved = true,
  { "name", "key", "Row key; not read." },
  { "lv", "int", "Scale, 1 to 5; it caps the three strengths." },
  { "zhandouli", "int", "Combat strength." },
  { "shengchanli", "int", "Production strength." },
  { "ningjuli", "int", "Cohesion strength." },
  { "fangzhen", "FangZhen", "The policy chosen for the coming year." },
  { "zengyi", "int", "What the sect now adds to two attributes of every member." },
  { "fenglu", "float", "The leader's salary bonus as a fraction." },
  { "zengyitufa", "MenPaiTuFa", "Trend of the member bonus." },
  { "fenglutufa", "MenPaiTuFa", "Trend of the salary bonus." },
  { "exp", "int", "Martial experience paid with the yearly salary." },
  { "exptufa", "MenPaiTuFa", "Trend of that experience." },
  { "menpainame", "string", "The leader's own name for the sect; empty until one is given." },
})

entity("M_MenPaiGuanXi", "The hero's record of duels against one other sect.", { saved = true,
  { "name", "key", "Row key; not read." },
  { "menpai", "MenPai", "The sect; one row at most for each." },
  { "biwucishu", "int", "Duels won against it." },
  { "hasbiwu", "bool", "A duel against it was fought this year." },
  { "isfanpai", "bool", "The sect is on the villains' side." },
})

entity("M_ChuanShou", "One manual that a sect hands to its members by rank and to challengers by duels won.", {
  { "name", "key", "Row key; not read." },
  { "mijiname", "string", "The manual, an M_GItem key." },
  { "menpai", "MenPai", "The sect that hands it on." },
  { "diwei", "DiWei", "The rank at which a member receives it." },
  { "biwucishu", "int", "The count of duels won at which a challenger receives it; 0 for never." },
})

entity("M_JiaoXue", "One manual that a character teaches; also the pool of manuals given as prizes.", { saved = true,
  { "name", "key", "Unique row key." },
  { "mijiname", "string", "The manual, an M_GItem key; each manual has one row at most." },
  { "mijirare", "ItemRare", "The manual's grade." },
  { "mijitype", "BingQiType", "The weapon kind of its art, which picks the mastery asked for and raised." },
  { "juesename", "string", "The teacher, an M_Npc key." },
  { "jindu", "int", "Learning progress in tenths, 0 to 10." },
  { "lvli", "int", "Strength required; 0 for none." },
  { "gengu", "int", "Constitution required; 0 for none." },
  { "tipo", "int", "Physique required; 0 for none." },
  { "shenfa", "int", "Agility required; 0 for none." },
  { "wuyi", "int", "Mastery required; 0 for none." },
  { "islearn", "bool", "The hero has the manual, however it was come by." },
  { "jigoulv", "int", "Commissions required, when the teacher belongs to a commission house." },
  { "cost", "int", "The price of each lesson." },
  { "qianzhi", "string", "The manual that must be learned first; empty for none." },
})
