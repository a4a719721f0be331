-- The mountain's own duties against the cult. The birthday gift needs no conversation: it is handed in at the report.

local effort = use "lib/effort"
local menu = use "lib/menu"

menu.conversation("DuiKangMoJiao", {
  handed_out = function()
    me "晚辈奉师门之命，特来送信。"
    narrate "对方拆开书信，看了两遍，脸色渐渐沉了下来。"
    say "[var=targetmenpai]的人，胆子越发大了。你们掌门的意思，我明白。"
    say "我这边的人手随后就到。你先走一步，到普陀山找接应的弟子，别叫他们抢了先手。"
    QM "对抗魔教送信"
  end,
  disciple = function()
    say "师兄来了！我在山下盯了三天，[var=targetmenpai]的人昨夜摸上了山。"
    say "被关着的那个护法叫[em6][var=targetmen][/em6]，他们已经把人从牢里弄出来，藏在[em6][var=targetpos][/em6]，等天黑再走。"
    me "你去给寺里报个信，我先去堵住他们。"
    QM "对抗魔教报告"
  end,
  protector = function()
    say "哼，关了我这么久，倒是送上门来一个。"
    say "听说[var=helpmenpai]也要来凑热闹？来得正好，一并收拾了。"
    ask("两位长老，送这位小道士上路。", {
      effort.fight("拦住他们", "对抗魔教战斗开始"),
      { "暂且退避", function() say "识相就滚。下回再挡路，可没这么客气。" end },
    })
  end,
  defeated = function()
    say "名门正派，就这点能耐？"
    narrate "几条人影越墙而去。等寺里的僧众赶到，早已人去楼空。"
  end,
  report_due = function()
    say "阿弥陀佛。若非道长及时赶到，此人今夜便要逃出山门了。"
    say "护法已重新收押，敝寺上下，感激不尽。还请代老衲向贵派掌门致意。"
    me "大师言重了。正邪不两立，分内之事。"
  end,
})
