-- What the merchants may stock each year. Art goods with a chance below 1 are also the pool of small quest rewards.
local catalogue = use "items/catalogue"
local artGoods = use "items/art_goods"
local forms = use "items/gear_forms"
local gems = use "items/gems"
local materials = use "items/materials"
use "items/curios"
use "items/gear_masterworks"
use "items/pills"

local ALWAYS = 1
local chanceByGrade = { 0.8, 0.65, 0.5, 0.3, 0.15 }

local Seller = {}
Seller.__index = Seller

local function seller(character)
  return setmetatable({ owner = character .. "_shop" }, Seller)
end

-- Offers each of `keys`; a year's stock is between half of `most` and `most`.
function Seller:offers(keys, chance, most)
  most = most or 1
  for _, key in ipairs(keys) do
    local item = catalogue.item(key)
    row("M_Shop", {
      name = self.owner .. "_" .. key, juesename = self.owner, daojuname = key, type = item.type, rare = item.rare,
      minqty = (most + 1) // 2, maxqty = most, chuxianjilv = chance,
    })
  end
  return self
end

-- Offers the grades `lowest` to `highest` of { grade -> keys }, the better ones more rarely and in smaller lots.
function Seller:deals(byGrade, lowest, highest, most)
  for grade = lowest, highest do
    self:offers(byGrade[grade], chanceByGrade[grade], math.max(1, most - most * (grade - 1) // 5))
  end
  return self
end

-- Always has one item of every grade of an art: the one at `place` among the three of its grade.
function Seller:keeps(kind, place)
  for grade, keys in ipairs(artGoods[kind]) do self:offers({ keys[place] }, ALWAYS, 7 - grade) end
  return self
end

local function gear(formKeys)
  local byGrade = { {}, {}, {}, {}, {} }
  for _, key in ipairs(formKeys) do
    for grade, name in ipairs(forms[key].names) do table.insert(byGrade[grade], name) end
  end
  return byGrade
end

-- The great houses, which the activities page points to.
local balanced = gear { "指虎", "长剑", "长刀", "花枪", "长棍", "飞镖", "皮甲" }
seller("祝铁山")
  :offers(balanced[1], ALWAYS):offers(balanced[2], ALWAYS):offers(balanced[3], ALWAYS)
  :offers(balanced[4], 0.6):offers(balanced[5], 0.25)
  :deals(gear { "刃爪", "重剑", "朴刀", "钩镰枪", "禅杖", "飞针", "札甲" }, 2, 4, 1)
  :offers({ "刃爪图纸", "重剑图纸", "朴刀图纸", "钩镰枪图纸", "禅杖图纸", "飞针图纸" }, 0.3)

local gallery = seller("黄珍")
for _, kind in ipairs { "琴谱", "棋谱", "书法", "绘画" } do
  gallery:keeps(kind, 1)
  for grade, keys in ipairs(artGoods[kind]) do gallery:offers({ keys[2], keys[3] }, chanceByGrade[grade], 2) end
end

seller("胡青藤")
  :offers({ "金创散", "顺气丸", "生肌膏", "化瘀丹" }, ALWAYS, 4)
  :offers({ "舒筋膏", "养脉丸" }, ALWAYS, 2)
  :offers({ "续骨灵膏", "回春再造丸", "忘尘丹" }, 0.5)
  :offers({ "清心丸", "明窍丹", "醒神散" }, 0.6, 2)
  :offers({ "蛮牛丸", "培元丸", "壮血丸", "轻身散", "通玄丹", "健步丸" }, 0.3)
  :offers({ "扛鼎丹", "玉髓丹", "松龄丹", "御风丹" }, 0.12)
  :offers({ "蛮牛丸方", "壮血丸方", "轻身散方", "通玄丹方", "健步丸方" }, 0.25)

for place, innkeeper in ipairs { "河洛掌柜", "悦来掌柜", "龙门掌柜" } do
  seller(innkeeper):keeps("茶类", place):keeps("酒类", place)
end

-- The markets of the three cities.
seller("京师铁匠")
  :deals(gear { "刺拳", "短剑", "腰刀", "大枪", "齐眉棍" }, 1, 4, 1)
  :offers({ "刺拳图纸", "短剑图纸", "腰刀图纸", "大枪图纸", "齐眉棍图纸" }, 0.35)
seller("京师玉商"):deals(gems, 4, 5, 1)
seller("京师皮货商"):deals(materials["皮毛"], 1, 4, 10):deals(gear { "皮甲" }, 1, 4, 1):offers({ "札甲图纸" }, 0.3)
seller("扬州绸缎商"):deals(gear { "基础甲", "软甲" }, 1, 5, 1):offers({ "野蚕丝" }, ALWAYS, 6):offers({ "软甲图纸" }, 0.5)
seller("扬州书贩")
  :deals(artGoods["琴谱"], 1, 2, 3):deals(artGoods["棋谱"], 1, 2, 3)
  :offers({ "指虎图纸", "长剑图纸", "长刀图纸", "花枪图纸", "长棍图纸", "皮甲图纸" }, 0.35)
  :offers({ "残破舆图" }, 0.2)
seller("扬州药商")
  :offers({ "金创散", "顺气丸" }, ALWAYS, 4):offers({ "生肌膏", "化瘀丹", "醒神散" }, 0.5, 2)
  :offers({ "生肌膏方", "化瘀丹方", "明窍丹方" }, 0.4)
seller("成都药农"):deals(materials["草药"], 1, 3, 10)
seller("成都矿商"):deals(materials["矿石"], 1, 4, 10)
seller("成都暗器匠"):deals(gear { "飞弹", "飞镖", "飞针" }, 1, 5, 1):offers({ "飞弹图纸", "飞镖图纸" }, 0.5)

-- Pedlars of the far places.
seller("西域胡商")
  :offers({ "玉门葡萄酒", "马奶酒", "马帮茶砖" }, ALWAYS, 4)
  :offers({ "藏红花", "雪莲" }, 0.5, 4):offers({ "陨星铁", "寒铁髓" }, 0.25, 3)
  :offers({ "青金石", "绿松石" }, 0.35):offers({ "前朝陵图" }, 0.1)
seller("蓬莱海商")
  :deals(materials["草药"], 5, 5, 12):offers({ "蛟鳞", "冰蚕丝" }, 0.25, 3)
  :offers({ "海魄石", "月光石", "蓬莱紫笋", "羊皮海图" }, 0.25)
seller("苗寨货郎")
  :offers({ "三七", "何首乌", "老山参" }, 0.6, 6):offers({ "生肌膏", "舒筋膏" }, 0.6, 2)
  :offers({ "忘尘丹方", "无主铜钥", "鱼形银钥" }, 0.2)
seller("饮马川酒贩"):deals(artGoods["酒类"], 1, 5, 4)
seller("九嶷茶翁"):deals(artGoods["茶类"], 1, 5, 4)

-- The bulk sale's switches: three groups of kinds, every kind that can be sold, and the grades.
for group, name in ipairs { "武器", "材料", "雅物" } do
  row("M_PiLiangSelect", { name = name, type = "Batch", batchtype = group })
end
for _, kind in ipairs {
  "拳套", "刀", "剑", "枪", "棍", "暗器", "矿石", "皮毛", "草药", "玉石", "琴谱", "棋谱", "书法", "绘画", "茶类", "酒类",
  "防具", "丹药", "图纸", "藏宝图",
} do
  row("M_PiLiangSelect", { name = kind, type = "Type", itemtype = kind })
end
for _, grade in ipairs(catalogue.grades) do
  row("M_PiLiangSelect", { name = grade, type = "Rare", itemrare = grade })
end
