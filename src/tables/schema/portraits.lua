-- The layered images from which the portrait of the player's own hero is composed.

enum("TouXiangPartType", "A kind of selectable portrait part.", {
  "武器", "脸型", "头发", "发饰", "辫子", "眉毛", "眼睛", "嘴巴", "胡子", "衣服", "头部",
})
enum("TouXiangWeiZhi", "A layer of the portrait, from back to front.", {
  "武器", "头发后上", "头发后下", "发饰后", "脸型", "皱纹", "眼睛", "嘴巴", "眉毛", "衣服", "胡子上", "胡子下",
  "头发", "发饰前", "待定",
})

entity("M_OstrelTouXiangParts", "One portrait image.", {
  { "name", "key", "The image's key." },
  { "path", "string", "Its resource path below Texture/." },
  { "weizhi", "TouXiangWeiZhi", "The layer that it is drawn on." },
  { "sex", "string", "The member name of the sex whose set it belongs to." },
  { "parent", "string", "The style or sect group that it belongs to." },
})

entity("M_OstrelTouXiangBuWei", "One selectable part of a portrait: a set of images.", {
  { "name", "key", "The key stored in the hero's portrait columns." },
  { "showname", "string", "Its label in the portrait editor." },
  { "type", "TouXiangPartType", "Its kind, which decides the layers that it covers." },
  { "sex", "Sex", "The sex that it is for." },
  { "has_white", "bool", "It has a white-haired variant." },
  { "normal_parts", "strings", "Image keys of the ordinary look." },
  { "white_parts", "strings", "Image keys of the white-haired look, which is tinted by age." },
  { "is_zhujue", "bool", "Offered at character creation." },
  { "menpai", "MenPai", "For clothes: whose they are." },
  { "menpai_lv", "int", "For clothes: 0 disciples, 1 elders, 2 the leader." },
  { "index", "int", "Order in the selector of its kind." },
  { "isdefault", "bool", "Preselected for its kind and sex." },
})

entity("M_OstrelTouXiangWuQi", "The weapon shown on the hero's back for one sect, sex and weapon kind.", {
  { "name", "key", "Row key; not read." },
  { "menpai", "MenPai", "The hero's sect." },
  { "sex", "Sex", "The hero's sex." },
  { "bingqi", "BingQiType", "The kind of the weapon worn." },
  { "buwei", "string", "The part drawn, an M_OstrelTouXiangBuWei key." },
})

entity("M_Face", "A ready-made portrait, which `M_Npc.touxiang` names. Its parts are named as the hero's are.", {
  { "name", "key", "The portrait key." },
  { "wearers", "strings", "The shown names of the characters to whom the bake gives this face." },
  { "old", "int", "The age that it shows." },
  { "houbei", "string", "The weapon on the back." },
  { "lianshi", "string", "The face." },
  { "houfa", "string", "The eyes." },
  { "meimao", "string", "The brows." },
  { "maozi", "string", "The mouth." },
  { "huzi", "string", "The beard." },
  { "qianfa", "string", "The head: hair and headwear." },
  { "yifu", "string", "The clothes." },
})

entity("M_FaceRecipe", "How the bake makes up a face. The first recipe that fits a character is used.", {
  { "name", "key", "What sort of person it is for." },
  { "sex", "Sex", "The sex that it is for." },
  { "words", "strings", "It fits a character whose name, sect or kind holds one of these; without any it fits all." },
  { "wicked", "bool", "It fits only characters of low chivalry." },
  { "youngest", "int", "The lowest age; 0 leaves the age to the character's rank." },
  { "oldest", "int", "The highest age." },
  { "features", "strings", "The image groups from which face, eyes, brows, mouth and beard are each drawn." },
  { "heads", "strings", "The groups from which the head is drawn; a sect's nameless disciples wear the sect's." },
  { "robes", "strings", "The groups from which someone without a sect is dressed." },
})

entity("M_PortraitChoice", "A part on offer at character creation; the selectors keep the order of these rows.", {
  { "name", "key", "The part, an M_OstrelTouXiangBuWei key." },
  { "isdefault", "bool", "Preselected for its kind and sex." },
})
