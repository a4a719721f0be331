-- What a hero strives for: goals, the tower and the alley within a life; meridians and scenarios across lives.

enum("JingMai", "The four meridians, in the order in which they open.", { "任脉", "督脉", "冲脉", "带脉" })
enum("MuBiaoRewardType", "What a goal pays: money, a title or items.", { "银两", "称号", "材料" })
enum("MuBiaoType", "What a chain of goals counts.", {
  "功力", "地位", "累计武功", "本派武功", "累计队友", "队友资质", "亲密度", "获得武器", "获得防具",
  "六扇门", "长风镖局", "追魂阁", "采集", "生产武器", "生产防具", "生产丹药",
})

entity("M_MuBiao", "One goal; the goals of one type form a chain.", { saved = true,
  { "name", "key", "Row key; not read." },
  { "desc", "string", "The goal's text." },
  { "qty", "int", "The target that the progress must reach." },
  { "param", "string", "The member name of the grade, talent or rank counted, for the types that have one." },
  { "type", "MuBiaoType", "The chain." },
  { "MuBiaoRewardType", "MuBiaoRewardType", "What a claim pays." },
  { "rewardvalue", "int", "The money, the number of items, or the title's ChengHaoRare number." },
  { "rewardparam", "string", "The M_GItem key of an item reward." },
  { "value", "int", "Progress so far." },
  { "isfinish", "bool", "The reward has been claimed." },
  { "lv", "int", "Position in the chain." },
  { "iscurrent", "bool", "This is the goal of its chain now on show." },
  { "canget", "bool", "The goal is reached and its reward waits." },
})

entity("M_VandorDao", "One floor of the challenge tower.", { saved = true,
  { "name", "key", "Row key; not read." },
  { "lv", "int", "The floor number, from 1." },
  { "npc1", "string", "First opponent, an M_NpcGongLi key; drawn for each life." },
  { "npc2", "string", "Second opponent." },
  { "npc3", "string", "Third opponent." },
  { "gongli", "int", "The power near which the opponents are drawn." },
  { "isclear", "bool", "Cleared in this life." },
  { "isnext", "bool", "One of the floors now on offer." },
})

entity("M_MuRenXiang", "One level of the wooden-men alley.", { saved = true,
  { "name", "key", "Row key; not read." },
  { "lv", "int", "The level number; levels run without gaps." },
  { "npc1", "string", "First opponent, an M_NpcGongLi key; drawn for each life." },
  { "npc2", "string", "Second opponent." },
  { "npc3", "string", "Third opponent." },
  { "gongli", "int", "Recommended power, near which the opponents are drawn." },
  { "isclear", "bool", "Won in this life." },
  { "reward1", "int", "First-grade bodhi seeds paid for the win." },
  { "reward2", "int", "Second-grade bodhi seeds paid." },
  { "reward3", "int", "Third-grade bodhi seeds paid." },
  { "reward4", "int", "Fourth-grade bodhi seeds paid." },
  { "reward5", "int", "Fifth-grade bodhi seeds paid." },
})

entity("M_JingMai", "One meridian point: a bonus bought between lives for every later hero.", {
  { "name", "key", "The point's key, as stored in the global list of opened points." },
  { "jingmai", "JingMai", "The meridian it lies on." },
  { "index", "int", "Its number within the meridian; 99 for a point off the line." },
  { "lvli", "int", "Strength bonus." },
  { "gengu", "int", "Constitution bonus." },
  { "tipo", "int", "Physique bonus." },
  { "shenfa", "int", "Agility bonus." },
  { "xingdongli", "int", "Bonus to the action points of a year." },
  { "shouming", "int", "Bonus to the lifespan, in years." },
  { "wugongshu", "int", "Bonus to the number of arts that the hero may hold." },
  { "cost", "int", "Its price in essence." },
  { "ischongxue", "bool", "Opened; a mirror of the global list, rebuilt before each use." },
  { "parent", "ints", "Indices of the points of this meridian that must be opened first." },
})

entity("M_VandorJuBen", "One scenario of the hero mode.", {
  { "name", "key", "The scenario's key, as stored in the global lists of unlocks and clears." },
  { "npcname", "string", "The M_Npc row from which the preset hero is built." },
  { "old", "int", "The hero's age at the start." },
  { "zhujue", "GameZhuJue", "The preset hero." },
  { "jubenname", "string", "The title." },
  { "reward", "int", "Essence paid for the first clear." },
  { "isunlock", "bool", "Unlocked; a mirror of the global list." },
  { "isclear", "bool", "Cleared at least once; a mirror of the global list." },
  { "jingmaipercent", "float", "The share of the meridians' attribute bonuses that this hero receives." },
  { "difficult", "Difficult", "Its difficulty, and the one whose clear unlocks it." },
  { "iscanplay", "bool", "False for a scenario that is only announced." },
  { "isdifficultunlock", "bool", "A normal life played through at its difficulty unlocks it." },
  { "unlock_difficult", "Difficult", "Not read." },
  { "unlock_jubenname", "string", "Another scenario named in the lock text." },
  { "index", "int", "Order in the list." },
  { "isshow", "bool", "Listed at all." },
})
