-- The tomb's own duties: sparring with a sister of the sect.

local effort = use "lib/effort"
local menu = use "lib/menu"

menu.conversation("TongXiuGongJin", {
  handed_out = function()
    say(pick {
      "是师父叫你来的？……这一路剑法，我练了三个月，总在第七式上滞住。",
      "你来得正好。一个人练，心法总是走岔，怎么也合不上。",
    })
    me "两人同练，互为臂助。师姐只管放手施为，我来接。"
    ask("那便得罪了，不许让我。", {
      effort.fight("与她过招", "同修共进战斗开始"),
      { "先调息片刻", function() say "也好，我在这里等你。" end },
    })
  end,
  defeated = function()
    narrate "你被她一掌震退，半晌才缓过气来。"
    narrate "她要的是一个接得住的人。这一回，你没能帮上她。"
  end,
  report_due = function()
    narrate "两人拆到百招开外，她剑势一转，第七式顺势而出，竟再无半分滞碍。"
    say "成了！……多谢。下回你卡住了，也来找我。"
    narrate "该回去向师父复命了。"
  end,
})
