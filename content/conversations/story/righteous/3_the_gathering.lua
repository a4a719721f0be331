-- Forty. 丁云昊 comes to the heroes' gathering for his master's life, and cannot take it.

local tale = use "story/tale"

local chapter = tale.chapter "主线正03"
local avenger = tale.role "白羽飞3"
local ding = tale.role "白羽飞2"
local qi = tale.role "齐万山2"
local host = tale.role "赵天文"
local fan = tale.role "上官金鹏2"
local spy = tale.role "青龙会探子正主线"

local steps = {}

steps[1] = function()
  qi "[em6]赵天文[/em6]广发英雄帖，要合各派之力剿灭九曜会。你的帖子，我顺路捎来了。"
  qi "还有一个消息。九曜会空了四十年的第九曜，有人坐了。使刀，爱喝酒。"
  me "他不会的。"
  qi "他会来的。所以我把寿衣穿在里头了，省得他费事。走吧。"
  chapter.go(2)
end

steps[2] = function()
  narrate "京师，英雄大会。三十六面旗，八百张席，酒坛垒得比墙还高。"
  host "齐老哥！这位便是[var=zhujuechenghu]吧？久仰。明日歃血为盟，二位务必坐上席。"
  qi "排场太大了。八百个人，你都认得么？"
  host "来的都是英雄，何必个个认得！哈哈，请，请。"
  chapter.go(3)
end

steps[3] = function()
  call("ShowScenery", "ground/inn")
  narrate "三更，齐万山叩响了你的窗。"
  qi "[var=zhujuechenghu]，酒窖里有三个伙计。搬了一夜的酒，脚下没出一点声。"
  narrate "窖门推开。三人正往明日的盟酒里，一坛一坛地抖药粉。"
  narrate "齐万山叹了口气，连着鞘提起了刀。"
  spy("看见了，就别想上去了。", { chapter.fight(1, "反手闩上窖门") })
end

steps[4] = function()
  qi "[em6]蚀心散[/em6]。吃一回，内力尽失半日；吃上几年，便连自己是谁都忘了。"
  narrate "探子怀里掉出一张字条：事成之后，第九曜若不肯动手，一并除去。"
  me "范鹤龄信不过他。他还没有变。"
  qi "……只是咱们来迟了。今晚的接风酒，八百人已经喝过了。"
  chapter.go(5)
end

steps[5] = function()
  narrate "次日正午，群雄瘫坐席间。一个黑衣人穿过满场的旗，一步一步走上台来。"
  avenger "我不杀旁人。齐万山，拔刀。"
  qi "不必拔了。天下英雄作证：丁照野是我杀的，杀错了。云昊，来吧。"
  avenger("[var=zhujueming]，让开。这里头没有你的事。", {
    chapter.fight(2, "你说过，昏了头就拉你一把", function() avenger "那话是另一个人说的。" end),
    chapter.fight(2, "先还我三十文", function() avenger "……别提那个。出招！" end),
  })
end

steps[6] = function()
  if var.iswin then
    narrate "刀脱手飞出，插在台上。他看着空了的手，像是刚从一场长梦里醒来。"
    ding "十年，我天天练这一刀。方才被你打落的时候，我竟松了一口气。"
  else
    narrate "你倒在台边。他的刀架上了老人的脖子，架了很久，刀尖却抖得越来越厉害。"
  end
  narrate "他望着齐万山，一开口，嗓子全哑了。"
  ding "我七岁出痘，你背着我走了八十里夜路。你为什么要背我？你为什么不是个恶人？"
  qi "云昊……"
  ding "别叫我。我杀不了你，也饶不了你。"
  chapter.go(7)
end

steps[7] = function()
  narrate "台下一声闷响。赵天文仰面倒下，眉心嵌着一粒铁珠。"
  fan "养了十年，还是一口钝刀。也罢，老夫自己来。"
  narrate "一声涩响，齐万山拔出了刀。"
  qi("四十年没出鞘了。[var=zhujuechenghu]，替我掠阵，咱们拖到众人药劲过去！", { chapter.fight(3, "拦在八百人身前") })
end

steps[8] = function()
  if var.iswin then
    fan "咳……一个老朽，一个后生，竟坏了老夫十年的布置。"
    narrate "他踉跄后退，忽然折身，一掌印向齐万山的后心。"
  else
    fan "拖得够久了。那些废物快要站起来了，老夫只好少杀几个。"
    narrate "他跨过你，一掌印向齐万山的头顶。"
  end
  narrate "那一掌打在了丁云昊身上。谁也没看清他是怎么过去的。"
  ding "……不是救你。你的命是我的，轮不到他。"
  fan "好个孝子。这副身骨，喂上十几年蚀心散，倒是一件好兵器。"
  narrate "黑烟散尽，台上只剩那口缺了一颗星的刀。齐万山跪下去，把它抱在了怀里。"
  qi "这副甲，原是给他备下的。你穿着。咱们去找他，找到我死为止。"
  ZX(4)
  tale.resume_year()
end

local scenes = { [1] = tale.HOME, [2] = "arena", [3] = "place/京师", [5] = "arena" }

conversation("ZhuXian_Z03", chapter.script(steps, scenes))
