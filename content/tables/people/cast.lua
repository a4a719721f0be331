-- Constructors for characters. A character is written as what a designer cares about (who, where, how strong, how
-- gifted); the bake works out the rest. In particular `gongli` is written as a *target*: the bake finds the level and
-- attributes that reach it, so retuning arts or gear never leaves a character outside its place in the world.

local cast = { residents = {} }

local COMPOUND_SURNAMES = {}
for surname in ("上官 欧阳 令狐 钟离 赫连 尉迟 拓跋 独孤 东方 南宫 百里 公孙 司空 闻人"):gmatch("%S+") do
  COMPOUND_SURNAMES[surname] = true
end

local SECT_POOLS = {
  ["少林寺"] = "少林", ["武当派"] = "武当", ["丐帮"] = "丐帮", ["逍遥派"] = "逍遥", ["古墓派"] = "古墓",
  ["日月神教"] = "日月", ["五毒教"] = "五毒", ["华山派"] = "华山", ["桃花岛"] = "桃花", ["天龙寺"] = "天龙",
  ["明教"] = "明教", ["全真教"] = "全真", ["六扇门"] = "六扇门", ["长风镖局"] = "镖局", ["追魂阁"] = "追魂阁",
  ["青龙会"] = "青龙会",
}

-- Gear follows the body: the nimble carry the light pattern of their weapon, the strong the heavy one.
local LIGHT, BALANCED, HEAVY = 1, 2, 3
local BUILDS = {
  ["身法"] = LIGHT, ["身法体魄"] = LIGHT, ["根骨"] = LIGHT,
  ["平均"] = BALANCED, ["真平均"] = BALANCED, ["膂力身法"] = BALANCED, ["体魄根骨"] = BALANCED,
  ["膂力"] = HEAVY, ["体魄"] = HEAVY, ["根骨膂力"] = HEAVY,
}
local WEAPONS = {
  ["拳"] = { "刺拳", "指虎", "刃爪" },
  ["剑"] = { "短剑", "长剑", "重剑" },
  ["刀"] = { "腰刀", "长刀", "朴刀" },
  ["枪"] = { "花枪", "钩镰枪", "大枪" },
  ["棍"] = { "齐眉棍", "长棍", "禅杖" },
  ["暗器"] = { "飞针", "飞镖", "飞弹" },
}
local ARMOURS = { "软甲", "皮甲", "札甲" }

-- The stronger a character, the finer the gifts it takes to please it and the fuller its purse.
local STATIONS = {
  { below = 2500, likerare = "一阶", gold = 400 },
  { below = 7000, likerare = "二阶", gold = 1200 },
  { below = 28000, likerare = "三阶", gold = 3000 },
  { below = 55000, likerare = "四阶", gold = 7000 },
  { below = math.huge, likerare = "五阶", gold = 15000 },
}

local function station(power)
  for _, candidate in ipairs(STATIONS) do
    if power < candidate.below then return candidate end
  end
end

-- "六扇门/捕快" is split at the stroke, any other name after its surname.
local function splitName(shown)
  local xing, ming = shown:match("^(.*)/(.*)$")
  if xing then return xing, ming end
  local third = utf8.offset(shown, 3)
  local cut = COMPOUND_SURNAMES[shown:sub(1, third - 1)] and third or utf8.offset(shown, 2)
  return shown:sub(1, cut - 1), shown:sub(cut)
end

-- Writes a row of the given columns, then of every named field of `entry` that is a column.
local function write(columns, entry)
  columns.xing, columns.ming = splitName(entry.shown or columns.name)
  for field, value in pairs(entry) do
    if type(field) == "string" and field ~= "shown" then columns[field] = value end
  end
  row("M_Npc", columns)
  return columns
end

local function person(columns, entry)
  local build = BUILDS[entry.changzhangtype or columns.changzhangtype]
  local means = station(columns.gongli)
  columns.menpai = entry.menpai or columns.menpai or "江湖"
  columns.wugongtype = SECT_POOLS[columns.menpai] or "江湖" .. columns.bingqitype
  columns.wuqiname = WEAPONS[columns.bingqitype][build]
  columns.fangjuname = ARMOURS[build]
  columns.likerare, columns.gold = means.likerare, means.gold
  return write(columns, entry)
end

-- The nearest entry above or below. Outside a sect nothing binds people but their morals.
local function friendOf(menpai, entries, index, direction)
  for other = index + direction, direction > 0 and #entries or 1, direction do
    if menpai ~= "江湖" or (entries[other].xiayi < 0) == (entries[index].xiayi < 0) then return entries[other] end
  end
end

-- The people of one sect who live on the map and can be befriended, from the weakest to the strongest:
--   { key, sex, rank, district, weapon, growth type, attribute average at level 10, power, column = value ... }
-- A life skill written as a column is the person's trade, which grows to mastery. Each has its neighbours in the
-- list for friends, who stand by it in an ambush.
function cast.members(menpai, entries)
  for index, entry in ipairs(entries) do
    local junior, senior = friendOf(menpai, entries, index, -1), friendOf(menpai, entries, index, 1)
    cast.residents[#cast.residents + 1] = person({
      name = entry[1], type = "普通", menpai = menpai, sex = entry[2], diwei = entry[3], area = entry[4],
      bingqitype = entry[5], changzhangtype = entry[6], zuizhongzhi = entry[7], gongli = entry[8],
      friend1 = (junior or senior)[1], friend2 = junior and senior and senior[1] or nil,
    }, entry)
  end
end

-- Anyone else who may have to fight: { key, sex, weapon, power, column = value ... }, with `shown` where the key is
-- not the name. Unless it is a master living on the map, the bake gives it arts and gear and it fights as stored.
function cast.fighter(entry)
  return person({
    name = entry[1], type = "龙套", sex = entry[2], bingqitype = entry[3], gongli = entry[4], changzhangtype = "平均",
  }, entry)
end

-- Several fighters that share the columns of `common`.
function cast.fighters(common, entries)
  for _, entry in ipairs(entries) do
    for column, value in pairs(common) do
      if entry[column] == nil then entry[column] = value end
    end
    cast.fighter(entry)
  end
end

-- A row that never fights, such as a shopkeeper or an ore vein: { key, kind, district, column = value ... }.
function cast.fixture(entry)
  return write({ name = entry[1], type = entry[2], area = entry[3], menpai = "江湖" }, entry)
end

return cast
