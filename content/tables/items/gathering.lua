-- What each gathering spot yields. A spot is a character; it has every material of its grade, and the staple of the
-- next grade for a party that comes back more skilled.
local catalogue = use "items/catalogue"
local materials = use "items/materials"

local yields = {
  { level = 0, least = 6, most = 9, times = 5 },
  { level = 2, least = 5, most = 8, times = 4 },
  { level = 5, least = 3, most = 6, times = 4 },
  { level = 9, least = 3, most = 5, times = 3 },
  { level = 14, least = 2, most = 4, times = 3 },
}

local function gather(spot, kind, grade, key, times)
  local yield = yields[grade]
  row("M_CaiJi", {
    name = spot .. key, npcname = spot, itemname = key, itemtype = kind, itemrare = catalogue.grades[grade],
    yaoqiulv = yield.level, qtymin = yield.least, qtymax = yield.most, caijinum = times, caijimax = times,
  })
end

for _, trade in ipairs {
  { "矿石", { "青石矿脉", "赤岩矿洞", "寒潭矿脉", "雪岭矿坑", "陨星沙坑" } },
  { "草药", { "向阳草坡", "云崖药圃", "瘴林药丛", "不老峰药田", "仙岛灵圃" } },
  { "皮毛", { "河滩猎场", "苍林猎场", "黑松猎场", "雪原猎场", "大泽猎场" } },
} do
  local kind, spots = table.unpack(trade)
  for grade, spot in ipairs(spots) do
    for _, key in ipairs(materials[kind][grade]) do
      gather(spot, kind, grade, key, yields[grade].times)
    end
    if grade < #spots then gather(spot, kind, grade + 1, materials[kind][grade + 1][1], 1) end
  end
end
