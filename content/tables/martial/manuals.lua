-- The manuals of every art: one book for the two lowest grades, three volumes for the rest, none for an art that only
-- a story hands on.
-- Gives each art's volumes in order, by the art's key.
local catalogue = use "martial/catalogue"

local volumeNames = { "上卷", "中卷", "下卷" }
local capNames = { [3] = "三", [6] = "六", [9] = "九" }
local attributeStepPerVolume = 40

local manuals = {}

for _, art in ipairs(catalogue.arts) do
  local grade = art.grade
  manuals[art.key] = {}
  for volume, cap in ipairs(art.story and {} or grade.caps) do
    local manual = {
      art = art,
      key = art.name .. "·" .. (#grade.caps == 1 and art.weapon.book or volumeNames[volume]),
      mastery = grade.mastery[volume],
      attribute = grade.attribute + attributeStepPerVolume * (volume - 1),
    }
    manuals[art.key][volume] = manual
    row("M_GItem", {
      name = manual.key, chnname = manual.key, type = "秘笈", rare = grade.item, ccost = grade.price,
      png = ("miji_%s_%s"):format(art.weapon.icon, grade.tint),
      desc = ("%s可修炼至第%s重。"):format(art.text, capNames[cap]),
      usetype = "武功", usestring = art.key, usevalue = cap, usevalue2 = grade.cultivation,
      usevalue3 = grade.caps[volume - 1],
      xianzhi_xiuwei = grade.insight, xianzhi_jingtong = manual.mastery,
      ["xianzhi_" .. art.attribute] = manual.attribute,
    })
  end
end

return manuals
