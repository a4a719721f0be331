-- What a sect leader can have engraved on a piece of the highest grade.
local catalogue = use "items/catalogue"
use "items/gems"
use "items/materials"

local fixedBonusColumns = {
  ["膂力"] = "guding_lv", ["根骨"] = "guding_gengu", ["体魄"] = "guding_tipo", ["身法"] = "guding_shenfa",
}

local function inscription(name, columns, materials)
  columns.name, columns.chname = name, name
  for slot, material in ipairs(materials) do
    columns["cailiao" .. slot] = catalogue.item(material[1]).name
    columns["cailiao" .. slot .. "qty"] = material[2]
  end
  row("M_GMingKe", columns)
end

-- These raise one attribute and need only the lesser gems.
for _, line in ipairs {
  { "拔山", "膂力", "鸡血石" }, { "磐石", "根骨", "昆吾石" }, { "长青", "体魄", "绿松石" }, { "追风", "身法", "青金石" },
} do
  local name, attribute, gem = table.unpack(line)
  inscription(name, { fujiaqty = 1, fujiavaluemin = 25, fujiavaluemax = 40, [fixedBonusColumns[attribute]] = true },
    { { gem, 2 }, { "乌金矿", 3 } })
end
inscription("随缘", { fujiaqty = 1, fujiavaluemin = 15, fujiavaluemax = 55 }, { { "先天石", 1 }, { "七星石", 1 } })
inscription("造化", { fujiaqty = 1, fujiavaluemin = 45, fujiavaluemax = 80 }, { { "天工石", 2 }, { "神照石", 2 } })

-- These count as one more art of a style, which may complete a chain, and raise an attribute a little.
for _, line in ipairs {
  { "崩岳", "刚猛", "膂力", "金刚石", "鸡血石" },
  { "绕指", "阴柔", "根骨", "月光石", "绿松石" },
  { "惊鸿", "灵动", "身法", "天工石", "青金石" },
  { "万象", "千变", "身法", "天工石", "七星石" },
  { "乘霄", "御气", "根骨", "神照石", "先天石" },
  { "封喉", "致命", "膂力", "金刚石", "昆吾石" },
  { "回澜", "反击", "体魄", "海魄石", "昆吾石" },
  { "旭日", "纯阳", "体魄", "赤日石", "先天石" },
  { "幽泉", "玄阴", "根骨", "月光石", "七星石" },
  { "缚龙", "擒拿", "膂力", "天工石", "昆吾石" },
  { "鸩羽", "剧毒", "身法", "海魄石", "绿松石" },
  { "凝霜", "寒冰", "根骨", "海魄石", "青金石" },
  { "焚野", "烈焰", "膂力", "赤日石", "鸡血石" },
  { "窥隙", "破招", "身法", "神照石", "七星石" },
  { "归虚", "化劲", "根骨", "月光石", "先天石" },
  { "龟息", "调息", "体魄", "神照石", "绿松石" },
  { "金城", "护体", "体魄", "金刚石", "青金石" },
  { "掣电", "突袭", "身法", "赤日石", "青金石" },
} do
  local name, style, attribute, greaterGem, lesserGem = table.unpack(line)
  inscription(name,
    { fengge = style, fujiaqty = 1, fujiavaluemin = 10, fujiavaluemax = 20, [fixedBonusColumns[attribute]] = true },
    { { greaterGem, 2 }, { lesserGem, 2 }, { "赤火晶", 2 } })
end
