-- The faces picked by hand: the main cast, and the stock faces that quests and encounters ask for by key.

local parts = use "portraits/parts"

local ROBES = { [0] = "衣服低级", "衣服中级", "衣服高级" }

-- { name, age, features, head, robe, robe tier, weapon, beard }. One group gives all the features, unless `face`,
-- `eyes`, `brows` or `mouth` names another. A face that is `worn` goes to every character of that shown name.
local function faces(sex, worn, entries)
  for _, entry in ipairs(entries) do
    local name, old, features, head, robe, tier, weapon, beard = table.unpack(entry, 1, 8)
    row("M_Face", {
      name = "NV_" .. name,
      wearers = worn and { name } or nil,
      old = old,
      lianshi = parts.name(sex, entry.face or features, "脸型"),
      houfa = parts.name(sex, entry.eyes or features, "眼睛"),
      meimao = parts.name(sex, entry.brows or features, "眉毛"),
      maozi = parts.name(sex, entry.mouth or features, "嘴巴"),
      qianfa = head == "putimen" and head or parts.name(sex, head, "头部"),
      yifu = parts.name(sex, robe, ROBES[tier]),
      houbei = weapon and parts.name(sex, parts.weapons[sex][weapon], "武器"),
      huzi = beard and parts.beard(beard),
    })
  end
end

faces("男", true, {
  { "林教头", 44, "豪侠", "林教头", "林教头", 0, "枪", "隐士1", face = "林教头", eyes = "书生", mouth = "少年" },
  { "顾闲云", 38, "书生", "顾闲云", "顾闲云", 1, "剑", "书生1" },
  { "乔云龙", 26, "豪侠", "乔云龙", "乔云龙", 0, "棍", "浪子", brows = "剑客", mouth = "少年" },
  { "令狐浪", 27, "浪子", "令狐浪", "令狐浪", 0, "拳", "浪子" },
  { "丁云昊", 20, "剑客", "丁云昊", "丁云昊", 0, "刀", face = "丁云昊", mouth = "浪子" },
  { "齐万山", 57, "豪侠", "齐万山", "齐万山", 0, "刀", "豪侠1", face = "齐万山", mouth = "隐士" },
  { "范鹤龄", 47, "枭雄", "范鹤龄", "范鹤龄", 0, nil, "枭雄1", face = "范鹤龄" },
  { "孟才学", 38, "枭雄", "孟才学", "孟才学", 1, "剑", "富商1", face = "孟才学", brows = "书生", mouth = "浪子" },
  { "仲络玄", 26, "剑客", "公子", "公子", 1, "剑", face = "公子", mouth = "浪子" },
  { "柳如风", 44, "枭雄", "剑客", "公子", 2, "剑", "书生1", face = "书生", mouth = "浪子" },
  { "闻天语", 28, "少年", "武人", "武人", 1, "刀", face = "浪子", mouth = "豪侠" },
  { "熊阔天", 38, "恶汉", "豪侠", "青龙会", 0, "刀", "恶汉1" },
  -- The gang's first captain whom the hero meets wears the gang's colours, not a highwayman's rags.
  { "九曜会头目", 34, "枭雄", "青龙会", "青龙会", 0, "剑", "枭雄1", mouth = "浪子" },
  { "沙老大", 44, "恶汉", "恶汉", "恶汉", 2, "刀", "恶汉1" },
  { "祝铁山", 46, "豪侠", "长风镖局", "村民", 0, nil, "豪侠1" },
  { "龙岛主", 68, "名宿", "逍遥派", "逍遥派", 2, nil, "老者1", brows = "老者", mouth = "隐士" },
  { "长眉罗汉", 69, "老者", "putimen", "少林寺", 1, eyes = "富商", mouth = "少年" },
  -- The abbot keeps to his meditation cap.
  { "弘渡", 66, "隐士", "禅僧", "少林寺", 2, nil, "老者1", brows = "老者" },
  { "抱朴真人", 69, "老者", "全真教", "武当派", 2, nil, "老者1", eyes = "隐士", mouth = "书生" },
  { "宋知玄", 44, "隐士", "全真教", "武当派", 1, "剑", "书生1", eyes = "书生", mouth = "少年" },
  -- Two Daoists of the mountain roads, not to be taken for each other: a grave elder with his topknot and beard, and a
  -- boy on his first journey under a straw hat.
  { "俞晚舟", 41, "剑客", "武当派", "武当派", 1, "剑", "剑客1", mouth = "书生" },
  { "尹开阳", 19, "少年", "隐士", "全真教", 0, "剑" },
  { "不老仙翁", 70, "富商", "老者", "逍遥派", 2, "拳", "老者1", brows = "老者" },
  { "庞四海", 45, "豪侠", "丐帮", "丐帮", 2, "棍", "豪侠1", face = "富商" },
  { "阎九渊", 42, "枭雄", "日月神教", "日月神教", 2, "剑", "剑客1", brows = "剑客" },
  { "岳君理", 44, "书生", "华山派", "华山派", 2, "剑", "书生1", brows = "剑客" },
  { "醉石翁", 66, "富商", "丐帮", "老者", 0, "拳", "豪侠1", face = "隐士", mouth = "豪侠" },
  { "钓鳌客", 64, "隐士", "隐士", "隐士", 0, "棍", "书生1" },
  -- The loud old beggar of the gathering: a brawler's face gone grey, an elder's patched robe, no staff.
  { "岳老三", 62, "恶汉", "丐帮", "丐帮", 1, nil, "豪侠1", face = "老者", eyes = "豪侠" },
  -- The street's bully of the first chapter: a scarred young tough, wild-haired under a headband, neither a bandit's
  -- turban nor the hero's neat tail.
  { "混混头子", 28, "恶汉", "豪侠", "浪子", 0, "棍", "浪子", eyes = "枭雄" },
})

