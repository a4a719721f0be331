-- The affairs that only a rich hero meets: a loan to a ruined merchant, and a gambling den.

local affair = use "lib/affair"

affair.conversation("A_TouZi", {
  asking = function()
    call "DescribePartner"
    narrate "墙角蹲着一个中年人，绸衫洗得发白，袖口却还绣着商号的字样。"
    say "[var=hero_address]留步！在下原本做南北货的，一船货沉在江里，本钱全赔光了。"
    say "如今有一桩稳赚的买卖，只差[em6][var=money][/em6]本钱。借我周转一年，必定加倍奉还！"
    if not var.enoughmoney then
      me "我囊中羞涩，拿不出这么多。"
      return say "……也是，萍水相逢，谁肯信我。"
    end
    ask("[var=hero_address]若信得过我，这便立个字据。", {
      { "借给他<size=60>  [em7]银两-[var=money][/em7]</size>", function()
        AM "投资借"
        narrate "他接过银子，双手发抖，郑重写下借据，按了个手印。"
        narrate "转眼又是数月。"
        AM "投资结果"
        return affair.proceed "A_TouZi"
      end },
      { "婉言谢绝", function() say "……打扰了。" end },
    })
  end,
  repaid = function()
    say "恩人！总算找着您了。那批货在西域卖了好价钱，这是[em6][var=huibao][/em6]，您点点。"
    me "你果然守信。"
    affair.finish()
  end,
  cheated = function()
    narrate "你照着借据上的地址寻去，只见铺门上了锁，邻居说那人早已卷了铺盖，不知去向。"
    affair.bear "权当买个教训"
  end,
})

local function next_bet()
  if var.dutimes < 1 then
    say "今日的场子到此为止。[var=hero_address]手气如何，自己心里有数。"
    return affair.finish()
  end
  if not var.enoughmoney then
    say "没了本钱，就别在桌边站着了。"
    return affair.finish()
  end
  return true
end

-- One bet, until the day's bets or the hero's money run out: the dice go on with the step of what they showed.
local function place_bet()
  if not next_bet() then return end
  local choice = ask("还剩[em6][var=dutimes][/em6]注。买定离手！", {
    { "押大<size=60>  [em7]一贯[/em7]</size>", function() AM "赌场赌大" return "大" end },
    { "押小<size=60>  [em7]一贯[/em7]</size>", function() AM "赌场赌小" return "小" end },
    { "收手不赌了", function() return "走" end },
  })
  if choice == "走" then return say "下回再来，[var=hero_address]。" end
  narrate "骰盅一掀——[em6][var=result][/em6]！"
  return affair.proceed "A_DuChang"
end

affair.conversation("A_DuChang", {
  opening = function()
    call "DescribePartner"
    narrate "穿过一道暗门，里头烟气腾腾，骰子在瓷碗里哗啦作响。"
    say "[var=hero_address]面生得很。规矩是每注[em6]一贯[/em6]，押大押小，一个人一天最多十注。"
    return place_bet()
  end,
  won = function()
    AM "赌场胜"
    say "恭喜[var=hero_address]，押中了。"
    return place_bet()
  end,
  lost = function()
    AM "赌场负"
    say "庄家通吃。"
    if var.showads then
      local kept = ask("再来一把？", {
        { "设法挽回<size=60>  [em7]观看广告[/em7]</size>", function() AD() return true end },
        { "接着来", function() return false end },
      })
      if kept then return end
    end
    return place_bet()
  end,
})
