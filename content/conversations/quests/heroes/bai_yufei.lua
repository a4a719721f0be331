-- 白羽飞: a man of few words who has carried his vanished master's saber for thirteen years, and who learns, one
-- chapter at a time, who wanted the old man dead and why.
local effort = use "lib/effort"
local menu = use "lib/menu"

--- A choice that sends the quests a message once the hero has an action point for it.
local function costly(text, message)
  return { effort.label(text), function()
    if effort.can() then QM(message) end
  end }
end

--- The way into a chapter's dungeon at its messenger: in again if the run stands, not at all while another does.
local function dungeon_gate(texts)
  if var.iscurrentfuben and not var.isownfuben then
    me "手头还有别的事，了结了再来。"
    say(texts.wait)
  elseif var.iscurrentfuben then
    ask(texts.waiting, {
      { texts.again, function() QM(texts.prefix .. "进入副本") end },
      { "稍后再去" },
    })
  else
    ask(texts.ask, {
      { texts.go, function()
        me(texts.resolve)
        QM(texts.prefix .. "开始副本")
      end },
      { "改日再来" },
    })
  end
end

local appointment = {}

-- 齐万山, the ferry inn's keeper and the master's old drinking friend, hands over a letter that came with no sender.
function appointment.opening()
  call("ShowScenery", "ground/inn")
  narrate "雪夜，渡口的小酒馆里只剩最后一桌客人。"
  say "五年了，你还背着你师父那口刀。"
  me "他走的时候没带上。我替他收着。"
  say "今早有人在柜上压了封信，指名给你。送信的戴着斗笠，我没看清脸。"
  narrate "信上只有一行字：[em6]欲知出云下落，三月初三，独赴酆都黄泉路。[/em6]"
  say "黄泉路，名字就不吉利。十有八九是个套。"
  me "套里若有师父的消息，我便钻。"
  say "……你和他一个脾气。好，这碗酒算我的。雪一停，你便上路。"
  ZX(0)
end

-- The cliff at the end of 黄泉路, with a rope someone has cut.
function appointment.cliff()
  call("ShowScenery", "game/lg3_night")
  narrate "黄泉路走到尽头，是一面刀削似的石壁。崖顶隐约有火光，半截断绳在风里晃。"
  me "约我的人在上面。绳子是他们割的。"
  ask("石壁上只有几处能落脚的凸石，一步踩空，便是万丈深渊。", {
    costly("攀上崖顶", "侠客BYF01跳上悬崖"),
    { "改日再来" },
  })
end

-- At the top: two men of a gang, who were paid to make sure he never comes down.
function appointment.summit()
  call("ShowScenery", "game/lg3_night")
  narrate "你翻上崖顶，火堆边两个汉子一胖一瘦，正拿刀鞘拨着炭火。"
  TX "申老二"
  say "嘿，还真爬上来了。老三，我说什么来着？这小子死心眼。"
  me "信是你们写的？我师父在哪儿？"
  say "你师父？那得问阎王爷。哥俩收了钱，只管送你下去见他。"
  narrate "瘦子抽出一柄薄刀，胖子抡起了铁棍。"
  ask("老三，左边！", {
    { "拔刀", function()
      me "那便看谁先见。"
      call("QuestMessage", "侠客BYF01战斗1开始")
    end },
  })
end

-- A swordsman in white who says he was passing by.
function appointment.stranger()
  narrate "两人滚下山坡逃了。松树下，不知何时多了一个白衣人，手里摇着一柄折扇。"
  say "好刀法。只是刀走偏锋，火候差了三分。在下柳如风，路过此地，见猎心喜。"
  me "你看了多久？"
  say "从少侠翻上崖顶算起。少侠若不嫌弃，在下想讨教几招，点到为止。"
  narrate "他合起折扇，当作剑横在胸前。"
  ask("点到为止，少侠不必留手。", {
    { "请", function() call("QuestMessage", "侠客BYF01战斗2开始") end },
  })
end

-- He praises, and gives away an art that is not what it seems.
function appointment.lesson()
  if var.iswin then
    say "输了，输了。少侠这一刀，在下记下了。"
  else
    say "少侠莫恼。刀是好刀，只是内力跟不上。"
  end
  say "在下有一门调息的法子，叫[em6]小无相功[/em6]，可补少侠内力之不足。相逢即是有缘，便赠与少侠。"
  QM "侠客BYF01学武"
  me "你我素不相识。为何帮我？"
  say "江湖上的好刀客不多了，死一个少一个。——少侠保重，在下告辞。"
  narrate "白衣人走远了。你依法调息，三周天后，丹田里忽然一阵绞痛，眼前的天地猛地翻了过来。"
  QM "侠客BYF01P5"
end

