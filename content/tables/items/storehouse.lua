-- Bag rows that exist before a life begins: the sect storehouses, a new disciple's gear and one heirloom.
--
-- The storehouse is not in M_Shop, whose sellers lose their stock every year. Its rows wait under an owner that names
-- a sect and a rank, and a promotion releases them.
local catalogue = use "items/catalogue"
local forms = use "items/gear_forms"
use "items/pills"

local function bagRow(name, owner, key, qty)
  local item = catalogue.item(key)
  return {
    name = name, juesename = owner, daojuname = key, type = item.type, rare = item.rare, showname = item.chnname,
    qty = qty,
  }
end

-- A piece of middling workmanship.
local function piece(name, owner, product)
  local recipe, columns = catalogue.recipe(product), bagRow(name, owner, product, 1)
  local function mean(column) return ((recipe[column .. "min"] or 0) + (recipe[column .. "max"] or 0)) / 2 end
  columns.uid = "uid_" .. name
  for _, stat in ipairs { "att", "def", "hp" } do columns[stat] = catalogue.round(mean(stat)) end
  columns.weight, columns.length = mean("weight"), mean("length")
  if recipe.fujiaqtymin > 0 then
    columns[columns.type == "防具" and "gengu" or "lvli"] = catalogue.round(mean("fujiavalue"))
  end
  return columns
end

local function shelf(sect, rank)
  return "库房执事_shop_" .. sect .. "_" .. rank
end

local function stockGoods(sect, rank, key, qty)
  row("M_XingNang", bagRow(shelf(sect, rank) .. "_" .. key, shelf(sect, rank), key, qty))
end

-- The rank that releases each grade of gear.
local gearRanks = { 0, 1, 3, 4, 6 }

for _, sect in ipairs {
  { "少林寺", gear = { "指虎", "禅杖", "札甲" }, pills = { "蛮牛丸", "扛鼎丹" } },
  { "武当派", gear = { "长剑", "刺拳", "软甲" }, pills = { "培元丸", "玉髓丹" } },
  { "丐帮", gear = { "齐眉棍", "指虎", "皮甲" }, pills = { "壮血丸", "松龄丹" } },
  { "逍遥派", gear = { "飞镖", "刺拳", "软甲" }, pills = { "培元丸", "御风丹" } },
  { "古墓派", gear = { "刺拳", "短剑", "软甲" }, pills = { "轻身散", "御风丹" } },
  { "日月神教", gear = { "长剑", "飞针", "皮甲" }, pills = { "轻身散", "扛鼎丹" } },
  { "五毒教", gear = { "飞针", "刃爪", "皮甲" }, pills = { "壮血丸", "玉髓丹" } },
} do
  for _, formKey in ipairs(sect.gear) do
    for grade, product in ipairs(forms[formKey].names) do
      local owner = shelf(sect[1], gearRanks[grade])
      row("M_XingNang", piece(owner .. "_" .. product, owner, product))
    end
  end
  stockGoods(sect[1], 2, sect.gear[1] .. "图纸", 1)
  stockGoods(sect[1], 2, sect.pills[1], 4)
  stockGoods(sect[1], 5, sect.pills[2], 3)
end

-- What every sect keeps, from the lowest rank up.
for index, goods in ipairs {
  { { "金创散", 5 }, { "顺气丸", 5 }, { "清心丸", 3 } },
  { { "生肌膏", 3 }, { "化瘀丹", 3 }, { "醒神散", 2 } },
  { { "明窍丹", 4 }, { "黑铁矿", 12 }, { "鹿皮", 12 } },
  { { "舒筋膏", 2 }, { "养脉丸", 2 }, { "忘尘丹", 1 }, { "健步丸", 2 } },
  { { "通玄丹", 4 }, { "续骨灵膏", 1 }, { "回春再造丸", 1 } },
  { { "雪参丸", 1 }, { "乌金矿", 8 }, { "赤火晶", 8 } },
  { { "无常丹", 2 }, { "紫金丹", 1 } },
} do
  for _, lot in ipairs(goods) do stockGoods("all", index - 1, lot[1], lot[2]) end
end

-- Nobody holds these until a conversation hands them to the hero.
for _, starter in ipairs { { "基础拳套" }, { "基础剑" }, { "基础棍" }, { "基础暗器" }, { "基础防具", "基础甲" } } do
  row("M_XingNang", piece(starter[1], "all", forms[starter[2] or starter[1]].names[1]))
end

-- The heirloom borrows an ordinary sword's catalogue row, so that no prize draw can hand out a second one.
local heirloom = piece("白湘青冥剑", "all", "松纹长剑")
heirloom.showname, heirloom.att = "墨玉剑", 115
row("M_XingNang", heirloom)
