-- A bout between equals, offered in the everyday menu of whoever seeks it.

local affair = use "lib/affair"

affair.conversation("A_QieCuo", {
  opening = function()
    say "久闻大名。在下走南闯北，只想会一会天下的好手，不问门派，不论输赢。"
    ask("点到为止，如何？", {
      affair.fight("请赐教", "切磋战斗开始"),
      affair.leave("改日再说"),
    })
  end,
  joining = function()
    say "痛快！好些年没有输得这么服气了。"
    say "我一个人漂泊惯了，可跟着你，想必能见识更大的天地。你若不嫌弃，我愿随你走一程。"
    ask("[var=duishou]抱拳望着你。", {
      { "求之不得", function()
        AM "切磋后入队"
        say "那就说定了。往后有架要打，算我一份。"
        affair.finish()
      end },
      { "人各有志，就此别过", function()
        say "也好。江湖路远，后会有期。"
        affair.finish()
      end },
    })
  end,
  success = function()
    say "佩服，佩服。你那一招是怎么变的？我得回去好好想想。"
    me "承让。你的功夫也叫我开了眼界。"
    affair.finish()
  end,
  failure = function()
    say "承让。你的底子不差，只是火候还欠一些。"
    affair.bear "受教了"
  end,
})
