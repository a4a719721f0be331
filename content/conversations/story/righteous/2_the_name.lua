-- Thirty. 丁云昊 has hunted his father's killer for ten years, and learns that it is the man who raised him.

local tale = use "story/tale"

local chapter = tale.chapter "主线正02"
local ding = tale.role "白羽飞2"
local qi = tale.role "齐万山1"
local zhao = tale.role "赵空群"
local fan = tale.role "上官金鹏1"
local henchman = tale.role "青龙会帮众正主线"
local guard = tale.role "青龙会守卫正主线"

local steps = {}

steps[1] = function()
  call("ShowScenery", "ground/inn")
  narrate "十年之约，一天不差。河洛客栈的桌上摆着一坛酒，泥封未开。"
  ding "[var=zhujueming]！这里！三十年的秋露白，我押了两趟镖才换来的。"
  ding "先别忙喝。我查到了：我爹叫[em6]丁照野[/em6]，是九曜会的第九曜。"
  ding("三十年前的重阳夜，他死在枫林渡。……我是贼的儿子。这酒你还喝么？", {
    { "我认得的是你，不是你爹", function() ding "……这店里的烟，真呛眼睛。" end },
    { "贼的儿子也得还钱", function() ding "哈哈哈！我就知道，这十年没白惦记你。" end },
  })
  narrate "他伸手去拍泥封。一支弩箭穿窗而入，酒坛应声而碎。"
  chapter.go(2)
end

steps[2] = function()
  henchman "前后门都封了！姓丁的，你挑了我们七处分舵，今日该结账了。"
  zhao "在下赵空群。会主吩咐，丁少侠要活的。至于旁边这位，没吩咐。"
  ding("两趟镖。我一口都还没喝。", { chapter.fight(1, "那就叫他们赔") })
end

steps[3] = function()
  zhao "好功夫……可惜，我本就是来送信的。赢了带你去，输了告诉你路。"
  zhao "会主在[em6]枫林渡[/em6]等你。他说，你想要的那个名字，他有。"
  me "这是个套。"
  ding "我知道。可我找了十年，就算是口油锅，也得探头看看。"
  me "那就两个人看。"
  chapter.go(4)
end

steps[4] = function()
  narrate "枫林渡。满江红叶，渡口泊着一条没有点灯的船。"
  guard("会主只请了一位。闲人止步。", { chapter.fight(2, "我是他的债主，不是闲人") })
end

local function face_the_master()
  narrate "船帘挑起，走出一个清瘦的文士，手里捻着一串星纹铁珠。"
  fan "老夫[em6]范鹤龄[/em6]。贤侄，你满月时，我还抱过你。"
  ding "名字。"
  fan("急什么。先让我看看，你们两个担不担得起这个名字。", { chapter.fight(3, "与丁云昊并肩出手") })
end

steps[5] = function()
  ding "十年不见，你的功夫比我的酒量长得还快。"
  ding "待会儿我若是昏了头，你拉我一把。旁人拉，我不听的。"
  face_the_master()
end

steps[6] = function()
  narrate "两柄剑压住了你们的肩。船里有人咳了一声，剑便撤了。"
  ding "连看门的都打不过……是我拖累了你。可我不能回头。"
  face_the_master()
end

steps[7] = function()
  fan(var.iswin and "好，好。二十年来，头一回有人逼得老夫退步。" or "火候还差些。也罢，老夫不叫人空手回去。")
  fan "你爹当胸中了一刀，自左肩至右肋，收刀时往回带了半寸。贤侄，这一招你熟不熟？"
  ding "……回风斩。不会的。天下会这一招的，只有……"
  fan "回去问问你师父，他的刀为什么三十年不出鞘，又为什么每年重阳不吃饭。"
  narrate "你伸手去拉，只扯下半幅衣袖。丁云昊冲进枫林，再没有回头。"
  chapter.go(8)
end

steps[8] = function()
  call("ShowScenery", "ground/inn")
  narrate "你连夜赶回客栈。齐万山坐在碎酒坛边，像是已经坐了很久。"
  qi "[var=zhujueming]，他知道了？"
  qi "是我。那年我接到密信，说丁照野要血洗渡口。我赶去，一刀杀了他。他不躲，也不还手。"
  qi("他倒下去，我才看见他背上绑着个孩子。他一闪身，那一刀便落在孩子身上了。", {
    { "你该早些告诉他", function() qi "每年都想说。可他一叫师父，我就想，再听一年吧。" end },
    { "那封密信是谁写的？", function() qi "没有落款。我查了三十年。……谁写的都一样，刀是我出的。" end },
  })
  qi "这件兵刃你拿着。他来杀我时，你不要拦。我只求你，那之后别让他一个人。"
  ZX(3)
  narrate "地上的酒渍干了，香气三日不散。那三十文，他到底没还成。"
  tale.resume_year()
end

local scenes = { [1] = "place/京师", [4] = "dusk", [8] = "place/京师" }

conversation("ZhuXian_Z02", chapter.script(steps, scenes))
