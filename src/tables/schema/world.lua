-- The map's areas, what can be gathered there, and the titles to be won.

enum("DiDian", "The places of the world map.", {
  "京师", "扬州", "成都", "普陀山", "三清山", "九嶷山", "紫霄崖", "云梦泽", "不老峰", "鸣沙山", "百花谷", "酆都",
  "饮马川", "蓬莱仙境", "牛家村",
})

enum("UnlockDiQuType", "What unlocks an area: the hero's age.", { "年龄" })

enum("BattleBackGround", "Battles are fought outdoors or indoors.", { "野外", "室内" })

enum("ChengHaoRare", "Grade of a title, ascending.", { "初级", "中级", "高级" })

entity("M_Area", "A district of a place, in which characters stand.", { saved = true,
  { "name", "key", "Short key such as 'ly_yxdh'." },
  { "chnname", "string", "The name shown." },
  { "didian", "DiDian", "The place that it belongs to." },
  { "islock", "bool", "Cannot be entered yet." },
  { "unlocktype", "UnlockDiQuType", "The rule that opens it." },
  { "unlockvalue", "int", "The age at which it opens; only 20 ever does." },
  { "isdefault", "bool", "Is its place's default area." },
  { "groundtype", "BattleBackGround", "Backdrop of fights against those who stand here." },
  { "scene", "string", "The ground, under Scenery/ground/, of the district's talks and fights; empty for the plain one." },
  { "defaultnpc", "string", "The character who speaks up when the player enters, or empty." },
})

entity("M_CaiJi", "One material that one gathering spot yields.", { saved = true,
  { "name", "key", "Unique key." },
  { "npcname", "string", "The spot (M_Npc)." },
  { "itemname", "string", "The material (M_GItem)." },
  { "itemrare", "ItemRare", "The material's grade." },
  { "itemtype", "ItemType", "The material's kind: ore, herb or fur." },
  { "yaoqiulv", "int", "The party's skill level needed." },
  { "qtymin", "int", "Least yield of one gathering." },
  { "qtymax", "int", "Greatest yield, inclusive." },
  { "caijinum", "int", "Gatherings left this year." },
  { "caijimax", "int", "Gatherings allowed in a year." },
})

entity("M_ChengHao", "A title, which raises attributes once when it is won.", { saved = true,
  { "name", "key", "The title as shown." },
  { "rare", "ChengHaoRare", "Grade." },
  { "shuxingtype", "ShuXingType", "The attribute raised." },
  { "value", "int", "The bonus." },
  { "isget", "bool", "The hero owns it." },
  { "isspecil", "bool", "Granted only by name, never by a draw (spelled so)." },
})
