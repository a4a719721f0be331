-- Every art of every school in one list, also found by key.
--
-- A school's file gives each art as { shown name, kind, grade, styles, shape (moves only), ... } with
--   key      when the game's code knows the art by another name
--   states   what a hit lays on          slash    the big effect of a crowning move
--   passive  { kind, strength at level 0, strength at level 9 } of an inner art
--   teacher  who teaches it              errands  commissions that a house asks for before it teaches
--   seller   who sells it                side     true for an art outside a joinable sect's main line
--   story    where a story hands it on whole, for an art of which there is no book
--   text     the manual's description
local grades = use "martial/grades"
local weapons = use "martial/weapons"

local schoolFiles = {
  "puti", "zhenwu", "shifang", "changsheng", "xuannv", "youming", "baihua", "far_sects", "houses", "wanderers",
}

-- The attribute that an art trains most follows from its first style.
local attributeOfStyle = {
  ["刚猛"] = "lvli", ["致命"] = "lvli", ["擒拿"] = "lvli", ["烈焰"] = "lvli",
  ["阴柔"] = "gengu", ["御气"] = "gengu", ["玄阴"] = "gengu", ["寒冰"] = "gengu", ["化劲"] = "gengu",
  ["纯阳"] = "tipo", ["剧毒"] = "tipo", ["调息"] = "tipo", ["护体"] = "tipo",
  ["灵动"] = "shenfa", ["千变"] = "shenfa", ["反击"] = "shenfa", ["破招"] = "shenfa", ["突袭"] = "shenfa",
}

local function words(text)
  local list = {}
  for word in (text or ""):gmatch("[^ ]+") do
    list[#list + 1] = word
  end
  return list
end

local catalogue = { arts = {}, byKey = {}, schools = {}, words = words }

local function addArt(school, entry)
  local styles = words(entry[4])
  local art = {
    school = school, name = entry[1], key = entry.key or entry[1], text = entry.text,
    weapon = weapons[entry[2]], grade = grades[entry[3]], isInner = entry[2] == "内功",
    styles = styles, attribute = attributeOfStyle[styles[1]],
    shape = entry[5], states = words(entry.states), slash = entry.slash, passive = entry.passive,
    teacher = entry.teacher, errands = entry.errands, seller = entry.seller, side = entry.side, story = entry.story,
  }
  catalogue.arts[#catalogue.arts + 1] = art
  catalogue.byKey[art.key] = art
  school.arts[#school.arts + 1] = art
end

for _, file in ipairs(schoolFiles) do
  for _, school in ipairs(use("martial/schools/" .. file)) do
    catalogue.schools[#catalogue.schools + 1] = school
    school.arts = {}
    for _, entry in ipairs(school) do
      addArt(school, entry)
    end
  end
end

return catalogue
