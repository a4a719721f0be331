-- What the files of this folder share: the five grades, and a register of the items and recipes written so far, so
-- that a shop, a spot or a storehouse row copies an item's kind and grade instead of repeating them.
local catalogue = {}

catalogue.grades = { "一阶", "二阶", "三阶", "四阶", "五阶" }

local items, recipes = {}, {}

function catalogue.round(value)
  return math.floor(value + 0.5)
end

-- Writes an M_GItem row. An item is shown under its key unless it has a `chnname`.
function catalogue.addItem(item)
  item.chnname = item.chnname or item.name
  items[item.name] = item
  row("M_GItem", item)
end

function catalogue.item(key)
  return assert(items[key], "no item is named " .. key)
end

-- Writes the M_PeiFang row of an item that is already written. `materials` holds up to three { key, quantity }.
function catalogue.addRecipe(product, materials, recipe)
  local item = catalogue.item(product)
  recipe.name, recipe.chanwuname = product, product
  recipe.chanwutype, recipe.chanwurare = item.type, item.rare
  recipe.chanwuqty = recipe.chanwuqty or 1
  for slot, material in ipairs(materials) do
    recipe["cailiao" .. slot] = catalogue.item(material[1]).name
    recipe["cailiao" .. slot .. "qty"] = material[2]
  end
  recipes[product] = recipe
  row("M_PeiFang", recipe)
end

function catalogue.recipe(product)
  return assert(recipes[product], "no recipe makes " .. product)
end

local blueprintPrices = { 300, 800, 2000, 5000, 12000 }
local blueprintTints = { "he", "lv", "lan", "zi", "jin" }

-- Writes the item that teaches every recipe with the drawing key `drawing`.
function catalogue.addBlueprint(name, drawing, grade, emblem, desc)
  catalogue.addItem {
    name = name, type = "图纸", rare = catalogue.grades[grade], usetype = "图纸", usestring = drawing,
    png = "tuzhi_" .. emblem .. "_" .. blueprintTints[grade], ccost = blueprintPrices[grade], desc = desc,
  }
end

return catalogue
