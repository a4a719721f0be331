-- The two ladders of three-against-three fights. Their opponents are drawn near these powers when a life begins.

-- The tower grows by a constant ratio up to the floor of its last fixed prize, then by a constant step.
local FLOORS, LAST_PRIZE_FLOOR = 3000, 300
local FIRST_POWER, LAST_PRIZE_POWER, TOP_POWER = 5000, 100000, 600000

for floor = 1, FLOORS do
  local power
  if floor <= LAST_PRIZE_FLOOR then
    power = FIRST_POWER * (LAST_PRIZE_POWER / FIRST_POWER) ^ ((floor - 1) / (LAST_PRIZE_FLOOR - 1))
  else
    local climbed = (floor - LAST_PRIZE_FLOOR) / (FLOORS - LAST_PRIZE_FLOOR)
    power = LAST_PRIZE_POWER + (TOP_POWER - LAST_PRIZE_POWER) * climbed
  end
  row("M_VandorDao", { name = "第" .. floor .. "层", lv = floor, gongli = math.floor(power / 10 + 0.5) * 10 })
end

-- The wooden-men alley pays in seeds: four levels to a tier, the last two of them with a taste of the next tier.
for level, power in ipairs {
  2000, 2800, 3800, 5000, 6500, 8500, 11000, 14000, 17000, 21000,
  25000, 30000, 35000, 41000, 47000, 54000, 62000, 70000, 80000, 90000,
} do
  local tier, place = (level - 1) // 4 + 1, (level - 1) % 4
  local columns = { name = "第" .. level .. "关", lv = level, gongli = power, ["reward" .. tier] = 3 + tier + place }
  if tier < 5 and place >= 2 then columns["reward" .. tier + 1] = place - 1 end
  row("M_MuRenXiang", columns)
end
