-- How a face is made up for a character that has none picked by hand. The first recipe that fits is used, so the
-- particular ones come first. A group that is listed twice is drawn twice as often.

local function list(text)
  local words = {}
  for word in (text or ""):gmatch("[^ ]+") do
    words[#words + 1] = word
  end
  return words
end

-- { name, words, features, heads, robes, age = { youngest, oldest }, wicked = true }
local function recipes(sex, entries)
  for _, entry in ipairs(entries) do
    local age = entry.age or { 0, 0 }
    row("M_FaceRecipe", {
      name = sex .. entry[1], sex = sex, words = list(entry[2]), features = list(entry[3]), heads = list(entry[4]),
      robes = list(entry[5]), youngest = age[1], oldest = age[2], wicked = entry.wicked or false,
    })
  end
end

local OLD, PRIME, YOUNG = { 62, 69 }, { 32, 46 }, { 15, 17 }

recipes("男", {
  { "僧人", "少林寺 天龙寺 僧 禅师 上人 罗汉 和尚", "隐士 书生 少年 富商 豪侠 老者", "putimen", "少林寺 天龙寺" },
  { "蒙面人", "黑衣 死士 刺客 杀手", "剑客 枭雄 恶汉", "刺客", "刺客" },
  { "老翁", "翁 叟 老人 白发", "老者 老者 隐士 富商", "老者 隐士 武当派", "老者 隐士", age = OLD },
  { "道人", "道长 道人 真人 算命", "书生 隐士 老者", "武当派 全真教", "全真教 武当派", age = { 56, 66 } },
  { "乞丐", "丐", "豪侠 浪子 少年 隐士", "丐帮 豪侠 村民 浪子", "丐帮" },
  { "官差", "六扇门 捕快 校尉", "剑客 豪侠 书生 枭雄", "六扇门", "六扇门" },
  { "官员", "王爷 大人 知府 县令", "枭雄 富商 书生", "官员", "官员", age = PRIME },
  { "胡人", "西夏 辽国 驼队 赫连 王子 沙盗", "豪侠 枭雄 恶汉", "白驼山 五毒教", "白驼山 豪侠", age = PRIME },
  { "匠人", "铁铺 矿行 山货 皮货 酒棚 家仆 草药", "豪侠 隐士 浪子", "村民 武人 长风镖局", "村民 武人", age = PRIME },
  { "商人", "商人", "富商 富商 书生 隐士", "富商 富商 书生", "富商 书生 隐士 枭雄", age = PRIME },
  { "文士", "书生 先生 医生 百晓生", "书生 隐士", "书生", "书生 公子", age = PRIME },
  { "匪类", "野怪 贼 匪 混混 恶霸", "恶汉 豪侠 枭雄 浪子", "恶汉 豪侠 村民 青龙会", "恶汉 豪侠 村民", age = { 28, 42 } },
  { "少年", "小 儿", "少年 少年 浪子", "少年 武人 明教", "少年 村民", age = YOUNG },
  { "道门", "武当派 全真教", "书生 剑客 少年 隐士", "武当派 全真教 公子 剑客", "" },
  { "苗人", "五毒教", "浪子 枭雄 剑客 少年", "五毒教 明教", "" },
  { "恶人", "", "枭雄 枭雄 剑客 恶汉 浪子", "枭雄 剑客 日月神教 浪子 豪侠", "枭雄 恶汉 浪子 武人", wicked = true },
  { "壮汉", "牛 熊 雷 铁 担 刀 棒", "豪侠 豪侠 隐士", "豪侠 武人 长风镖局 村民", "豪侠 武人 村民" },
  { "侠客", "", "少年 剑客 书生 浪子 隐士", "少年 剑客 公子 浪子 武人 华山派 逍遥派", "少年 剑客 公子 浪子 武人 书生" },
})

recipes("女", {
  { "蒙面人", "黑衣 死士 刺客 杀手", "妖姬 女将 仙子", "刺客", "刺客" },
  { "婆婆", "婆 姥 老妇", "村姑 贵妇 女将", "婆婆", "婆婆", age = OLD },
  { "乞丐", "丐", "村姑 侠女 女将", "丐帮 村姑 长风镖局", "丐帮" },
  { "官差", "六扇门", "女将 侠女", "六扇门", "六扇门" },
  { "商人", "商人 夫人", "贵妇 村姑 闺秀", "贵妇 闺秀 妖姬", "贵妇 闺秀 妖姬", age = { 28, 38 } },
  { "少女", "小 儿 朵", "少女 少女 闺秀", "少女 丫鬟", "少女 丫鬟", age = YOUNG },
  { "苗人", "五毒教", "妖姬 村姑 侠女 少女 贵妇", "五毒教 妖姬 明教 桃花岛", "" },
  { "清修", "古墓派 逍遥派 武当派 全真教", "仙子 闺秀 侠女 贵妇", "仙子 闺秀 逍遥派 武当派 华山派 古墓派", "" },
  { "恶人", "", "妖姬 妖姬 贵妇 女将", "妖姬 日月神教 青龙会", "妖姬 刺客", wicked = true },
  { "侠女", "", "侠女 闺秀 村姑 女将 仙子 少女", "侠女 女将 闺秀 华山派 桃花岛 明教", "侠女 女将 闺秀 丫鬟 仙子" },
})
