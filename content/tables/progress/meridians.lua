-- The points that are opened between lives, in the order of their line: each needs the one before it.
-- A life that ends near 70,000 power on the normal difficulty pays for about the first meridian.

-- Points raise the four attributes in turn by `step`, but for the few that name a rarer gift. Their costs climb evenly
-- from half the mean to one and a half times it, and add up to `total`.
--
-- An art held more, or an action point a year, lifts a hero on the harder difficulties far more than the attributes of a
-- whole meridian, so only the two dearer meridians give an art, and only the last its action point: with them on the
-- cheap ones, a life or two of points made 困难 and 噩梦 won nearly every time from the next life on.
local attributes = { "lvli", "gengu", "tipo", "shenfa" }

local function meridian(name, step, total, points)
  local turn, spent = 0, 0
  for index, point in ipairs(points) do
    local columns = { jingmai = name, index = index, parent = index > 1 and { index - 1 } or nil }
    if type(point) == "string" then
      columns.name, columns[attributes[turn % #attributes + 1]] = point, step
      turn = turn + 1
    else
      columns.name, columns[point[2]] = point[1], point[3]
    end
    local share = (0.5 + (index - 1) / (#points - 1)) / #points
    columns.cost = index == #points and total - spent or math.floor(total * share / 5 + 0.5) * 5
    spent = spent + columns.cost
    row("M_JingMai", columns)
  end
end

meridian("任脉", 8, 500, {
  "会阴", "曲骨", "中极", "关元", { "气海", "shouming", 1 }, "神阙", "中脘", "巨阙", "膻中",
  { "璇玑", "shouming", 1 }, "天突", "承浆",
})
meridian("督脉", 10, 1500, {
  "长强", "腰俞", "腰阳关", "悬枢", { "命门", "shouming", 2 }, "脊中", "筋缩", "至阳", "灵台",
  "神道", "身柱", "大椎", "风府", "百会", { "神庭", "shouming", 2 }, "水沟",
})
meridian("冲脉", 12, 3000, {
  "公孙", "气冲", "横骨", "大赫", { "气穴", "shouming", 2 }, "四满", "中注", "阴交", "肓俞",
  { "商曲", "wugongshu", 1 }, "石关", "阴都", "腹通谷", "幽门", { "步廊", "shouming", 3 }, "俞府",
})
meridian("带脉", 15, 6000, {
  "足临泣", "丘墟", "悬钟", "光明", { "阳陵泉", "shouming", 3 }, "风市", "环跳", "居髎", "维道",
  { "五枢", "wugongshu", 1 }, "京门", "章门", "日月", "期门", { "大横", "shouming", 3 },
  "天枢", "志室", "肾俞", "腹结", { "外关", "xingdongli", 1 },
})
