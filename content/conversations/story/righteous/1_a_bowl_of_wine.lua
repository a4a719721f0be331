-- Twenty. The hero pays thirty coins for a stranger's wine. The debt runs through the whole righteous branch.

local tale = use "story/tale"

local chapter = tale.chapter "主线正01"
local steward = tale.steward
local ding = tale.role "白羽飞1"
local qi = tale.role "齐万山1"
local bully = tale.role "混混头子正主线"
local boss = tale.role "青龙会大哥正主线"

local steps = {}

steps[1] = function()
  steward(tale.by_sect {
    ["少林寺"] = "经你念了六年，众生却还没见过几个。收拾衣钵，随老衲下山。",
    ["丐帮"] = "二十啦！再窝在寨里，骨头都要发芽了。走，带你逛京师去！",
    ["古墓派"] = "总不能护你一辈子。船已备好，随我去一趟京师吧。",
    other = "山上能教的，都教了。剩下的那一半在山下。随我去一趟京师。",
  })
  steward "此去是会一位老友，[em6]齐万山[/em6]。他那口刀当年名动两河，却有二十年不曾出鞘了。"
  me "为什么？"
  steward "他不说，旁人便不问。这是你要学的头一条江湖规矩。"
  chapter.go(2)
end

steps[2] = function()
  call("ShowScenery", "ground/inn")
  narrate "京师，河洛客栈。车马声像涨潮一样，一阵一阵拍在门板上。"
  steward "[var=zhujueming]，我上楼叙旧，你在这里坐坐。多看，少动手。"
  narrate "邻桌一个背刀的少年喝干了碗，把浑身的口袋翻了两遍，脸慢慢红了。"
  ding("这位朋友，一看你就是仗义的人。……三十文，有么？", {
    { "替他付了", function() ding "痛快！我叫[em6]丁云昊[/em6]。这碗酒算我欠你的，一定还。" end },
    { "没钱还敢喝酒？", function()
      ding "进门时是有的。门口那卖唱的老丈哭得实在难听，我就都给他了。"
      narrate "你叹了口气，数出三十文。"
      ding "我叫[em6]丁云昊[/em6]。这碗酒算我欠你的，一定还。"
    end },
  })
  narrate "话音未落，门外啪的一声。有人踩断了一把胡琴。"
  chapter.go(3)
end

steps[3] = function()
  bully "老东西，[em6]九曜会[/em6]的月钱也敢藏？哟，还是新得的一串。"
  ding "那是我给的。你把脚挪开，再赔他一把琴。"
  bully "哪来的野小子。弟兄们，亮家伙，往死里打。护城河里不多这一个！"
  ding("他们动了刀子，是真要命的。朋友，你已替我出了钱，犯不着再出命。", {
    chapter.fight(1, "你死了，谁还我三十文？"),
    chapter.fight(1, "左边那个归我"),
  })
end

steps[4] = function()
  bully "撂倒两个跑腿的，算什么本事！"
  ding "我胳膊挂了彩。这厮棍子沉，你留神他扫下盘。"
  bully("你，就是你，敢不敢跟爷单练？", { chapter.fight(2, "你输了，便赔琴") })
end

steps[5] = function()
  boss "打狗也不看看主人。这条街上，还没人敢动九曜会的人。"
  narrate "来人袖口绣着九颗星。他的目光扫过丁云昊的刀，忽然停住了。"
  boss "刀镡上缺一颗星……小子，这刀哪来的？"
  ding "我爹留下的。你认得他？"
  narrate "头目身后，两个爬起来的混混又围了上来。丁云昊的胳膊还在淌血：以二敌三，这一仗未必打得赢。"
  boss("认得这口刀就够了。会主找了它二十年。连人带刀，拿下！", { chapter.fight(3, "与丁云昊背靠背站定") })
end

steps[6] = function()
  if var.iswin then
    narrate "那头目爬起身，摸出一支响箭。一根竹筷从楼上飞来，把响箭钉在了柱上。"
  else
    if var.fought == 3 then
      narrate "三个人的刀棍一齐朝你招呼，你挡得住一个，挡不住三个。你一倒下，丁云昊也被逼到了墙角。"
    end
    narrate "你眼前发黑，又一记重手已到头顶。一根竹筷从楼上飞来，那人惨叫着撒了手。"
  end
  if var.wins == 0 then
    narrate "门口有个袖口绣着九颗星的人，正死死盯着丁云昊那口刀。刀镡上，恰好缺一颗星。"
  end
  qi "滚。回去告诉范鹤龄，齐万山还没死。"
  qi "你便是[var=zhujuemenpai]的[var=zhujuename]？肯替生人出头，[var=zhangmenchenghu]教得好。"
  ding "师父！他们认得我爹的刀。我爹的死，是不是跟九曜会……"
  qi "住口。谁准你把这口刀背出来的？"
  narrate "老人骂得很凶，却始终没有看那口刀一眼。你瞧见他拢在袖里的手在抖。"
  chapter.go(7)
end

steps[7] = function()
  ding "我是师父养大的。他什么都肯给我，只是不许我问我爹。"
  ding("可我总得知道是谁杀了他。你说是不是？", {
    { "杀父之仇，自然要查", function() ding "好！有你这句话，三十文花得值。……哦，是你花的。" end },
    { "他不说，兴许是为你好", function() ding "你怎么跟他一个腔调。好不好，总得我自己看过才算。" end },
  })
  ding "这件软甲是师父叫我拿给你的。酒钱不算在里头，那个我要自己还。"
  ding "十年。十年后我闯出名堂，请你喝京师最好的酒！"
  ZX(2)
  narrate "回山的路上，你头一回觉得，江湖是个有熟人的地方。"
  call "DuiYouTutorTalk"
end

local scenes = { [1] = tale.HOME, [2] = "place/京师" }

conversation("ZhuXian_Z01", chapter.script(steps, scenes))
