-- Where manuals come from: a sect's ceremonies, duels and storehouse, teachers, and booksellers.
-- Gives a function that says so in words, for the encyclopedia.
local catalogue = use "martial/catalogue"
local manuals = use "martial/manuals"

local rankNames = { [0] = "记名弟子", "入门弟子", "入室弟子", "嫡传弟子", "长老", "护法" }
local sellerPlaces = { ["扬州书贩"] = "扬州的书贩", ["西域胡商"] = "鸣沙山的胡商" }

-- The rank at which a member comes by each volume of a grade. The lesser arts come as a first volume, and the
-- storehouse sells the rest; the two highest grades are handed on whole, and are the prizes of sect duels.
local ranksByGrade = {
  ["入门"] = { 0 }, ["进阶"] = { 1, 1, 2 }, ["上乘"] = { 2, 2, 3 }, ["绝门"] = { 3, 4, 4 }, ["绝世"] = { 4, 5, 5 },
}

local function isSecret(art)
  return art.grade.rank >= 5
end

local function stock(owner, manual)
  row("M_XingNang", {
    name = owner .. "_" .. manual.key, juesename = owner, daojuname = manual.key, showname = manual.key,
    type = "秘笈", rare = manual.art.grade.item, qty = 1,
  })
end

local function handOn(school)
  local duels = 0
  for _, art in ipairs(school.arts) do
    for volume, manual in ipairs(manuals[art.key]) do
      local rank = ranksByGrade[art.grade.name][volume]
      if art.side or (volume > 1 and not isSecret(art)) then
        stock(("库房执事_shop_%s_%d"):format(school.sect, math.max(rank, 1)), manual)
      else
        duels = duels + (isSecret(art) and 1 or 0)
        row("M_ChuanShou", {
          name = manual.key, mijiname = manual.key, menpai = school.sect, diwei = rankNames[rank],
          biwucishu = isSecret(art) and duels or 0,
        })
      end
    end
  end
end

local function teach(art)
  local volumes = manuals[art.key]
  for volume, manual in ipairs(volumes) do
    row("M_JiaoXue", {
      name = manual.key, mijiname = manual.key, mijirare = art.grade.item, mijitype = art.weapon.name,
      juesename = art.teacher, cost = art.grade.fee, qianzhi = volume > 1 and volumes[volume - 1].key or nil,
      jigoulv = art.errands and art.errands + volume - 1, wuyi = manual.mastery, [art.attribute] = manual.attribute,
    })
  end
end

local function sell(art)
  for _, manual in ipairs(manuals[art.key]) do
    row("M_Shop", {
      name = art.seller .. "_" .. manual.key, juesename = art.seller .. "_shop", daojuname = manual.key,
      type = "秘笈", rare = art.grade.item, minqty = 1, maxqty = 1,
      chuxianjilv = art.grade.rank <= 2 and 1 or 0.9 - 0.1 * art.grade.rank,
    })
    if art.grade.name == "基础" then
      stock("库房执事_shop_all_1", manual)
    end
  end
end

for _, school in ipairs(catalogue.schools) do
  if school.joinable then
    handOn(school)
  end
end
for _, art in ipairs(catalogue.arts) do
  if art.teacher then
    teach(art)
  end
  if art.seller then
    sell(art)
  end
end

return function(art)
  local school, ways = art.school, {}
  if school.joinable then
    local rank = ranksByGrade[art.grade.name][1]
    if art.side then
      ways[1] = ("%s%s可在库房购得"):format(school.title, rankNames[math.max(rank, 1)])
    else
      ways[1] = ("成为%s%s时获传"):format(school.title, rankNames[rank])
      ways[2] = isSecret(art) and "在门派比武中胜过" .. school.title or nil
    end
  end
  if art.errands then
    ways[#ways + 1] = ("完成%d次%s的委托后，向其主事之人求教"):format(art.errands, school.title)
  elseif art.teacher then
    ways[#ways + 1] = ("向%s的%s求教"):format(school.title == "江湖" and "江湖上" or school.title, art.teacher)
  end
  if art.seller then
    ways[#ways + 1] = ("从%s处购得"):format(sellerPlaces[art.seller])
  end
  if art.story then
    ways[#ways + 1] = art.story
  end
  return table.concat(ways, "，或")
end
