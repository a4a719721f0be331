-- Medicines and elixirs, with their recipes, prescriptions and limits, and the seeds that wash a teammate's marrow.
local catalogue = use "items/catalogue"
local herbs = use("items/materials")["草药"]

local alchemyLevels = { 0, 2, 5, 9, 14 }

-- What a pill does: the use columns of its row, and the sentence that tells the player.
local function mends(usetype, injury, strength)
  local says = strength == 1 and "可使一处" .. injury .. "减轻一等。" or "可治愈一处" .. injury .. "。"
  return { usetype = usetype, usevalue = strength, says = says }
end
local function raises(attribute, points)
  local says = (attribute or "四项基础属性") .. "永久增加" .. points .. "点。"
  return { usetype = "提升属性", usevalue = points, usestring = attribute, says = says }
end
local function refreshes(points)
  return { usetype = "回复行动力", usevalue = points, says = "回复" .. points .. "点行动力。" }
end
local function enlightens(points)
  return { usetype = "增加武学经验", usevalue = points, says = "武学经验增加" .. points .. "点。" }
end
local function prolongs(years)
  return { usetype = "延长寿命", usevalue = years, says = "延寿" .. years .. "年。" }
end

-- { key, grade, price, picture, effect, description }, and optionally:
--   limit  how many a hero may take in a life
--   brew   which two herbs of its grade it is brewed from; without it, it cannot be made
--   basic  a household remedy: brewed two at a time, and asked for by the sect; those of the first grade are known
local function pill(line)
  local name, grade, price, png, effect, desc = table.unpack(line)
  catalogue.addItem {
    name = name, type = "丹药", rare = catalogue.grades[grade], ccost = price, png = png, desc = desc .. effect.says,
    usetype = effect.usetype, usevalue = effect.usevalue, usestring = effect.usestring,
  }
  if line.limit then
    row("M_DanYaoCount", { name = name, danyaoname = name, max = line.limit, current = line.limit })
  end
  if not line.brew then return end

  local chief, aide = herbs[grade][line.brew[1]], herbs[grade][line.brew[2]]
  local isBasic = line.basic or false
  local isKnown = isBasic and grade == 1
  catalogue.addRecipe(name, { { chief, 4 }, { aide, 2 } }, {
    chanwuqty = isBasic and 2 or 1, needlv = alchemyLevels[grade], tuzhi = name,
    isbasic = isBasic, islearned = isKnown, canbuy = not isKnown,
  })
  if not isKnown then
    catalogue.addBlueprint(name .. "方", name, grade, "dan",
      "以" .. chief .. "为君、" .. aide .. "为臣，写明了" .. name .. "的分量与火候。成药" .. effect.says)
  end
end

-- Injuries. The cheap cures reach only an injury that is still fresh.
pill { "金创散", 1, 150, "san_he", mends("治愈新的外伤", "新受的外伤", 1),
  "镖局武馆常备的药粉，撒上去疼得钻心。", brew = { 1, 3 }, basic = true }
pill { "顺气丸", 1, 150, "dan1_he", mends("治愈新的内伤", "新受的内伤", 1),
  "胸口挨了拳脚，含一丸慢慢化开。", brew = { 2, 3 }, basic = true }
pill { "生肌膏", 2, 450, "gao_lv", mends("治愈新的外伤", "新受的外伤", 2),
  "碧绿清凉，厚厚敷上一层，痂落不留疤。", brew = { 2, 1 }, basic = true }
pill { "化瘀丹", 2, 450, "dan1_hong", mends("治愈新的内伤", "新受的内伤", 2),
  "温酒送下，吐出一口黑血便好了。", brew = { 1, 2 }, basic = true }
pill { "舒筋膏", 3, 1200, "gao_he", mends("治愈永久外伤", "外伤", 1),
  "药力透骨，阴雨天作痛的老伤也揉得开。", brew = { 1, 2 }, basic = true }
pill { "养脉丸", 3, 1200, "ping1_lan", mends("治愈永久内伤", "内伤", 1),
  "性子和缓，专养多年淤塞的经脉。", brew = { 3, 2 }, basic = true }
pill { "续骨灵膏", 4, 3200, "gao_hei", mends("治愈永久外伤", "外伤", 2),
  "长歪了的断骨，也能重新接得严丝合缝。", brew = { 1, 3 }, basic = true }
pill { "回春再造丸", 4, 3200, "ping2_lv", mends("治愈永久内伤", "内伤", 2),
  "郎中摇头的陈年暗伤，还有这一丸可试。", brew = { 3, 2 }, basic = true }

-- Action points. Brewing costs one, so the limits keep a rich alchemist from an endless year.
pill { "醒神散", 2, 600, "san_lv", refreshes(1), "挑一点抹在鼻下，困意全消。", brew = { 3, 1 }, limit = 20 }
pill { "健步丸", 3, 1500, "hulu_he", refreshes(2), "驿卒的秘方，连赶三日路腿也不沉。", brew = { 2, 1 }, limit = 15 }
pill { "镇心理气丸", 4, 3600, "ping2_qing", refreshes(4), "心火一平，浑身的疲乏也跟着散了。", limit = 30 }

-- Martial experience.
pill { "清心丸", 1, 250, "dan1_lv", enlightens(40), "练功前含一粒，师父的话便听得进去。", brew = { 3, 2 }, basic = true }
pill { "明窍丹", 2, 700, "ping1_bai", enlightens(120), "服后耳聪目明，看得清招式间的衔接。", brew = { 3, 2 } }
pill { "通玄丹", 3, 1800, "dan2_lan", enlightens(320), "一觉醒来，昨日想不通的关窍忽然通了。", brew = { 3, 1 } }
pill { "无常丹", 4, 5000, "dan2_hei", enlightens(1000), "半黑半白，服下如历一场生死，醒来别有所悟。" }
pill { "照影丹", 5, 11000, "dan3_lan", enlightens(2000), "平生每一场恶斗都在眼前重演，破绽历历可数。", brew = { 2, 1 } }

