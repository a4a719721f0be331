-- How a piece of gear follows from its form and grade: its stats, price, requirements and materials.
local catalogue = use "items/catalogue"
local materials = use "items/materials"

local round = catalogue.round
local smithing = {}

-- The means of a balanced piece, and what it asks of its maker (`level`) and wearer (`mastery`).
local grades = {
  { att = 30, def = 20, hp = 60, price = 400, level = 0, mastery = 0, bonuses = { 0, 0 }, bonus = { 3, 6 } },
  { att = 50, def = 40, hp = 150, price = 1000, level = 2, mastery = 0, bonuses = { 0, 1 }, bonus = { 5, 10 } },
  { att = 75, def = 65, hp = 260, price = 2400, level = 5, mastery = 10, bonuses = { 1, 1 }, bonus = { 8, 16 } },
  { att = 105, def = 90, hp = 380, price = 6000, level = 9, mastery = 25, bonuses = { 1, 2 }, bonus = { 14, 24 } },
  { att = 140, def = 120, hp = 520, price = 15000, level = 14, mastery = 40, bonuses = { 2, 3 }, bonus = { 20, 34 } },
}

local fixedBonusColumns = {
  ["膂力"] = "guding_lv", ["根骨"] = "guding_gengu", ["体魄"] = "guding_tipo", ["身法"] = "guding_shenfa",
}

local function setStat(recipe, column, mean)
  recipe[column .. "min"], recipe[column .. "max"] = round(mean * 0.9), round(mean * 1.1)
end

local function setMeasure(recipe, column, mean)
  recipe[column .. "min"], recipe[column .. "max"] = round(mean * 95) / 100, round(mean * 105) / 100
end

local function materialsOf(kind, grade, isMasterwork)
  local body, trim = materials["矿石"][grade], materials["皮毛"][grade]
  if kind == "防具" then body, trim = trim, body end
  if isMasterwork then return { { body[1], 8 }, { body[2], 5 }, { trim[2], 3 } } end
  return { { body[1], 4 }, { body[2], 2 }, grade >= 3 and { trim[1], 1 } or nil }
end

-- Writes the item and the recipe of one piece.
--   form:   kind, weight, length, and `power`, its attack or defence against a balanced piece's; armour also has
--           `stamina`, likewise
--   piece:  name, grade, png, desc; a masterwork also has `quality`, a factor on its stats, and `favours`, the
--           attribute it always raises
--   recipe: the recipe's drawing key and flags
function smithing.add(form, piece, recipe)
  local grade = grades[piece.grade]
  local isMasterwork = piece.quality ~= nil
  local quality = piece.quality or 1

  catalogue.addItem {
    name = piece.name, type = form.kind, rare = catalogue.grades[piece.grade], png = piece.png, desc = piece.desc,
    ccost = round(grade.price * form.power * (isMasterwork and 1.5 * quality or 1) / 10) * 10,
    xianzhi_jingtong = form.kind ~= "防具" and grade.mastery or 0,
  }

  if form.kind == "防具" then
    setStat(recipe, "def", grade.def * form.power * quality)
    setStat(recipe, "hp", grade.hp * form.stamina * quality)
  else
    setStat(recipe, "att", grade.att * form.power * quality)
    setMeasure(recipe, "length", form.length)
  end
  setMeasure(recipe, "weight", form.weight)

  local extraBonuses = isMasterwork and 1 or 0
  recipe.fujiaqtymin, recipe.fujiaqtymax = grade.bonuses[1] + extraBonuses, grade.bonuses[2] + extraBonuses
  recipe.fujiavaluemin, recipe.fujiavaluemax = grade.bonus[1], grade.bonus[2]
  if piece.favours then recipe[fixedBonusColumns[piece.favours]] = true end
  recipe.needlv = grade.level + (isMasterwork and 3 or 0)
  catalogue.addRecipe(piece.name, materialsOf(form.kind, piece.grade, isMasterwork), recipe)
end

-- The word by which a blueprint's picture shows each kind of gear.
smithing.emblems = {
  ["拳套"] = "quan", ["剑"] = "jian", ["刀"] = "dao", ["枪"] = "qiang", ["棍"] = "gun", ["暗器"] = "anqi", ["防具"] = "jia",
}

return smithing
