-- What the hero's self-made art is drawn from: its power by quality, the states it may carry, and words for its name.
local catalogue = use "martial/catalogue"
local grades = use "martial/grades"
local states = use "martial/states"
local weapons = use "martial/weapons"

-- Each range ends a little above the grade's ninth level: an art improved to the end outdoes any that is taught.
local qualities = { { "入门", 20, 35 }, { "进阶", 35, 50 }, { "上乘", 50, 68 }, { "绝门", 68, 85 }, { "绝世", 85, 100 } }
local lead = 1.08

for _, weapon in ipairs(weapons) do
  local function power(grade)
    return grades.round(weapons.power(weapon, grade.power * lead))
  end
  for _, quality in ipairs(qualities) do
    local grade = grades[quality[1]]
    row("M_GZiChuangWeiLi", {
      name = weapon.name .. grade.name, bingqitype = weapon.name, rare = grade.name, cost = grade.cost,
      percentmin = quality[2], percentmax = quality[3],
      weilimin = power(grades[grade.rank - 1]), weilimax = power(grade),
    })
  end
end

for _, state in ipairs(states) do
  for _, quality in ipairs(qualities) do
    local grade = grades[quality[1]]
    row("M_GZiChuangBuff", {
      name = state.name .. grade.name, bufftype = state.name, bufftarget = state.target, rare = grade.name,
      value = state.layers[grade.rank], percent = state.share,
    })
  end
end

-- Two characters, two more, and a closing word of one or two: never longer than a name may be.
local nameWords = {
  { "前缀", "沧浪 孤峰 流云 惊蛰 白露 长河 大荒 青冥 赤霄 残阳 晓月 松风 寒江 浮生 太虚 扶摇 千山 万壑 九秋 三叠" },
  { "前缀", "霜天 烟雨 星野 苍梧 问心 忘机 无涯 归鸿 卧龙 醉墨 空谷 朔风 春雷 夜阑 断崖 东篱" },
  { "后缀", "逐月 追风 断水 摧山 听雪 照影 凌霄 破晓 归元 回澜 穿云 落雁 惊涛 拂柳 踏歌 问天 藏锋 化雨 裂石 绝尘" },
  { "后缀", "摘星 镇海 卷霜 飞花 流光 洗尘 伏波 揽岳 点苍 燎野 渡厄 留痕 寻梅 吞虹 分潮 啸月" },
  { "拳", "拳 掌 指 手 拳法 掌法 散手" },
  { "刀", "刀 斩 刀法 刀诀 快刀 七斩" },
  { "剑", "剑 剑法 剑诀 剑式 剑典 剑歌" },
  { "枪", "枪 枪法 枪诀 神枪 大枪 战枪" },
  { "棍", "棍 棒 杖 棍法 杖法 棒法" },
  { "暗器", "针 镖 钉 飞刀 神针 飞星" },
}

for _, group in ipairs(nameWords) do
  for _, word in ipairs(catalogue.words(group[2])) do
    row("M_GWuGongName", { name = word, type = group[1] })
  end
end
