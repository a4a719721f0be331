-- The portrait parts are made from the drawings (content/art/portraits/wardrobe.py). This file holds what a drawing
-- cannot say: which parts character creation offers, and which weapon shows on whose back.

local parts = {}

function parts.name(sex, group, kind)
  return sex .. "_" .. group .. "_" .. kind
end

-- A group that has both a moustache and a chin beard gives two beards: "书生1" is both, "书生2" the moustache alone.
function parts.beard(choice)
  local group, number = choice:match("^(%D+)(%d?)$")
  return parts.name("男", group, "胡子" .. number)
end

-- The group in which each weapon is drawn. Those who fight bare-handed carry a wine gourd, if anything.
parts.weapons = {
  ["男"] = { ["剑"] = "少年", ["刀"] = "豪侠", ["枪"] = "剑客", ["棍"] = "枭雄", ["暗器"] = "书生", ["拳"] = "浪子" },
  ["女"] = { ["剑"] = "侠女", ["刀"] = "妖姬", ["枪"] = "女将", ["棍"] = "闺秀", ["暗器"] = "少女", ["拳"] = "仙子" },
}

local SECTS = "少林寺 武当派 丐帮 全真教 华山派 逍遥派 古墓派 桃花岛 日月神教 五毒教 明教 白驼山 六扇门 天龙寺 追魂阁 长风镖局 江湖 青龙会"
for sect in SECTS:gmatch("[^ ]+") do
  for _, sex in ipairs { "男", "女" } do
    for _, kind in ipairs { "剑", "刀", "枪", "棍", "暗器", sect == "丐帮" and "拳" or nil } do
      row("M_OstrelTouXiangWuQi", {
        name = sect .. sex .. kind, menpai = sect, sex = sex, bingqi = kind,
        buwei = parts.name(sex, parts.weapons[sex][kind], "武器"),
      })
    end
  end
end

-- The first of each list is the default.
local function offer(sex, kinds, groups)
  for kind in kinds:gmatch("[^ ]+") do
    local isdefault = true
    for group in groups:gmatch("[^ ]+") do
      row("M_PortraitChoice", { name = parts.name(sex, group, kind), isdefault = isdefault })
      isdefault = false
    end
  end
end

offer("男", "脸型 眼睛 眉毛 嘴巴", "少年 剑客 书生 浪子 豪侠 隐士 枭雄 富商 老者 恶汉")
offer("男", "头部", "少年 剑客 公子 浪子 武人 书生 豪侠 华山派 逍遥派 日月神教 明教 道童 名宿 狂生 隐士")
offer("男", "衣服低级 武器", "少年")
offer("女", "脸型 眼睛 眉毛 嘴巴", "侠女 少女 闺秀 仙子 村姑 女将 贵妇 妖姬")
offer("女", "头部", "侠女 少女 丫鬟 闺秀 仙子 妖姬 女将 村姑 华山派 桃花岛 明教 千金 医女 少妇 女冠 贵妇")
offer("女", "衣服低级 武器", "侠女")

row("M_OstrelTouXiangBuWei", { name = parts.beard("无须"), showname = "无须", type = "胡子", sex = "男" })
for choice in ("无须 浪子 少年 剑客1 书生2 书生1 枭雄1 隐士1 豪侠1 老者1"):gmatch("[^ ]+") do
  row("M_PortraitChoice", { name = parts.beard(choice), isdefault = choice == "无须" })
end

return parts
