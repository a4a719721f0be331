-- The names from which strangers, and undecided players, draw theirs.

local function words(text)
  local list = {}
  for word in text:gmatch("%S+") do list[#list + 1] = word end
  return list
end

local SURNAMES = words [[
  赵 钱 孙 李 周 吴 郑 王 冯 陈 褚 卫 蒋 沈 韩 杨 朱 秦 尤 许 何 吕 施 张 孔 曹 严 华 金 魏 陶 姜 戚 谢 邹 喻 柏 窦 章 云
  苏 潘 葛 奚 范 彭 鲁 韦 马 苗 方 俞 任 袁 柳 鲍 史 唐 费 廉 岑 薛 雷 贺 倪 汤 滕 殷 罗 毕 郝 安 常 乐 于 傅 齐 康 伍 余
  元 顾 孟 黄 穆 萧 尹 姚 邵 湛 汪 祁 狄 米 贝 明 伏 成 戴 宋 庞 熊 纪 舒 屈 项 祝 董 梁 杜 阮 蓝 闵 席 季 贾 路 江 童 颜
  郭 梅 盛 林 钟 徐 邱 骆 高 夏 蔡 田 樊 胡 凌 霍 虞 万 柯 管 卢 莫 房 裘 解 宗 丁 宣 邓 郁 单 杭 洪 包 左 石 崔 龚 程 邢
  裴 陆 荣 翁 荀 甄 封 靳 段 焦 侯 秋 宁 仇 甘 厉 武 刘 景 龙
  欧阳 上官 司马 诸葛 夏侯 皇甫 尉迟 公孙 慕容 长孙 宇文 司徒 南宫 东方 百里 钟离 闻人 端木 赫连 令狐
]]

-- Given names come in families of one mood: any opening character of a family reads well before any of its closing ones.
local GIVEN = {
  ["男"] = {
    { "守 怀 秉 崇 思 敬 存 尚 景 继", "义 仁 信 德 诚 礼 谦 正 文 贤" },
    { "长 云 凌 啸 临 望 振 远 惊 镇", "川 岳 峰 江 涛 野 霄 渊 关 原" },
    { "子 伯 仲 叔 季 元 少 彦 君 士", "衡 安 昂 钧 卿 恒 谋 骏 朗 桓" },
    { "大 金 铁 天 永 万 宝 德 有 世", "虎 彪 柱 贵 魁 旺 山 雄 奎 禄" },
  },
  ["女"] = {
    { "若 芷 采 映 碧 青 素 含 紫 玉", "兰 荷 薇 萝 菱 蘅 棠 蕊 莲 筠" },
    { "听 怜 惜 凝 晓 晚 初 映 落 寒", "雪 霜 月 烟 雨 露 霞 星 晴 汐" },
    { "静 婉 淑 慧 文 雅 清 妙 令 书", "仪 宁 华 音 容 贞 瑶 娴 琴 心" },
    { "小 巧 翠 春 秋 红 云 彩 银 金", "燕 莺 绫 珠 蝶 凤 娥 铃 英 袖" },
  },
}

local count = 0
for _, sex in ipairs { "男", "女" } do
  for _, family in ipairs(GIVEN[sex]) do
    for _, opening in ipairs(words(family[1])) do
      for _, closing in ipairs(words(family[2])) do
        local xing, ming = SURNAMES[count % #SURNAMES + 1], opening .. closing
        row("M_MingZi", { name = xing .. ming, mingzi = xing .. ming, xing = xing, ming = ming, sex = sex })
        count = count + 1
      end
    end
  end
end
