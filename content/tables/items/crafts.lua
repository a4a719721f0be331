-- The blueprints that come with each level of a craft, and the luck that every craft starts with.
local catalogue = use "items/catalogue"
use "items/gear_masterworks"
use "items/pills"

for _, craft in ipairs {
  { "锻造", {
    { "刺拳图纸", "长剑图纸", "长刀图纸" },
    { "花枪图纸", "长棍图纸", "飞镖图纸" },
    { "指虎图纸", "短剑图纸", "腰刀图纸" },
    { "大枪图纸", "齐眉棍图纸", "飞弹图纸" },
    { "流云桥图纸", "长生剑图纸" },
  } },
  { "炼丹", {
    { "生肌膏方", "化瘀丹方" },
    { "明窍丹方", "醒神散方", "培元丸方" },
    { "舒筋膏方", "养脉丸方" },
    { "续骨灵膏方", "回春再造丸方" },
    { "照影丹方", "鹤寿丹方" },
  } },
  { "裁缝", { { "皮甲图纸" }, { "软甲图纸" }, { "札甲图纸" }, { "七翎甲图纸" }, { "孔雀罗织图纸" } } },
} do
  local skill, levels = table.unpack(craft)
  for level, blueprints in ipairs(levels) do
    for _, key in ipairs(blueprints) do
      row("M_GQingJiaoPeiFang", { name = key, type = skill, lv = level, peifangname = catalogue.item(key).name })
    end
  end
end

-- A beginner has a one in ten chance of a good first piece.
row("M_ShengChanRandom", { name = "手气", duanzao = 10, liandan = 10, caifeng = 10 })
