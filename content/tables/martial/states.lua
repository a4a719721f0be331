-- The battle states that moves lay on. `layers` is the strength at the ninth level of each grade; `share` is what
-- the move keeps of its power for carrying the state. A bane must stay below ten layers, bound feet below five.
local tenths = { 1, 1, 2, 2, 3, 4 }
local fifths = { 1, 1, 1, 2, 2, 3 }
local single = { 1, 1, 1, 1, 1, 1 }

local states = {
  { name = "猛攻", target = "Self", layers = tenths, share = 0.88 },
  { name = "坚守", target = "Self", layers = tenths, share = 0.93 },
  { name = "神速", target = "Self", layers = tenths, share = 0.88 },
  { name = "神行", target = "Self", layers = fifths, share = 0.97 },
  { name = "聚气", target = "Self", layers = { 1, 2, 3, 4, 5, 6 }, share = 0.93 },
  { name = "内伤", target = "Target", layers = tenths, share = 0.92, hit = "PoDun" },
  { name = "脱臼", target = "Target", layers = tenths, share = 0.9 },
  { name = "封穴", target = "Target", layers = single, share = 0.84, hit = "FengXue" },
  { name = "目盲", target = "Target", layers = tenths, share = 0.9, hit = "ZhiMang" },
  { name = "中毒", target = "Target", layers = { 1, 3, 5, 8, 12, 17 }, share = 0.86, hit = "CloudExplosionGreen" },
  { name = "散攻", target = "Target", layers = single, share = 0.95 },
  { name = "缚足", target = "Target", layers = fifths, share = 0.96 },
  { name = "寒气", target = "Target", layers = tenths, share = 0.9, hit = "FrostExplosionBlue" },
  { name = "烈火", target = "Target", layers = { 1, 2, 3, 5, 8, 12 }, share = 0.9, hit = "ExplosionFireballFire" },
}

for _, state in ipairs(states) do
  states[state.name] = state
end

return states
