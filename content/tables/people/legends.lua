-- The hero mode: its scenarios, and the people whom the four preset heroes meet. The heroes themselves live in the
-- world like anyone else until their scenario begins.

local cast = use "people/cast"

-- Listed by what it takes to open them: the 普通 scenarios first, the dearer first clear the later.
local scenarios = {
  { zhujue = "乔云龙", npcname = "乔云龙", jubenname = "飞龙乘云", old = 20, difficult = "普通", reward = 300 },
  { zhujue = "令狐浪", npcname = "令狐浪", jubenname = "浪子求凰", old = 27, difficult = "普通", reward = 400 },
  { zhujue = "白湘", npcname = "白湘", jubenname = "一剑霜寒", old = 18, difficult = "困难", reward = 600,
    index = 4 },
  { zhujue = "白羽飞", npcname = "白羽飞出山", jubenname = "雪夜归刀", old = 20, difficult = "普通", reward = 500,
    index = 3 },
  { zhujue = "萧若兰", npcname = "萧若兰1", jubenname = "风雪故人", old = 20, difficult = "噩梦", reward = 0 },
}
for index, scenario in ipairs(scenarios) do
  local playable = scenario.zhujue ~= "萧若兰"
  scenario.name = scenario.zhujue
  scenario.index = scenario.index or index
  scenario.isshow = true
  scenario.iscanplay = playable
  scenario.isdifficultunlock = playable
  scenario.jingmaipercent = 0.5
end
rows("M_VandorJuBen", scenarios)

-- 乔云龙. He fights each chapter alone, and three blades at once are worth far more than their ratings: they strike three
-- times to his once, and his fall ends the fight. The valley's three come to under a third of the advice, so that,
-- fought out, he beats them two times in three at 24 and more often a year or two later; the captors at the cave come to
-- three fifths, which he meets at 28 grown stronger.
cast.fighters({ xiayi = -50 }, {
  { "赫连铁鲁", "男", "刀", 4500, changzhangtype = "膂力" },
  { "西夏护卫", "男", "枪", 1400, shown = "西夏/护卫" },
  { "辽国王爷", "男", "枪", 5000, shown = "辽国/王爷" },
  { "辽国高手", "男", "拳", 7000, shown = "辽国/高手", changzhangtype = "体魄" },
  { "杜老大", "男", "棍", 19000, menpai = "丐帮", diwei = "长老", changzhangtype = "根骨膂力" },
})
cast.fighter { "岳老三", "男", "拳", 8000, menpai = "丐帮", diwei = "长老", xiayi = 30 }

-- 令狐浪
cast.fighter { "欧阳慕雪", "女", "暗器", 5000, menpai = "白驼山", diwei = "嫡传弟子", xiayi = 20 }
cast.fighter { "闻天语", "男", "刀", 7000, type = "普通", zuizhongzhi = 860, xiayi = 15 }
cast.fighter { "黄钟翁", "男", "剑", 14000, shown = "南宫翁", changzhangtype = "根骨", xiayi = 10 }
cast.fighter { "慈清", "女", "剑", 9000, menpai = "华山派", diwei = "长老" }
cast.fighter { "黑衣人1", "男", "剑", 14000, shown = "黑衣/人", xiayi = -70, touxiang = "NV_黑衣人" }
cast.fighter { "黑衣人2", "男", "刀", 13000, shown = "黑衣/人", xiayi = -70, touxiang = "NV_黑衣人" }
cast.fighter { "凌虚", "男", "剑", 36000, menpai = "武当派", diwei = "长老" }
cast.fighter { "欧阳龙", "男", "棍", 42000, menpai = "白驼山", diwei = "护法", changzhangtype = "体魄根骨" }

-- 白湘. Each fight lies under the power that its chapter advises (7000, 9500, 17500): the three spies fought beside
-- 仲络玄, the prince fought with two companions, and 仲络玄 himself, grown stronger, at the pool.
cast.fighter { "白湘青龙会头领", "男", "剑", 12000, shown = "九曜会/头领", menpai = "青龙会", xiayi = -70,
  touxiang = "NV_九曜会头目" }
cast.fighter { "白湘青龙会探子", "男", "剑", 2800, shown = "九曜会/探子", menpai = "青龙会", xiayi = -60,
  changzhangtype = "身法", touxiang = "NV_黑衣人" }
cast.fighter { "王阁翎1", "男", "剑", 6000, shown = "仲络玄", xiayi = 20, changzhangtype = "根骨" }
cast.fighter { "王阁翎2", "男", "剑", 16500, shown = "仲络玄", xiayi = -40, changzhangtype = "根骨" }
cast.fighter { "王雨烟", "女", "拳", 1200, shown = "丁雪如", xiayi = 40 }
cast.fighter { "天竺国师", "男", "拳", 12000, shown = "车迟/王子", changzhangtype = "体魄", xiayi = -45,
  touxiang = "NV_番僧" }

-- 白羽飞 as his scenario takes him up at 20, five years after his master vanished, with his master's saber. He has a
-- row of his own: 白羽飞1 is the boy of the main story's first chapter, fitted to a power of 550, and grown from that
-- he began at 4,500, far under what his first chapter advises and where his score marks begin (7,000). Built at the
-- hero mode's level from this row's growth he begins near 5,600, his attributes a shade under those of the man of 28
-- that he was first fitted as. From 20 he has the years that his story asks before the killers come at 48: a careful
-- player ends his first chapter at about 22, the stronghold and the snow in his early thirties, and reaches the
-- manor in his forties.
cast.fighter { "白羽飞出山", "男", "刀", 5800, shown = "丁云昊", changzhangtype = "膂力身法", zuizhongzhi = 999,
  xiayi = 37, type = "普通", wugongtype = "白飞羽", touxiang = "NV_丁云昊" }

-- 白羽飞. Each chapter's foes are fitted, by outcomes, to the power that it advises. Two blades at once are worth far
-- more than their ratings: the pairs in the snow come to under half of it between them, and the cliff's pair to a
-- quarter, so that the careful player at four fifths of the advice comes down alive. The gang's eldest stands at three
-- quarters, as the hero meets him worn by the stronghold; his guests make a great fight for a hero with companions,
-- and the manor's lord, with the peacock feathers in hand, stands as strong as a hero who has fought his way through
-- the manor to him. The lord fences with a fan, but his art is the hidden weapon: the feathers that he takes up for
-- the last fight are his own kind of weapon, not one that he cannot use.
cast.fighters({ xiayi = -65 }, {
  { "申老二", "男", "刀", 1200 },
  { "屠老三", "男", "棍", 1100, changzhangtype = "体魄" },
  { "沙老大", "男", "刀", 15000, changzhangtype = "膂力" },
  { "孟飞", "男", "枪", 7600 },
  { "贺平", "男", "暗器", 6800 },
  { "柳如风", "男", "暗器", 51000, changzhangtype = "身法" },
  { "灵山上人", "男", "棍", 24000, shown = "灵山/上人" },
  { "古道长", "男", "剑", 22000 },
  { "华非凡", "男", "拳", 20000 },
  { "白羽飞武林高手", "男", "刀", 11000, shown = "万柳庄/门客" },
})
