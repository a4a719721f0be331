-- Sixty-five. 风雪 returns the jade, which leaves her the time it takes a stick of incense to burn.

local tale = use "story/tale"

local chapter = tale.chapter "主线反05"
local feng = tale.role "萧若兰5"

local function duel()
  narrate "冬至，大雪。门没有闩，十年来都没有闩过。"
  feng "[var=zhujuexingming]，我来还东西。"
  narrate "她摘下玉，放在桌上，又在旁边点起一炷香。"
  feng "借了四十五年，完好无损。如今我不欠你了，可以杀你了。"
  me "香烧完，你也活不成。"
  feng("所以快些。我爹一条命，我娘一条命。不死不休。", {
    chapter.fight(1, "十年，忘干净了么？", function() feng "……出招。" end),
    chapter.fight(1, "来吧，我也等够了"),
  })
end

local function dies()
  narrate "你拿起了玉。她点点头，像是终于等到一个讲道理的人。"
  feng "这就对了。四十五年前，你就该这么做。"
  feng "那十五碗饺子……是什么馅的？"
  me "荠菜。"
  feng "可惜了。我爱吃的。"
  narrate "香灭了。玉回到[var=zhujuemenpai]，账销了，人人都说你到底是个狠角色。"
  narrate "都说那玉触手生温。你后来摸过许多回，总觉得是凉的。"
  narrate "[em6]结局 · 完璧而归[/em6]"
end

local function leaves()
  me "成色不对。我借出去的是块新玉，这块旧了。我不收。"
  feng "你……无赖。"
  me "邪魔外道，一向如此。拿走，是送，不是借。往后你不欠我，也不必再见我。"
  narrate "你把玉系回她颈上。她没有力气躲，也许是没有躲。"
  feng "我不白拿人东西。这丸药是我娘留的，算是买价。"
  feng "仇，我报过了，没报成。听说岭南从不下雪，我想去看看。"
  narrate "此后每年冬至，都有人从南边捎来一枝梅花。没有信，也没有落款。"
  narrate "[em6]结局 · 岭外春信[/em6]"
end

local function stays()
  narrate "你抓起玉，一掌拍得粉碎，运起毕生功力，把那一捧暖意尽数逼进了她的后心。"
  feng "你疯了！那是你押着命的东西！"
  me "这法子我想了十年。玉化在你血里，寒毒便断了根。门里要玉，让他们来问我。"
  me "如今你就是那块玉。我的东西，得放在我看得见的地方。"
  narrate "香灭了。她等了一会儿，又等了一会儿。睫毛上的霜化成水，流了下来。"
  feng "……原来手是可以这么热的。我还是要杀你的。"
  me "知道。先吃饺子。"
  if var.canyaoqing then
    feng "不死不休。你走到哪儿，我跟到哪儿，看咱们谁先死。"
  else
    feng "你身边太吵。我在京师[em6]青石巷[/em6]赁了间屋，你每年冬至来送死。带上醋。"
  end
  narrate "[em6]结局 · 不死不休[/em6]"
end

local function reckoning()
  narrate "剑断成两截。香还剩最后一寸，霜已爬上了她的脖颈。"
  feng "这一回我没有停。娘，你看见了，我尽力了。"
  feng "玉在桌上。收好吧，债主。"
  tale.endings("主线反05", {
    falls_short = "这一生你为她拼过命，也同她拼过命。若当年多赢下几场，此刻也许还有别的路可走。",
    dies = { "收下玉佩", dies },
    leaves = { "这玉，我不收", leaves },
    stays = { "碎玉", stays },
  })
end

local scenes = { [1] = "place/不老峰" }

conversation("ZhuXian_F05", chapter.script({ duel, reckoning }, scenes))
