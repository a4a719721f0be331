-- A roadside ring whose master stakes a name on every bout.

local affair = use "lib/affair"

affair.conversation("Affair_LeiTai", {
  opening = function()
    call("ShowScenery", "arena")
    narrate "空地上搭起一座擂台，台柱上贴着红纸：[em6]以武会友，胜者得名[/em6]。台下挤满了看热闹的人。"
    say "在下[em6][var=duishou][/em6]，江湖人称「[em6][var=chenghao][/em6]」。三天来，还没有人在我手下走过十招。"
    say "阁下若是上台，赢了，这名号归你；输了，可别怪我手下不留情面。"
    ask("台下一片叫好声，都在等你开口。", {
      affair.fight("上台", "挑战"),
      { "先看他打一场", function()
        narrate "一个壮汉跳上台去，不到五招，便被一掌推下台来，摔了个四仰八叉。"
        say "还有哪位？打赢了，「[em6][var=chenghao][/em6]」便是他的。"
        ask("他的目光扫过人群，落在了你身上。", {
          affair.fight("那就领教了", "挑战"),
          affair.leave("下回吧"),
        })
      end },
      affair.leave("看看热闹就好"),
    })
  end,
  success = function()
    call("ShowScenery", "arena")
    say "好！这一掌我接不住，服了。「[em6][var=chenghao][/em6]」这三个字，从今日起是你的了。"
    narrate "台下轰然叫好，有人当场敲起了锣。那人拱手下台，当晚便拆了擂台，不知去向。"
    me "名号不过是个名号。走到哪里，还得手上见真章。"
    affair.finish()
  end,
  failure = function()
    call("ShowScenery", "arena")
    say "承让。名号不是喊出来的，回去再练练吧。"
    narrate "台下的哄笑声里，你捂着胸口走下了台。第二天，擂台已经拆了。"
    affair.bear "这一跤，记住了"
  end,
})
