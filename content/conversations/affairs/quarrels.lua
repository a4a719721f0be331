-- The affairs of the road that come to blows over someone else's quarrel: an heirloom, a highwayman, a madwoman.

local affair = use "lib/affair"

affair.conversation("A_BangShou", {
  opening = function()
    narrate "前头围了一圈人。两个人揪着一只锦盒，谁也不肯撒手，吵得脸红脖子粗。"
    say "这位[var=chenghu]，你来评评理！这[em6][var=itemname][/em6]是我家祖上传下来的，被这姓[var=xing]的诓了去，如今还要抵赖！"
    TX "v:npc2key"
    say "放屁！东西是我拿真金白银换来的，字据都在。他家败落了，想讹回去罢了。"
    say "[var=chenghu]看着面生，还是少管闲事的好。"
    TX "v:npc1key"
    ask("[var=chenghu]……求你主持公道！", {
      affair.fight("帮[var=npc1]讨回传家宝", "帮手帮助A"),
      affair.fight("替[var=npc2]赶走这无赖", "帮手帮助B"),
      affair.fight("这宝贝，我替你们收着", "占为己有"),
      affair.leave("清官难断家务事，告辞"),
    })
  end,
  success = function()
    say "多谢[var=chenghu]仗义！这点银子不成敬意，万望收下。"
    me "东西收好，往后别再叫人惦记了。"
    affair.finish()
  end,
  failure = function()
    say "哼，姓[var=xing]的说话，向来是拳头说了算。[em6][var=itemname][/em6]归我了。"
    say "劝你下回看清楚了再出头。"
    affair.bear "技不如人，走吧"
  end,
  seized = function()
    narrate "两人一个捂着手腕，一个爬起来就跑。锦盒落在尘土里，盒盖磕开了一道缝。"
    me "争来争去，倒不如换个主人。这[em6][var=itemname][/em6]，从今往后归我了。"
    narrate "围观的人悄悄散开，没有人敢多看你一眼。"
    affair.finish()
  end,
  repelled = function()
    say "强盗！光天化日之下也敢抢东西？呸！"
    narrate "两个方才还势不两立的人，此刻倒是同仇敌忾。"
    affair.bear "晦气，走了"
  end,
})

affair.conversation("A_DaDao", {
  opening = function()
    call("ShowScenery", "ground/forest")
    narrate "官道两旁的村子十室九空。林子边上一个汉子抱着刀坐在石头上，身后插着一面破旗。"
    say "听说有人找我？老子就是[em6][var=duishouname][/em6]。这一带的买路钱，都归我收。"
    narrate "被绑在树上的一个庄稼汉拼命朝你挤眼睛：俺家的牛、俺闺女的嫁妆，全叫他们抢了去。"
    local function decide(line)
      ask(line, {
        affair.fight("今日便拿你见官", "大盗捉拿战斗开始"),
        affair.leave("惹不起，绕道走"),
      })
    end
    ask("怎么，你要替这些泥腿子出头？", {
      { "你手下有多少人？", function()
        say "不多，两个兄弟，都是跟了我七八年的。一个能打十个官差。"
        narrate "林子里果然闪出两条黑影，一左一右，把你的退路封了。"
        decide "还问吗？要动手就快些，天黑前老子还得赶路。"
      end },
      affair.fight("今日便拿你见官", "大盗捉拿战斗开始"),
      affair.leave("惹不起，绕道走"),
    })
  end,
  success = function()
    say "……老子在这条道上横了十年，今日栽在[var=chenghu]手里，认了。"
    narrate "你把这伙人捆成一串，交给了赶来的乡勇。村口放了一挂鞭炮，响了很久。"
    affair.finish()
  end,
  failure = function()
    say "就这点本事也学人行侠仗义？留下买命钱，滚吧！"
    narrate "你被一脚踹进道边的水沟，半天爬不起来。那伙人哄笑着走远了。"
    affair.bear "此仇来日再报"
  end,
})

affair.conversation("A_FengZi", {
  opening = function()
    call("ShowScenery", "ground/street")
    narrate "街上一阵大乱。一个披头散发的婆子挥着根扁担，见人就打，见摊就掀。"
    say "嘿嘿……都别跑！我儿子呢？你们把我儿子藏到哪里去了？"
    narrate "人群躲得远远的。卖菜的老汉缩在墙角，小声说：这婆子是练过的，三个衙役都没按住她。"
    ask("她忽然停下，直勾勾地盯着你：你……你是不是见过我儿子？", {
      affair.fight("先把她制住再说", "疯子制服"),
      { "大娘，你儿子叫什么？", function()
        say "叫……叫什么来着？他小时候最爱吃糖人，一吃就是两个……"
        narrate "她想了半天，忽然尖叫起来，一扁担朝你劈了过来。"
        ask("躲是躲不开了。", {
          affair.fight("只好先制住她", "疯子制服"),
          affair.leave("退开几步，另寻机会"),
        })
      end },
      affair.leave("疯人疯语，避开为妙"),
    })
  end,
  success = function()
    narrate "婆子瘫坐在地，抱着扁担呜呜地哭。一队差役这才挤开人群赶到。"
    say "多亏这位出手。这婆子的儿子吃了官司，她找了三年，人就疯了。上头有赏，你收着。"
    affair.finish()
  end,
  failure = function()
    narrate "疯婆子的扁担又快又狠，你挨了好几下，半天没爬起来。差役赶到时，她早没了影。"
    say "伤得不轻啊。那婆子疯是疯，手上功夫可是真的。先去看看大夫吧。"
    affair.bear "晦气"
  end,
})
