-- The cult's own duties: an enemy made to swallow the pill that binds him, or put to death.

local effort = use "lib/effort"
local menu = use "lib/menu"

menu.conversation("KongZhiDiRen", {
  handed_out = function()
    say "什么人？鬼鬼祟祟跟了一路。"
    me "神教有一颗丹药，特地送来给阁下。服下它，往后替神教办事，保你平安。"
    say "鬼王幻神丹？哼，要我做你们魔教的走狗，先问问我手里的兵刃答不答应！"
    ask("来吧！", {
      effort.fight("逼他服药", "控制敌人战斗开始"),
      { "暂且退去", function() say "滚！再让我见到，休怪我不客气。" end },
    })
  end,
  defeated = function()
    narrate "你被打翻在地，怀里的丹药也滚落在尘土里。"
    narrate "[em6][var=targetname][/em6]冷笑一声，扬长而去。从此天涯茫茫，再也寻不着这个人了。"
  end,
  report_due = function()
    if var.iskill then
      narrate "[em6][var=targetname][/em6]被你制住，却咬紧牙关，死也不肯张口。"
      narrate "“要杀便杀……我宁死，也不做魔教的狗！”"
      narrate "你依着教中的规矩，成全了[em6][var=targetname][/em6]。"
    else
      narrate "[em6][var=targetname][/em6]被你制住，挣扎良久，终于将那颗丹药咽了下去。"
      narrate "“……从今往后，在下听凭神教差遣。只求每年赐下解药。”"
    end
    narrate "事情已了，该回去向教中复命了。"
  end,
})

menu.conversation("YingJiuZhangLao", {
  handed_out = function()
    say "师兄！可把你盼来了。弟兄们在这山脚下已躲了三天，不敢生火，不敢高声。"
    me "[em6][var=targetxing]长老[/em6]现下如何？"
    say "还活着。他们把长老锁在后山石牢里，说是要等各派的人到齐了，当众处决，好扬他们的名。"
    say "石牢前只有两条路，一条过[em6][var=targetpos1][/em6]，一条过[em6][var=targetpos2][/em6]，各有一名好手把守。"
    me "只有两人？"
    say "明面上只有两人。可那拿住长老的人，一直没露面……弟子总觉得，他就在附近看着。"
    me "那便先拔掉一处，看他露不露面。"
    say "弟兄们听师兄号令。长老若能救回，教主面前，人人有功。"
  end,
  guards = function()
    say "站住。此处不许外人通行，回去。"
    me "我是来接人的。"
    say "接人？"
    narrate "那人打量你片刻，目光落在你身后几个黑衣弟子身上，脸色一沉。"
    say "原来是魔教的余孽。你们那长老的脑袋，过几日便要挂在山门上，你来得正好，一并留下！"
    ask("动手吧。", {
      effort.fight("杀出一条路", "营救长老战斗1开始"),
      { "暂且退去", function()
        say "哼，鼠辈。再让我看见，一个也别想走。"
      end },
    })
  end,
  first_won = function()
    say "师兄好手段！那一路的守卫已经倒了。"
    say "弟子刚去石牢外探过，[em6][var=targetxing]长老[/em6]听见这边的动静，在里头敲了三下墙，是本教的暗号。"
    say "只是另一头的守卫也惊动了，此刻正守在[em6][var=targetpos][/em6]，寸步不离。"
    me "我去会他。你们守住退路。"
    say "师兄小心。弟子方才看见，有个人影往那边去了，身手快得很……"
  end,
  captor = function()
    narrate "守卫身旁站着一人，负手而立，像是已在此等候多时。"
    say "魔教的人，倒也有几分胆色。[var=duishouname]在此，你们的长老，便是我亲手拿下的。"
    me "那正好。人是你拿的，便由你放。"
    say "放？他手上有我师弟的血。明日午时，天下英雄都要看着他伏法。"
    say "你若识趣，现在转身还来得及。否则明日的刑台上，便多一颗魔教的脑袋。"
    ask("多说无益。", {
      effort.fight("连他一并拿下", "营救长老战斗2开始"),
      { "暂且退去", function()
        say "回去告诉你们教主，此人，我们杀定了。"
      end },
    })
  end,
  defeated = function()
    narrate "对方越战越勇，你带来的弟子一个接一个倒下，再拖下去，谁也走不了。"
    narrate "你只得带着剩下的人杀开一条血路，退出山去。"
    narrate "次日午时，山上传来钟声。[em6][var=targetname][/em6]长老，终究没能救回来。"
  end,
  report_due = function()
    narrate "石牢的锁被一刀劈开。一个白发老人扶着墙慢慢走出来，手脚上还带着镣铐的印子。"
    say "……教中还记得老夫。"
    me "长老受苦了。教主命弟子前来，接长老回去。"
    say "老夫一时大意，落入他们手里，原以为这把骨头要扔在这里了。"
    narrate "老人望着你，看了许久，忽然笑了。"
    say "好，好。本教后继有人。回去之后，老夫亲自在教主面前替你说话。走吧。"
  end,
})
