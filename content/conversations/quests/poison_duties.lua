-- The five poisons' own duties: a flower fetched for a new poison.

local effort = use "lib/effort"
local menu = use "lib/menu"

menu.conversation("YanZhiDuYao", {
  handed_out = function()
    say "来得正好。这味新毒，我已配到第九成，只差一味[em6][var=itemname][/em6]做引子。"
    say "这花如今在[em6][var=targetdidian][/em6]的[em6][var=targetname][/em6]手里，那人视若珍宝，说什么也不肯出让。"
    me "不肯让，我便去取。"
    QM "研究毒药信息"
    say "小心些。能养活这花的人，多少也懂几分毒。"
  end,
  holder = function()
    say "站住！你盯着我这盆[var=itemname]看了半天，想打什么主意？"
    me "教中要用这花。你开个价，或者，让我亲手来取。"
    ask("开价？这花是我拿命换来的，要拿，先过我这一关！", {
      effort.fight("动手夺花", "研制毒药战斗开始"),
      { "暂且作罢", function() say "哼，识相就好。" end },
    })
  end,
  flower_taken = function()
    narrate "那人捂着伤处退开，你小心地将[em6][var=itemname][/em6]连根带土捧了起来。"
    narrate "该把花送回去了。"
  end,
  defeated = function()
    narrate "你被打得连退数步，那人抱起花盆，转身便没了踪影。"
    narrate "这一趟，算是白跑了。"
  end,
  flower_back = function()
    me "[var=itemname]带回来了。"
    say "好！……花瓣饱满，根须未伤，正合用。"
    narrate "只见药炉里一阵青烟腾起，一炉新毒终于炼成。"
    QM "研究毒药结束"
    say "成了。你回去复命吧，这一功，我记着你。"
  end,
})
