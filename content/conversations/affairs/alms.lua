-- Refugees of a famine, begging in a town.

local affair = use "lib/affair"

conversation("A_QiTao", function()
  affair.open()
  narrate "墙根下挤着几十个衣衫褴褛的人，老的抱着小的。一口破锅架在砖头上，锅里只有清水。"
  say "这位[var=hero_address]……行行好吧。家乡遭了旱，草根都挖尽了，一路讨饭到这里。"
  local function give(amount, message)
    return { ("施舍%s"):format(amount), function()
      AM(message)
      narrate "你把钱交到为首的老汉手里。他捧着钱，扑通跪下，身后的人跟着跪了一片。"
      say "恩公……恩公高姓大名？来世做牛做马，也要报答。"
      me "不必。先去买米，让孩子们吃顿饱饭。"
      affair.bear "转身离去"
    end }
  end
  ask("孩子已经两天没吃东西了。", {
    var.money1 ~= "" and give(var.money1, "乞讨施舍1") or nil,
    var.money2 ~= "" and give(var.money2, "乞讨施舍2") or nil,
    { "爱莫能助", function()
      if var.money1 == "" then me "我身上也是一文不剩，实在对不住。" end
      say "……唉，谢谢[var=hero_address]听我们说这几句。"
    end },
  })
end)