-- He wakes in the house of 九曜会's hall master, who knows more than he says.
function appointment.waking()
  narrate "不知过了多久，你在一间暖阁里醒来。铜镜里的人两鬓斑白，眉间多了一道深纹，像是老了十岁。"
  say "醒了？你昏了七天。那门心法把你三处经脉倒着走，换个人，早就死了。"
  me "……你是谁。"
  say "[var=jiuyao]十月堂，范鹤龄。你崖上打跑的那两个，是[em6]黑虎门[/em6]的申老二和屠老三。"
  say "黑虎门是替人办事的狗。谁牵的绳，狗窝里找得到。要找，我的人可以给你带路。"
  me "你为什么救我？"
  say "因为你师父当年，也救过我一次。这个账，我记着。"
  ZX(1)
end

menu.conversation("ZX_BaiYF01", appointment)

local lair = {}

-- A man of the gang waits at the edge of the dead wood.
function lair.messenger()
  call("ShowScenery", "ground/forest")
  narrate "枯木林边，一个灰衣汉子蹲在树根上啃干粮，见你来了，连忙站起。"
  say "[var=zhujuexing]爷，堂主吩咐小的在这儿候着。黑虎寨就在林子深处，寨里少说也有几十号人。"
  dungeon_gate {
    prefix = "侠客BYF02", wait = "是，小的就在这儿等。",
    waiting = "寨门还开着，弟兄们在外头接应。", again = "回黑虎寨",
    ask = "您一个人进去？要不要再等等？", go = "进林子", resolve = "人多了，狗会跑。",
  }
end

-- The back hall: 申老二 bound for failing on the cliff, and the eldest come to finish him.
function lair.hall()
  call("ShowScenery", "ground/bandit")
  say "是……是你！好汉饶命！那天的事，全是大哥逼的！我只是个跑腿的！"
  narrate "后堂的门砰地被踹开，一个满脸横肉的大汉提着鬼头刀进来，身后跟着缩着脖子的屠老三。"
  TX "沙老大"
  say "老二，你连个人都杀不了，留着何用？"
  narrate "沙老大把刀往地上一戳，青砖裂了一道缝。"
  ask("正好，正主儿自己送上门了。黑虎门的刀，今日一并收了你！", {
    effort.fight("出刀", "侠客BYF02战斗开始"),
    { "暂且退出后堂" },
  })
end

-- 屠老三, with his eldest brother dead, tells who paid them.
function lair.confession()
  call("ShowScenery", "ground/bandit")
  say "别、别杀我！我说，我全说！"
  say "[var=nianqian]年前，有个蒙面的主顾，出三千两银子，叫我们兄弟在黄泉路上截一个老道。"
  say "那老道厉害，我们三个没截住，反倒被他削了大哥两根手指。他受了伤，往西边……往西岭雪山去了。"
  me "主顾是谁？"
  say "没露脸。只留下一口刀当定钱，说事成再付余数。刀……刀就在库里，您拿去！"
  QM "侠客BYF02获得武器"
  narrate "刀身冷得像一截冰。刀镡上，刻着一片小小的柳叶。"
  me "滚。再让我看见你，就不是一口刀的事了。"
  ZX(2)
end

menu.conversation("ZX_BaiYF02", lair)

local snow = {}

-- The foot of the snow mountains.
function snow.foothills()
  call("ShowScenery", "ground/snow")
  narrate "西岭雪山终年积雪，山风卷着雪粒打在脸上，像砂子。"
  me "师父，[var=nianqian]年了。你若在这山里，便是埋在雪下，我也把你刨出来。"
  ask("山路早被大雪封死，要上山，只能一寸一寸地找。", {
    costly("搜山", "侠客BYF03P1"),
    { "改日再来" },
  })
end

-- Two others are digging there already.
function snow.search()
  call("ShowScenery", "ground/snow")
  narrate "你在雪里找了三天。第四日黄昏，背风的山坳里传来铁锹碰石头的声音。"
  narrate "两个人正在刨一处冰壁，一个扛着长枪，一个腰上挂满了镖囊。"
  narrate "「又来一个找宝的？孟大哥，这雪山上的人，是越来越多了。」「少废话，埋了便是。」"
  ask("扛枪的汉子把枪尖从雪里挑了出来。", {
    effort.fight("拔刀", "侠客BYF03战斗开始"),
    { "先退下山去" },
  })
end

-- 孟飞, badly hurt, trades what he knows for nothing at all.
function snow.survivor()
  call("ShowScenery", "ground/snow")
  say "咳……好刀。我孟飞吃了十年刀口饭，没见过这么快的。"
  say "我们是受人所雇，来找一个死了多年的老道身上的东西。藏宝图……说在他身上。"
  say "冰壁后头有个洞。雇我们的人说……老道就坐在里面。"
  me "雇你们的是谁？"
  say "万柳……"
  call "RemoveTouXiang"
  narrate "话没说完，他的头垂了下去。"
  call("ShowScenery", "ground/icecave")
  narrate "你劈开冰壁，里面是一个冰洞，洞里有人盘膝而坐，须眉结满白霜，正是出云道人。"
  narrate "他身前的石壁上，密密麻麻刻满了刀痕，一招一式，都是你从未见过的刀法。"
  ask("你在师父面前跪了很久。", {
    { "对着石壁参悟刀法", function() QM "侠客BYF03学刀法" end },
  })
end

