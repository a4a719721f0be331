-- The catalogue row and the ten level rows of every art.
local catalogue = use "martial/catalogue"
local grades = use "martial/grades"
local shapes = use "martial/shapes"
local states = use "martial/states"
local weapons = use "martial/weapons"
local describeSources = use "martial/sources"

local round = grades.round
local attributes = { "lvli", "gengu", "tipo", "shenfa" }

-- `variant` spreads the ordinary slashes of a weapon kind over its arts.
local function describeMove(art, fields, variant)
  local weapon, rank = art.weapon, art.grade.rank
  fields.cost = art.grade.cost
  fields.attackareaname = art.shape
  fields.jiange = weapon.delay
  fields.mingzhong = math.min(100, weapon.accuracy + rank // 2)
  fields.slashfx = art.slash or rank == 1 and weapon.plainSlash or weapon.slashes[variant % #weapon.slashes + 1]
  fields.hitfx = art.states[1] and states[art.states[1]].hit or weapon.hits[math.min(4, math.max(1, rank - 1))]
  for slot, name in ipairs(art.states) do
    fields["buff" .. slot] = name
    fields["bufftarget" .. slot] = states[name].target
  end
end

local function addArt(art, variant)
  local fields = {
    name = art.key, chnname = art.name, type = art.weapon.name, rare = art.grade.name,
    liansuo_mp = art.school.sect, liansuo_fg1 = art.styles[1], liansuo_fg2 = art.styles[2],
    huodefangfa = describeSources(art), beidong1 = art.passive and art.passive[1],
    slashfx = "NO", hitfx = "NO", buff1 = "NO", buff2 = "NO", buff3 = "NO",
  }
  if not art.isInner then
    describeMove(art, fields, variant)
  end
  row("M_GWuGong", fields)
end

local function setMoveStrength(art, level, fields)
  local power = art.grade.power * grades.share(level) * shapes[art.shape]
  for slot, name in ipairs(art.states) do
    -- A second state is the lesser one: it is weaker, and takes less from the power.
    local state = states[name]
    local layers = state.layers[art.grade.rank - slot + 1]
    fields["b" .. slot .. "value"] = math.max(1, round(layers * grades.share(level)))
    power = power * (1 - (1 - state.share) / slot)
  end
  fields.weili = round(weapons.power(art.weapon, power))
end

local function setInnerStrength(art, level, fields)
  fields.hp = round(art.grade.stamina * grades.share(level))
  fields.zhenqiup = round(art.grade.qi * grades.share(level))
  if art.passive then
    local first, last = art.passive[2], art.passive[3]
    fields.b1value = round(first + (last - first) * level / 9)
  end
end

-- Half of a step's points go to the art's own attribute and the rest to the other three in turn, so that no
-- school leaves its pupils lopsided.
local function setPractice(art, level, fields)
  local grade, others = art.grade, {}
  for _, attribute in ipairs(attributes) do
    others[#others + 1] = attribute ~= art.attribute and attribute or nil
  end
  fields.maxexp = round(grade.experience * (0.4 + 0.15 * level) / 10) * 10
  fields.xiulian_wuyi = grade.practice
  fields["xiulian_" .. art.attribute] = grade.points - grade.points // 2
  fields["xiulian_" .. others[level % 3 + 1]] = grade.points // 2
end

for index, art in ipairs(catalogue.arts) do
  addArt(art, index)
  for level = 0, 9 do
    local fields = { name = art.key .. level, wugongname = art.key, lv = level }
    local setStrength = art.isInner and setInnerStrength or setMoveStrength
    setStrength(art, level, fields)
    if level < 9 then
      setPractice(art, level, fields)
    end
    row("M_GWuGongDetail", fields)
  end
end
