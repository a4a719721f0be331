-- Thirty. The elder 范云山 goes with the hero to fetch the jade, and does not dodge.

local tale = use "story/tale"

local chapter = tale.chapter "主线反02"
local steward = tale.steward
local elder = tale.role "范云山"
local feng = tale.role "萧若兰2"
local huo = tale.role "花白凤1"
local pursuer = tale.role "青龙会追兵反主线"

local steps = {}

steps[1] = function()
  steward(tale.by_sect {
    leader = "掌门，那块玉的旧账还悬着。几位长老说，位子坐得，账也得认得。",
    ["逍遥派"] = "[var=zhujueming]，十年了。我记性不好，偏偏记得你欠我一块玉。",
    ["五毒教"] = "[var=zhujueming]，十年了呢。借出去的东西，也该连本带利收回来了。",
    other = "[var=zhujueming]，十年。本座的耐心，比你的命长不了多少。",
  })
  steward "有人卖来一条消息：那丫头住在西岭，跟着一个使针的女人，叫[em6]霍非云[/em6]。"
  steward "范云山三十年不问事，这回竟自己请命。你们同去。"
  chapter.go(2)
end

steps[2] = function()
  narrate "一路上，范云山买了一包桂花糖，一支银簪，一只拨浪鼓。想了想，又把拨浪鼓扔了。"
  elder "糊涂了。都三十了，哪还玩这个。"
  me "师叔，我们是去讨债的。后头那两个，也跟了三天了。"
  pursuer "多谢二位带路。孟先生说了，到了山脚，向导便用不着了。"
  elder("一条消息卖两家。[var=zhujueming]，这两个人，绝不能活着上山。", { chapter.fight(1, "正合我意") })
end

steps[3] = function()
  elder "老了。当年我一夜杀霍家十七口，气都不喘。门里的令，我从没问过为什么。"
  elder "那夜我在后院还打了一个人一掌，寒冰掌。打完才看清是谁，才知道她有了身子。"
  narrate "他不再说了。松林尽头一间木屋，门前立着个抱剑的女子。"
  feng("[var=zhujuexingming]。你来早了，我还没活够。", {
    chapter.fight(2, "债主上门，不挑日子"),
    chapter.fight(2, "让我看看，这十年借得值不值"),
  })
end

steps[4] = function()
  if var.b2win then
    narrate "你的手已扣住她颈上的丝绳，却迟了一迟。三点银光破窗而出，逼得你撤了手。"
    huo "赢了却不拿。你们门里，几时出了这样的废物？"
  else
    narrate "剑尖停在你喉前，凝着一粒霜。她没有刺下去。木门吱呀开了。"
    huo "雪儿，我教过你，[var=zhujuemenpai]的人，见一个杀一个。"
  end
  elder "非云。"
  huo("……你还敢来。小的先滚开，不然连你一起钉死。", { chapter.fight(3, "挡在师叔身前") })
end

local function the_needles()
  narrate "那三枚针飞得并不快，连你都躲得开。范云山背着手，一枚也没有躲。"
  huo "你为什么不躲？范云山！你凭什么不躲！"
  narrate "她拽起风雪，跌跌撞撞地去远了。地上散了一包桂花糖。"
  chapter.go(7)
end

steps[5] = function()
  huo "好，好得很。跟他一路的人，果然也会打女人。"
  narrate "你正要下杀手，后颈一麻。点你穴道的，是师叔。他越过你，朝她走去。"
  the_needles()
end

steps[6] = function()
  feng "师父，别杀[var=zhujueta]！我还欠着[var=zhujueta]东西。"
  narrate "霍非云的手顿了一顿，转向了另一个人。"
  the_needles()
end

steps[7] = function()
  elder "别费事，针上的毒是我当年教她配的。"
  elder "玉不是丢的，是我偷出去的。那孩子胎里带的寒毒，是我那一掌。"
  elder "她眉毛像我。你瞧见没有？"
  elder("回去就说，我技不如人。我死了，门里只顾记仇，便能再忘十年的玉。", {
    { "我替你瞒着", function() elder "门里待了十年，还肯替人瞒事。你迟早要吃亏的。" end },
    { "我有什么好处？", function() elder "哈……我那件兵刃，归你。这才像话。" end },
  })
  narrate "他把银簪塞给你，没来得及说是给谁的。"
  chapter.go(8)
end

steps[8] = function()
  me "师叔技不如人，死在霍非云针下。"
  steward "玉的事先放一放。[var=zhujuemenpai]的长老，不能白死。"
  steward "十年之内，霍非云须得偿命。否则门里倾巢而出，那座山上便一个活口也没有了。"
  ZX(3)
  narrate "师叔只算对了一半。他替女儿买下了十年，价钱却不止他自己一条命。"
  tale.resume_year()
end

local scenes = { [1] = tale.HOME, [2] = "place/不老峰", [8] = tale.HOME }

conversation("ZhuXian_F02", chapter.script(steps, scenes))
