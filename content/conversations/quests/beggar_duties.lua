-- The beggars' own duties: a bully taught a lesson, and a eunuch's convoy robbed for the poor.

local effort = use "lib/effort"
local menu = use "lib/menu"
local rogues = use "lib/rogues"

menu.conversation("ChengZhiEBa", {
  handed_out = function()
    say "[var=chenghu]，可把你盼来了！"
    say "那恶霸[em6][var=targetname][/em6]就住在这客栈楼上，天天带着两个打手横着走，前天又把二狗子的腿打折了。"
    me "人在楼上？那就别让他等了。"
    ask("他那两个打手也不是善茬，[var=chenghu]多叫几个兄弟？", {
      effort.fight("上楼找他", "惩治恶霸战斗开始"),
      { "先摸摸底细", function() say "成，我在这儿盯着，他跑不了。" end },
    })
  end,
  defeated = function()
    say "哈哈，叫花子请来的帮手，也不过如此！"
    say "回去告诉那帮要饭的，这地界，往后还是我说了算。"
    narrate "你挣扎着站起来，那恶霸已大摇大摆地走远了。"
  end,
  report_due = function()
    say(rogues.address() .. "饶命！小的有眼不识泰山，再也不敢了！")
    me "二狗子的腿，你拿什么赔？"
    say "赔，赔！药钱饭钱，小的全包了，往后见了叫花兄弟绕道走……"
    narrate "恶霸连滚带爬地去了。差事办妥，该回去复命了。"
  end,
})

menu.conversation("JieFuJiPin", {
  handed_out = function()
    say "[var=zhujuexing]兄弟，来迟一步！那押运的车队今早刚从这里过去。"
    say "我们几个跟了一程，看那车辙深浅，箱子里装的准是金银。看方向，是往[em6][var=pos1][/em6]去了。"
    me "你们先散了，别叫人起疑。我这就追过去。"
    QM "劫富济贫跟踪1"
  end,
  wounded = function()
    say "咳咳……[var=zhujuexing]兄弟……那押车的是大内的高手，好生厉害，我一时大意，吃了他一掌。"
    me "伤得重不重？人往哪里去了？"
    say "死不了……他们歇了一宿，天不亮就动身，往[em6][var=pos2][/em6]去了。你千万小心！"
    QM "劫富济贫跟踪2"
  end,
  convoy = function()
    say "站住！什么人，敢挡[var=targetmenpai]押的车？"
    me "九千岁的车，我偏要挡一挡。"
    ask("不知死活。这一车东西，你有命拿，也没命花！", {
      effort.fight("动手劫车", "劫富济贫战斗开始"),
      { "暂且退开", function() say "算你识相。滚远些！" end },
    })
  end,
  defeated = function()
    say "一个叫花子，也想劫九千岁的财物？"
    narrate "车队扬尘而去。等你醒转过来，路上只剩几道车辙。"
  end,
  report_due = function()
    call("ShowScenery", "ground/plain")
    narrate "押车的高手倒在路旁，护卫四散奔逃。箱盖撬开，满眼金光。"
    me "这些民脂民膏，也该回到百姓手里了。"
    narrate "财宝已交给帮中兄弟分发。该回去复命了。"
  end,
})
