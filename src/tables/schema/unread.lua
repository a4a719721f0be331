-- Tables that belong to the design-data format but that no rule reads.

enum("TouXiangType", "Kind of part in a portrait set.", { "发型", "刘海", "发饰", "眉毛", "胡子", "特征" })

enum("CiTiao", "Kind of an affix entry; a bare number.", {})

enum("CiTiaoType", "Kind of an affix; a bare number.", {})

enum("TiaoJianType", "Kind of a joining condition; a bare number.", {})

entity("M_GArea", "Template of an area.", {
  { "name", "key", "Unique key." },
  { "chnname", "string", "The name shown." },
  { "didian", "DiDian", "The place that it belongs to." },
  { "islock", "bool", "Starts locked." },
  { "unlocktype", "UnlockDiQuType", "The rule that opens it." },
  { "unlockvalue", "int", "The rule's value." },
  { "isdefault", "bool", "Is its place's default area." },
})

entity("M_GCiTiao", "Template of an affix with up to three entries.", {
  { "name", "key", "Unique key." },
  { "chnname", "string", "The name shown." },
  { "type", "CiTiaoType", "Kind." },
  { "desc", "string", "Description." },
  { "citiao01", "CiTiao", "Kind of the first entry." },
  { "value01index", "int", "Value index of the first entry." },
  { "value01min", "float", "Lowest value of the first entry." },
  { "value01max", "float", "Highest value of the first entry." },
  { "citiao02", "CiTiao", "Kind of the second entry." },
  { "value02index", "int", "Value index of the second entry." },
  { "value02min", "float", "Lowest value of the second entry." },
  { "value02max", "float", "Highest value of the second entry." },
  { "citiao03", "CiTiao", "Kind of the third entry." },
  { "value03index", "int", "Value index of the third entry." },
  { "value03min", "float", "Lowest value of the third entry." },
  { "value03max", "float", "Highest value of the third entry." },
})

entity("M_GNpc", "Template of a character.", {
  { "name", "key", "Unique key." },
  { "xing", "string", "Surname." },
  { "ming", "string", "Given name." },
  { "type", "JueSeType", "Kind." },
  { "sex", "Sex", "Sex." },
  { "menpai", "MenPai", "Sect." },
  { "area", "string", "Where the character stands." },
  { "lv", "int", "Level." },
  { "likerare", "ItemRare", "Lowest grade of gift that really pleases." },
  { "l_cha", "bool", "Likes tea." },
  { "l_jiu", "bool", "Likes wine." },
  { "l_qin", "bool", "Likes qin scores." },
  { "l_qi", "bool", "Likes chess manuals." },
  { "l_shu", "bool", "Likes calligraphy." },
  { "l_hua", "bool", "Likes paintings." },
  { "friend1", "string", "The first friend." },
  { "friend2", "string", "The second friend." },
  { "touxiang", "string", "Name of the portrait picture." },
  { "yaoshi", "string", "Unused." },
  { "isshangren", "bool", "Keeps a shop." },
  { "isjiaotou", "bool", "Is an instructor." },
})

entity("M_GNpcJiaRuTiaoJian", "A condition on which a character joins.", {
  { "name", "key", "Unique key." },
  { "juesename", "string", "The character." },
  { "type", "TiaoJianType", "Kind of condition." },
  { "intvalue", "int", "The condition's number." },
  { "stringvalue", "string", "The condition's text." },
})

entity("M_GNpcXieDai", "An item that a character carries.", {
  { "name", "key", "Unique key." },
  { "juesename", "string", "The character." },
  { "itemname", "string", "The item." },
  { "type", "ItemType", "The item's kind." },
  { "qty", "int", "Quantity." },
  { "showlv", "int", "The level at which it shows." },
  { "hidelv", "int", "The level at which it hides." },
})

entity("M_GShangBing", "Template of an injury.", {
  { "name", "key", "Unique key." },
  { "chnname", "string", "The name shown." },
  { "type", "ShangBingType", "Internal or external." },
  { "j_old", "int", "Effect on the lifespan." },
  { "j_lv", "int", "Effect on the level." },
  { "j_gengu", "int", "Effect on constitution." },
  { "j_tipo", "int", "Effect on physique." },
  { "j_shenfa", "int", "Effect on agility." },
})

entity("M_Life", "A text for one age.", {
  { "name", "key", "Unique key." },
  { "old", "int", "The age." },
  { "detail", "string", "The text." },
})

entity("M_TouXiang", "A set of portrait parts.", {
  { "name", "key", "Unique key." },
  { "qianfa", "string", "Front hair." },
  { "houfa", "string", "Back hair." },
  { "meimao", "string", "Eyebrows." },
  { "maozi", "string", "Headwear." },
  { "lianshi", "string", "Face decoration." },
  { "huzi", "string", "Beard." },
  { "sex", "Sex", "Whom the set is for." },
  { "type", "TouXiangType", "Kind of part." },
})