faces("女", true, {
  { "白湘", 18, "仙子", "白湘", "白湘", 0, "剑", face = "白湘", brows = "侠女" },
  { "风雪", 20, "仙子", "风雪", "风雪", 0, "剑", face = "风雪", brows = "侠女", mouth = "女将" },
  { "霍非云", 32, "妖姬", "霍非云", "霍非云", 1, "暗器" },
  { "欧阳慕雪", 20, "闺秀", "仙子", "白驼山", 0, eyes = "侠女", mouth = "侠女" },
  { "丁雪如", 18, "闺秀", "闺秀", "闺秀", 0 },
  { "公孙大娘", 30, "贵妇", "贵妇", "贵妇", 2, "剑", eyes = "村姑", mouth = "村姑" },
  { "梅映寒", 34, "仙子", "仙子", "古墓派", 2, "剑" },
  { "蓝夜昙", 32, "妖姬", "五毒教", "五毒教", 2, "暗器" },
  { "秦霜旗", 58, "女将", "女将", "女将", 2, "枪" },
})

faces("男", false, {
  { "丁云昊归来", 36, "剑客", "丁云昊归来", "丁云昊归来", 0, "刀", "浪子", face = "丁云昊归来" },
  { "武僧", 28, "豪侠", "putimen", "少林寺", 0, "棍", mouth = "剑客" },
  { "番僧", 44, "恶汉", "putimen", "天龙寺", 1, nil, "豪侠1" },
  { "帮众", 30, "枭雄", "青龙会", "青龙会", 0, "刀", "浪子", face = "村民" },
  { "黑衣人", 30, "枭雄", "刺客", "刺客", 0, "剑" },
  { "东厂首领", 58, "枭雄", "官员", "官员", 2, face = "公子", brows = "书生", mouth = "浪子" },
  { "山贼", 32, "恶汉", "村民", "恶汉", 0, "刀", "浪子", face = "村民" },
  { "山贼头目", 40, "恶汉", "恶汉", "恶汉", 1, "刀", "恶汉1" },
  { "捕快", 30, "剑客", "六扇门", "六扇门", 0, "刀", "少年", face = "武人" },
  { "官员", 44, "书生", "官员", "官员", 0, nil, "书生1", face = "富商" },
  { "书生", 22, "书生", "书生", "书生", 0 },
  { "商人", 42, "富商", "富商", "富商", 0, nil, "富商1" },
  { "乞丐", 56, "浪子", "丐帮", "丐帮", 0, "棍", "隐士1", face = "老者", brows = "富商" },
  { "老翁", 68, "老者", "老者", "老者", 0, nil, "老者1" },
  { "村民", 32, "隐士", "村民", "村民", 0, nil, "浪子", eyes = "少年" },
  -- The casino's dealer, shrewd under his pinned topknot, and the pedlar under his straw hat.
  { "庄家", 40, "账房", "浪子", "富商", 1, nil, "枭雄1", mouth = "枭雄" },
  { "行商人", 46, "富商", "隐士", "村民", 0, nil, "富商1", eyes = "隐士" },
  { "郎中", 60, "隐士", "书生", "隐士", 1, "拳", "书生1" },
  { "镖师", 36, "豪侠", "长风镖局", "长风镖局", 0, "枪", "隐士2", mouth = "剑客" },
  { "侠客", 26, "剑客", "剑客", "剑客", 0, "剑" },
  -- The storehouse keeper and two people of the wicked story take on the look of the hero's sect.
  { "菩提门长老", 60, "富商", "putimen", "少林寺", 1, nil, "书生1" },
  { "真武教长老", 60, "书生", "武当派", "武当派", 1, nil, "老者1" },
  { "十方寨长老", 58, "豪侠", "丐帮", "丐帮", 1, "拳", "豪侠1" },
  { "长生门长老", 62, "隐士", "逍遥派", "逍遥派", 1, nil, "书生1" },
  { "幽冥教长老", 56, "枭雄", "枭雄", "日月神教", 1, nil, "枭雄1" },
  { "百花门长老", 58, "枭雄", "五毒教", "五毒教", 1, nil, "隐士1", eyes = "老者" },
  { "长生门弟子", 20, "剑客", "逍遥派", "逍遥派", 0, "剑", mouth = "浪子" },
  { "幽冥教弟子", 20, "剑客", "日月神教", "日月神教", 0, "剑", mouth = "浪子" },
  { "百花门弟子", 20, "剑客", "五毒教", "五毒教", 0, "剑", mouth = "浪子" },
})

