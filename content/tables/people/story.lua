-- The cast of the main story. A person who grows between chapters has one row per appearance. Powers are set against
-- the power that each chapter recommends: the fight that must be won lies below it, the optional ones near it. A rival
-- with arts of their own fights far above the rating, so the deadly fights of the later chapters are set by how often a
-- careful player survives them on each difficulty, not by the figure.

local cast = use "people/cast"

local function appearances(common, sex, weapon, key, powers)
  local entries = {}
  for index, power in ipairs(powers) do
    entries[index] = { key .. index, sex, weapon, power }
  end
  cast.fighters(common, entries)
end

local GANG = "青龙会"

-- The righteous branch.
appearances(
  { shown = "丁云昊", changzhangtype = "膂力身法", zuizhongzhi = 960, xiayi = 37, type = "普通", wugongtype = "白飞羽" },
  "男", "刀", "白羽飞", { 550, 4200, 9500, 34000, 54950 }
)
appearances({ shown = "齐万山", changzhangtype = "膂力", xiayi = 80 }, "男", "刀", "齐万山", { 8000, 11000, 14000 })
appearances(
  { shown = "范鹤龄", menpai = GANG, diwei = "掌门", changzhangtype = "根骨膂力", xiayi = -90, wugongtype = "上官金鹏" },
  "男", "拳", "上官金鹏", { 10500, 26000, 14500 }
)
cast.fighters({ xiayi = -50 }, {
  { "混混正主线", "男", "拳", 150, shown = "街头/混混" },
  { "混混头子正主线", "男", "棍", 370, shown = "混混/头子" },
})
-- The gang's men of the first chapter, in either branch, fight far above their ratings, as the weakest fighters do, and
-- come several at once: they are set below what the chapter advises. Fought out by a careful hero of 730, the street's
-- last fight beside 丁云昊 is won three times in four, and the two men on the road alone nearly nine times in ten.
cast.fighters({ menpai = GANG, xiayi = -60 }, {
  { "青龙会大哥正主线", "男", "剑", 200, shown = "九曜会/头目" },
  { "赵空群", "男", "剑", 1800, diwei = "嫡传弟子" },
  { "青龙会帮众正主线", "男", "拳", 900, shown = "九曜会/帮众" },
  { "青龙会守卫正主线", "男", "剑", 3700, shown = "九曜会/守卫" },
  { "青龙会探子正主线", "男", "剑", 2350, shown = "九曜会/探子", zuizhongzhi = 620 },
})
cast.fighter { "赵天文", "男", "剑", 26000, xiayi = 70 }

-- The wicked branch. 秦剑 and 范云山 join whichever sect the hero belongs to.
appearances(
  { shown = "风雪", changzhangtype = "身法", zuizhongzhi = 960, xiayi = -10, type = "普通", wugongtype = "萧若兰" },
  "女", "剑", "萧若兰", { 600, 3400, 11000, 34000, 54950 }
)
appearances({ shown = "霍非云", changzhangtype = "根骨", xiayi = -40 }, "女", "暗器", "花白凤", { 4600, 5500 })
appearances(
  { shown = "孟才学", menpai = GANG, diwei = "护法", changzhangtype = "体魄根骨", xiayi = -85, wugongtype = "江玉鹤" },
  "男", "剑", "江玉鹤", { 22000, 16500 }
)
cast.fighter { "秦剑", "男", "剑", 480, diwei = "入门弟子", xiayi = -20 }
cast.fighter { "范云山", "男", "拳", 4200, diwei = "长老", xiayi = -30 }
cast.fighters({ menpai = GANG, xiayi = -60 }, {
  { "青龙会帮众反主线", "男", "拳", 170, shown = "九曜会/帮众" },
  { "熊阔天", "男", "拳", 540, diwei = "入室弟子", changzhangtype = "膂力" },
  { "青龙会追兵反主线", "男", "剑", 2000, shown = "九曜会/追兵" },
  { "青龙会帮众反主线2", "男", "剑", 8500, shown = "九曜会/精锐" },
  { "青龙会帮众反主线3", "男", "剑", 6300, shown = "九曜会/死士" },
})

-- The older telling: a drill master's pupil, a tournament that was bought, two smiths, a man who sold their iron, and
-- the king who bought it. 霍青木高手 is also the blade whom the lesson in fighting sets against the scholar; the last
-- chapter makes its own at the king's level.
cast.fighter { "郭教头", "男", "棍", 900, xiayi = 60, changzhangtype = "膂力" }
cast.fighter { "上官鹤", "男", "剑", 4200, xiayi = -55, changzhangtype = "身法" }
cast.fighters({ xiayi = -40 }, {
  { "上官鹤追兵", "男", "刀", 240, shown = "上官府/追兵" },
  { "上官鹤保镖", "男", "刀", 2500, shown = "上官府/保镖" },
})
cast.fighter { "陆良朋", "男", "剑", 470, menpai = "华山派", diwei = "入室弟子", xiayi = 10 }
cast.fighter { "郭湘", "女", "剑", 560, menpai = "桃花岛", diwei = "入室弟子", xiayi = 45, changzhangtype = "身法" }
cast.fighter { "阿二", "男", "刀", 4300, xiayi = 30, changzhangtype = "膂力身法" }
cast.fighter { "阿大", "男", "棍", 5400, xiayi = 35, changzhangtype = "膂力" }
cast.fighter { "霍青木", "男", "拳", 9500, xiayi = -75, changzhangtype = "根骨膂力" }
cast.fighter { "霍青木家丁", "男", "棍", 5000, xiayi = -30, shown = "霍府/家丁" }
cast.fighter { "达尔忽", "男", "刀", 11500, xiayi = 5, changzhangtype = "膂力" }
cast.fighter { "金轮明王", "男", "拳", 30000, xiayi = -60, changzhangtype = "根骨膂力" }
-- Fifteen years and the king's silver later. The lesson's 霍青木高手 keeps the strength of a hired blade at home.
cast.fighter { "霍青木2", "男", "拳", 33000, xiayi = -85, changzhangtype = "根骨膂力", shown = "霍青木" }
cast.fighter { "霍青木高手2", "男", "刀", 26000, xiayi = -50, shown = "霍府/刀客" }
