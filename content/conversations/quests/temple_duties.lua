-- The temple's own duties: coaching the young men of a client, and the stolen sutras.

local effort = use "lib/effort"
local menu = use "lib/menu"

menu.conversation("ZhiDaoDiZi", {
  handed_out = function()
    say(pick {
      "大师可算来了！我这几个小子，仗着学过两天拳脚，眼睛都长到头顶上去了。",
      "贵寺果然守信。手下这帮年轻人练得浮躁，正缺一位高人敲打敲打。",
    })
    me "不敢当。切磋而已，点到为止。"
    say "不必客气，三个一齐上，也好叫他们知道天外有天。"
    ask("诸位，请吧。", {
      effort.fight("下场指点", "少林指导战斗开始"),
      { "改日再来", function() say "也好，我叫他们先把马步扎稳了。" end },
    })
  end,
  defeated = function()
    narrate "三个年轻人面面相觑，一时不知该扶你，还是该去报喜。"
    narrate "这一趟，指点的人反倒成了挨教训的。回寺里怕是要听几句闲话。"
  end,
  report_due = function()
    narrate "三个年轻人先后趴在地上，爬起来时，眼里的傲气已换成了服气。"
    me "招式不在多，在熟。回去把根基打牢，比什么都强。"
    narrate "差事办妥了，该回寺复命。"
  end,
})

menu.conversation("XunHuiJingShu", {
  handed_out = function()
    call("ShowScenery", "ground/temple")
    narrate "殿内经架翻倒，窗棂上有半个泥脚印，窗外的青苔被踩塌了一片。"
    narrate "墙角落着一枚铜钱大小的香灰，不是寺里的檀香，倒像山下客商用的。"
    me "贼人翻窗而出，没走山门。守夜的师兄，该瞧见过什么。"
    narrate("你记起值夜的是一位外院师兄，此刻正在[em6][var=targetlocation][/em6]。")
    QM "少林经书调查1"
  end,
  witness = function()
    say "师兄是为经书来的？那夜我在后山巡夜，见一条黑影背着包袱往山下跑。"
    say "那人脚程极快，却不是本寺的步法。第二天山下茶棚的老汉说，有个生面孔雇车去了[em6][var=targetlocation][/em6]。"
    me "多谢。此事不必声张。"
    QM "少林经书调查2"
  end,
  thief = function()
    say "你……你是什么人？"
    me "文殊殿的经书，拿出来。"
    say "经书不在我这儿！是[var=targetmenpai]的人出重金雇我偷的，东西早交出去了，他们的人就在附近……"
    call("ShowScenery", "ground/street")
    narrate "话音未落，几条人影已从巷口包抄过来。"
    ask("为首那人冷笑：“大师来得倒快。经书嘛，有本事自己来拿。”", {
      effort.fight("夺回经书", "少林经书战斗开始"),
      { "暂避锋芒", function() say "想走？下回可没这么便宜。" end },
    })
  end,
  defeated = function()
    say "佛门弟子，也不过如此。经书我们带走了，回去告诉你家方丈。"
    narrate "等你挣扎起身，那几人早已不见。盗经贼也趁乱溜了，线索就此断了。"
  end,
  report_due = function()
    say "师父饶命！小的是一时鬼迷心窍……"
    narrate "几本经文用油布包着，完好无损。你把盗经贼交给了官府。"
    me "经书找回来了。该回寺复命。"
  end,
})