faces("女", false, {
  { "玄女斋长老", 40, "贵妇", "武当派", "古墓派", 1, face = "闺秀", mouth = "仙子" },
  { "老妇", 68, "村姑", "婆婆", "婆婆", 0, face = "婆婆", mouth = "闺秀" },
  { "村姑", 20, "村姑", "村姑", "村姑", 0 },
  { "侠女", 24, "女将", "女将", "女将", 0, "剑" },
})

-- The people of the main story grow old with the hero.
faces("男", false, {
  { "丁云昊暮年", 62, "剑客", "丁云昊归来", "丁云昊归来", 0, "刀", "浪子", face = "丁云昊归来" },
  { "齐万山暮年", 70, "豪侠", "齐万山", "齐万山", 0, "刀", "老者1", face = "齐万山", mouth = "隐士" },
  { "范鹤龄暮年", 68, "枭雄", "范鹤龄", "范鹤龄", 0, nil, "枭雄1", face = "范鹤龄" },
})
faces("女", false, {
  { "风雪中年", 45, "仙子", "风雪", "风雪", 0, "剑", face = "风雪", brows = "侠女", mouth = "女将" },
  { "风雪暮年", 60, "仙子", "风雪", "风雪", 0, "剑", face = "风雪", brows = "侠女", mouth = "女将" },
  { "霍非云白发", 62, "妖姬", "霍非云", "霍非云", 1, "暗器" },
})
for _, appearance in ipairs {
  { "白羽飞2", "丁云昊归来" }, { "白羽飞3", "丁云昊归来" }, { "白羽飞4", "丁云昊归来" }, { "白羽飞5", "丁云昊暮年" },
  { "齐万山3", "齐万山暮年" }, { "上官金鹏3", "范鹤龄暮年" },
  { "萧若兰4", "风雪中年" }, { "萧若兰5", "风雪暮年" }, { "花白凤2", "霍非云白发" },
} do
  amend("M_Npc", appearance[1], { touxiang = "NV_" .. appearance[2] })
end

-- The older telling's people.
faces("男", true, {
  { "郭教头", 52, "豪侠", "武人", "武人", 1, "棍", "豪侠1", face = "林教头", mouth = "隐士" },
  { "上官鹤", 50, "枭雄", "公子", "公子", 2, "剑", "书生1", brows = "剑客" },
  { "陆良朋", 21, "剑客", "华山派", "剑客", 0, "剑", mouth = "少年" },
  { "阿大", 42, "恶汉", "豪侠", "村民", 0, "棍", "恶汉1" },
  { "阿二", 36, "豪侠", "浪子", "村民", 0, "刀", "浪子", face = "村民" },
  { "霍青木", 46, "富商", "富商", "富商", 2, nil, "富商1", brows = "枭雄" },
  { "达尔忽", 36, "恶汉", "武人", "恶汉", 1, "刀", "恶汉1", face = "豪侠" },
  { "金轮明王", 60, "老者", "putimen", "天龙寺", 2, nil, "豪侠1", eyes = "枭雄" },
})
faces("女", true, {
  { "郭湘", 19, "侠女", "侠女", "女将", 0, "剑", mouth = "少女" },
})

-- A wandering monk of the temple wears the old composer's own face, the one it opens with.
amend("M_Npc", "行远", { touxiang = "Seng" })

-- A hunting ground shows its game.
for _, ground in ipairs {
  { "河滩猎场", "YeZhu" }, { "苍林猎场", "Lu" }, { "黑松猎场", "Xiong" }, { "雪原猎场", "Lang" }, { "大泽猎场", "Hu" },
} do
  amend("M_Npc", ground[1], { touxiang = ground[2] })
end