-- The last lines cut into the wall.
function snow.cave()
  call("ShowScenery", "ground/icecave")
  narrate "冰洞深处，刀法的最后一式之下，还有几行字，刻得又深又乱，像是用尽了最后的力气。"
  narrate "[em6]柳如风为前朝宝藏，诱我至此，背后一掌。宝图已毁，无人可得。徒儿勿念，勿仇。[/em6]"
  me "柳如风。……那柄扇子，那门心法。"
  me "师父，你说勿仇。这一回，徒儿不听你的。"
  narrate "你把师父葬在了洞里，用冰封好洞口，下了山。"
  ZX(3)
end

menu.conversation("ZX_BaiYF03", snow)

local manor = {}

-- 范鹤龄's man at the temple by the lake, with news that the lord has guests.
function manor.gathering()
  call("ShowScenery", "place/扬州")
  narrate "东林院的钟声刚歇，一个灰衣汉子从廊下迎了出来。"
  say "[var=zhujuexing]爷，堂主料到您会来。柳如风这几日大宴宾客，请的都是名门正派的前辈，少说也有三位。"
  dungeon_gate {
    prefix = "侠客BYF04", wait = "是。万柳山庄跑不了。",
    waiting = "山庄里的弟兄还在等您。", again = "回万柳山庄",
    ask = "堂主说，您若要动手，[var=jiuyao]在庄外接应。", go = "去万柳山庄",
    resolve = "请的人越多越好。省得我一家一家去找。",
  }
end

-- In the pavilion: the lord, and the masters who shared his spoils.
function manor.pavilion()
  call("ShowScenery", "fuben/01")
  say "少侠果然来了。[var=nianqian]年前，令师也是这样一个人，走进了我的水榭。"
  me "所以你认了。"
  say "认什么？前朝宝藏，本该是天下正道之物。令师不肯交出，是他不识大体。"
  narrate "水榭两侧，灵山上人、古道长、华非凡依次起身，另有三名门客按剑而立。"
  narrate "「阿弥陀佛。施主戾气太重，老衲今日，只好替天行道了。」"
  narrate "七个人，七件兵刃，把水榭围得密不透风。"
  ask("少侠若肯就此回头，柳某还可以留你一个全尸。", {
    effort.fight("一起上吧", "侠客BYF04战斗1开始"),
    { "暂且退出水榭" },
  })
end

-- The monk, on his knees, tells what the righteous got from it.
function manor.monk()
  call("ShowScenery", "fuben/01")
  say "施主饶命！老衲……老衲只分了三成！古道长拿了四成，华大侠拿了……"
  me "宝图是假的，宝藏没人找到。你们分的是什么？"
  say "是……是柳庄主许下的名号。武林盟主之下，三大长老……"
  me "为了一个名号。"
  narrate "柳如风早已不见踪影，水榭后门半开着，门外的柳荫里，有一行踩乱的脚印。"
  QM "侠客BYF04P3"
end

-- The lord alone, on the practice ground behind the manor.
function manor.flight()
  call("ShowScenery", "fuben/01")
  say "你以为我跑了？柳某只是不愿在外人面前杀你。"
  narrate "他手里的折扇换成了一束翠羽，每一片羽毛的边缘，都泛着蓝光。"
  say "当年令师就倒在这孔雀翎下。今日，师徒团聚。"
  narrate "柳如风衣袂一展，翠羽在指间散开如屏。"
  ask("请。", {
    effort.fight("出刀", "侠客BYF04战斗2开始"),
    { "暂且退开" },
  })
end

-- His last words.
function manor.last_words()
  call("ShowScenery", "fuben/01")
  say "……那门心法，你是怎么活下来的？"
  me "有人救了我。"
  say "范鹤龄……原来如此。我是他的刀，你也是。哈……哈哈……"
  narrate "柳如风的手垂了下去。满地柳絮，像一场不会化的雪。"
  QM "侠客BYF04P5"
end

-- 范鹤龄 steps out from behind the willows.
function manor.offer()
  call("ShowScenery", "fuben/01")
  say "恭喜。大仇得报。"
  me "他说，他是你的刀。"
  say "他是一把想自己当主人的刀。你不同。你的刀，向来只为一件事出鞘。"
  say "名门正派是什么样子，你今天看清了。[var=jiuyao]的十月堂，缺一个堂主。"
  me "……师父叫我勿仇。我没听。往后的路，我自己选。"
  narrate "你把刀收回鞘里，跟着他走出了万柳山庄。"
  call("QuestMessage", "侠客BYF04结束")
end

-- At a year's end past forty-eight: someone has paid for his head.
function manor.assassin()
  narrate "这一年的除夕，你独自守着一盏灯。窗纸上，映出了三个人影。"
  say "有人出了大价钱，买[var=zhujuexing]爷的人头。"
  me "谁出的？"
  say "死人不必知道。"
  narrate "三柄刀同时破窗而入。"
  ask("拿命来！", {
    { "迎战", function() call("QuestMessage", "侠客BYF超时战斗开始") end },
  })
end

menu.conversation("ZX_BaiYF04", manor)
