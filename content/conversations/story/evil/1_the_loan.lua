-- Twenty. Sent to steal a jade, the hero lends it to the girl whom it keeps alive. The loan runs through the whole
-- evil branch.

local tale = use "story/tale"

local chapter = tale.chapter "主线反01"
local steward = tale.steward
local qin = tale.role "秦剑"
local feng = tale.role "萧若兰1"
local xiong = tale.role "熊阔天"
local guard = tale.role "青龙会帮众反主线"

local steps = {}

steps[1] = function()
  steward(tale.by_sect {
    ["逍遥派"] = "你在山上白看了六年的雪，也该替我跑一趟腿了。",
    ["五毒教"] = "养了六年的小蝎子，该放出去蜇蜇人了。",
    other = "本教的饭，你吃了六年。今日起，该还了。",
  })
  steward "本门有一块[em6]暖阳玉佩[/em6]，丢了二十年。如今它在[em6]九曜会[/em6]的一辆车上，三日后过黄泉路。"
  steward "[var=zhujueming]，你跟秦剑同去。玉要回来。车上别的东西，不必留。"
  chapter.go(2)
end

steps[2] = function()
  qin "规矩先讲明白。功劳我七你三，黑锅你七我三。"
  qin("别瞪我。门里肯把价钱说在前头的，只有我一个。", {
    { "五五，否则你自己去", function() qin "有点意思。成，五五。反正到时候我也会赖。" end },
    { "都依师兄", function() qin "答应得这么快，是打算背后捅我吧？好，有出息。" end },
  })
  chapter.go(3)
end

steps[3] = function()
  narrate "六月的黄泉路，热得连鬼都不出来。那辆车的铁栏上，却结着一层霜。"
  guard "九曜会的货也敢拦？熊爷有令，见过这辆车的，一个不留。"
  qin("巧了，我们那边也是这么吩咐的。", { chapter.fight(1, "那就看谁的话算数") })
end

steps[4] = function()
  qin "后头还有大队，听着少说二十匹马。"
  qin "好[var=shidi]，你去车里取玉，我去高处替你望风。望得远一些。"
  narrate "他跑得比来时快多了。你劈开了车上的锁。"
  chapter.go(5)
end

steps[5] = function()
  narrate "车里没有箱子，只有一个锁着的姑娘。玉挂在她颈上，她的睫毛上全是霜。"
  feng "你也是来拿玉的。拿吧。摘下来，我大约还能活一炷香。"
  me "你不求我？"
  feng "求过别人，没用。追兵到了，你要跑就趁早。"
  narrate "两个九曜会的帮众已拔刀奔到车前。秦剑不见了，这一回只有你一个人。"
  guard("车边那小子，连人带玉一并拿下！", {
    chapter.fight(2, "我的东西，轮不到他们抢"),
    { "先躲到车底", function()
      narrate "你刚伏下身，车便被人整个掀翻，连人带笼滚下了山涧。"
      chapter.go(8)
    end },
  })
end

steps[6] = function()
  xiong "哪来的崽子！孟先生花了三年才逮着这丫头，连人带玉，值八千贯！"
  me "玉是[var=zhujuemenpai]的。人，我还没想好。"
  xiong("那就下去慢慢想！", { chapter.fight(3, "迎上那对铁拳") })
end

local function lend_the_jade()
  narrate "你摘下了玉。它在掌心里温温的，像一只活物。她的嘴唇一点一点变成了青色。"
  narrate "她果然没有求你，只是看着你，像要记住这张脸。"
  choose {
    { "把玉挂回去", function() me "我今日不想看死人。没有别的缘故。" end },
    { "数到一百，再挂回去", function() me "一声都不吭。这么硬的命，死了可惜，留着兴许有用。" end },
  }
  me "听好，是[em6]借[/em6]。这玉如今是我的，我什么时候来要，你什么时候还。"
  feng "我叫[em6]风雪[/em6]。我不欠人情，只欠东西。[var=zhujuexingming]，我会还的。"
  chapter.go(9)
end

steps[7] = function()
  xiong "你等着……孟先生的账本上，从没有收不回的账……"
  narrate "你没让他说完。从他腰间搜出钥匙，你开了那姑娘的镣铐。"
  feng "杀人倒利落。现在轮到我了？"
  lend_the_jade()
end

steps[8] = function()
  if var.fell and var.fought == 2 then narrate "你顾得了身前，顾不了身后。一记重手落下，你眼前一黑，连人带笼滚下了山涧。" end
  narrate "醒来时你躺在涧底，伤口被一层薄冰封住了血。那姑娘坐在一旁，镣铐已摔断了。"
  feng "是我把你拖过来的。不是好心，我走不动，得有人背我出去。"
  narrate "你背她走了一夜。到了谷口，你放下她，伸出了手。"
  lend_the_jade()
end

steps[9] = function()
  qin "哟，活着呢。玉呢？"
  me "车是空的。"
  qin("空的。那个往南走的姑娘，想必也是我眼花。我望风，一向望得很远。", {
    { "开个价", function() qin "爽快。死人身上的银子全归我，我就是个瞎子。" end },
    { "黄泉路上不多你一个", function() qin "别，别。同门一场，我嘴最严了。" end },
  })
  chapter.go(10)
end

steps[10] = function()
  narrate "回到山门，秦剑说肚子疼，先走了一步。一盏茶后，他从大殿里出来，换了一条新腰带。"
  qin "里头叫你。别这么看我，我只答应不说，没答应不写。"
  chapter.go(11)
end

steps[11] = function()
  steward "借出去了。拿本门的东西，做你自己的人情。"
  steward(tale.by_sect {
    ["逍遥派"] = "若是心软，便俗了。若只是你高兴，那倒还像我门下的人。",
    ["五毒教"] = "会撒谎，会藏私，我本该夸你的。可惜没瞒住，那就不乖了。",
    other = "本座不罚你撒谎。本座罚你撒了谎，还留着秦剑的舌头。",
  })
  steward "这块玉，从今日起记在你的名下。玉一日不回，你的命便押一日。"
  steward "这件甲穿上。欠着账的人，不许死在外头。"
  ZX(2)
  narrate "退出大殿时，廊下的[em6]范云山[/em6]师叔叫住你，问那姑娘多大年纪。问完，他站了很久。"
  call "DuiYouTutorTalk"
end

local scenes = { [1] = tale.HOME, [3] = "place/酆都", [8] = "place/九嶷山", [10] = tale.HOME }

conversation("ZhuXian_F01", chapter.script(steps, scenes))
