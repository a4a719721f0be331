-- Fifty-five. 范鹤龄 falls. 丁云昊 wakes from the drug with his blade in his master's chest.

local tale = use "story/tale"

local chapter = tale.chapter "主线正04"
local ding = tale.role "白羽飞4"
local qi = tale.role "齐万山3"
local fan = tale.role "上官金鹏3"

local steps = {}

steps[1] = function()
  narrate "十五年，齐万山走烂了一百多双鞋。这一日他来叩门，已经要扶着门框才站得住。"
  qi "找着了。西岭雪山，摘星台。"
  qi("山下的猎户说，台上拴着个疯子，见人就杀。只是每回杀完，都要讨一碗酒，又不喝。", {
    { "他是要还给我", function() qi "是啊。名字都忘了，还记得欠着账。" end },
    { "前辈留下，我去", function() qi "我欠的比他多。哪有叫旁人替着还的。" end },
  })
  chapter.go(2)
end

steps[2] = function()
  narrate "雪深过膝。最后三百级石阶，是你把老人背上去的。"
  qi "我问过神农堂。蚀心散没有解药，除非有一件事，比药更疼。"
  me "什么事？"
  qi "到时候你便知道了。我怀里有个小瓶，是留给他的，你替我记着。"
  qi "范鹤龄交给你。我这点力气，还有别的用处。"
  chapter.go(3)
end

steps[3] = function()
  fan "九曜落了八曜，都是拜二位所赐。来得好，老夫正嫌山上冷清。"
  fan "齐万山，你查了一辈子那封密信。瞧瞧壁上这幅字，笔迹可还眼熟？"
  qi "……是你。"
  fan "丁照野有了儿子，便想带着名册去投你。老夫只费了一张纸，就叫你替我清了门户。"
  fan("大侠真是好东西。只消告诉他谁是恶人，连工钱都不必付。", {
    chapter.fight(1, "这一战，为丁照野"),
    chapter.fight(1, "这一战，为那坛没喝成的酒"),
  })
end

steps[4] = function()
  fan "咳……你赢了。可老夫这辈子最得意的一件东西，你还没见过。"
  narrate "他捏碎了最后一粒铁珠，断了气。殿后铁链哗啦一响。"
  qi "云昊，你的刀，师父给你带来了。"
  narrate "那人接住刀，眼里什么也没有。"
  ding("……杀。", { chapter.fight(2, "我来拉你了") })
end

local function wake()
  narrate "回风斩。自左肩至右肋，收刀时往回带了半寸。老人没有躲。"
  qi "这一招……总算使对了。"
  ding "……师父？"
  qi "哎。"
  narrate "他应了这一声，像是占了天大的便宜，笑着去了。雪落在他脸上，不再化开。"
  ding "[var=zhujuename]。我都想起来了。那封信的事，我在后头也听见了。"
  ding("他杀我爹，是中了人的计。我杀他，是中了人的毒。你告诉我，这笔账该找谁算？", {
    { "范鹤龄已经死了", function() ding "是啊。该死的死了，不该死的也死了。就剩下我。" end },
    { "他是自己走上去的", function() ding "我知道。他连这个都不肯让我欠得轻一些。" end },
  })
  ding "弟子为师守墓十年。十年后的重阳，枫林渡，你来替他报仇。"
  ding "你不来，我便一家一家杀上门去，杀到你来。"
  if var.wins > 0 then narrate "他背起师父下了山。范鹤龄身上那件玉衣，他看也没看，留给了你。" end
  ZX(5)
  tale.resume_year()
end

steps[5] = function()
  narrate "你把他按倒在雪里，一遍一遍喊他的名字。他眼里有什么动了一动。"
  ding "三十……文……"
  narrate "只一瞬，药力又涌上来。他经脉贲张，眼看就要迸裂。齐万山走过来，轻轻拨开了你的手。"
  qi "云昊，起来。师父教你的那一招，再使一遍。"
  wake()
end

steps[6] = function()
  narrate "你仰倒在雪里，再也提不起一口气。刀光落下时，一个佝偻的影子挡在了前面。"
  wake()
end

local scenes = { [1] = tale.HOME, [2] = "place/不老峰" }

conversation("ZhuXian_Z04", chapter.script(steps, scenes))
