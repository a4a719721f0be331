-- The xiaoyao sect's own duties: a vassal cave's tribute taken back from robbers.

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
