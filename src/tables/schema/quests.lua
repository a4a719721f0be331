-- Live quests, and the romance wishes that start quests.

enum("MissionType", "The family of a quest; the quest log sorts by it.", {
  "主线任务", "门派任务", "跑环任务", "情缘任务", "委托任务", "伤病", "掌门任务", "侠客任务", "武林大会",
})

enum("QuestType", "The kind of a quest, numbered in blocks by family.", {
  "门派_打杂", "门派_采集", "门派_剿匪", "门派_挑战", "门派_踢馆", "门派_清理门户", "门派_少林_指导武功",
  "门派_少林_追查盗经贼", "门派_武当_寿礼", "门派_武当_对抗魔教", "门派_丐帮_惩治恶霸", "门派_丐帮_劫富济贫",
  "门派_古墓_同修共进", "门派_古墓_诛杀淫贼", "门派_生产", "门派_日月_控制敌人", "门派_日月_营救长老",
  "门派_五毒_研制毒药", "门派_五毒_掳夺活人", "门派_逍遥_追回贡品", "门派_逍遥_镇压叛乱",
  { "运镖", 130 }, "抓捕", "行刺",
  { "情缘_求物", 240 }, "情缘_教训", "情缘_传家宝", "情缘_挑战书", "情缘_决战",
  { "主线_1", 360 }, "主线_2", "主线_3", "主线_4", "主线_00", "主线_正01", "主线_正02", "主线_正03", "主线_正04",
  "主线_正05", "主线_反01", "主线_反02", "主线_反03", "主线_反04", "主线_反05",
  { "伤病", 470 },
  { "掌门试炼", 580 },
  { "跑环", 690 },
  { "武林大会", 720 },
  { "侠客_乔云龙", 800 },
  { "侠客_令狐浪1", 805 }, "侠客_令狐浪2", "侠客_令狐浪3", "侠客_令狐浪4",
  { "侠客_白湘1", 815 }, "侠客_白湘2", "侠客_白湘3",
  { "侠客_白羽飞1", 825 }, "侠客_白羽飞2", "侠客_白羽飞3", "侠客_白羽飞4",
})

enum("RewardType", "A reward is money, sect contribution or an item.", { "金币", "贡献值", "物品" })

entity("M_RenWu", "The whole lasting state of one live quest.", { saved = true,
  { "name", "key", "Unique key from ID.create; all that the quest object keeps." },
  { "renwuname", "string", "Title in the quest log." },
  { "qixian", "int", "Years left; below 1 shows as no term." },
  { "detail", "string", "Description in the quest log (rich text)." },
  { "reward", "string", "Reward text in the quest log." },
  { "missiontype", "MissionType", "Family." },
  { "questtype", "QuestType", "Selects the class that runs the quest." },
  { "missiontarget", "string", "Key of a character, area, item or injury; or a chapter's message when time is up." },
  { "isfinish", "bool", "Stays false: a quest that ends deletes its row." },
  { "faqijuese", "string", "The giver (M_Npc), to whom the quest is reported." },
  { "rewardtype", "RewardType", "Kind of reward." },
  { "rewardvalue", "int", "Amount of the reward." },
  { "rewarditem", "string", "The reward item (M_GItem) of a romance wish." },
  { "reward_yueli", "int", "Unused." },
  { "valid", "bool", "False while the quest is dormant: hidden, and deaf to messages." },
  { "step", "int", "Stage; 10 commonly means done and waiting to be reported." },
  { "strparam1", "string", "The family's first text parameter." },
  { "strparam2", "string", "The family's second text parameter." },
  { "strparam3", "string", "The family's third text parameter." },
  { "intparam1", "int", "The family's first number parameter." },
  { "intparam2", "int", "The family's second number parameter." },
  { "intparam3", "int", "The family's third number parameter." },
  { "isnew", "bool", "Has changed since the quest log was last opened." },
  { "made", "strings", "Characters made for the quest; they go, with their arts, when it ends." },
  { "borrowed", "strings", "Characters of the world lent to the quest, each as key, area, type and isescape apart by tabs." },
})

entity("M_QingYuan", "A wish that a character voices to a close friend, or a prize of the tournament.", { saved = true,
  { "name", "key", "Unique key, which the wish's quest keeps." },
  { "juesename", "string", "Whose wish it is (M_Npc); the tournament's host for a prize." },
  { "youhaodu", "int", "The intimacy at which it falls due; lowest first." },
  { "questtype", "QuestType", "The quest that it starts." },
  { "missiontarget", "string", "The item, character or area that the wish is about." },
  { "reward", "string", "The reward or prize (M_GItem)." },
  { "isfinish", "bool", "Fulfilled, or given." },
  { "strparam1", "string", "Who holds the heirloom; for a prize, the sect whose member may win it." },
  { "strparam2", "string", "Unused." },
  { "intparam1", "int", "For a prize, the tournament stage to reach." },
  { "intparam2", "int", "Unused." },
})
