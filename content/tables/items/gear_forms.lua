-- The 28 forms of ordinary gear, each made in all five grades from one drawing. Gives { drawing key -> form }.
--
-- Every kind has a plain form, which any hero can make; two common ones, which also turn up as loot; and a prized one,
-- which does not. A heavier weapon hits harder and strikes later, and a longer one reaches further.
local catalogue = use "items/catalogue"
local smithing = use "items/smithing"

local forms = {
  { key = "基础拳套", kind = "拳套", class = "plain", power = 0.85, weight = 1, length = 1.4, icon = "quan1",
    names = { "麻布拳套", "黑铁拳套", "精钢拳套", "乌金拳套", "寒铁拳套" },
    desc = "护住指节与手背，初学拳脚的人都从它戴起。" },
  { key = "刺拳", kind = "拳套", class = "common", power = 0.94, weight = 0.85, length = 1.4, icon = "quan2",
    names = { "铜钉刺拳", "黑铁刺拳", "精钢刺拳", "蒺藜刺拳", "星芒刺拳" },
    desc = "拳面嵌着短刺，分量极轻，出手一下快过一下。" },
  { key = "指虎", kind = "拳套", class = "common", power = 1, weight = 1, length = 1.35, icon = "quan3",
    names = { "黄铜指虎", "黑铁指虎", "精钢指虎", "碎碑指虎", "撼岳指虎" },
    desc = "四环相连，握在掌中，一拳的力道尽聚在棱上。" },
  { key = "刃爪", kind = "拳套", class = "prized", power = 1.08, weight = 1.15, length = 1.65, icon = "quan4",
    names = { "青铜刃爪", "黑铁刃爪", "精钢刃爪", "苍鹰刃爪", "裂云刃爪" },
    desc = "三道弯刃探出指端，能抓能撩，比拳头多出半尺。" },

  { key = "基础剑", kind = "剑", class = "plain", power = 0.85, weight = 3.5, length = 3.5, icon = "jian1",
    names = { "青铜剑", "生铁剑", "精钢剑", "乌金剑", "寒铁剑" },
    desc = "直脊双刃，不加雕饰，各派弟子练剑多用此式。" },
  { key = "短剑", kind = "剑", class = "common", power = 0.94, weight = 2.7, length = 2.8, icon = "jian2",
    names = { "青铜短剑", "黑铁短剑", "精钢短剑", "袖影短剑", "流萤短剑" },
    desc = "长不过小臂，利于贴身抢攻。" },
  { key = "长剑", kind = "剑", class = "common", power = 1, weight = 3.5, length = 3.8, icon = "jian3",
    names = { "青铜长剑", "黑铁长剑", "精钢长剑", "松纹长剑", "秋泓长剑" },
    desc = "三尺青锋，轻重合度，进退皆宜。" },
  { key = "重剑", kind = "剑", class = "prized", power = 1.12, weight = 4.4, length = 4, icon = "jian4",
    names = { "青铜重剑", "黑铁重剑", "精钢重剑", "镇关重剑", "沉岳重剑" },
    desc = "剑身阔如手掌，须双手运使，一击便是一击。" },

  { key = "基础刀", kind = "刀", class = "plain", power = 0.85, weight = 3.8, length = 3.5, icon = "dao1",
    names = { "柴刀", "黑铁刀", "钨钢刀", "乌金刀", "寒铁刀" },
    desc = "厚背薄刃，样式最老，也最不容易用坏。" },
  { key = "腰刀", kind = "刀", class = "common", power = 0.94, weight = 2.6, length = 3, icon = "dao2",
    names = { "青铜腰刀", "黑铁腰刀", "精钢腰刀", "雁翎腰刀", "掠水腰刀" },
    desc = "刀身微弯，悬在腰间，拔刀与出刀只是一个动作。" },
  { key = "长刀", kind = "刀", class = "common", power = 1, weight = 3.8, length = 3.8, icon = "dao3",
    names = { "青铜长刀", "黑铁长刀", "精钢长刀", "啸风长刀", "断潮长刀" },
    desc = "刃长背直，劈砍开阔，是走镖人的看家兵器。" },
  { key = "朴刀", kind = "刀", class = "prized", power = 1.12, weight = 5.4, length = 4.3, icon = "dao5",
    names = { "青铜朴刀", "黑铁朴刀", "精钢朴刀", "开山朴刀", "荡寇朴刀" },
    desc = "长柄阔刃，抡圆了三五人近不得身。" },

  { key = "基础枪", kind = "枪", class = "plain", power = 0.85, weight = 8.9, length = 7.5, icon = "qiang1",
    names = { "木杆枪", "生铁枪", "点钢枪", "乌金枪", "寒铁枪" },
    desc = "一杆一尖，校场上成排插着的便是这种。" },
  { key = "花枪", kind = "枪", class = "common", power = 0.94, weight = 7.4, length = 6.6, icon = "qiang1",
    names = { "红缨花枪", "黑铁花枪", "精钢花枪", "飞絮花枪", "乱雪花枪" },
    desc = "杆细而弹，一抖便是碗大的枪花。" },
  { key = "大枪", kind = "枪", class = "common", power = 1.06, weight = 10.2, length = 9, icon = "qiang3",
    names = { "铜头大枪", "黑铁大枪", "精钢大枪", "破阵大枪", "贯日大枪" },
    desc = "丈余长的战阵之器，起手虽慢，却能先一步够着对手。" },
  { key = "钩镰枪", kind = "枪", class = "prized", power = 1.08, weight = 9.3, length = 7.8, icon = "qiang2",
    names = { "青铜钩镰枪", "黑铁钩镰枪", "精钢钩镰枪", "锁蛟钩镰枪", "揽月钩镰枪" },
    desc = "枪头旁生倒钩，刺出去是一招，收回来又是一招。" },

  { key = "基础棍", kind = "棍", class = "plain", power = 0.85, weight = 6.05, length = 7.5, icon = "gun1",
    names = { "白蜡棍", "镔铁棍", "精钢棍", "乌金棍", "寒铁棍" },
    desc = "通体一般粗细，赶路时挑担，遇事时防身。" },
  { key = "齐眉棍", kind = "棍", class = "common", power = 0.94, weight = 5.2, length = 6.4, icon = "gun2",
    names = { "枣木齐眉棍", "黑铁齐眉棍", "精钢齐眉棍", "旋风齐眉棍", "惊雷齐眉棍" },
    desc = "立起来恰与眉齐，两头都能打人，转换极快。" },
  { key = "长棍", kind = "棍", class = "common", power = 1, weight = 6.05, length = 8.2, icon = "gun3",
    names = { "铜箍长棍", "黑铁长棍", "精钢长棍", "分浪长棍", "架海长棍" },
    desc = "两端加箍，横扫一片，最宜以寡敌众。" },
  { key = "禅杖", kind = "棍", class = "prized", power = 1.12, weight = 7.1, length = 7.8, icon = "gun5",
    names = { "铜环禅杖", "黑铁禅杖", "精钢禅杖", "伏虎禅杖", "渡厄禅杖" },
    desc = "杖头悬环，行路时铮铮作响，落下时重逾千钧。" },

  { key = "基础暗器", kind = "暗器", class = "plain", power = 0.85, weight = 0.6, length = 42, icon = "anqi5",
    names = { "铜钱镖", "青竹镖", "铁蒺藜", "乌金钉", "寒铁钉" },
    desc = "随手一把揣在囊中，练准头用它，应急也用它。" },
  { key = "飞弹", kind = "暗器", class = "common", power = 1.06, weight = 1, length = 39, icon = "anqi4",
    names = { "青铜珠", "黑铁珠", "精钢珠", "破甲珠", "坠星珠" },
    desc = "沉甸甸的弹丸，飞得不远，打实了却能断骨。" },
  { key = "飞镖", kind = "暗器", class = "common", power = 1, weight = 0.6, length = 43, icon = "anqi1",
    names = { "青铜镖", "黑铁镖", "精钢镖", "燕尾镖", "逐电镖" },
    desc = "三棱带穗，去势平稳，是暗器中的正路。" },
  { key = "飞针", kind = "暗器", class = "prized", power = 1, weight = 0.25, length = 45, icon = "anqi2",
    names = { "黄铜针", "黑铁针", "精钢针", "牛毛针", "无痕针" },
    desc = "细若发丝，破空无声，中了才知道对方已经出手。" },

  { key = "基础甲", kind = "防具", class = "plain", power = 0.85, stamina = 0.85, weight = 6.5, icon = "jia1",
    names = { "粗布衣", "黑铁甲", "护心甲", "云锦袍", "琉璃甲" },
    desc = "只在前心后背加厚几层，做起来省工，穿起来省事。" },
  { key = "软甲", kind = "防具", class = "common", power = 0.85, stamina = 1.15, weight = 5.5, icon = "jia3",
    names = { "麻絮软甲", "木棉软甲", "柞丝软甲", "雪绒软甲", "冰绡软甲" },
    desc = "贴身穿在外衣底下，挡刀稍逊，却最能养护气血。" },
  { key = "皮甲", kind = "防具", class = "common", power = 1, stamina = 1, weight = 6.5, icon = "jia2",
    names = { "短襟皮甲", "乌藤皮甲", "护心皮甲", "豹纹皮甲", "蛟纹皮甲" },
    desc = "熟皮层层压实，软硬适中，行走江湖的人穿得最多。" },
  { key = "札甲", kind = "防具", class = "prized", power = 1.2, stamina = 0.95, weight = 7.5, icon = "jia4",
    names = { "竹片札甲", "乌藤札甲", "熊罴札甲", "犀纹札甲", "叠浪札甲" },
    desc = "数百甲片以筋绳编缀，片片相压，刀剑难寻缝隙。" },
}

local tints = { "he", "hei", "bai", "zi", "jin" }
local blueprintGrades = { common = 2, prized = 3 }

local byKey = {}
for _, form in ipairs(forms) do
  byKey[form.key] = form
  local isPlain = form.class == "plain"
  for grade, name in ipairs(form.names) do
    smithing.add(form, { name = name, grade = grade, png = form.icon .. "_" .. tints[grade], desc = form.desc }, {
      tuzhi = form.key, islearned = isPlain, isbasic = isPlain, canbuy = not isPlain,
      isjichusucai = form.class ~= "prized",
    })
  end
  if not isPlain then
    catalogue.addBlueprint(form.key .. "图纸", form.key, blueprintGrades[form.class], smithing.emblems[form.kind],
      form.desc .. "图上画齐了从" .. form.names[1] .. "到" .. form.names[5] .. "的五种做法。")
  end
end

return byKey
