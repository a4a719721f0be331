-- The tournament's host keeps, for each sect, the three volumes of an outsider's art that suits its weapon. They are
-- won in order, by reaching the last four, the final and the title.

local manuals = use "martial/manuals"

for _, prize in ipairs {
  { "少林寺", "撼岳拳" },
  { "武当派", "金蛇剑法" },
  { "丐帮", "担山赶月棍" },
  { "逍遥派", "千丝织雨" },
  { "古墓派", "修罗燃灯掌" },
  { "日月神教", "蜃楼幻剑" },
  { "五毒教", "一线追魂" },
} do
  local menpai, art = table.unpack(prize)
  for volume, manual in ipairs(manuals[art]) do
    row("M_QingYuan", {
      name = "大会主持" .. menpai .. volume, juesename = "大会主持", youhaodu = volume,
      strparam1 = menpai, intparam1 = 2 + volume, reward = manual.key,
    })
  end
end
