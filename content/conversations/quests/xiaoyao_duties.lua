-- The xiaoyao sect's own duties: a vassal cave's tribute taken back from robbers, and a revolt of the caves put down.

local effort = use "lib/effort"
local menu = use "lib/menu"

menu.conversation("ZhuiHuiGongPin", {
  handed_out = function()
    me "今年的贡品，贵洞怎么还没送到？派里已经等了好些日子了。"
    say "哎呀，冤枉！贡品早就备齐，半个月前便派人送去了。"
    say "谁知半道上撞见一伙劫匪，东西全叫他们抢了去，送货的兄弟也挨了刀。"
    QM "追回贡品信息"
    say "听逃回来的人说，那伙人是往[em6][var=qiangdaoarea][/em6]一带去的。我洞中人手单薄，实在不敢去讨。"
    me "好，我去把东西拿回来。"
  end,
  robbers = function()
    say "哪来的不长眼的？这地界是爷爷们的！"
    me "前些日子抢的贡品，交出来。"
    ask("贡品？到了爷爷手里，就是爷爷的！兄弟们，抄家伙！", {
      effort.fight("夺回贡品", "追回贡品战斗开始"),
      { "暂且退开", function() say "哈哈，怂了？滚吧！" end },
    })
  end,
  defeated = function()
    narrate "劫匪们一拥而上，你寡不敌众，只得退走。"
    narrate "等你再回来时，那伙人早已带着贡品不知去向。"
  end,
  report_due = function()
    narrate "劫匪们横七竖八倒了一地，剩下的抱头鼠窜。"
    narrate "贡品的箱子原封未动，就堆在他们的窝棚里。该回去复命了。"
  end,
})

menu.conversation("ZhenYaPanLuan", {
  handed_out = function()
    say "你可来了。这几日我一直在城里盯着。"
    say "[em6][var=targetdong][/em6]的一个弟子，天天在[em6][var=targetdidian1][/em6]进进出出，跟几路来历不明的人碰头。"
    me "好，我去会会他。"
  end,
  disciple = function()
    say "……你是山上派来的人？"
    me "听说你们洞主要另起炉灶，不知是谁领的头？"
    say "哼，[var=targetmenpai]的[em6][var=targetmen][/em6]早在[var=targetpos]等着了。你知道了又怎样，今日休想活着出去！"
    ask("给我上！", {
      effort.fight("拿下此人", "镇压叛乱战斗1开始"),
      { "暂且退走", function() say "算你识相。" end },
    })
  end,
  first_won = function()
    say "别打了，别打了！我说……主谋是[em6][var=zhumouname][/em6]，就在[em6][var=bangshoudidian][/em6]。"
    say "他还请了[em6][var=bangshoumenpai][/em6]的高手助拳。我只是跑腿的，饶命！"
  end,
  hideout = function()
    say "打听清楚了，[em6][var=zhumouname][/em6]就藏在[em6][var=targetdidian2][/em6]。"
    say "他身边那人是[var=gaoshoumenpai]的高手，武功不弱。你多带几个帮手。"
  end,
  ringleader = function()
    say "山上派来的狗腿子，追得倒快。想拿[var=zhumouname]，先过我这一关。"
    ask("今日便叫你们有来无回！", {
      effort.fight("一并拿下", "镇压叛乱战斗2开始"),
      { "暂且退走", function() say "滚吧，回去告诉你们掌门，这些洞府从此不归你们管了！" end },
    })
  end,
  defeated = function()
    say "师兄，对方人多，快走！"
    narrate "你们且战且退，好不容易才脱了身。那伙人早已四散，再也寻不着了。"
  end,
  report_due = function()
    say "……成王败寇，没什么好说的。"
    narrate "[em6][var=zhumouname][/em6]伏诛，余党作鸟兽散。诸洞从此不敢再生异心。该回去复命了。"
  end,
})
