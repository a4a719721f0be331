-- The five poisons' own duties: a flower fetched for a new poison, and two elders of a rival sect carried off.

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
  report_due = function()
    say "毒已炼成，还在这里看什么？回去复命吧。"
  end,
})

menu.conversation("LuDuoHuoRen", {
  handed_out = function()
    say "你是哪里来的？看你这身打扮，一身的毒虫腥气……到我[var=targetmenpai]的地界来做什么？"
    me "教中新炼了一味毒，正缺个内力深厚的人试药。长老，请随我走一趟。"
    ask("好大的胆子！来人！", {
      effort.fight("拿下长老", "掳夺活人战斗1开始"),
      { "暂且退走", function() say "哼，算你跑得快。" end },
    })
  end,
  first_taken = function()
    say "师兄好身手！人已经捆结实了，我们这就押回去。"
    say "还差一个。听说他们还有别的长老，师兄再去寻一寻。"
  end,
  second_elder = function()
    say "又是一身毒虫腥气的人？前些日子我们一位长老失了踪，莫非就是你们干的？"
    me "正是。长老若是识相，便跟我走，少受些皮肉之苦。"
    QM "掳夺活人2"
    say "住手！在我[var=targetmenpai]门前掳人，当我这护法是摆设么？"
    ask("今日你们谁也别想走！", {
      effort.fight("连他一并拿下", "掳夺活人战斗2开始"),
      { "暂且退走", function() say "滚回去告诉你们教主，再敢来犯，绝不轻饶！" end },
    })
  end,
  defeated = function()
    narrate "对方人多势众，你带来的弟子死的死、逃的逃，只得狼狈退走。"
    narrate "这一回，一个活人也没能带回去。"
  end,
  report_due = function()
    say "……技不如人，要杀要剐，随你们便。"
    narrate "护法被你们打退，两位长老都已捆好，押上了回教的路。该回去复命了。"
  end,
})
