-- The year's affairs: what kinds there are, and the lasting state of each one that is live.

enum("AffairType", "The kind of an affair: the year's modifiers, trades, exams and encounters.", {
  "擂台", "琴价格", "棋价格", "书价格", "画价格", "茶价格", "酒价格", "丹药价格", "防具价格", "拳套价格", "刀剑价格",
  "枪棒价格", "暗器价格", "六扇门奖励", "镖局奖励", "追魂阁奖励", "NPC交易1", "NPC交易2", "挖矿数量", "采药数量",
  "打猎数量", "考武", "考琴", "考棋", "考书", "考画", "考茶", "考酒", "行商人", "帮忙采集", "帮忙生产", "宝藏",
  "小换大", "赌场", "比试轻功", "欺压良民", "乞讨", "偷秘笈", "试药", "投资", "切磋", "劫镖1", "劫镖2", "寻求庇护",
  "疯子", "帮手", "大盗", "土豪", "正邪", "神秘商人", "华山论剑", "乔云龙1", "乔云龙2", "跳崖", "少年大会", "山寨",
  "东厂", "关外国师", "大魔头",
})

entity("M_ShiJian", "The whole lasting state of one affair or world modifier of the year.", { saved = true,
  { "name", "key", "Unique key from ID.create; all that the affair object keeps." },
  { "renwuname", "string", "Kind label, by which price, reward, yield and trade rows are found." },
  { "qixian", "int", "Years left: 1, except for camps." },
  { "detail", "string", "Text in the rumour list (rich text)." },
  { "reward", "string", "Unused." },
  { "affairtype", "AffairType", "Selects the class that runs the affair." },
  { "missiontarget", "string", "The character to talk to; for a price change, the item kinds joined by commas." },
  { "isfinish", "bool", "Played out; the row stays, greyed, until the year ends." },
  { "faqijuese", "string", "The second party of a conflict." },
  { "rewardtype", "RewardType", "Written at creation and never read." },
  { "rewardvalue", "int", "Unused." },
  { "rewarditem", "string", "Unused." },
  { "reward_yueli", "int", "Unused." },
  { "valid", "bool", "Shown in the rumour list." },
  { "step", "int", "Stage." },
  { "strparam1", "string", "The affair's first text parameter." },
  { "strparam2", "string", "The affair's second text parameter." },
  { "intparam1", "int", "The affair's number parameter; for a modifier, the signed change in percent." },
  { "intparam2", "int", "Unused." },
  { "isnew", "bool", "Unused." },
})
