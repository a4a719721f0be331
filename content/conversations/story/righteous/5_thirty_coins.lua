-- Sixty-five. 丁云昊 comes to be killed. Whether he can be held back depends on how often the hero has stood by him.

local tale = use "story/tale"

local chapter = tale.chapter "主线正05"
local ding = tale.role "白羽飞5"

local function duel()
  narrate "重阳，枫林渡。红叶和三十五年前一样，等在渡口的人却已白了头。"
  ding "[var=zhujuename]，你老了。"
  me "你也没好到哪里去。"
  ding "我爹死在这里。我的坑也挖好了，就在那棵树下，省得你动手。"
  ding("我不会让你。让了，便不算报仇，师父在底下要笑话的。你若接不住，咱们就一道走。", {
    chapter.fight(1, "我不是来报仇的", function() ding "那就赢了我再说。" end),
    chapter.fight(1, "拔刀吧", function() ding "多谢。" end),
  })
end

local function dies()
  narrate "你的手还没有落下，他已迎了上来。这一回，你又没能拉住。"
  ding "别这副脸色……不疼。比醒着好受多了。"
  narrate "他摸出一串铜钱，塞进你手里。绳子换过许多回，钱已磨得没了字。"
  ding "早就攒够了。总想着，还了，就没由头再找你了。"
  narrate "你数了两遍。三十文，一文不少。"
  narrate "此后每年重阳，枫林渡都有人买两碗酒，喝一碗，倒一碗。"
  narrate "[em6]结局 · 恩仇两清[/em6]"
end

local function leaves()
  me "杀齐万山的那个人，方才已经死在我手里了。你是谁，我不认得。"
  ding "……你这是耍赖。"
  me "跟你学的。"
  narrate "他坐了很久，把那口缺了一颗星的刀放进坑里，一捧一捧填上了土。"
  ding "这瓶药是师父怀里的。他留给我续命，我不配吃。抵你的酒钱，够不够？"
  ding "我想去走走他找我时走过的路。一百多双鞋，大约够我走到头了。"
  narrate "后来常听人说，某处有个白发老人替人出头，打完了架，却付不出酒钱。"
  narrate "[em6]结局 · 相忘江湖[/em6]"
end

local function stays()
  me "三十文，四十五年，利滚利。我算过了，你得还到一百二十岁。"
  ding "你……这时候你跟我算账？"
  me "他托过我，那之后别让你一个人。他挨那一刀，是要你醒，不是要你死。"
  me "客栈门口，枫林渡，英雄台，雪山顶。我拉了你一辈子，你好意思叫我白费力气？"
  narrate "丁云昊张了张嘴。六十五岁的人，忽然蹲在地上，哭得像个出痘的孩子。"
  call("ShowScenery", "ground/inn")
  narrate "当夜，河洛客栈。两碗最便宜的酒。他把浑身的口袋翻了两遍，脸慢慢红了。"
  ding "……六十文了。"
  if var.canyaoqing then
    ding "往后你去哪儿，我跟到哪儿。债主丢了，我上哪儿还去？"
  else
    ding "你身边人多，我就不挤了。我在[em6]河洛客栈[/em6]刷碗抵账，你得常来查。"
  end
  narrate "[em6]结局 · 此债无期[/em6]"
end

local function reckoning()
  narrate "三百招后，刀落在红叶里。他靠着树坐下，仰起了脖子。"
  ding "痛快。来吧，就差一下了。"
  tale.endings("主线正05", {
    falls_short = "这一生你为他出过许多回手。若当年多赢下几场，此刻的话，也许会更有分量。",
    dies = { "成全他", dies },
    leaves = { "收手，放他走", leaves },
    stays = { "账没还清，不许死", stays },
  })
end

local scenes = { [1] = "dusk" }

conversation("ZhuXian_Z05", chapter.script({ duel, reckoning }, scenes))