-- One attribute.
pill { "蛮牛丸", 2, 900, "dan1_hei", raises("膂力", 3), "码头脚夫凑钱也要买的大力丸。", brew = { 2, 3 }, limit = 8 }
pill { "培元丸", 2, 900, "dan1_jin", raises("根骨", 3), "少年人打根基时服用最宜。", brew = { 3, 1 }, limit = 8 }
pill { "壮血丸", 2, 900, "dan1_fen", raises("体魄", 3), "吃上一阵，面色红润，冬天不必加衣。", brew = { 1, 3 }, limit = 8 }
pill { "轻身散", 2, 900, "san_qing", raises("身法", 3), "化去浊气，上房时瓦片响得轻些。", brew = { 3, 2 }, limit = 8 }
pill { "扛鼎丹", 4, 4500, "dan2_hong", raises("膂力", 8), "药力发作时两臂滚烫，非举些重物不可。", brew = { 3, 1 }, limit = 6 }
pill { "玉髓丹", 4, 4500, "dan2_bai", raises("根骨", 8), "夜里听得见自己骨节轻响，如春笋拔节。", brew = { 2, 3 }, limit = 6 }
pill { "松龄丹", 4, 4500, "dan2_lv", raises("体魄", 8), "皮肉渐如老松，风霜拳脚都不大在乎。", brew = { 3, 2 }, limit = 6 }
pill { "御风丹", 4, 4500, "dan2_qing", raises("身法", 8), "两腋生凉，走路时总想往高处去。", brew = { 2, 1 }, limit = 6 }
pill { "白虎元阳丹", 5, 12000, "dan3_bai", raises("膂力", 15), "秋分开炉，得西方肃杀之气。", brew = { 1, 3 }, limit = 10 }
pill { "玄武元阳丹", 5, 12000, "dan3_hei", raises("根骨", 15), "冬至开炉，得北方沉藏之气。", brew = { 3, 1 }, limit = 10 }
pill { "青龙元阳丹", 5, 12000, "dan3_qing", raises("体魄", 15), "春分开炉，得东方生发之气。", brew = { 2, 3 }, limit = 10 }
pill { "朱雀元阳丹", 5, 12000, "dan3_hong", raises("身法", 15), "夏至开炉，得南方飞扬之气。", brew = { 1, 2 }, limit = 10 }

-- All four attributes: prizes only.
pill { "凝碧丹", 3, 3000, "ping1_lv", raises(nil, 3), "百草之露凝成一点碧色，入口即化。", limit = 12 }
pill { "清虚丹", 4, 5000, "ping2_bai", raises(nil, 5), "托在掌上几乎没有分量，服后通体空明。", limit = 12 }
pill { "紫金丹", 4, 8000, "dan2_zi", raises(nil, 8), "文火养足四十九日，丹衣紫里透金。", limit = 12 }
pill { "十全大补丸", 5, 10000, "dan2_jin", raises(nil, 10), "十味珍药，气血阴阳一并补到。", limit = 10 }
pill { "生生造化丹", 5, 16000, "dan3_lv", raises(nil, 12), "药渣倒在墙角，枯了三年的老梅又开了花。", limit = 10 }
pill { "九转灵宝丸", 5, 24000, "dan3_jin", raises(nil, 20), "九入丹炉，九去其滓，一炉只成一丸。", limit = 5 }

-- Years of life.
pill { "雪参丸", 3, 3000, "ping1_fen", prolongs(1), "雪下老参研末，和蜜为丸，最补元气。", limit = 3 }
pill { "九花玉露丸", 5, 14000, "ping2_fen", prolongs(2), "集四时九种花上的晨露，三年方得一瓶。", limit = 4 }
pill { "鹤寿丹", 5, 14000, "hulu_jin", prolongs(2), "传下方子的老道，自己也记不清活了多少岁。", brew = { 1, 3 }, limit = 2 }

pill { "忘尘丹", 3, 3000, "hulu_zi", { usetype = "删除武功", says = "遗忘一门武功时须耗去一颗。" },
  "苦练多年的招式，一梦之后了无痕迹。", brew = { 2, 3 } }

-- A seed's strength is how far it raises a teammate's average potential; each tier spans a hundred points.
for grade, seed in ipairs {
  { 20, 500, "he", "青皮未褪，药性尚浅。可为潜力不足六百的队友洗髓。" },
  { 16, 1000, "lv", "经了十年霜露，壳上初现纹路。可为潜力六百以上、不足七百的队友洗髓。" },
  { 12, 2000, "lan", "在僧人指间捻得温润。可为潜力七百以上、不足八百的队友洗髓。" },
  { 10, 4000, "zi", "百年老树所结，落水即沉。可为潜力八百以上、不足九百的队友洗髓。" },
  { 8, 8000, "jin", "通体金黄，对光隐见莲台。可为潜力九百以上的队友洗髓。" },
} do
  local strength, price, tint, desc = table.unpack(seed)
  catalogue.addItem {
    name = catalogue.grades[grade] .. "菩提子", type = "丹药", rare = catalogue.grades[grade], usevalue = strength,
    ccost = price, png = "puti_" .. tint, desc = desc,
  }
end
